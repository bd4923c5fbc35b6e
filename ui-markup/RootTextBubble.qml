import QtQuick
import Pelmo

// A small rounded label of one line over the window's content. It keeps its
// right edge 10 px left of the point 500 px short of MainWindow.bubble_area_width
// and grows to the left with its text; centred in a band bubble_band_height high.
Rectangle {
    id: bubble
    objectName: "rootBubble"

    x: SettingsRules.bubble_x(label.implicitWidth, MainWindow.bubble_area_width)
    y: SettingsRules.bubble_y(MainWindow.bubble_band_height)
    width: label.implicitWidth + 12
    height: 17
    radius: Theme.radius_small
    color: Theme.faded(Theme.surface0, 30)

    Text {
        id: label
        objectName: "rootBubbleText"
        x: 6
        y: (17 - implicitHeight) / 2
        width: implicitWidth
        height: implicitHeight
        text: MainWindow.bubble_text
        textFormat: Text.PlainText
        font.pixelSize: Theme.font_size_small
        color: Theme.faded(Theme.foreground, 40)
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
}
