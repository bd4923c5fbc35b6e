import QtQuick
import Pelmo

// One cape choice: its front, or the "no cape" sign; the one in effect has a
// blue border. Dimmed and deaf while a change runs.
Item {
    id: tile

    required property int index
    required property var image
    required property bool active
    required property bool no_cape

    objectName: "capeTile"
    width: 44
    height: 72
    opacity: AccountViewBridge.cape_busy ? 0.4 : 1.0
    Behavior on opacity {
        NumberAnimation {
            duration: Theme.duration_quick
            easing.type: Easing.Bezier
            easing.bezierCurve: Theme.ease_standard
        }
    }

    Rectangle {
        objectName: "capeFrame"
        width: 44
        height: 72
        radius: Theme.radius_normal
        color: "transparent"
        border.width: tile.active ? 2 : 0
        border.color: Theme.blue

        Loader {
            active: tile.no_cape && !tile.active
            sourceComponent: CapeTileDashedOutline {}
        }
        Loader {
            active: tile.no_cape
            x: 9
            y: 23
            sourceComponent: CapeTileNoCapeIcon { selected: tile.active }
        }
        Loader {
            active: !tile.no_cape
            x: 2
            y: 2
            sourceComponent: CapeTilePreview { cape: tile.image }
        }
    }
    MouseArea {
        objectName: "capeTouch"
        width: 44
        height: 72
        enabled: !AccountViewBridge.cape_busy
        onClicked: AccountViewBridge.select_cape(tile.index)
    }
}
