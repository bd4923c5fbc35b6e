import QtQuick
import Pelmo
import "../../widgets"

// The project's pictures in one strip that scrolls sideways: by a sideways
// wheel (or Control/Shift with a plain wheel), eased, or by its thin bar.
Rectangle {
    id: gallery

    // The strip's visible width.
    readonly property real strip_width: Math.max(0, width - 48)

    objectName: "detailsGallery"
    implicitHeight: 252
    color: Theme.surface0
    radius: Theme.radius_normal
    border.width: 0

    SmoothScroller {
        id: strip
        objectName: "galleryScroller"
        view_height: gallery.strip_width
        content_height: Math.max(gallery.strip_width, tiles.implicitWidth)
        track_length: Math.max(0, gallery.strip_width - 16)
        consume_idle_wheel: true
        onThumb_pressed: InteractionCounter.bump()
    }

    Item {
        objectName: "galleryViewport"
        x: 24
        y: 16
        width: gallery.strip_width
        height: 220
        clip: true

        MouseArea {
            objectName: "galleryWheelArea"
            anchors.fill: parent
            onClicked: InteractionCounter.bump()
            onWheel: wheel => {
                const dx = wheel.pixelDelta.x !== 0 ? wheel.pixelDelta.x : wheel.angleDelta.x / 120 * 40
                const dy = wheel.pixelDelta.y !== 0 ? wheel.pixelDelta.y : wheel.angleDelta.y / 120 * 40
                const modifier = (wheel.modifiers & (Qt.ControlModifier | Qt.ShiftModifier)) !== 0
                wheel.accepted = strip.sideways_wheel(dx, dy, ClockBridge.recent_input() === true,
                                                      modifier)
            }
        }

        Item {
            objectName: "galleryContent"
            x: -strip.position
            width: strip.content_height
            height: 220

            Row {
                id: tiles
                objectName: "galleryTiles"
                anchors.verticalCenter: parent.verticalCenter
                spacing: Theme.spacing_large
                Repeater {
                    model: ContentOverlayBridge.detail_gallery
                    delegate: GalleryTile {
                        required property var model
                        image: model.image
                        aspect: model.aspect
                    }
                }
            }
        }
    }

    // The bar shows only while there is something to scroll.
    Item {
        objectName: "galleryTrack"
        x: 24 + 8
        y: 16 + 210
        width: strip.track_length
        height: 6
        visible: strip.max_position > 0.5

        // The game view's vertical thumb, mirrored onto the horizontal track.
        Item {
            width: 6
            height: strip.track_length
            transform: Matrix4x4 {
                matrix: Qt.matrix4x4(0, 1, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1)
            }
            ScrollThumb {
                scroller: strip
            }
        }
    }
}
