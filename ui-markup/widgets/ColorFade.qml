import QtQuick
import Pelmo

// How a colour changes: over `duration`, along `curve` (a straight line
// without one), and at once while the whole theme fades to its new colours.
Behavior {
    id: root

    required property int duration
    property var curve: []

    enabled: !Theme.fading
    ColorAnimation {
        duration: root.duration
        easing.type: root.curve.length > 0 ? Easing.Bezier : Easing.Linear
        easing.bezierCurve: root.curve
    }
}
