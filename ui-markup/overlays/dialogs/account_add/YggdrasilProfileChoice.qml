import QtQuick
import QtQuick.Layouts
import Pelmo
import "../../../widgets"

// An account with several profiles: tick the ones to add, then "Add profiles".
Column {
    id: choice

    objectName: "yggdrasilProfileChoice"

    Text {
        width: choice.width
        text: qsTr("This account has more than one profile — choose the ones to add")
        font.pixelSize: Theme.font_size_emphasis
        color: Theme.faded(Theme.text, 10)
        wrapMode: Text.WordWrap
        lineHeight: 1.3
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
    Item {
        width: choice.width
        height: 8
    }
    YggdrasilProfileList {
        width: choice.width
    }
    Text {
        objectName: "profilesError"
        visible: AccountAddBridge.profiles_error.length > 0
        width: choice.width
        topPadding: Theme.spacing_normal
        text: qsTr("The profiles could not be saved: %1").arg(AccountAddBridge.profiles_error)
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font.pixelSize: Theme.font_size_label
        color: Theme.red
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
    RowLayout {
        width: choice.width
        height: 12 + 30
        spacing: Theme.spacing_section
        PillButton {
            objectName: "profilesBack"
            activeFocusOnTab: true
            Layout.alignment: Qt.AlignBottom
            text: qsTr("Back")
            onClicked: AccountAddBridge.yggdrasil_state = "form"
        }
        PillButton {
            objectName: "addProfiles"
            activeFocusOnTab: true
            Layout.alignment: Qt.AlignBottom
            text: qsTr("Add profiles")
            accent: "#7287fd"
            label_color: "#000000"
            opacity: AccountAddBridge.yggdrasil_profiles_chosen ? 1 : 0.5
            enabled: AccountAddBridge.yggdrasil_profiles_chosen
            onClicked: AccountAddBridge.add_selected_profiles()
        }
    }
}
