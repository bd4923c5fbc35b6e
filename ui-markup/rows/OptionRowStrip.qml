import QtQuick
import Pelmo
import "../widgets"

// The background of one option row: rounded only at the card's outer corners,
// tinted while the row reacts to the pointer.
Item {
    id: root

    property bool first: false
    property bool last: false
    property bool hovered: false
    property bool pressed: false
    // Only rows whose click does something tint.
    property bool tinted: false
    readonly property real radius: Theme.radius_normal
    // The bottom corners round and square off over 200 ms (a folding header).
    property bool fold_corners: false
    // How far the fill reaches below the strip: its radius squares the bottom corners.
    property real overhang: root.last ? 0 : root.radius
    Behavior on overhang {
        enabled: root.fold_corners
        NumberAnimation { duration: Theme.duration_normal; easing.type: Easing.Bezier; easing.bezierCurve: Theme.ease_standard }
    }

    clip: true

    Rectangle {
        objectName: "stripFill"
        // Corners that must stay square are pushed outside the clip.
        y: root.first ? 0 : -root.radius
        width: root.width
        height: root.height + (root.first ? 0 : root.radius) + root.overhang
        // Square where both ends' corners lie outside the clip: the same picture,
        // and a plain fill redraws faster than rounded corners when it changes.
        radius: root.first || root.overhang < root.radius ? root.radius : 0
        Tint.color: !root.tinted ? "layer1" : root.pressed ? "layer3" : root.hovered ? "layer2" : "layer1"
        ColorFade on color { duration: Theme.duration_flash }
    }
}
