import QtQuick
import Pelmo

// The pill of a sideways scroll bar and its drag area, over a SmoothScroller.
Item {
    id: root

    required property SmoothScroller scroller
    readonly property bool active: area.pressed || area.containsMouse

    anchors.fill: parent

    Item {
        objectName: "thumbLayer"
        anchors.fill: parent
        opacity: root.active ? 0.55 : 0.35
        Behavior on opacity { NumberAnimation { duration: Theme.duration_slide } }
        Rectangle {
            objectName: "thumb"
            x: root.scroller.thumb_top
            y: root.active ? -2 : 0
            width: root.scroller.thumb_length
            height: root.active ? 10 : 8
            radius: 999
            color: Theme.text
            scale: area.pressed ? 0.9 : 1
            Behavior on y { NumberAnimation { duration: Theme.duration_slide } }
            Behavior on height { NumberAnimation { duration: Theme.duration_slide } }
            Behavior on scale { NumberAnimation { duration: Theme.duration_quick } }
        }
    }
    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        onPressed: mouse => mouse.accepted = root.scroller.press(mouse.x)
        onPositionChanged: mouse => root.scroller.move(mouse.x)
        onReleased: root.scroller.release()
        onCanceled: root.scroller.release()
    }
}
