import QtQuick
import Pelmo

// A small text beside a trailing control, exactly 16 high.
Text {
    height: 16
    font.pixelSize: Theme.font_size_small
    color: Theme.faded(Theme.text, 10)
    verticalAlignment: Text.AlignVCenter
}
