import QtQuick
import Pelmo
import "world_map"

// A world's tile: the play icon over its picture, and the map panel that
// opens over its card. The other tiles of the saves page (a folder that is
// not a world) have neither; tiles of the other pages are plain rows.
ContentItemRow {
    id: world

    saves_style: true
    panel_opacity: mapPanel.panel_opacity
    // Only the open panel's preview reports hover for its own tile.
    panel_hovered: mapPanel.hovered || (entry.expanded === true && WorldMapBridge.preview_hovered)

    // The play icon over the picture, above the tile's frame and card.
    Loader {
        active: world.entry.is_world === true
        x: 20
        y: (world.tile_height - 18) / 2
        sourceComponent: Item {
            objectName: "playOverlay"
            width: 18
            height: 18
            property bool shown: false
            Component.onCompleted: shown = Qt.binding(() => world.hovered)
            opacity: shown ? 1 : 0
            Behavior on opacity { NumberAnimation { duration: Theme.duration_normal; easing.type: Easing.Bezier; easing.bezierCurve: Theme.ease_out_quad } }
            scale: shown ? 1.0 : 0.5
            Behavior on scale { NumberAnimation { duration: Theme.duration_normal; easing.type: Easing.Bezier; easing.bezierCurve: Theme.ease_out_quad } }
            IconItem {
                anchors.centerIn: parent
                name: "play"
                size: 18
                color: Theme.faded(Theme.foreground, 10)
            }
        }
    }

    // The map panel, shown while the world is open: over the texts, in the
    // same layer.
    Loader {
        id: mapPanel
        parent: world.front_layer
        x: world.x
        y: world.y
        z: world.z
        visible: world.visible
        opacity: world.opacity
        active: world.entry.is_world === true
        readonly property real panel_opacity: item ? item.opacity : 0
        readonly property bool hovered: item ? item.hovered : false
        sourceComponent: Item {
            id: panel
            objectName: "mapPanel"
            readonly property bool hovered: panelArea.containsMouse
            property real panel_height: world.tile_height + (world.entry.expanded ? 160 : 0)
            Behavior on panel_height { NumberAnimation { duration: Theme.duration_normal; easing.type: Easing.Bezier; easing.bezierCurve: Theme.ease_standard } }
            property real panel_offset: world.entry.expand_up && world.entry.expanded ? -160 : 0
            Behavior on panel_offset { NumberAnimation { duration: Theme.duration_normal; easing.type: Easing.Bezier; easing.bezierCurve: Theme.ease_standard } }
            y: panel_offset
            width: world.tile_width
            height: panel_height
            visible: world.entry.expanded === true
            opacity: world.entry.expanded ? 1 : 0
            Behavior on opacity { NumberAnimation { duration: Theme.duration_normal; easing.type: Easing.Bezier; easing.bezierCurve: Theme.ease_standard } }
            RoundedBox {
                anchors.fill: parent
                radius: Theme.radius_normal
                border_width: 2
                border_color: Theme.blue
                color: Theme.surface0
                MouseArea {
                    id: panelArea
                    anchors.fill: parent
                    hoverEnabled: true
                    enabled: world.entry.expanded === true
                }
                Loader {
                    active: world.entry.expanded === true && GameViewBridge.has_current_instance
                    sourceComponent: WorldMapPreview {
                        objectName: "mapPreview"
                        width: world.tile_width
                        panel_height: panel.panel_height
                        key: world.entry.key || ""
                        spawn_x: world.entry.spawn_x || 0
                        spawn_z: world.entry.spawn_z || 0
                    }
                }
            }
        }
    }
}
