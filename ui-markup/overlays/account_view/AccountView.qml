import QtQuick
import Pelmo
import "../../widgets"

// The account sheet of the game view: a header bar, then the shown account's
// panel or, without an account, the card that offers to add one. It scrolls
// itself smoothly, with an overlay scroll bar along its right edge, and takes
// the choices of the account switcher it opens.
Item {
    id: view
    objectName: "accountView"

    readonly property real content_height: Math.max(height, contentColumn.implicitHeight)
    readonly property real max_scroll: scroller.max_position
    readonly property real scroll_position: scroller.position
    readonly property real scroll_target: scroller.target
    readonly property bool animating: scroller.active
    readonly property real thumb_length: scroller.thumb_length
    readonly property real thumb_travel: scroller.track_length - scroller.thumb_length
    readonly property bool popup_open: DropdownPopupState.open
    readonly property int popup_choice_count: DropdownPopupState.result_serial

    signal background_clicked()

    // The heat map's colour of a launch-count level.
    function activity_color(level) {
        return AccountViewRules.activity_color(level, Theme.overlay0, Theme.green)
    }

    SmoothScroller {
        id: scroller
        objectName: "scroller"
        view_height: view.height
        content_height: view.content_height
        track_length: Math.max(view.height - 16, 0)
        popup_open: DropdownPopupState.open
        consume_idle_wheel: true
        onThumb_pressed: InteractionCounter.bump()
    }

    // The switcher is the shared popup: the choices made for our button
    // while this view exists land here.
    PopupChoice {
        owner: "account-view-switch"
        onChosen: value => {
            if (value === "__add_account__")
                AccountViewBridge.add_account_requested()
            else
                AccountViewBridge.select_account(value)
        }
    }

    Item {
        objectName: "viewport"
        // One region to a reader: what it scrolls are its children.
        Accessible.role: Accessible.Pane
        anchors.fill: parent
        clip: true

        MouseArea {
            objectName: "background"
            anchors.fill: parent
            onClicked: {
                InteractionCounter.bump()
                view.background_clicked()
            }
            onWheel: wheel => {
                const delta = wheel.pixelDelta.y !== 0 ? wheel.pixelDelta.y : wheel.angleDelta.y / 120 * 40
                scroller.wheel(delta, ClockBridge.recent_input())
                wheel.accepted = true
            }

            Item {
                objectName: "content"
                y: -view.scroll_position
                width: view.width
                height: view.content_height

                Column {
                    id: contentColumn
                    width: view.width

                    Rectangle {
                        objectName: "headerBar"
                        width: view.width
                        height: 52
                        color: AccountViewRules.mix(Theme.mantle, Theme.lavender, 0.82)
                        Row {
                            x: 32
                            spacing: Theme.spacing_normal
                            Icon {
                                objectName: "headerIcon"
                                name: "person-circle-outline"
                                size: 20
                            }
                            Text {
                                objectName: "accountViewTitle"
                                width: Math.max(0, view.width - 92)
                                height: 52
                                text: qsTr("Account details")
                                font.pixelSize: Theme.font_size_title
                                color: Theme.faded(Theme.foreground, 10)
                                elide: Text.ElideRight
                                Accessible.role: Accessible.Heading
                                Accessible.name: text
                            }
                        }
                    }
                    Loader {
                        objectName: "panelSlot"
                        // An unloaded slot takes no room in the column.
                        visible: active
                        active: AccountViewBridge.has_account
                        width: view.width
                        sourceComponent: AccountDetailsPanel {
                            available_width: view.width
                            host: view
                        }
                    }
                    Loader {
                        objectName: "noAccountSlot"
                        // An unloaded slot takes no room in the column.
                        visible: active
                        active: !AccountViewBridge.has_account
                        width: view.width
                        sourceComponent: NoAccountCard { width: view.width }
                    }
                    Item {
                        width: 1
                        height: 16
                    }
                }
            }
        }
    }

    Item {
        objectName: "scrollTrack"
        x: view.width - 14
        y: 8
        width: 6
        height: scroller.track_length
        visible: view.max_scroll > 0.5
        ScrollThumb { scroller: scroller }
    }
}
