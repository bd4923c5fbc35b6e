import QtQuick
import Pelmo

// "Mon", "Wed" or "Fri" beside rows 1, 3 and 5 of the heat map.
Text {
    required property var modelData
    readonly property int value: isNaN(Number(modelData)) ? 0 : Math.trunc(Number(modelData))

    objectName: "weekdayLabel"
    x: 0
    y: 16 + 13 * value
    width: 26
    height: 11
    text: value === 1 ? qsTr("Mon") : value === 3 ? qsTr("Wed") : value === 5 ? qsTr("Fri") : ""
    font.pixelSize: Theme.font_size_caption
    color: WidgetRules.with_alpha(Theme.foreground, 0.45)
    horizontalAlignment: Text.AlignRight
    verticalAlignment: Text.AlignVCenter
    Accessible.role: Accessible.StaticText
    Accessible.name: text
}
