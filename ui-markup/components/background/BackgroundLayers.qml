import QtQuick
import Pelmo

// The background behind the whole window: the sky, the block world while no
// opaque picture covers it, two custom pictures that cross-fade and a darkness
// layer, all 8 % larger than the window and shifted by the parallax offsets.
Item {
    id: layers
    objectName: "backgroundLayers"

    // While the camera moves, a frame clock keeps the window repainting, so
    // the OpenGL world is drawn on every frame. A world drawn by the CPU
    // repaints the window as each of its frames arrives.
    FrameAnimation {
        id: frames
        running: BackgroundBridge.camera_moving && BackgroundBridge.gpu_enabled
    }
    Item {
        objectName: "backgroundTicker"
        x: BackgroundBridge.camera_moving ? frames.elapsedTime : 0
        y: layers.height / 2
    }

    Item {
        objectName: "backgroundLayerBox"
        x: BackgroundBridge.parallax_x - 0.04 * layers.width
        y: BackgroundBridge.parallax_y - 0.04 * layers.height
        width: 1.08 * layers.width
        height: 1.08 * layers.height

        // The scene's images are stretched over the box.
        ImageItem {
            objectName: "skyImage"
            Accessible.role: Accessible.Graphic
            anchors.fill: parent
            image: BackgroundBridge.sky_image
        }
        WorldFrameItem {
            objectName: "worldFrame"
            Accessible.role: Accessible.Graphic
            anchors.fill: parent
            visible: BackgroundBridge.scene_visible
            frame: BackgroundBridge.world_frame
        }
        // The custom pictures cover it, cropped. Each exists only while it
        // shows: even empty, a painted picture holds a buffer of the box's size.
        Loader {
            objectName: "imageA"
            Accessible.role: Accessible.Graphic
            anchors.fill: parent
            active: opacity > 0
            visible: active
            opacity: BackgroundBridge.image_a_opacity
            sourceComponent: RoundedImage {
                cover: true
                image: BackgroundBridge.image_a
            }
        }
        Loader {
            objectName: "imageB"
            Accessible.role: Accessible.Graphic
            anchors.fill: parent
            active: opacity > 0
            visible: active
            opacity: BackgroundBridge.image_b_opacity
            sourceComponent: RoundedImage {
                cover: true
                image: BackgroundBridge.image_b
            }
        }
        Rectangle {
            objectName: "darkness"
            anchors.fill: parent
            visible: opacity > 0
            opacity: BackgroundBridge.image_darkness
            color: "black"
        }
    }
}
