import QtQuick
import Pelmo

// The thumb of a game view scroll bar and its drag area, over a SmoothScroller.
Item {
    id: root

    required property SmoothScroller scroller
    property color color: visible || !Theme.fading ? Theme.text : color
    readonly property bool active: area.pressed || area.containsMouse

    anchors.fill: parent

    Rectangle {
        objectName: "thumb"
        x: root.active ? -2 : 0
        y: root.scroller.thumb_top
        width: root.active ? 10 : 8
        height: root.scroller.thumb_length
        radius: 999
        color: root.color
        opacity: root.active ? 0.55 : 0.35
        scale: area.pressed ? 0.9 : 1
        Behavior on x { NumberAnimation { duration: Theme.duration_slide } }
        Behavior on width { NumberAnimation { duration: Theme.duration_slide } }
        Behavior on opacity { NumberAnimation { duration: Theme.duration_slide } }
        Behavior on scale { NumberAnimation { duration: Theme.duration_quick } }
    }
    MouseArea {
        id: area
        x: -2
        width: 10
        height: parent.height
        hoverEnabled: true
        onPressed: mouse => mouse.accepted = root.scroller.press(mouse.y)
        onPositionChanged: mouse => root.scroller.move(mouse.y)
        onReleased: root.scroller.release()
        onCanceled: root.scroller.release()
    }
}
