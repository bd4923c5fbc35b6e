import QtQuick
import Pelmo

// The thumb of a scroll bar and its drag area, over a SmoothScroller; it
// fills the track it is put in.
Item {
    id: root

    required property SmoothScroller scroller
    // The Theme role the thumb is drawn in.
    property string tint: "text"
    // A press that takes the thumb counts as a click of the window.
    property bool counts_clicks: false
    readonly property bool active: area.pressed || area.containsMouse

    anchors.fill: parent

    Rectangle {
        objectName: "thumb"
        x: root.active ? -2 : 0
        y: root.scroller.thumb_top
        width: root.active ? 10 : 8
        height: root.scroller.thumb_length
        radius: 999
        Tint.color: root.tint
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
        onPressed: mouse => {
            mouse.accepted = root.scroller.press(mouse.y)
            if (mouse.accepted && root.counts_clicks)
                InteractionCounter.bump()
        }
        onPositionChanged: mouse => root.scroller.move(mouse.y)
        onReleased: root.scroller.release()
        onCanceled: root.scroller.release()
    }
}
