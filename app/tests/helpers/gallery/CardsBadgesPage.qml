import QtQuick
import QtQuick.Layouts
import Pelmo

Rectangle {
    id: page
    property url preview
    property var avatar
    width: 560
    height: 360
    color: Theme.base

    Row {
        x: 16
        y: 16
        spacing: 24
        ColorSchemeCard { objectName: "cardPlain"; name: "Latte"; preview: page.preview }
        ColorSchemeCard { objectName: "cardSelected"; name: "Mocha"; preview: page.preview; selected: true }
        ColorSchemeCard { objectName: "cardDisabled"; name: "Frappé"; preview: page.preview; disabled: true }
        ColorSchemeCard { objectName: "cardBoth"; name: "Macchiato"; preview: page.preview; selected: true; disabled: true }
    }
    Row {
        x: 16
        y: 120
        spacing: 12
        AccountBadge { objectName: "badgeAvatar"; account_kind: "Microsoft"; avatar: page.avatar }
        AccountBadge { objectName: "badgeMicrosoft"; account_kind: "Microsoft" }
        AccountBadge { objectName: "badgeYggdrasil"; account_kind: "Yggdrasil" }
        AccountBadge { objectName: "badgeOffline"; account_kind: "Offline" }
        AccountBadge { objectName: "badgeLower"; account_kind: "microsoft" }
        AccountBadge { objectName: "badgeHighlighted"; account_kind: "Offline"; highlighted: true }
        AccountBadge { objectName: "badgeSmall"; account_kind: "Yggdrasil"; size: 18; ring_width: 1 }
    }
    Column {
        x: 16
        y: 196
        spacing: 10
        RowLayout {
            spacing: 12
            PillButton {
                objectName: "pill"
                Item { implicitWidth: 40; implicitHeight: 16 }
            }
            PillButton { objectName: "pillText"; text: qsTr("Open folder") }
            RootButton { objectName: "rootButton"; width: 18; height: 18; icon: "M160 160L352 352M352 160L160 352" }
        }
        Row {
            spacing: 8
            IconTextWidget { objectName: "iconTextEmpty"; icon: "download" }
            IconTextWidget { objectName: "iconTextDividerEmpty"; icon: "heart-outline"; divider: true }
            IconTextWidget { objectName: "iconTextLink"; icon: "github"; text: "Source"; clickable: true }
            IconTextWidget { objectName: "iconTextDivider"; icon: "download"; text: "12.5k"; divider: true }
        }
        HeaderTextWidget { objectName: "header"; width: 160; caption: "Play time"; value: "3 hr" }
        BodyLabel { objectName: "body"; width: 400; text: "Body text of a setup step, long enough to wrap onto a second line at this width." }
    }
}
