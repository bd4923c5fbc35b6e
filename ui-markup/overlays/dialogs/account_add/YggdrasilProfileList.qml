import QtQuick
import Pelmo
import "../../../widgets"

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
                    // A row reached by the keys is scrolled into view.
                    onFocused: scroller.ensure_visible(y + 2, height, 4)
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

        ScrollThumb {
            scroller: scroller
            counts_clicks: true
        }
    }
}
