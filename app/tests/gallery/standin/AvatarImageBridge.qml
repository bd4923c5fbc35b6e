pragma Singleton
import QtQuick

// Without a handler the operation gives an empty image.
QtObject {
    function round_corners(image, radius, side) { return image }
}
