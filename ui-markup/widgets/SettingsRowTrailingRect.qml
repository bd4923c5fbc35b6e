import QtQuick
import Pelmo

// The small rectangle drawn after a trailing icon.
Rectangle {
    width: 6
    height: 6
    radius: 3
    color: Theme.faded(Theme.text, 10)
}
