import QtQuick
import Pelmo

// The map of a saved world inside a save row's open panel: tiles around the
// spawn point, panned by dragging and zoomed by the wheel or a pinch. The pan
// and zoom rules live in MapViewport; the tiles come from WorldMapBridge.
Item {
    id: root

    // From the row: the save's folder, its spawn point in blocks and the
    // current height of the row's open panel (the row's width is our width).
    property string key: ""
    property int spawn_x: 0
    property int spawn_z: 0
    property real panel_height: 0

    // The instance whose world this is, taken when the panel opens: a switch
    // of instance never opens this folder in another instance.
    property string instance_id: ""
    readonly property real map_width: width - 16
    readonly property real map_height: panel_height - 16
    readonly property string request_key: [instance_id, key, "", "64",
        spawn_x, spawn_z, "1", "1", "1"].join("\u0001")
    readonly property int first_col: viewport.first_col
    readonly property int last_col: viewport.last_col
    readonly property int first_row: viewport.first_row
    readonly property int last_row: viewport.last_row
    readonly property bool hovered: touch.containsMouse
    readonly property real fade_until: WorldMapBridge.fade_until
    property real now: 0
    property bool animating: false
    property bool ready: false
    // This preview told the bridge that the pointer is over it; every card
    // reads that flag, so it is taken back when the preview goes away.
    property bool reported_hover: false

    height: panel_height

    function open_map() {
        let request = WorldMapBridge.request
        request.dimension = ""
        request.world = root.key
        request.instance_id = root.instance_id
        request.spawn_x = root.spawn_x
        request.spawn_z = root.spawn_z
        request.tile_size = 64
        request.water_and_shading = true
        request.relief = true
        request.altitude = true
        WorldMapBridge.request = request
        WorldMapBridge.open_map()
    }

    // The bridge's flag follows the pointer while the preview can be seen; a
    // hidden preview never holds it, and one preview's leaving does not clear
    // another's hover.
    function report_hover() {
        const over = hovered && visible
        if (over === reported_hover)
            return
        reported_hover = over
        WorldMapBridge.preview_hovered = over
    }

    function render_view() {
        WorldMapBridge.render_tiles(first_col, last_col, first_row, last_row)
    }

    onFade_untilChanged: if (fade_until > 0) animating = true
    onHoveredChanged: report_hover()
    onVisibleChanged: report_hover()
    onFirst_colChanged: if (ready) render_view()
    onLast_colChanged: if (ready) render_view()
    onFirst_rowChanged: if (ready) render_view()
    onLast_rowChanged: if (ready) render_view()
    onRequest_keyChanged: {
        if (!ready)
            return
        open_map()
        viewport.restart(ClockBridge.now_ms())
        render_view()
        report_hover()
    }

    Component.onCompleted: {
        instance_id = GameViewBridge.current_instance_id
        open_map()
        now = ClockBridge.now_ms()
        ready = true
    }
    Component.onDestruction: {
        if (reported_hover)
            WorldMapBridge.preview_hovered = false
    }

    MapViewport {
        id: viewport
        map_width: root.map_width
        map_height: root.map_height
        spawn_x: root.spawn_x
        spawn_z: root.spawn_z
        pointer_x: touch.mouseX
        pointer_y: touch.mouseY
    }

    Timer {
        interval: 16
        repeat: true
        running: root.ready && root.animating
        onTriggered: {
            root.now = ClockBridge.now_ms()
            if (root.now >= root.fade_until)
                root.animating = false
        }
    }
    Timer {
        interval: 16
        repeat: true
        running: root.ready && viewport.fitting
        onTriggered: viewport.fit_step(ClockBridge.now_ms())
    }
    Timer {
        interval: 8
        repeat: true
        running: root.ready && viewport.zooming
        onTriggered: viewport.zoom_step(ClockBridge.now_ms())
    }

    Rectangle {
        objectName: "worldMapFrame"
        x: 8
        y: 8
        width: root.map_width
        height: root.map_height
        radius: Theme.radius_normal
        color: Theme.base

        Item {
            id: clip_area
            anchors.fill: parent
            clip: true

            Repeater {
                model: WorldMapBridge.tiles
                delegate: WorldMapTileItem {
                    required property var model
                    tile_image: model.image
                    shown_at: model.shown_at
                    now: root.now
                    x: viewport.offset_x + model.x * viewport.tile_edge
                    y: viewport.offset_y + model.z * viewport.tile_edge
                    width: viewport.tile_edge
                    height: viewport.tile_edge
                }
            }

            WorldMapStatus {
                width: root.map_width
                height: root.map_height
                visible: WorldMapBridge.loading || WorldMapBridge.error !== ""
            }

            WorldMapCoordinates {
                map_width: root.map_width
                map_height: root.map_height
                col: viewport.pointer_col
                row: viewport.pointer_row
                visible: root.hovered
            }

            MouseArea {
                id: touch
                objectName: "worldMapTouch"
                anchors.fill: parent
                hoverEnabled: true
                acceptedButtons: Qt.AllButtons
                cursorShape: viewport.dragging ? Qt.ClosedHandCursor : Qt.OpenHandCursor
                onPressed: mouse => viewport.press(mouse.x, mouse.y)
                onPositionChanged: mouse => viewport.move(mouse.x, mouse.y)
                onReleased: viewport.release()
                onCanceled: viewport.release()
                // Deltas count downwards, as a page scrolls: wheel up zooms in.
                onWheel: wheel => {
                    const pixels = wheel.pixelDelta.x !== 0 || wheel.pixelDelta.y !== 0
                    const dx = -(pixels ? wheel.pixelDelta.x : wheel.angleDelta.x)
                    const dy = -(pixels ? wheel.pixelDelta.y : wheel.angleDelta.y)
                    const fine = (wheel.modifiers & (Qt.ControlModifier | Qt.MetaModifier)) !== 0
                    wheel.accepted = viewport.scroll(dx, dy, fine, wheel.x, wheel.y,
                                                     ClockBridge.recent_input(), ClockBridge.now_ms())
                }
            }

            PinchHandler {
                id: pinch
                objectName: "worldMapPinch"
                target: null
                property real start_scale: 1
                onActiveChanged: {
                    if (active) {
                        start_scale = scale
                        viewport.pinch_started(centroid.position.x, centroid.position.y)
                    } else {
                        viewport.pinch_ended()
                    }
                }
                onScaleChanged: if (active)
                    viewport.pinch_updated(scale / start_scale, centroid.position.x,
                                           centroid.position.y)
                onCanceled: viewport.pinch_cancelled()
            }
        }

        // Rounds the clipped corners in every renderer (the software one has no
        // masks): a ring in the panel's colour whose inner edge has radius 8.
        Rectangle {
            x: -4
            y: -4
            width: parent.width + 8
            height: parent.height + 8
            radius: Theme.radius_large
            color: "transparent"
            border.width: 4
            border.color: Theme.surface0
        }
    }
}
