import QtQuick
import Pelmo

// Each look twice: as the toolkit's rectangle (left half) and as a rounded
// box (right half), for a pixel comparison. Every case lies in a holder that
// fades, scales, turns or clips it as the page says.
Rectangle {
    id: page
    property real holder_opacity: 1
    property real holder_scale: 1
    property real holder_rotation: 0
    // The holder shows only the top left of its case.
    property bool holder_clips: false
    // The cases' fill, for a colour that changes.
    property color tone: "#808080"

    readonly property var cases: {
        const out = []
        const fills = [["tone", "#f38ba8"], ["#80ff8000", "#40a0a0ff"], ["transparent", "#313244"],
                       ["#cdd6f4", "transparent"]]
        const sizes = [[22, 20], [13, 40], [100, 13], [7, 7], [60, 60], [22.5, 19.3]]
        let i = 0
        for (const radius of [0, 2, 6.5, 8, 12, 50])
            for (const border of [0, 1, 2, 1.4])
                for (const fill of fills)
                    for (const size of sizes)
                        out.push({ radius: radius, border: border, fill: fill[0], edge: fill[1],
                                   w: size[0], h: size[1], shift: [0, 0.5, 0.3, 0.75][i++ % 4] })
        return out
    }
    readonly property int columns: 24
    readonly property real cell: 110
    readonly property real half: columns / 2 * cell + 40
    width: half * 2
    readonly property real grid_height: Math.ceil(cases.length / (columns / 2)) * 70 + 20
    height: grid_height + 200
    color: "#1e1e2e"

    // A box too large for the shared corners, which draws its own.
    Repeater {
        model: 2
        delegate: Item {
            required property int index
            x: index * page.half + 20.5
            y: page.grid_height + 20
            width: 200
            height: 150
            opacity: page.holder_opacity
            scale: page.holder_scale
            rotation: page.holder_rotation
            Rectangle {
                visible: index === 0
                anchors.fill: parent
                radius: 100
                color: page.tone
                border.width: 3
                border.color: "#a6e3a1"
            }
            RoundedBox {
                visible: index === 1
                anchors.fill: parent
                radius: 100
                color: page.tone
                border_width: 3
                border_color: "#a6e3a1"
            }
        }
    }

    Repeater {
        model: page.cases
        delegate: Item {
            id: slot
            required property var modelData
            required property int index
            readonly property color fill: modelData.fill === "tone" ? page.tone : modelData.fill
            x: 20 + (index % (page.columns / 2)) * page.cell
            y: 20 + Math.floor(index / (page.columns / 2)) * 70
            Repeater {
                model: 2
                delegate: Item {
                    required property int index
                    x: index * page.half + slot.modelData.shift
                    y: slot.modelData.shift
                    width: page.holder_clips ? slot.modelData.w / 2 + 0.3 : slot.modelData.w
                    height: page.holder_clips ? slot.modelData.h * 0.7 : slot.modelData.h
                    clip: page.holder_clips
                    opacity: page.holder_opacity
                    scale: page.holder_scale
                    rotation: page.holder_rotation
                    Rectangle {
                        visible: index === 0
                        width: slot.modelData.w
                        height: slot.modelData.h
                        radius: slot.modelData.radius
                        color: slot.fill
                        border.width: slot.modelData.border
                        border.color: slot.modelData.edge
                    }
                    RoundedBox {
                        objectName: "box"
                        visible: index === 1
                        width: slot.modelData.w
                        height: slot.modelData.h
                        radius: slot.modelData.radius
                        color: slot.fill
                        border_width: slot.modelData.border
                        border_color: slot.modelData.edge
                    }
                }
            }
        }
    }
}
