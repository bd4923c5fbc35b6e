import QtQuick
import QtQuick.Layouts
import Pelmo
import "../../../widgets"

// An offline profile: a player name and its derived UUID, or a typed one with
// the advanced settings on.
PanelSlide {
    id: form

    property var host: null
    readonly property bool embedded: host.embedded

    objectName: "offlineForm"
    transition_state: host.panel_state
    direction: host.slide_direction
    width: host.panel_width
    implicitHeight: column.implicitHeight

    Component.onCompleted: AccountAddBridge.reset_offline_form()

    Column {
        id: column
        width: form.width

        Text {
            objectName: "offlineDescription"
            width: form.width
            text: qsTr("Log in without any auth service. Skins are usually invisible in multiplayer, and servers with online-mode enabled will not let you join.")
            font.pixelSize: Theme.font_size_emphasis
            color: Theme.faded(Theme.text, 10)
            wrapMode: Text.WordWrap
            lineHeight: 1.3
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        Column {
            topPadding: Theme.spacing_normal
            spacing: Theme.spacing_normal
            width: form.width

            Item {
                width: form.width
                height: 30
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("Username")
                    font.pixelSize: Theme.font_size_body
                    color: Theme.faded(Theme.text, 10)
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
                FormTextField {
                    objectName: "offlineNameField"
                    x: form.width - width
                    width: 260
                    placeholder: qsTr("Username")
                    value: AccountAddBridge.offline_name
                    onEdited: (text) => {
                        AccountAddBridge.offline_name = text
                        AccountAddBridge.offline_uuid_edited()
                    }
                }
            }
            Item {
                width: form.width
                height: 30
                Text {
                    id: advancedLabel
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("Enable advanced settings")
                    font.pixelSize: Theme.font_size_body
                    color: Theme.faded(Theme.text, 10)
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
                ToggleSwitch {
                    objectName: "customUuidSwitch"
                    activeFocusOnTab: true
                    Accessible.name: advancedLabel.text
                    x: form.width - width
                    anchors.verticalCenter: parent.verticalCenter
                    checked: AccountAddBridge.offline_custom_uuid
                    onToggled: AccountAddBridge.toggle_offline_custom_uuid()
                }
            }
            Item {
                objectName: "uuidRow"
                width: form.width
                height: Math.max(uuidLabels.implicitHeight, 30)
                opacity: AccountAddBridge.offline_custom_uuid ? 1 : 0.4
                Behavior on opacity {
                    NumberAnimation { duration: Theme.duration_normal; easing.type: Easing.Bezier; easing.bezierCurve: Theme.ease_standard }
                }
                Column {
                    id: uuidLabels
                    anchors.verticalCenter: parent.verticalCenter
                    // Up to the field: a longer hint wraps instead of running under it.
                    width: uuidField.x
                    spacing: Theme.spacing_tight
                    Text {
                        text: qsTr("UUID")
                        font.pixelSize: Theme.font_size_body
                        color: Theme.faded(Theme.text, 10)
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                    }
                    Text {
                        objectName: "uuidHint"
                        width: parent.width
                        text: AccountAddBridge.offline_uuid_flag ? qsTr("The UUID you entered is not valid")
                                                                 : qsTr("The unique identifier of a Minecraft player")
                        wrapMode: Text.WordWrap
                        font.pixelSize: Theme.font_size_label
                        color: AccountAddBridge.offline_uuid_flag ? Theme.red : Theme.faded(Theme.text, 50)
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                    }
                }
                FormTextField {
                    id: uuidField
                    objectName: "offlineUuidField"
                    x: form.width - width
                    anchors.verticalCenter: parent.verticalCenter
                    // The derived UUID is shown whole: the field grows to it.
                    width: input_enabled ? 260 : Math.max(260, Math.ceil(input.contentWidth) + 18)
                    placeholder: qsTr("UUID")
                    value: AccountAddBridge.offline_uuid
                    input_enabled: AccountAddBridge.offline_custom_uuid
                    opacity: input_enabled ? 1 : 0.6
                    error: AccountAddBridge.offline_uuid_flag
                    onEdited: (text) => {
                        AccountAddBridge.offline_uuid = text
                        AccountAddBridge.offline_uuid_edited()
                    }
                }
            }
        }
        Text {
            objectName: "offlineError"
            visible: AccountAddBridge.offline_error.length > 0
            width: form.width
            topPadding: Theme.spacing_normal
            text: qsTr("The profile could not be saved: %1").arg(AccountAddBridge.offline_error)
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: Theme.font_size_label
            color: Theme.red
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        RowLayout {
            width: form.width
            height: 12 + 30
            spacing: Theme.spacing_normal
            PillButton {
                objectName: "offlineCancel"
                activeFocusOnTab: true
                visible: !form.embedded
                Layout.alignment: Qt.AlignBottom
                text: qsTr("Cancel")
                onClicked: AccountAddBridge.cancel_requested()
            }
            PillButton {
                objectName: "createOffline"
                activeFocusOnTab: true
                Layout.alignment: Qt.AlignBottom
                text: qsTr("Create offline profile")
                accent: "#7287fd"
                label_color: "#000000"
                opacity: AccountAddBridge.offline_can_add ? 1 : 0.5
                enabled: AccountAddBridge.offline_can_add
                onClicked: AccountAddBridge.add_offline_account()
            }
        }
    }
}
