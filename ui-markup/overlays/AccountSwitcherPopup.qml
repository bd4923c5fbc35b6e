import QtQuick
import Pelmo
import "../widgets"

// The account list of the shared popup: one 26 px row per account (avatar
// badge and name; the current one tinted) and, when asked for, the row to add
// an account. A row only reports the choice; the opener acts on it.
Item {
    id: root

    property real list_width: DropdownPopupState.width
    // Rows light up under the pointer only once the list stands in place: an
    // upward list grows past its opener, and a row met there under a still
    // pointer would stay lit after it moved on.
    property bool settled: true
    // The list width that shows every name and the add row whole.
    readonly property real needed_width: Math.ceil(Math.max(measure.width,
        DropdownPopupState.show_add_account ? addSize.advanceWidth + 60 : 0))

    TextMetrics {
        id: addSize
        font.pixelSize: Theme.font_size_label
        text: addLabel.text
    }
    Column {
        id: measure
        visible: false
        Repeater {
            model: DropdownPopupState.accounts
            delegate: Item {
                id: measured
                required property string label
                width: nameSize.advanceWidth + 64
                height: 1
                TextMetrics {
                    id: nameSize
                    font.pixelSize: Theme.font_size_label
                    text: measured.label
                }
            }
        }
    }

    x: 1
    y: 1
    width: list_width - 2
    height: column.implicitHeight + 16

    Column {
        id: column
        x: 10
        y: 8
        spacing: Theme.spacing_small

        Repeater {
            model: DropdownPopupState.accounts
            delegate: Item {
                id: row
                required property int index
                required property var avatar
                required property string value
                required property string label
                required property string detail
                objectName: "accountRow" + index
                width: root.list_width - 22
                height: 26
                Accessible.role: Accessible.MenuItem
                Accessible.name: row.label
                Accessible.checkable: true
                Accessible.checked: row.value === DropdownPopupState.value
                Accessible.onPressAction: DropdownPopupState.choose(row.value)
                readonly property bool reader_enabled: true
                Rectangle {
                    anchors.fill: parent
                    radius: Theme.control_radius
                    color: row.value === DropdownPopupState.value ? "#17FFFFFF"
                         : hover.containsMouse ? "#1FFFFFFF" : "transparent"
                    ColorFade on color { duration: Theme.duration_instant }
                }
                AccountBadge {
                    objectName: "accountBadge"
                    x: 8
                    y: 4
                    size: 18
                    ring_width: 1
                    account_kind: row.detail
                    avatar: row.avatar
                }
                ElidedLabel {
                    objectName: "accountName"
                    x: 34
                    width: root.list_width - 64
                    height: 26
                    verticalAlignment: Text.AlignVCenter
                    text: row.label
                    font.pixelSize: Theme.font_size_label
                    color: Theme.faded(Theme.text, 10)
                    // The row keeps its own hover, and speaks for the name.
                    area_tells: true
                    pointer_on: hover.containsMouse
                    Accessible.ignored: true
                }
                MouseArea {
                    id: hover
                    objectName: "accountRowTouch"
                    anchors.fill: parent
                    hoverEnabled: root.settled
                    onClicked: DropdownPopupState.choose(row.value)
                }
            }
        }
        Item {
            objectName: "addAccountRow"
            visible: DropdownPopupState.show_add_account
            width: root.list_width - 22
            height: 26
            Accessible.role: Accessible.MenuItem
            Accessible.name: addLabel.text
            Accessible.onPressAction: DropdownPopupState.choose("__add_account__")
            readonly property bool reader_enabled: true
            Rectangle {
                anchors.fill: parent
                radius: Theme.control_radius
                color: addHover.containsMouse ? "#1FFFFFFF" : "transparent"
                ColorFade on color { duration: Theme.duration_instant }
            }
            Icon {
                x: 8
                y: 6
                name: "user-add"
                size: 14
            }
            Text {
                id: addLabel
                x: 30
                y: (26 - height) / 2
                width: root.list_width - 60
                text: qsTr("Add account")
                elide: Text.ElideRight
                font.pixelSize: Theme.font_size_label
                color: Theme.faded(Theme.text, 10)
            }
            MouseArea {
                id: addHover
                objectName: "addAccountTouch"
                anchors.fill: parent
                hoverEnabled: root.settled
                onClicked: DropdownPopupState.choose("__add_account__")
            }
        }
    }
}
