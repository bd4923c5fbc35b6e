import QtQuick
import QtQuick.Layouts
import Pelmo
import "../../../widgets"

// Server address, username and password, then Cancel and "Verify and add profile".
Column {
    id: form

    property var host: null

    objectName: "yggdrasilForm"
    width: host.width

    Column {
        topPadding: Theme.spacing_normal
        spacing: Theme.spacing_normal
        width: form.width

        Item {
            objectName: "serverRow"
            width: form.width
            height: Math.max(serverLabels.implicitHeight, 30)
            Column {
                id: serverLabels
                anchors.verticalCenter: parent.verticalCenter
                spacing: Theme.spacing_tight
                Text {
                    id: serverLabel
                    // Wraps before the field rather than running under it.
                    width: Math.min(implicitWidth, form.width - 300 - Theme.spacing_normal)
                    wrapMode: Text.Wrap
                    text: qsTr("Auth server address (API root)")
                    font.pixelSize: Theme.font_size_body
                    color: Theme.faded(Theme.text, 10)
                }
                Loader {
                    active: AccountAddBridge.yggdrasil_server_name.length > 0
                    visible: active
                    sourceComponent: YggdrasilAuthServiceLine {}
                }
            }
            FormTextField {
                objectName: "serverField"
                x: form.width - width
                anchors.verticalCenter: parent.verticalCenter
                width: 300
                accessible_name: serverLabel.text
                value: AccountAddBridge.yggdrasil_server
                onEdited: (text) => {
                    AccountAddBridge.yggdrasil_server = text
                    AccountAddBridge.yggdrasil_form_edited()
                    form.host.restart_debounce()
                }
            }
        }
        Text {
            objectName: "serverLookupError"
            visible: AccountAddBridge.yggdrasil_server_error.length > 0
            width: form.width
            text: AccountAddBridge.yggdrasil_server_error
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: Theme.font_size_label
            color: Theme.red
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        Item {
            width: form.width
            height: 30
            Text {
                id: usernameLabel
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Username")
                font.pixelSize: Theme.font_size_body
                color: Theme.faded(Theme.text, 10)
            }
            FormTextField {
                objectName: "usernameField"
                x: form.width - width
                width: 300
                accessible_name: usernameLabel.text
                value: AccountAddBridge.yggdrasil_username
                onEdited: (text) => {
                    AccountAddBridge.yggdrasil_username = text
                    AccountAddBridge.yggdrasil_form_edited()
                }
            }
        }
        Item {
            width: form.width
            height: 30
            Text {
                id: passwordLabel
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Password")
                font.pixelSize: Theme.font_size_body
                color: Theme.faded(Theme.text, 10)
            }
            FormTextField {
                objectName: "passwordField"
                x: form.width - width
                width: 300
                accessible_name: passwordLabel.text
                password: true
                value: AccountAddBridge.yggdrasil_password
                onEdited: (text) => {
                    AccountAddBridge.yggdrasil_password = text
                    AccountAddBridge.yggdrasil_form_edited()
                }
            }
        }
    }
    RowLayout {
        width: form.width
        height: 12 + 30
        spacing: Theme.spacing_normal
        PillButton {
            objectName: "yggdrasilCancel"
            activeFocusOnTab: true
            visible: !form.host.embedded
            Layout.alignment: Qt.AlignBottom
            text: qsTr("Cancel")
            onClicked: AccountAddBridge.cancel_requested()
        }
        PillButton {
            objectName: "yggdrasilSignIn"
            activeFocusOnTab: true
            Layout.alignment: Qt.AlignBottom
            text: qsTr("Verify and add profile")
            accent: "#7287fd"
            label_color: "#000000"
            opacity: AccountAddBridge.yggdrasil_can_sign_in ? 1 : 0.5
            enabled: AccountAddBridge.yggdrasil_can_sign_in
            onClicked: AccountAddBridge.yggdrasil_sign_in()
        }
    }
}
