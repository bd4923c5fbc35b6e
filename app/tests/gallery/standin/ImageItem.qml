import QtQuick

// Stand-in: marks where the picture goes.
Rectangle {
    property var image
    radius: width / 2
    color: "#808080"
}
