import QtQuick
import QtQuick.Layouts
import Pelmo

// A named icon of the built-in set, drawn as an outline and a filled shape in one
// colour: the theme's text colour at 90 % unless `color` is given.
IconItem {
    Layout.minimumWidth: size
    Layout.maximumWidth: size
    Layout.minimumHeight: size
    Layout.maximumHeight: size
}
