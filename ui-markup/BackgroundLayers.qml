import QtQuick
import Pelmo

// The background behind the whole window: the scene's frames, two custom
// images that cross-fade and a darkness layer, all 8 % larger than the window
// and shifted by the parallax offsets.
Item {
    id: layers

    readonly property bool scene_visible: BackgroundBridge.gpu_active || BackgroundBridge.gpu_unavailable

    // While the scene moves, a frame clock keeps the window repainting, so the
    // newest frames appear without other changes.
    FrameAnimation {
        id: frames
        running: BackgroundBridge.animating
    }
    Item {
        objectName: "backgroundTicker"
        x: BackgroundBridge.animating ? frames.elapsedTime : 0
        y: layers.height / 2
    }

    Item {
        objectName: "backgroundLayerBox"
        x: BackgroundBridge.parallax_x - 0.04 * layers.width
        y: BackgroundBridge.parallax_y - 0.04 * layers.height
        width: 1.08 * layers.width
        height: 1.08 * layers.height

        // The scene's frames are stretched over the box.
        ImageItem {
            objectName: "cpuFrame"
            Accessible.role: Accessible.Graphic
            anchors.fill: parent
            visible: layers.scene_visible
            image: BackgroundBridge.cpu_frame
        }
        ImageItem {
            objectName: "gpuFrame"
            Accessible.role: Accessible.Graphic
            anchors.fill: parent
            visible: BackgroundBridge.gpu_active
            image: BackgroundBridge.gpu_frame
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
            opacity: BackgroundBridge.darkness
            color: "black"
        }
    }
}
