import QtQuick
import Pelmo

// Stand-in for the account list of the shared popup until the account switcher
// lands: one row per account and, when asked for, a row to add an account;
// n rows fill 26 × n + 4 × (n − 1) + 18 px like the option list.
Item {
    id: root

    readonly property real list_width: DropdownPopupState.width

    x: 1
    y: 1
    width: list_width - 2
    height: column.implicitHeight + 16

    Column {
        id: column
        x: 10
        y: 8
        spacing: 4

        Repeater {
            model: DropdownPopupState.accounts
            delegate: Item {
                id: row
                required property int index
                required property string value
                required property string label
                objectName: "accountRow" + index
                width: root.list_width - 22
                height: 26
                Rectangle {
                    anchors.fill: parent
                    radius: Theme.control_radius
                    color: row.value === DropdownPopupState.value ? "#17FFFFFF"
                         : hover.containsMouse ? "#1FFFFFFF" : "transparent"
                }
                Text {
                    x: 8
                    y: (26 - height) / 2
                    width: parent.width - 16
                    text: row.label
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    font.pixelSize: 12
                    color: Theme.faded(Theme.text, 10)
                }
                MouseArea {
                    id: hover
                    anchors.fill: parent
                    hoverEnabled: true
                    onClicked: DropdownPopupState.choose(row.value)
                }
            }
        }
        Item {
            objectName: "addAccountRow"
            visible: DropdownPopupState.show_add_account
            width: root.list_width - 22
            height: 26
            Text {
                x: 8
                y: (26 - height) / 2
                text: qsTr("Add account")
                font.pixelSize: 12
                color: Theme.faded(Theme.text, 10)
            }
            MouseArea {
                anchors.fill: parent
                onClicked: {
                    DropdownPopupState.open = false
                    GameViewBridge.add_account_requested()
                }
            }
        }
    }
}
