import QtQuick
import Pelmo
import "../../widgets"

// What every content page scrolls in: a clipped viewport whose column is
// drawn at -scroll offset, the smooth wheel, the thumb at the right edge, and
// the page's size report to the grid layout. A page opens at the top.
Item {
    id: frame

    property bool is_current: false
    default property alias column_data: column.data
    readonly property alias scroller: scroller
    readonly property alias column: column
    signal background_clicked()

    function report_size() {
        ContentOverlayBridge.grid_resized(width, height);
    }

    // One report per change, with both sides final.
    onWidthChanged: Qt.callLater(report_size)
    onHeightChanged: Qt.callLater(report_size)
    Component.onCompleted: Qt.callLater(report_size)
    onIs_currentChanged: {
        if (is_current)
            scroller.jump_to(0);
    }

    SmoothScroller {
        id: scroller
        content_height: Math.max(frame.height, column.height)
        view_height: frame.height
        track_length: Math.max(0, frame.height - 16)
        popup_open: DropdownPopupState.open
        consume_idle_wheel: true
        onThumb_pressed: InteractionCounter.bump()
    }

    Item {
        objectName: "viewport"
        // One region to a reader: the rows it scrolls are its children.
        Accessible.role: Accessible.Pane
        anchors.fill: parent
        clip: true
        MouseArea {
            objectName: "pageTouch"
            anchors.fill: parent
            onClicked: {
                InteractionCounter.bump();
                frame.background_clicked();
            }
            onWheel: wheel => {
                scroller.wheel(scroller.wheel_pixels(wheel.pixelDelta.y, wheel.angleDelta.y),
                               ClockBridge.recent_input());
                wheel.accepted = true;
            }
            Column {
                id: column
                objectName: "pageColumn"
                y: -scroller.position
                width: frame.width
                spacing: 0
            }
        }
    }

    Item {
        objectName: "scrollTrack"
        x: frame.width - 8 - 6
        y: 8
        width: 6
        height: scroller.track_length
        visible: scroller.max_position > 0.5
        ScrollThumb { scroller: scroller }
    }
}
