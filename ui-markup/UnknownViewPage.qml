import QtQuick
import QtQuick.Shapes
import Pelmo
import "widgets"

// Shown for a view id the window does not know: a centred card.
Item {
    id: page

    readonly property real card_width: Math.min(width - 120, 520)
    readonly property real card_height: Math.min(height - 140, 300)

    Rectangle {
        objectName: "unknownViewCard"
        x: (page.width - width) / 2
        y: (page.height - height) / 2
        width: page.card_width
        height: page.card_height
        radius: Theme.radius_frame
        color: Theme.faded(Theme.surface0, 50)
        border.width: 1
        border.color: Theme.faded(Theme.lavender, 82)

        Column {
            objectName: "unknownViewBlock"
            width: parent.width
            y: (parent.height - height) / 2
            spacing: Theme.spacing_large

            VectorShape {
                width: 44
                height: 44
                antialiasing: true
                ShapePath {
                    fillColor: Theme.faded(Theme.lavender, 40)
                    fillRule: ShapePath.OddEvenFill
                    strokeColor: "transparent"
                    strokeWidth: -1
                    scale: Qt.size(44 / 512, 44 / 512)
                    PathSvg {
                        path: "M256 40L456 152V360L256 472L56 360V152Z"
                              + "M256 92L134 160L256 228L378 160Z"
                              + "M104 196V332L232 404V268Z"
                              + "M408 196L280 268V404L408 332Z"
                    }
                }
            }
            Text {
                objectName: "unknownViewTitle"
                width: parent.width
                text: "Pelmo Launcher"
                textFormat: Text.PlainText
                font.pixelSize: Theme.font_size_page_title
                font.weight: 600
                color: Theme.text
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
            Text {
                objectName: "unknownViewMessage"
                width: parent.width
                text: "Not implemented yet"
                textFormat: Text.PlainText
                font.pixelSize: Theme.font_size_body
                color: Theme.overlay1
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
        }
    }
}
