import QtQuick
import QtQuick.Layouts
import Pelmo

// A small caption above a larger value.
Item {
    id: root

    property string caption: ""
    property string value: ""

    implicitWidth: Math.max(captionText.implicitWidth, valueText.implicitWidth) + 8
    implicitHeight: column.implicitHeight

    Rectangle {
        anchors.fill: parent
        color: "transparent"
    }
    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.leftMargin: Theme.spacing_small
        anchors.rightMargin: Theme.spacing_small
        anchors.topMargin: Theme.spacing_tight
        anchors.bottomMargin: Theme.spacing_tight
        spacing: Theme.spacing_tight
        Text {
            id: captionText
            Layout.preferredWidth: root.width - 8
            text: root.caption
            font.pixelSize: Theme.font_size_label
            color: WidgetRules.with_alpha(Theme.text, 0.8)
            elide: Text.ElideRight
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        Text {
            id: valueText
            Layout.preferredWidth: root.width - 8
            text: root.value
            textFormat: Text.PlainText
            font.pixelSize: Theme.font_size_subtitle
            color: Theme.faded(Theme.text, 10)
            elide: Text.ElideRight
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
    }
}
