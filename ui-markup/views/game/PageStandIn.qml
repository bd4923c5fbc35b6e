import QtQuick
import Pelmo
import "../../widgets"

// Holds a page's place in its panel until the page itself is built.
Item {
    id: page

    property string page_name: ""

    anchors.fill: parent
    Text {
        anchors.centerIn: parent
        text: page.page_name
        textFormat: Text.PlainText
        font.pixelSize: 16
        color: Theme.faded(Theme.text, 40)
    }
}
