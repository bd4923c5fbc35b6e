import QtQuick
import QtQuick.Layouts
import Pelmo

// One member of the room: the name with the host's badge, the vendor under it.
// Names and vendors come from other players' machines and show as plain text.
Item {
    id: row

    // The row's own copy of its record, taken from the model's roles.
    required property string kind
    required property string name
    required property string vendor
    // The plug-in marks the host with exactly "HOST".
    readonly property bool is_host: kind === "HOST"

    implicitHeight: line1.height + line2.height
    Layout.fillWidth: true
    Layout.preferredHeight: implicitHeight

    Item {
        id: line1
        width: row.width
        height: Math.max(nameText.implicitHeight, badgeSlot.item ? badgeSlot.item.height : 0)
        Text {
            id: nameText
            objectName: "playerName"
            y: (line1.height - implicitHeight) / 2
            text: row.name
            textFormat: Text.PlainText
            font.pixelSize: Theme.font_size_emphasis
            color: Theme.faded(Theme.text, 10)
            Accessible.name: text
        }
        Loader {
            id: badgeSlot
            objectName: "hostBadgeSlot"
            active: row.is_host
            x: nameText.implicitWidth + 4
            y: item ? (line1.height - item.height) / 2 : 0
            sourceComponent: HostBadge { objectName: "hostBadge" }
        }
    }
    Item {
        id: line2
        y: line1.height
        width: row.width
        height: vendorText.height + 4
        Text {
            id: vendorText
            objectName: "playerVendor"
            y: 4
            width: row.width
            opacity: 0.8
            text: row.vendor
            textFormat: Text.PlainText
            font.pixelSize: Theme.font_size_label
            lineHeight: 1.0
            wrapMode: Text.Wrap
            color: Theme.faded(Theme.text, 10)
            Accessible.name: text
        }
    }
}
