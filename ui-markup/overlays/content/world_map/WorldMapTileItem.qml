import QtQuick
import Pelmo

// One tile of the world map, drawn block for pixel (no smoothing), fading in
// over 100 ms from the time it first appeared.
Item {
    property var tile_image
    property real shown_at: 0
    property real now: 0

    opacity: shown_at <= 0 ? 1 : Math.max(0, Math.min(1, (now - shown_at) / 100))
    Accessible.role: Accessible.Graphic

    ImageItem {
        anchors.fill: parent
        image: parent.tile_image
        smooth: false
    }
}
