import QtQuick
import QtQuick.Shapes
import Pelmo
import "../../widgets"

// The outline of the "no cape" tile while another choice is in effect: 27
// short dashes along the tile's rounded edge, drawn as one shape.
VectorShape {
    objectName: "dashedOutline"
    width: 44
    height: 72
    antialiasing: true
    ShapePath {
        fillColor: "transparent"
        strokeColor: WidgetRules.with_alpha(Theme.foreground, 0.509)
        strokeWidth: 2
        capStyle: ShapePath.FlatCap
        PathSvg {
            path: "M 8 1 L 12 1 M 16 1 L 20 1 M 24 1 L 28 1 M 32 1 L 36 1 M 39.8 2.1 L 42.4 5.1 M 43 9 L 43 13 M 43 17 L 43 21 M 43 25 L 43 29 M 43 33 L 43 37 M 43 41 L 43 45 M 43 49 L 43 53 M 43 57 L 43 61 M 42.9 65 L 41.3 68.6 M 37.9 70.7 L 34 71 M 30 71 L 26 71 M 22 71 L 18 71 M 14 71 L 10 71 M 6 70.7 L 2.7 68.5 M 1.1 64.9 L 1 61 M 1 57 L 1 53 M 1 49 L 1 45 M 1 41 L 1 37 M 1 33 L 1 29 M 1 25 L 1 21 M 1 17 L 1 13 M 1 9 L 1.7 5.1 M 4.3 2.1 L 8 1"
        }
    }
}
