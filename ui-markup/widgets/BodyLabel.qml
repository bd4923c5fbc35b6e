import QtQuick
import Pelmo

// Body text of the setup wizard's steps.
Text {
    id: root

    font.pixelSize: Theme.font_size_body
    color: Theme.faded(Theme.text, 10)
    wrapMode: Text.Wrap
    lineHeightMode: Text.ProportionalHeight
    lineHeight: 1.5
    Accessible.role: Accessible.StaticText
    Accessible.name: root.text
}
