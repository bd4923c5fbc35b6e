import QtQuick
import QtQuick.Layouts
import Pelmo

// A label and its value side by side on one line of the instance card; the
// label carries its own separator, so the value follows it without a gap.
RowLayout {
    id: row

    property string label: ""
    property string value: ""

    spacing: 0

    Text {
        objectName: "detailLabel"
        Layout.alignment: Qt.AlignVCenter
        Layout.preferredWidth: implicitWidth
        text: row.label
        textFormat: Text.PlainText
        font.pixelSize: Theme.font_size_small
        font.weight: 300
        Tint.color: "foreground"
        Tint.color_alpha: 0.72
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
    Text {
        objectName: "detailValue"
        Layout.alignment: Qt.AlignVCenter
        Layout.preferredWidth: implicitWidth
        text: row.value
        textFormat: Text.PlainText
        font.pixelSize: Theme.font_size_small
        font.weight: 500
        Tint.color: "foreground"
        Tint.color_fade: 10
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
}
