import QtQuick
import QtQuick.Layouts
import Pelmo
import "../../widgets"

// One fact of the account's header: an icon and a line of text.
RowLayout {
    id: row

    property string icon: ""
    property string text: ""
    property bool elide: false
    readonly property real text_width: label.implicitWidth

    spacing: Theme.spacing_compact
    Icon {
        name: row.icon
        size: 16
        Layout.alignment: Qt.AlignVCenter
        color: WidgetRules.with_alpha(Theme.foreground, 0.509)
    }
    Text {
        id: label
        objectName: "factText"
        Layout.fillWidth: true
        Layout.minimumWidth: 0
        Layout.alignment: Qt.AlignVCenter
        text: row.text
        textFormat: Text.PlainText
        font.pixelSize: Theme.font_size_label
        color: WidgetRules.with_alpha(Theme.foreground, 0.65)
        elide: row.elide ? Text.ElideRight : Text.ElideNone
        clip: !row.elide
        wrapMode: Text.NoWrap
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
}
