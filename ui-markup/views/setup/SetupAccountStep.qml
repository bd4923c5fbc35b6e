import QtQuick
import Pelmo
import "../../overlays/dialogs/account_add"
import "../../widgets"

// The account: the add-account dialog as a form in the page while there is no
// account; once one is current, "Account added!" with its profile card.
SetupStepPage {
    id: step
    objectName: "accountStep"

    readonly property real column_width: Math.max(0, step.window_width - 258)
    readonly property bool has_account: GameViewBridge.has_account

    Loader {
        objectName: "accountForm"
        active: !step.has_account
        visible: active
        width: step.column_width
        // Each visit starts from a fresh form, as each opening of the dialog
        // does: a sign-in that failed before can be tried again.
        onLoaded: AccountAddBridge.reset()
        sourceComponent: AddAccountDialog {
            embedded: true
            dialog_width: step.column_width
            content_height: preferred_height
            implicitHeight: preferred_height
        }
    }
    Loader {
        objectName: "accountAdded"
        active: step.has_account
        visible: active
        width: step.column_width
        sourceComponent: Column {
            width: step.column_width

            SetupStepTitle {
                objectName: "accountAddedHeading"
                width: step.column_width
                text: qsTr("Account added!")
            }
            BodyLabel {
                objectName: "accountAddedNote"
                width: step.column_width
                text: qsTr("The following profile has been set as default. The launcher will use this profile to log in to the game when no profile is assigned to an instance")
            }
            Item {
                width: step.column_width
                height: card.height

                Rectangle {
                    id: card
                    objectName: "profileCard"
                    x: (parent.width - width) / 2
                    width: 320
                    height: cardColumn.height + 48
                    radius: Theme.radius_large
                    color: Theme.surface0

                    Column {
                        id: cardColumn
                        x: 24
                        y: 24
                        width: 272
                        AccountBadge {
                            objectName: "profileBadge"
                            x: (272 - width) / 2
                            size: 56
                            account_kind: GameViewBridge.account_kind
                            avatar: GameViewBridge.account_avatar
                        }
                        Item { width: 1; height: 16 }
                        Text {
                            objectName: "profileName"
                            width: 272
                            horizontalAlignment: Text.AlignHCenter
                            text: GameViewBridge.player_name
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            font.pixelSize: Theme.font_size_title
                            color: Theme.faded(Theme.foreground, 10)
                            Accessible.role: Accessible.StaticText
                            Accessible.name: GameViewBridge.player_name
                        }
                        Item { width: 1; height: 8 }
                        Text {
                            objectName: "profileService"
                            width: 272
                            horizontalAlignment: Text.AlignHCenter
                            // Long service names take a second line; the card grows.
                            wrapMode: Text.Wrap
                            text: qsTranslate("SetupView", SetupRules.service_label(GameViewBridge.account_kind))
                            font.pixelSize: Theme.font_size_body
                            color: Theme[SetupRules.service_colour(GameViewBridge.account_kind)]
                            Accessible.role: Accessible.StaticText
                            Accessible.name: text
                        }
                    }
                }
            }
            Item {
                objectName: "accountSpacer"
                width: 0
                height: 24
            }
        }
    }
}
