import QtQuick
import QtQuick.Shapes
import Pelmo

// The markup's one kind of vector drawing: every shape of the window is one of
// these. The software renderer paints a shape that lies wholly outside its
// clip (a card scrolled out of its column, a header sliding off the view)
// without any clip, over whatever is there, and nothing repaints those pixels
// afterwards: such a shape is not drawn.
Shape {
    id: shape
    opacity: clipWatch.outside ? 0 : 1

    // A shape's own children are its paths: the watch joins it as an item.
    ClipWatch {
        id: clipWatch
        parent: shape
    }
}
