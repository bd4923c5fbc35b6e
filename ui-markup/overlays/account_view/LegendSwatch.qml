import QtQuick
import QtQuick.Layouts

// One level's colour in the legend between "Less" and "More".
Rectangle {
    required property var modelData
    property Item palette_source
    readonly property int level: isNaN(Number(modelData)) ? 0 : Math.trunc(Number(modelData))

    objectName: "legendSwatch"
    Layout.preferredWidth: 10
    Layout.preferredHeight: 10
    Layout.alignment: Qt.AlignVCenter
    implicitWidth: 10
    implicitHeight: 10
    radius: 2
    color: palette_source ? palette_source.level_color(level) : "transparent"
}
