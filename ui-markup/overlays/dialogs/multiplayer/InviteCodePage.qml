import QtQuick
import QtQuick.Layouts
import Pelmo
import "../../../widgets"

// The guest types the invite code a host sent; "Join" wakes up once the code
// is well-formed.
MultiplayerPage {
    id: page

    implicitHeight: card.height

    Rectangle {
        id: card
        width: page.width
        height: content.implicitHeight + 32
        radius: Theme.radius_normal
        color: Theme.surface0

        ColumnLayout {
            id: content
            x: 16
            y: 16
            width: card.width - 32
            spacing: 0

            Text {
                Layout.preferredWidth: card.width - 32
                text: qsTr("Enter the invite code your friend sent you to connect")
                font.pixelSize: Theme.font_size_emphasis
                lineHeight: 1.5
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
                color: Theme.faded(Theme.text, 10)
                Accessible.name: text
            }
            Item { Layout.preferredHeight: 16 }
            RowLayout {
                Layout.fillWidth: true
                Layout.preferredHeight: 30
                spacing: Theme.spacing_normal

                Rectangle {
                    id: field
                    objectName: "inviteCodeBox"
                    Layout.fillWidth: true
                    Layout.minimumWidth: 400
                    Layout.preferredWidth: 400
                    Layout.preferredHeight: 30
                    radius: Theme.control_radius
                    border.width: 1
                    border.color: input.activeFocus ? Theme.outline : Theme.control_border
                    color: input.activeFocus ? Theme.base
                         : fieldTouch.containsMouse ? Theme.control_hover : Theme.control_background
                    ColorFade on color { duration: Theme.duration_fast }

                    MouseArea {
                        id: fieldTouch
                        anchors.fill: parent
                        hoverEnabled: true
                        acceptedButtons: Qt.NoButton
                    }
                    TextInput {
                        id: input
                        objectName: "inviteCodeInput"
                        x: 8
                        y: 2
                        width: field.width - 16
                        height: 26
                        text: MultiplayerBridge.invite_code
                        onTextEdited: {
                            MultiplayerBridge.invite_code = text
                            MultiplayerBridge.invite_code_edited()
                        }
                        verticalAlignment: TextInput.AlignVCenter
                        font.pixelSize: Theme.font_size_body
                        font.weight: 400
                        color: Theme.faded(Theme.text, 10)
                        selectionColor: WidgetRules.with_alpha(Theme.text, 0.3)
                        selectedTextColor: Theme.text
                        selectByMouse: true
                        clip: true
                        activeFocusOnTab: true
                        Accessible.role: Accessible.EditableText
                        Accessible.name: qsTr("Invite code")
                        // A screen reader's value is the code, checked as typing checks it.
                        function reader_set_text(text) {
                            MultiplayerBridge.invite_code = text
                            MultiplayerBridge.invite_code_edited()
                            if (input.text !== MultiplayerBridge.invite_code)
                                input.text = Qt.binding(function () { return MultiplayerBridge.invite_code })
                        }
                        // Any counted click in the window brings the typing back here.
                        Connections {
                            target: InteractionCounter
                            function onClicksChanged() { input.forceActiveFocus() }
                        }
                    }
                    Loader {
                        objectName: "inviteCodePlaceholder"
                        active: MultiplayerBridge.invite_code.length === 0
                        x: 8
                        y: 2 + (26 - (item ? item.implicitHeight : 0)) / 2
                        sourceComponent: Text {
                            text: qsTr("Invite code format: U/BBBB-AAAA-KKKK-AAAA")
                            font.pixelSize: Theme.font_size_body
                            font.weight: 400
                            color: Theme.faded(Theme.text, 20)
                        }
                    }
                }
                Item {
                    objectName: "joinLayer"
                    Layout.preferredWidth: join.implicitWidth
                    Layout.preferredHeight: 30
                    opacity: MultiplayerBridge.invite_code_flag ? 1.0 : 0.5
                    PillButton {
                        id: join
                        objectName: "joinButton"
                        width: implicitWidth
                        enabled: MultiplayerBridge.invite_code_flag
                        text: qsTr("Join")
                        onClicked: MultiplayerBridge.join_room()
                    }
                }
            }
        }
    }
}
