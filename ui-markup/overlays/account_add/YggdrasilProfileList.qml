import QtQuick
import Pelmo

// The profiles to choose from: 44-px rows 8 apart, at most 234 shown, smooth
// wheel scrolling on the shared scroller and a draggable scrollbar.
Item {
    id: list

    readonly property int row_count: AccountAddBridge.yggdrasil_profiles.count
    readonly property real content_height: AccountAddRules.profile_list_content_height(row_count)
    readonly property alias scroller: scroller

    objectName: "yggdrasilProfileList"
    height: AccountAddRules.profile_list_height(row_count)
    clip: true

    SmoothScroller {
        id: scroller
        view_height: list.height
        content_height: list.content_height
        track_length: Math.max(list.height - 16, 0)
        popup_open: DropdownPopupState.open
    }

    MouseArea {
        objectName: "profileViewport"
        anchors.fill: parent
        onClicked: InteractionCounter.bump()
        onWheel: (wheel) => {
            scroller.wheel(wheel.pixelDelta.y !== 0 ? wheel.pixelDelta.y : wheel.angleDelta.y / 8,
                           ClockBridge.recent_input())
            wheel.accepted = true
        }

        Column {
            objectName: "profileRows"
            y: 2 - scroller.position
            width: list.width
            spacing: Theme.spacing_normal
            Repeater {
                model: AccountAddBridge.yggdrasil_profiles
                delegate: YggdrasilProfileListRow {
                    x: 4
                    width: list.width - 8
                }
            }
        }
    }
    Item {
        objectName: "profileScrollbar"
        visible: scroller.max_position > 0.5
        x: list.width - 14
        y: 8
        width: 6
        height: Math.max(list.height - 16, 0)

        readonly property bool active: barArea.containsMouse || barArea.pressed

        Item {
            x: parent.active ? -2 : 0
            y: scroller.thumb_top
            width: parent.active ? 10 : 8
            height: scroller.thumb_length
            opacity: parent.active ? 0.55 : 0.35
            Behavior on x { NumberAnimation { duration: Theme.duration_slide } }
            Behavior on width { NumberAnimation { duration: Theme.duration_slide } }
            Behavior on opacity { NumberAnimation { duration: Theme.duration_slide } }

            Rectangle {
                objectName: "profileThumb"
                anchors.fill: parent
                radius: 999
                color: Theme.text
                scale: barArea.pressed ? 0.9 : 1
                Behavior on scale { NumberAnimation { duration: Theme.duration_quick } }
            }
        }
        MouseArea {
            id: barArea
            x: -2
            width: 10
            height: parent.height
            hoverEnabled: true
            acceptedButtons: Qt.LeftButton
            onPressed: (mouse) => {
                if (scroller.press(mouse.y))
                    InteractionCounter.bump()
            }
            onPositionChanged: (mouse) => scroller.move(mouse.y)
            onReleased: scroller.release()
            onCanceled: scroller.release()
        }
    }
}
