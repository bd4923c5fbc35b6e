import QtQuick
import QtQuick.Layouts
import Pelmo
import "../../widgets"

// The command palette: a search field over a scrolling list of commands,
// instances or online results, with the key hints at its foot, centred near
// the window's top over a dimming backdrop. The controller fills the list and
// moves the highlight; this file keeps the keys, the scrolling and the look.
Item {
    id: paletteRoot
    objectName: "commandPalette"

    property real window_width: 840
    property real window_height: 532
    // Takes the keys back when the palette closes.
    property Item return_focus: null
    // Made as it opens (not up when the window is built): it takes the keys then.
    property bool pose_at_start: true

    readonly property real panel_width: PaletteGeometry.panel_width(window_width)
    readonly property real inner_width: panel_width - 2
    readonly property string search_state: PaletteGeometry.search_state(
        CommandPaletteBridge.page, CommandPaletteBridge.searching,
        CommandPaletteBridge.query_empty, CommandPaletteBridge.search_failed,
        searchTimer.running, CommandPaletteBridge.entries.count)
    readonly property real list_height: PaletteGeometry.list_height(
        CommandPaletteBridge.content_height, search_state === "searching")
    readonly property real viewport_height: list_height - 12
    readonly property real track_length: Math.max(list_height - 28, 0)
    readonly property alias scroller: scroller

    // The shared key cap, sized here: the text's width + 10, 13 high.
    component PaletteCap: KeyCap {
        objectName: "keyCap"
        width: implicitWidth + 10
        height: 13
        Layout.minimumWidth: width
        Layout.preferredWidth: width
        Layout.maximumWidth: width
        Layout.minimumHeight: 13
        Layout.preferredHeight: 13
        Layout.maximumHeight: 13
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
    Component {
        id: keyCap
        PaletteCap {}
    }

    // Up and Down move the highlight; the keys stay in the search field, for
    // typing and the input method. A listening reader hears each row the
    // arrows reach, with its place among the rows, as if the focus moved.
    property bool row_focus: false

    function handle_key(event) {
        const empty = CommandPaletteBridge.query === ""
        const root_page = CommandPaletteBridge.page === "root"
        if (event.key === Qt.Key_Backspace && empty && !root_page) {
            CommandPaletteBridge.show_root()
        } else if (event.key === Qt.Key_Down) {
            row_focus = true
            CommandPaletteBridge.move_highlight(1)
        } else if (event.key === Qt.Key_Up) {
            row_focus = true
            CommandPaletteBridge.move_highlight(-1)
        } else if (event.key === Qt.Key_Escape) {
            if (!empty)
                CommandPaletteBridge.clear_query()
            else if (!root_page)
                CommandPaletteBridge.show_root()
            else
                CommandPaletteBridge.dismissed()
        } else {
            return
        }
        event.accepted = true
    }

    width: window_width
    height: window_height
    visible: CommandPaletteBridge.open
    // Focus moves only when the palette opens or closes, never at construction
    // with the window; a palette made because it opens takes the keys then.
    function take_keys() {
        // A drop-down left open under the palette would take the first
        // click after the palette closes, only to close itself.
        DropdownPopupState.open = false
        row_focus = false
        // The control that held the keys, or lost them to the views' gates
        // that closed as the palette opened.
        const before = Window.activeFocusItem
        came_from = before && before !== return_focus && before !== searchField
            ? before : FocusHandover.last_released()
        searchField.forceActiveFocus()
    }
    // The control that held the keys before the palette opened: they go
    // back there as it closes (or to the window's scope when it has gone).
    property Item came_from: null
    // Where the window's scope put the keys as the palette closed: the scope
    // itself, or the slot inside it that last held them.
    property Item parked_on: null
    function give_keys_back() {
        const back = came_from
        if (!back || !back.visible || !back.enabled)
            return
        // Unless they went somewhere of their own meanwhile (a dialog the
        // palette opened).
        const now = Window.activeFocusItem
        if (now && now !== return_focus && now !== parked_on)
            return
        back.forceActiveFocus()
    }
    Component.onCompleted: {
        if (visible && !pose_at_start)
            take_keys()
    }
    onVisibleChanged: {
        if (visible) {
            take_keys()
        } else if (paletteRoot.return_focus) {
            // The window's scope would hand the keys straight back to the field.
            searchField.focus = false
            paletteRoot.return_focus.forceActiveFocus()
            parked_on = Window.activeFocusItem
            // A dialog that opens now goes back to that control as it closes;
            // the control takes the keys once the views it lies in take input.
            if (came_from)
                FocusHandover.hand_over(came_from)
            Qt.callLater(paletteRoot.give_keys_back)
        }
    }

    Connections {
        target: CommandPaletteBridge
        function onQueryChanged() { searchTimer.restart() }
        function onPageChanged() { searchTimer.restart() }
        function onScroll_serialChanged() { scroller.jump_to(0) }
        function onHighlight_serialChanged() {
            scroller.ensure_visible(CommandPaletteBridge.highlight_y,
                                    CommandPaletteBridge.highlight_height, 8)
        }
    }
    // The online search waits for a pause in typing. Timed on the animation
    // clock, as the window's own timers are.
    SequentialAnimation {
        id: searchTimer
        property real progress: 0
        NumberAnimation {
            target: searchTimer
            property: "progress"
            from: 0
            to: 1
            duration: Theme.duration_medium
        }
        ScriptAction {
            script: CommandPaletteBridge.search_online()
        }
    }
    SmoothScroller {
        id: scroller
        content_height: CommandPaletteBridge.content_height
        view_height: paletteRoot.viewport_height
        track_length: paletteRoot.track_length
        popup_open: DropdownPopupState.open
        consume_idle_wheel: true
        onThumb_pressed: InteractionCounter.bump()
    }

    Rectangle {
        objectName: "paletteBackdrop"
        anchors.fill: parent
        color: "#42000000"
        radius: Theme.radius_frame
    }
    MouseArea {
        objectName: "paletteBackdropCatcher"
        anchors.fill: parent
        onClicked: CommandPaletteBridge.dismissed()
        onWheel: (wheel) => { wheel.accepted = true }
    }

    SoftShadow {
        objectName: "paletteShadow"
        x: panel.x
        y: panel.y
        width: panel.width
        height: panel.height
        radius: Theme.radius_large
        blur: 50
        color: "#71000000"
    }
    Rectangle {
        id: panel
        objectName: "palettePanel"
        x: (paletteRoot.window_width - paletteRoot.panel_width) / 2
        y: 4
        width: paletteRoot.panel_width
        height: paletteRoot.list_height + 76
        Tint.color: "base"
        border.width: 1
        Tint.border: "surface1"
        Tint.border_alpha: 0.9
        radius: Theme.radius_large

        Rectangle {
            id: inner
            objectName: "paletteInner"
            x: 1
            y: 1
            width: paletteRoot.inner_width
            height: paletteRoot.list_height + 74
            color: "transparent"
            radius: 11
            clip: true

            MouseArea {
                objectName: "paletteHoverCatcher"
                anchors.fill: parent
                hoverEnabled: true
                onPositionChanged: CommandPaletteBridge.entry_focused(-1)
                onWheel: (wheel) => { wheel.accepted = true }
            }

            Item {
                objectName: "paletteSearchRow"
                width: paletteRoot.inner_width
                height: 41

                Rectangle {
                    objectName: "paletteSeparator"
                    y: 40
                    width: parent.width
                    height: 1
                    Tint.color: "surface1"
                    Tint.color_alpha: 0.8
                }
                Icon {
                    objectName: "paletteSearchIcon"
                    x: 16
                    y: 12
                    name: "search"
                    size: 16
                    Tint.color: "foreground"
                    Tint.color_fade: 20
                }
                PaletteQueryPlaceholder {
                    id: queryPlaceholder
                    objectName: "paletteQueryPlaceholder"
                    visible: CommandPaletteBridge.query === ""
                    x: 42
                    y: 12
                    width: paletteRoot.inner_width - 58
                    page: CommandPaletteBridge.page
                    platform: CommandPaletteBridge.platform
                }
                TextInput {
                    id: searchField
                    objectName: "paletteSearchField"
                    x: 42
                    y: 12
                    width: paletteRoot.inner_width - 58
                    height: 16
                    clip: true
                    text: CommandPaletteBridge.query
                    font.pixelSize: Theme.font_size_subtitle
                    font.weight: Font.Normal
                    Tint.color: "foreground"
                    selectedTextColor: visible || !Theme.fading ? Theme.foreground : selectedTextColor
                    selectionColor: visible || !Theme.fading ? WidgetRules.with_alpha(Theme.foreground, 0.3) : selectionColor
                    verticalAlignment: TextInput.AlignVCenter
                    selectByMouse: true
                    Accessible.role: Accessible.EditableText
                    // Named by what can be searched on this page, as its placeholder says.
                    Accessible.name: queryPlaceholder.text
                    // A screen reader's value is the query, edited as if typed.
                    function reader_set_text(text) {
                        CommandPaletteBridge.query = text
                        CommandPaletteBridge.query_edited()
                    }
                    // Typing: the query follows and the list is rebuilt.
                    onTextChanged: {
                        if (text !== CommandPaletteBridge.query) {
                            // Typing: a reader is in the field again.
                            if (paletteRoot.row_focus)
                                ReaderState.point_out(searchField)
                            paletteRoot.row_focus = false
                            CommandPaletteBridge.query = text
                            CommandPaletteBridge.query_edited()
                        }
                    }
                    onAccepted: CommandPaletteBridge.run_highlighted()
                    Keys.priority: Keys.BeforeItem
                    Keys.onPressed: (event) => paletteRoot.handle_key(event)
                }
            }

            Item {
                id: listArea
                objectName: "paletteListArea"
                y: 41
                width: paletteRoot.inner_width
                height: paletteRoot.list_height

                Item {
                    id: viewport
                    objectName: "paletteViewport"
                    x: 6
                    y: 6
                    width: paletteRoot.inner_width - 12
                    height: paletteRoot.viewport_height
                    clip: true

                    MouseArea {
                        objectName: "paletteListCatcher"
                        anchors.fill: parent
                        onClicked: InteractionCounter.bump()
                        onWheel: (wheel) => {
                            const dy = wheel.pixelDelta.y !== 0 ? wheel.pixelDelta.y
                                                                : wheel.angleDelta.y / 8
                            scroller.wheel(dy, !DropdownPopupState.open && ClockBridge.recent_input())
                            wheel.accepted = true
                        }
                    }

                    Item {
                        id: listContent
                        objectName: "paletteListContent"
                        y: -scroller.position
                        width: viewport.width
                        height: Math.max(paletteRoot.viewport_height, CommandPaletteBridge.content_height)
                        // A list of its rows to a reader, who hears a row's
                        // place among them ("2 of 5").
                        Accessible.role: Accessible.List
                        Accessible.name: pageTitle.text

                        // Only the rows near the view get a delegate: a long
                        // list costs about what a screenful does. While a
                        // reader listens every row has one, so that the list
                        // counts them all.
                        Repeater {
                            model: RowWindow {
                                source: CommandPaletteBridge.entries
                                position: ReaderState.listening ? 0 : scroller.position
                                extent: ReaderState.listening
                                        ? Math.max(paletteRoot.viewport_height, CommandPaletteBridge.content_height)
                                        : paletteRoot.viewport_height
                            }
                            delegate: Item {
                                id: slot
                                required property var model
                                objectName: "paletteRowSlot"
                                y: model.y
                                width: listContent.width
                                height: model.height
                                PaletteEntryRow {
                                    objectName: "paletteEntryRow"
                                    entry: slot.model
                                    index: slot.model.row
                                    content_width: slot.width
                                    announced: paletteRoot.row_focus
                                    onClicked: (index) => CommandPaletteBridge.entry_clicked(index)
                                    onHovered: (index) => CommandPaletteBridge.entry_focused(index)
                                }
                            }
                        }
                        Loader {
                            objectName: "paletteSearchStatusSlot"
                            active: CommandPaletteBridge.entries.count === 0
                                    && paletteRoot.search_state !== "none"
                            width: listContent.width
                            sourceComponent: PaletteSearchStatus {
                                objectName: "paletteSearchStatus"
                                width: listContent.width
                                state_name: paletteRoot.search_state
                                platform: CommandPaletteBridge.platform
                                reason: CommandPaletteBridge.search_error
                            }
                        }
                    }

                    Item {
                        objectName: "paletteScrollBar"
                        visible: scroller.max_position > 0.5

                        Item {
                            objectName: "paletteTrack"
                            x: viewport.width - 14
                            y: 8
                            width: 6
                            height: paletteRoot.track_length

                            ScrollThumb { scroller: scroller }
                        }
                    }
                }
            }

            Rectangle {
                objectName: "paletteHintStrip"
                y: paletteRoot.list_height + 43
                width: paletteRoot.inner_width
                height: 31
                color: "transparent"
                border.width: 1
                Tint.border: "surface1"
                Tint.border_alpha: 0.8

                RowLayout {
                    objectName: "paletteHintRow"
                    x: 12
                    y: 8
                    width: paletteRoot.inner_width - 24
                    height: 14
                    spacing: Theme.spacing_large

                    Text {
                        id: pageTitle
                        objectName: "palettePageTitle"
                        Layout.fillWidth: true
                        Layout.minimumWidth: 0
                        Layout.preferredHeight: 14
                        Layout.alignment: Qt.AlignTop
                        text: CommandPaletteBridge.page === "launch-instance" ? qsTr("Launch instance")
                              : CommandPaletteBridge.page !== "search-online" ? qsTr("Commands")
                              : CommandPaletteBridge.platform === "curseforge" ? qsTr("Search on CurseForge")
                              : qsTr("Search on Modrinth")
                        font.pixelSize: Theme.font_size_label
                        font.weight: Font.Normal
                        Tint.color: "subtext0"
                        elide: Text.ElideRight
                        verticalAlignment: Text.AlignVCenter
                    }
                    RowLayout {
                        objectName: "paletteHintGroup"
                        Layout.alignment: Qt.AlignTop
                        Layout.preferredHeight: 14
                        spacing: Theme.spacing_large

                        RowLayout {
                            objectName: "paletteArrowCaps"
                            Layout.alignment: Qt.AlignTop
                            spacing: Theme.spacing_small
                            PaletteCap { text: "↑" }
                            PaletteCap { text: "↓" }
                        }
                        PaletteKeyHint {
                            objectName: "paletteBackHint"
                            visible: CommandPaletteBridge.page !== "root"
                            Layout.alignment: Qt.AlignTop
                            cap: keyCap
                            key_text: "⌫"
                            label: qsTr("Back")
                        }
                        PaletteKeyHint {
                            objectName: "paletteCloseHint"
                            visible: CommandPaletteBridge.page === "root"
                            Layout.alignment: Qt.AlignTop
                            cap: keyCap
                            key_text: "esc"
                            label: qsTr("Close")
                        }
                        PaletteKeyHint {
                            objectName: "paletteEnterHint"
                            visible: CommandPaletteBridge.highlighted_action !== ""
                            Layout.alignment: Qt.AlignTop
                            enter: true
                            label: CommandPaletteBridge.highlighted_action === "select" ? qsTr("Switch to")
                                   : CommandPaletteBridge.highlighted_action === "launch" ? qsTr("Launch", "start the game")
                                   : CommandPaletteBridge.highlighted_action === "open" ? qsTr("Open")
                                   : ""
                        }
                    }
                }
            }
        }
    }
}
