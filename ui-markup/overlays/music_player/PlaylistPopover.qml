import QtQuick
import Pelmo
import "../../widgets"

// The card listing the music folder's tracks under the music player card: it
// scrolls with the wheel (gliding) or its thumb, and a click plays a track.
Item {
    id: popover

    // From the main window: the card's fade and slide, and the height below
    // the title bar.
    property real card_opacity: 1
    property real slide: 0
    property real available_height: 0

    readonly property int rows: MusicPlayerBridge.tracks.count
    readonly property real popover_height: MusicRules.playlist_height(rows, available_height)
    readonly property real viewport_height: popover_height - 16
    readonly property real preferred_height: 4 + (rows > 0 ? 26 * rows : 36) + 8
    readonly property real content_height: Math.max(viewport_height, preferred_height)
    readonly property alias scroller: scroller

    objectName: "playlistPopover"
    width: 340
    height: popover_height
    implicitWidth: 340
    implicitHeight: popover_height

    SmoothScroller {
        id: scroller
        view_height: popover.viewport_height
        content_height: popover.content_height
        track_length: Math.max(popover.viewport_height - 16, 0)
        popup_open: DropdownPopupState.open
    }

    Item {
        width: 340
        height: popover.popover_height
        opacity: popover.card_opacity
        y: popover.slide

        SoftShadow {
            anchors.fill: card
            radius: 14
            blur: 24
            color: "#4d000000"
        }
        Rectangle {
            id: card
            objectName: "playlistCard"
            width: 340
            height: popover.popover_height
            radius: 14
            color: Theme.base
            border.width: 1
            border.color: Theme.faded(Theme.overlay0, 50)

            MouseArea {
                anchors.fill: parent
            }
            Item {
                x: 8
                y: 8
                width: 324
                height: popover.viewport_height
                clip: true

                MouseArea {
                    objectName: "playlistListArea"
                    width: 324
                    height: popover.viewport_height
                    onClicked: InteractionCounter.bump()
                    onWheel: (wheel) => {
                        scroller.wheel(wheel.angleDelta.y / 8 * (wheel.pixelDelta.y !== 0 ? 0 : 1)
                                           + wheel.pixelDelta.y,
                                       ClockBridge.recent_input())
                        wheel.accepted = true
                    }

                    Item {
                        objectName: "playlistContent"
                        y: -scroller.position
                        width: 324
                        height: popover.content_height

                        Column {
                            width: 324
                            topPadding: Theme.spacing_small
                            bottomPadding: Theme.spacing_normal

                            Repeater {
                                model: MusicPlayerBridge.tracks
                                delegate: PlaylistRow {
                                    onClicked: MusicPlayerBridge.play_track(index)
                                }
                            }
                            Text {
                                objectName: "playlistEmpty"
                                visible: popover.rows === 0
                                width: 324
                                height: visible ? 36 : 0
                                text: qsTr("Nothing here")
                                horizontalAlignment: Text.AlignHCenter
                                verticalAlignment: Text.AlignVCenter
                                font.pixelSize: Theme.font_size_label
                                font.weight: 400
                                color: Theme.overlay0
                                Accessible.role: Accessible.StaticText
                                Accessible.name: text
                            }
                        }
                    }
                }

                Item {
                    objectName: "playlistScrollbar"
                    visible: scroller.max_position > 0.5
                    x: 310
                    y: 8
                    width: 6
                    height: Math.max(popover.viewport_height - 16, 0)

                    ScrollThumb {
                        scroller: scroller
                        counts_clicks: true
                    }
                }
            }
        }
    }
}
