import QtQuick
import QtQuick.Layouts
import Pelmo
import "../../widgets"

// The view of one launch: the instance, the account that plays, the stage the
// launch has reached and the way to cancel it. Everything shown comes from
// LaunchProgressBridge; creating the view starts the launch.
Item {
    id: root

    readonly property color foreground: WidgetRules.with_alpha(Theme.foreground,
                                                               Theme.foreground.a * 0.9)

    Component.onCompleted: LaunchProgressBridge.start_launch()
    // The keys wait on Cancel launch: Space or Enter cancels, Escape too once
    // the launch failed.
    readonly property Item default_focus: cancelButton

    Column {
        id: content
        objectName: "launchContent"
        // A launch whose instance could not be read still shows its error and Cancel.
        visible: LaunchProgressBridge.has_instance || LaunchProgressBridge.failed
        x: Math.round((root.width - width) / 2)
        y: (root.height - height) / 2 - 16
        spacing: 0

        Item {
            objectName: "launchAvatarBox"
            width: 52
            height: 52
            anchors.horizontalCenter: parent.horizontalCenter
            AccountBadge {
                x: 2
                y: 2
                size: 48
                avatar: LaunchProgressBridge.account_avatar
                account_kind: LaunchProgressBridge.account_kind
                opacity: LaunchProgressBridge.has_account ? 1 : 0.5
            }
        }
        Item { width: 1; height: 16 }
        Text {
            objectName: "launchTitle"
            anchors.horizontalCenter: parent.horizontalCenter
            height: 32
            verticalAlignment: Text.AlignVCenter
            font.pixelSize: 32
            color: root.foreground
            textFormat: Text.PlainText
            text: LaunchProgressBridge.instance_name
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        Item { width: 1; height: 16 }
        Row {
            objectName: "launchVersionRow"
            anchors.horizontalCenter: parent.horizontalCenter
            height: 16
            spacing: Theme.spacing_section
            Text {
                objectName: "launchVersion"
                height: 16
                verticalAlignment: Text.AlignVCenter
                font.pixelSize: Theme.font_size_title
                color: root.foreground
                textFormat: Text.PlainText
                // Empty too when the instance could not be read.
                text: LaunchProgressBridge.has_instance
                      ? "Minecraft " + LaunchProgressBridge.minecraft_version : ""
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
            Text {
                objectName: "launchLoader"
                visible: LaunchProgressBridge.has_mod_loader
                height: 16
                verticalAlignment: Text.AlignVCenter
                font.pixelSize: Theme.font_size_title
                color: root.foreground
                textFormat: Text.PlainText
                text: LaunchProgressBridge.loader_name + " " + LaunchProgressBridge.loader_version
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
        }
        Item { width: 1; height: 16 }
        LaunchStatusPanel {
            anchors.horizontalCenter: parent.horizontalCenter
            foreground: root.foreground
        }
        Item { width: 1; height: 40 }
        GridLayout {
            objectName: "launchAccountGrid"
            anchors.horizontalCenter: parent.horizontalCenter
            columns: 2
            columnSpacing: Theme.spacing_large
            rowSpacing: Theme.spacing_compact

            Text {
                Layout.alignment: Qt.AlignRight | Qt.AlignVCenter
                Layout.preferredHeight: 13
                verticalAlignment: Text.AlignVCenter
                font.pixelSize: Theme.font_size_body
                opacity: 0.8
                color: root.foreground
                text: qsTr("Auth service")
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
            Text {
                objectName: "launchAccountKind"
                Layout.alignment: Qt.AlignLeft | Qt.AlignVCenter
                Layout.preferredHeight: 13
                verticalAlignment: Text.AlignVCenter
                font.pixelSize: Theme.font_size_body
                color: root.foreground
                textFormat: Text.PlainText
                // The kind is also the badge's key; only "Offline" is a word to translate,
                // the other two are the services' names.
                text: LaunchProgressBridge.account_kind === "Offline"
                    ? qsTranslate("AddAccountDialog", "Offline") : LaunchProgressBridge.account_kind
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
            Text {
                Layout.alignment: Qt.AlignRight | Qt.AlignVCenter
                Layout.preferredHeight: 13
                verticalAlignment: Text.AlignVCenter
                font.pixelSize: Theme.font_size_body
                opacity: 0.8
                color: root.foreground
                text: qsTr("Profile name")
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
            // A name of any length: cut well inside the window, shown whole in
            // the tooltip.
            ElidedLabel {
                objectName: "launchPlayerName"
                Layout.alignment: Qt.AlignLeft | Qt.AlignVCenter
                Layout.preferredHeight: 13
                Layout.preferredWidth: implicitWidth
                Layout.maximumWidth: Math.max(0, root.width / 2 - 48)
                verticalAlignment: Text.AlignVCenter
                font.pixelSize: Theme.font_size_body
                color: root.foreground
                text: LaunchProgressBridge.player_name
            }
        }
        Item { width: 1; height: 36 }
        CancelLaunchButton {
            id: cancelButton
            anchors.horizontalCenter: parent.horizontalCenter
        }
    }
}
