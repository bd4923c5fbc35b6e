import QtQuick
import QtQuick.Layouts
import Pelmo

// A named icon of the built-in set, drawn as an outline and a filled shape in one colour.
IconItem {
    color: visible || !Theme.fading ? Theme.faded(Theme.text, 10) : color

    Layout.minimumWidth: size
    Layout.maximumWidth: size
    Layout.minimumHeight: size
    Layout.maximumHeight: size
}
