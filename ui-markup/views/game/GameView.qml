import QtQuick
import Pelmo

// The game view: the selected instance's header on the left, the instance
// list on the right, the action bar along the bottom and eight overlay pages
// that slide over it. It binds to the globals and raises their callbacks.
Item {
    id: view

    readonly property real view_width: width
    readonly property real view_height: height
    property real list_scroll_at_intro: 0
    readonly property real list_scroll: scroller.position
    property bool group_toggle_pending: false
    // The popup's result count when the view was built: choices up to it
    // belong to earlier visits.
    property int menu_serial_at_start: -1

    readonly property string content_kind: ContentOverlayBridge.kind
    readonly property bool details_open: (ContentOverlayBridge.detail_platform || "") !== ""
    readonly property bool settings_open: InstanceSettingsBridge.open === true
    readonly property bool account_view_open: AccountViewBridge.open === true
    readonly property bool content_open: ["saves", "mods", "resourcepacks", "screenshots", "packs"]
        .indexOf(content_kind) >= 0
    // While a page lies over the view, the view's own parts take no input and
    // a screen reader does not reach them: the page is all there is to use.
    readonly property bool page_open: settings_open || content_open || details_open || account_view_open

    objectName: "gameView"
    opacity: NavigationState.view_phase("game") === "leave" ? 0 : 1
    Behavior on opacity { NumberAnimation { duration: Theme.duration_normal; easing.type: Easing.Bezier; easing.bezierCurve: Theme.ease_out_quad } }

    function instance_clicked(id) {
        GameViewBridge.select_instance(id);
        scroller.centre_on(GameViewBridge.list_scroll_target, GameViewBridge.list_scroll_offset, true);
    }

    // The list by keys: the row that last held them, the row the arrows move
    // them to (until it takes them) and the one row Tab reaches.
    property string list_row: ""
    property string focus_row: ""
    property int rows_revision: 0
    readonly property string tab_row: {
        view.rows_revision;
        return GameViewRules.list_tab_row(GameViewBridge.instances, view.list_row);
    }
    Connections {
        target: GameViewBridge.instances
        function onDataChanged() { view.rows_revision++; }
        function onModelReset() { view.rows_revision++; }
        function onRowsInserted() { view.rows_revision++; }
        function onRowsRemoved() { view.rows_revision++; }
    }
    function row_focused(row_key, top, height) {
        view.list_row = row_key;
        // Clear of the toolbar above the rows and the action bar below them.
        scroller.ensure_visible(top, height, 130);
    }
    // Up, Down, Home, End, Page Up and Page Down on a row move the keys in the list.
    function list_key(event) {
        const moves = [Qt.Key_Up, Qt.Key_Down, Qt.Key_Home, Qt.Key_End, Qt.Key_PageUp, Qt.Key_PageDown];
        if (moves.indexOf(event.key) < 0 || (event.modifiers & ~Qt.KeypadModifier) !== Qt.NoModifier)
            return;
        event.accepted = true;
        const to = GameViewRules.list_key_target(GameViewBridge.instances, view.list_row, event.key,
                                                 Math.max(58, view.height - 186));
        if (to.key === undefined)
            return;
        scroller.ensure_visible(to.y, to.height, 130);
        view.request_row(to.key);
    }
    // The keys go to the row `row_key` as soon as it is made and shown (the
    // list may first have to scroll to it), for a few frames at most.
    function request_row(row_key) {
        view.focus_row = row_key;
        rowFocus.tries = 0;
        if (!view.try_focus_row())
            rowFocus.start();
    }
    function try_focus_row() {
        if (view.focus_row !== "" && !(rows.item && rows.item.take_keys(view.focus_row))
                && ++rowFocus.tries < 40)
            return false;
        view.focus_row = "";
        rowFocus.stop();
        return true;
    }
    Timer {
        id: rowFocus
        property int tries: 0
        interval: 30
        repeat: true
        onTriggered: view.try_focus_row()
    }

    // Where the window's keys land when they are on nothing: the chosen
    // instance's Launch (else the list, by keys_home below).
    readonly property Item default_focus: header.item ? header.item.launch_stop : null

    // The keys never rest on nothing while the view is on screen: once it has
    // come in, and once a page that had no control to give them back to has
    // closed, they go to the chosen instance's Launch, else to the list.
    function keys_home() {
        if (view.page_open || !view.enabled || !view.visible)
            return;
        if (!view.keys_on_nothing())
            return;
        if (header.item && header.item.take_keys())
            return;
        if (view.tab_row !== "")
            view.request_row(view.tab_row);
    }
    // The keys rest on nothing a player can use: on no item, on the view or
    // what holds it, or on a slot that made a part (a Loader has no keys of
    // its own).
    function keys_on_nothing() {
        const focused = view.Window.activeFocusItem;
        if (focused === null || ("sourceComponent" in focused))
            return true;
        for (let up = view; up !== null; up = up.parent) {
            if (up === focused)
                return true;
        }
        return false;
    }
    // After the closing page's gate has given the keys back, if it could.
    Timer {
        id: keysHome
        interval: 50
        onTriggered: view.keys_home()
    }
    onPage_openChanged: {
        if (!view.page_open)
            keysHome.restart();
    }
    Connections {
        target: view.Window.window
        enabled: view.enabled && !view.page_open
        function onActiveFocusItemChanged() { keysHome.restart(); }
    }
    // A row asked for by the keys takes them only until they go anywhere
    // else: a request left over never takes them back later.
    Connections {
        target: view.Window.window
        enabled: view.focus_row !== ""
        function onActiveFocusItemChanged() {
            if (!view.keys_on_nothing())
                view.focus_row = "";
        }
    }

    function group_clicked(id) {
        if (group_toggle_pending)
            return;
        group_toggle_pending = true;
        scroller.hold = true;
        pendingTimer.restart();
        holdTimer.restart();
        GameViewBridge.toggle_group_expanded(id);
    }

    function close_content() {
        if (typeof ContentOverlayBridge.clear_query === "function")
            ContentOverlayBridge.clear_query();
    }

    function close_details() {
        if (typeof ContentOverlayBridge.close_detail === "function")
            ContentOverlayBridge.close_detail();
    }

    SmoothScroller {
        id: scroller
        content_height: GameViewBridge.list_content_height
        view_height: view.height
        track_length: Math.max(0, view.height - 186)
        popup_open: DropdownPopupState.open
        onThumb_pressed: InteractionCounter.bump()
    }
    Timer {
        id: pendingTimer
        interval: 350
        onTriggered: {
            view.group_toggle_pending = false;
            scroller.clamp_target();
        }
    }
    Timer {
        id: holdTimer
        interval: 700
        onTriggered: scroller.hold = false
    }
    // The sections are made after the window's first frame, which shows
    // none of them (they enter from transparent). The intro's 50 ms run from
    // the view's making, while they are made; a section still in the making
    // then holds the entrance until it is made, so that none misses it.
    readonly property bool sections_made: header.status === Loader.Ready && rows.status === Loader.Ready
        && toolbar.status === Loader.Ready && barContent.status === Loader.Ready
    property int intro_ticket: 0
    property bool intro_over: false
    onSections_madeChanged: begin_entrance()
    function begin_entrance() {
        if (!intro_over || !sections_made || EntryAnimationState.entered)
            return;
        scroller.centre_on(GameViewBridge.list_scroll_target, GameViewBridge.list_scroll_offset, false);
        view.list_scroll_at_intro = scroller.position;
        EntryAnimationState.entered = true;
        keysHome.restart();
    }
    Connections {
        target: EntryAnimationState
        function onIntro_passed(ticket) {
            if (ticket !== view.intro_ticket)
                return;
            view.intro_over = true;
            view.begin_entrance();
        }
    }
    Component.onCompleted: {
        EntryAnimationState.entered = false;
        view.intro_ticket = EntryAnimationState.begin_intro();
        view.menu_serial_at_start = DropdownPopupState.result_serial;
    }

    // --- instance page header ---------------------------------------------
    Item {
        id: headerSlot
        objectName: "instanceHeaderSlot"
        InputGate { open: !view.page_open }
        x: 48
        y: 0.45 * view.height - height / 2
        width: header.item ? header.item.implicitWidth : 0
        height: header.item ? header.item.implicitHeight : 0
        Loader {
            id: header
            asynchronous: true
            source: "InstanceHeader.qml"
        }
        Binding {
            target: header.item
            property: "title_room"
            // Up to 16 px before the list's toolbar panel.
            value: listSide.x + toolbarSlot.x - headerSlot.x - 16
        }
    }
    // The launch menu's one entry: repair, then launch. Only a choice made
    // while this view exists counts; a result left from an earlier visit
    // never starts another repair.
    Connections {
        target: header.item
        function onMenu_activationChanged() {
            if (header.item.menu_activation === view.menu_serial_at_start
                    || DropdownPopupState.result_owner !== "launch-menu")
                return;
            DropdownPopupState.open = false;
            GameViewBridge.repair_and_launch();
        }
    }

    // --- instance list side -------------------------------------------------
    Item {
        id: listSide
        objectName: "listSide"
        InputGate { open: !view.page_open }
        x: view.width - 360
        width: 680
        height: view.height

        Item {
            id: toolbarSlot
            objectName: "instanceListToolbarSlot"
            // Drawn over the rows that scroll under it, and read before them,
            // as it is shown above them.
            z: 1
            readonly property real extra_width: toolbar.item ? toolbar.item.extra_width : 0
            x: -40 - extra_width
            y: 8
            width: 400 + extra_width
            height: 112
            Loader {
                id: toolbar
                asynchronous: true
                source: "InstanceListToolbar.qml"
            }
        }
        Item {
            id: viewport
            objectName: "listViewport"
            // One region to a reader: the rows it scrolls are its children.
            Accessible.role: Accessible.Pane
            anchors.fill: parent
            clip: true
            Item {
                id: listContent
                y: -scroller.position
                width: 680
                height: GameViewBridge.list_content_height
                Loader {
                    id: rows
                    asynchronous: true
                    source: "InstanceListRows.qml"
                }
                Binding { target: rows.item; property: "position"; value: scroller.position }
                Binding { target: rows.item; property: "view_height"; value: view.height }
                Binding { target: rows.item; property: "scroll_at_intro"; value: view.list_scroll_at_intro }
                Binding { target: rows.item; property: "tab_row"; value: view.tab_row }
                Connections {
                    target: rows.item
                    function onInstance_clicked(id) { view.instance_clicked(id); }
                    function onGroup_clicked(id) { view.group_clicked(id); }
                    function onRow_focused(row_key, top, height) { view.row_focused(row_key, top, height); }
                }
                Keys.onPressed: event => view.list_key(event)
            }
            WheelHandler {
                target: null
                acceptedDevices: PointerDevice.Mouse | PointerDevice.TouchPad
                onWheel: event => {
                    const delta = event.pixelDelta.y !== 0 ? event.pixelDelta.y : event.angleDelta.y / 120 * 40;
                    event.accepted = scroller.wheel(delta, ClockBridge.recent_input());
                }
            }
        }
        Loader {
            id: emptyState
            active: GameViewBridge.list_empty
            // Named, not declared: its markup is read only once the list is empty.
            source: "InstanceListEmptyState.qml"
        }
        Binding { target: emptyState.item; property: "view_height"; value: view.height }
        Item {
            id: scrollBar
            objectName: "listScrollBar"
            property real shift: EntryAnimationState.entered ? 0 : 14
            Behavior on shift { SequentialAnimation { PauseAnimation { duration: Theme.duration_flash } NumberAnimation { duration: Theme.duration_long; easing.type: Easing.Bezier; easing.bezierCurve: Theme.ease_out_quart } } }
            x: 346 + shift
            y: 126
            width: 6
            height: Math.max(0, view.height - 186)
            opacity: EntryAnimationState.entered ? 1 : 0
            Behavior on opacity { SequentialAnimation { PauseAnimation { duration: Theme.duration_flash } NumberAnimation { duration: Theme.duration_long } } }
            visible: scroller.max_position > 0.5
            // The thumb is read and made just after the window's first frame,
            // which the bar enters well after, from transparent.
            Loader {
                anchors.fill: parent
                asynchronous: true
                Component.onCompleted: setSource("../../widgets/ScrollThumb.qml", { scroller: scroller })
            }
        }
    }

    // --- action bar ------------------------------------------------------------
    Item {
        id: actionBar
        objectName: "actionBar"
        InputGate { open: !view.page_open }
        y: view.height - 56
        width: view.width
        height: 56

        MouseArea { anchors.fill: parent; onWheel: wheel => wheel.accepted = true }
        Rectangle {
            id: bar
            y: EntryAnimationState.entered ? 0 : 56
            Behavior on y { NumberAnimation { duration: Theme.duration_slower; easing.type: Easing.Bezier; easing.bezierCurve: Theme.ease_out_quart } }
            width: view.width
            height: 56
            color: Theme.faded(Theme.surface0, 40)

            // The music's spectrum behind the bar's buttons; while it is
            // off nothing of it exists, so no frame clock runs. It is made
            // once the window shows, after the music player is wired, so its
            // first count reaches the player; a hidden or minimised window
            // drops it, as nothing of it would be seen.
            Loader {
                objectName: "visualizerSlot"
                active: SettingsBridge.show_visualizer && Window.visibility !== Window.Hidden
                        && Window.visibility !== Window.Minimized
                asynchronous: true
                sourceComponent: SpectrumVisualizer { view_width: view.width }
            }
            Loader {
                id: barContent
                width: view.width
                height: 56
                asynchronous: true
                source: "ActionBarContent.qml"
            }
        }
    }

    // --- overlay pages -------------------------------------------------------------
    // Escape closes the topmost open page as a click on its backdrop does;
    // false when no page is open.
    function close_top_page() {
        if (view.account_view_open)
            AccountViewBridge.close();
        else if (view.details_open)
            view.close_details();
        else if (view.content_open)
            view.close_content();
        else if (view.settings_open)
            InstanceSettingsBridge.close();
        else
            return false;
        return true;
    }
    // The overlay pages, in a file of their own: the window's first frame
    // shows none of them, so they are read and made after it, once the
    // view's sections are made, unless one is open as the view is made (it
    // then opens with the view); a page that opens meanwhile finishes them.
    Loader {
        id: pagesSlot
        objectName: "gamePagesSlot"
        active: view.sections_made || view.page_open
        asynchronous: !view.page_open
        // The view itself goes in with the file, before the pages' bindings
        // read it; a page that opens while the file is still being read has
        // it read at once, which drops what went in with it.
        Component.onCompleted: setSource("GamePages.qml", { view: view, with_view: view.page_open })
        onLoaded: item.view = view
    }
}
