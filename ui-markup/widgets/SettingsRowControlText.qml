import QtQuick
import Pelmo

// A short text in front of a numeric control, or standing alone.
Text {
    font.pixelSize: 12
    color: Theme.faded(Theme.text, 10)
    verticalAlignment: Text.AlignVCenter
}
