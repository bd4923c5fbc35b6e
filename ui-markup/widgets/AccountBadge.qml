import QtQuick
import Pelmo

// A round avatar inside a ring whose colour tells the account kind.
Item {
    id: root

    property string account_kind: ""
    property var avatar
    property real size: 56
    property real ring_width: 2
    property bool highlighted: false

    // Rounded through the shared image operation; an empty result (no handler, no
    // picture) shows the placeholder circle instead.
    readonly property var rounded: WidgetRules.image_empty(avatar) ? undefined
                                   : AvatarImageBridge.round_corners(avatar, 10000, size - 8)
    readonly property bool shows_avatar: !WidgetRules.image_empty(rounded)

    readonly property color ring_color: highlighted ? Theme.overlay0
        : account_kind === "Microsoft" ? Theme.account_microsoft
        : account_kind === "Yggdrasil" ? Theme.account_yggdrasil
        : account_kind === "Offline" ? Theme.account_offline
        : Theme.overlay0

    width: size
    height: size
    implicitWidth: size
    implicitHeight: size

    Rectangle {
        objectName: "badgeCircle"
        width: root.size
        height: root.size
        radius: 10000
        color: root.highlighted ? WidgetRules.with_alpha(Theme.overlay0, 0.4) : Theme.badge_fill
        border.width: root.ring_width
        border.color: root.ring_color
    }
    RoundedImage {
        objectName: "avatarImage"
        visible: root.shows_avatar
        x: 4
        y: 4
        width: root.size - 8
        height: root.size - 8
        image: root.rounded
    }
    Rectangle {
        objectName: "avatarPlaceholder"
        visible: !root.shows_avatar
        x: 4
        y: 4
        width: root.size - 8
        height: root.size - 8
        radius: 10000
        color: Theme.button_background
    }
}
