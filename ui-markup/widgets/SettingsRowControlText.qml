import QtQuick
import Pelmo

// A short text in front of a numeric control, or standing alone.
Text {
    font.pixelSize: Theme.font_size_label
    color: Theme.faded(Theme.text, 10)
    verticalAlignment: Text.AlignVCenter
}
