import QtQuick
import Pelmo
import "../../../widgets"

// The bordered, clipped list of both choosers: 54-px rows that the page puts
// inside (its default slot), smooth wheel scrolling on the shared scroller, a
// draggable scrollbar, a loading veil and a line for an empty list.
Item {
    id: box

    property int row_count: 0
    property bool loading: false
    // A spinning ring over the list while `loading`, with a dark veil or without.
    property bool veil: true
    // Shown while there are no rows and nothing loads: the way out is below.
    property string empty_text: ""
    readonly property real row_height: 54
    readonly property real cull_margin: 108
    readonly property alias scroller: scroller
    readonly property real content_height: Math.max(row_count * row_height, height)
    default property alias entries: container.data

    function in_view(index) {
        // Read the offset so that the binding follows the scroll.
        return scroller.position >= 0 && scroller.row_in_view(index, box.row_height, box.cull_margin)
    }

    SmoothScroller {
        id: scroller
        view_height: box.height
        content_height: box.content_height
        track_length: Math.max(box.height - 16, 0)
        popup_open: DropdownPopupState.open
    }

    Rectangle {
        objectName: "listCard"
        anchors.fill: parent
        color: "transparent"
        radius: Theme.radius_normal
        border.width: 1
        border.color: "#29000000"
    }
    Item {
        objectName: "listViewport"
        // One region to a reader: the rows it scrolls are its children.
        Accessible.role: Accessible.Pane
        x: 1
        y: 1
        width: box.width - 2
        height: box.height - 2
        clip: true

        MouseArea {
            objectName: "listTouch"
            anchors.fill: parent
            onClicked: InteractionCounter.bump()
            onWheel: (wheel) => {
                scroller.wheel(wheel.pixelDelta.y !== 0 ? wheel.pixelDelta.y : wheel.angleDelta.y / 8,
                               ClockBridge.recent_input())
                wheel.accepted = true
            }

            Item {
                id: container
                objectName: "listContent"
                x: -1
                y: -1 - scroller.position
                width: box.width
                height: box.content_height
            }
        }
    }
    Text {
        objectName: "listEmpty"
        visible: box.row_count === 0 && !box.loading && box.empty_text.length > 0
        x: 16
        width: box.width - 32
        height: box.height
        text: box.empty_text
        wrapMode: Text.WordWrap
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        font.pixelSize: Theme.font_size_body
        color: Theme.faded(Theme.text, 30)
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
    Item {
        objectName: "listScrollbar"
        visible: scroller.max_position > 0.5
        x: box.width - 14
        y: 8
        width: 6
        height: Math.max(box.height - 16, 0)

        ScrollThumb {
            scroller: scroller
            counts_clicks: true
        }
    }
    Loader {
        objectName: "listLoading"
        active: box.loading
        anchors.fill: parent
        sourceComponent: Rectangle {
            radius: Theme.radius_normal
            color: box.veil ? "#4B000000" : "transparent"
            ProgressRing {
                x: (parent.width - 32) / 2
                y: (parent.height - 32) / 2
                size: 32
            }
        }
    }
}
