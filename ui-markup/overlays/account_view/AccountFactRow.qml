import QtQuick
import QtQuick.Layouts
import Pelmo
import "../../widgets"

// One fact of the account's header: an icon and a line of text.
RowLayout {
    id: row

    property string icon: ""
    property string text: ""
    readonly property real text_width: label.implicitWidth

    spacing: Theme.spacing_compact
    Icon {
        name: row.icon
        size: 16
        Layout.alignment: Qt.AlignVCenter
        color: WidgetRules.with_alpha(Theme.foreground, 0.509)
    }
    // Cut off at the end when the line is short of room, whole in its tooltip.
    ElidedLabel {
        id: label
        objectName: "factText"
        Layout.fillWidth: true
        Layout.minimumWidth: 0
        Layout.alignment: Qt.AlignVCenter
        text: row.text
        font.pixelSize: Theme.font_size_label
        color: WidgetRules.with_alpha(Theme.foreground, 0.65)
    }
}
