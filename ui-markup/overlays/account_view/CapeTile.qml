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
    required property string name

    objectName: "capeTile"
    width: 44
    height: 72
    opacity: AccountViewBridge.cape_busy ? 0.4 : 1.0
    // One of the choices, read as a radio button: checked for the one in effect.
    Accessible.role: Accessible.RadioButton
    Accessible.name: tile.no_cape ? qsTr("No cape") : tile.name
    Accessible.checked: tile.active
    Accessible.onPressAction: AccountViewBridge.select_cape(tile.index)
    readonly property bool reader_enabled: !AccountViewBridge.cape_busy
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
