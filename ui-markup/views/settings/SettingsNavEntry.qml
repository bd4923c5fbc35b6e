import QtQuick
import Pelmo
import "../../widgets"

// One page of the navigation column: icon and name, highlighted with an
// accent marker while its page is the one in view. A click jumps there.
Rectangle {
    id: entry

    property string text: ""
    property string icon: ""
    property bool selected: false
    readonly property real marker_height: entry.selected ? 22 : 0
    signal clicked()

    Accessible.role: Accessible.Button
    Accessible.name: entry.text
    Accessible.onPressAction: entry.activate()
    readonly property bool reader_enabled: entry.enabled
    function activate() {
        InteractionCounter.bump()
        entry.clicked()
    }

    // 192 px, the navigation column's width less its margin; a name longer
    // than the room beside the icon wraps onto a second line and the entry
    // grows to hold it, so it never reaches under the page cards.
    width: 192
    height: Math.max(30, Math.ceil(label.implicitHeight) + 12)
    radius: Theme.radius_normal
    // The row fills of the option rows, at 80 %: a quiet highlight.
    Tint.color: touch.pressed || entry.selected ? "layer3" : touch.containsMouse ? "layer2" : "transparent"
    Tint.color_fade: 20

    Item {
        objectName: "marker"
        x: -6
        width: 3
        height: markerBar.height
        y: (entry.height - height) / 2
        opacity: entry.selected ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: Theme.duration_fast; easing.type: Easing.Bezier; easing.bezierCurve: Theme.ease_standard } }
        Rectangle {
            id: markerBar
            width: 3
            height: entry.marker_height
            radius: 10000
            Tint.color: "accent"
            Behavior on height { NumberAnimation { duration: Theme.duration_fast; easing.type: Easing.Bezier; easing.bezierCurve: Theme.ease_standard } }
        }
    }
    Icon {
        x: 10
        y: (entry.height - 16) / 2
        name: entry.icon
        size: 16
    }
    Text {
        id: label
        objectName: "navLabel"
        x: 34
        width: entry.width - 34 - 8
        anchors.verticalCenter: parent.verticalCenter
        text: entry.text
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font.pixelSize: Theme.font_size_body
        Tint.color: "text"
        Tint.color_fade: 10
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
    MouseArea {
        id: touch
        objectName: "navTouch"
        anchors.fill: parent
        hoverEnabled: true
        onClicked: entry.activate()
    }
}
