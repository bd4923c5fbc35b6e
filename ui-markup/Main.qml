import QtQuick
// For the bar's icons: the module is set up with this markup, while the main
// thread waits for it, not later while the loader thread reads the bar.
import QtQuick.Shapes
import Pelmo

// The launcher's one window: a rounded frame holding the background, the top
// bar, the views and the window-level overlays.
Window {
    id: root
    objectName: "mainWindow"

    // The program entry sets these once and handles the signals; they are
    // mirrored into the MainWindow singleton, which the rest of the markup reads.
    property bool is_macos: false
    property bool is_linux: false
    property bool is_windows: false
    property string shortcut_label: ""
    onIs_macosChanged: MainWindow.is_macos = is_macos
    onIs_linuxChanged: MainWindow.is_linux = is_linux
    onIs_windowsChanged: MainWindow.is_windows = is_windows
    onShortcut_labelChanged: MainWindow.shortcut_label = shortcut_label
    signal minimize()
    signal toggle_maximize()
    signal restart_requested()
    signal toggle_music_panel()
    onRestart_requested: MainWindow.restart_requested()
    onToggle_music_panel: MainWindow.toggle_music_panel()

    readonly property bool frameless: MainWindow.is_linux || MainWindow.is_windows
    // Any window dialog wanted: the keyboard shortcut then stays off, so that a
    // key typed into a dialog never reaches the palette behind it.
    readonly property bool dialog_visible: DialogFlags.account_add_open
        || DialogFlags.delete_account_open || DialogFlags.instance_confirm_open
        || DialogFlags.delete_content_open || DialogFlags.launch_quit_prompt_open
        || DialogFlags.create_instance_open || DialogFlags.restart_required
        || DialogFlags.no_account_notice_open || DialogFlags.no_microsoft_account_notice_open
        || DialogFlags.account_refresh_notice_open || DialogFlags.no_java_notice_open
        || MultiplayerBridge.dialog_open
    // A dialog or the command palette lies over the bar and the views: they
    // take no input, nor does a screen reader reach them, until it closes.
    readonly property bool views_covered: dialog_visible || CommandPaletteBridge.open
    readonly property real view_height: Math.max(height - MainWindow.title_bar_height, 0)
    // Something of the window's overlays is up: they are made at once (also
    // with the window, so that its first frame shows it), never later.
    readonly property bool overlay_up: dialog_visible || SettingsBridge.storage_busy
        || SettingsBridge.storage_notice.length > 0 || MusicPlayerBridge.panel_open
        || CommandPaletteBridge.open || DropdownPopupState.open || PopupAnchor.hovered
        || PopupAnchor.visible

    // The views on show, taken once NavigationState has finished a change: its
    // members change one by one, and a slot must not drop its view over a
    // passing in-between state.
    property var slot_views: ({ current: NavigationState.current_view, previous: "" })
    function sync_slot_views() {
        slot_views = { current: NavigationState.current_view, previous: NavigationState.previous_view }
    }
    function slot_holds(view) {
        return slot_views.current === view || slot_views.previous === view
    }

    function close_tooltip() {
        if (overlaySlot.item)
            overlaySlot.item.tooltip.close_now()
    }

    width: 840
    height: 532
    // The program entry shows the window once everything is wired.
    visible: false
    minimumWidth: 840
    minimumHeight: 532
    title: "Pelmo Launcher"
    color: MainWindow.is_macos || MainWindow.is_linux ? "transparent" : Theme.crust
    flags: frameless ? (Qt.Window | Qt.FramelessWindowHint) : Qt.Window

    // The one close rule, for the window system's requests: during a launch the
    // first one raises the quit prompt; a confirmed exit always closes.
    onClosing: (close) => { close.accepted = DialogFlags.window_close_requested(MainWindow.exiting) }

    Component.onCompleted: {
        sync_slot_views()
        // The first view enters with its transition.
        if (NavigationState.transition === "idle")
            NavigationState.transition = "starting"
    }

    // Views: 16 ms in "starting", 250 ms "running", then the view left is dropped.
    // The window's timers keep animation time, like the transitions they end.
    ClockTimer {
        interval: 16
        repeat: true
        running: NavigationState.transition === "starting"
        onTriggered: NavigationState.transition = "running"
    }
    ClockTimer {
        objectName: "viewChangeTimer"
        interval: 250
        repeat: true
        running: NavigationState.transition === "running"
        onTriggered: {
            NavigationState.transition = "idle"
            NavigationState.previous_view = ""
        }
    }
    Connections {
        target: NavigationState
        function onPrevious_viewChanged() { Qt.callLater(root.sync_slot_views) }
        function onCurrent_viewChanged() {
            Qt.callLater(root.sync_slot_views)
            root.close_tooltip()
            PopupAnchor.hovered = false
            PopupAnchor.text = ""
        }
    }
    // Whether the palette is dark, reported once shortly after start.
    ClockTimer {
        id: darkReport
        objectName: "darkReportTimer"
        interval: 100
        running: true
        onTriggered: MainWindow.dark_mode_changed(MainWindow.palette_is_dark)
    }
    // After the exit fade the window asks to close, once.
    ClockTimer {
        objectName: "exitTimer"
        interval: 500
        running: MainWindow.exiting
        onTriggered: root.close()
    }

    FocusScope {
        id: keyScope
        objectName: "keyScope"
        anchors.fill: parent
        focus: true
        activeFocusOnTab: false

        Keys.onPressed: (event) => {
            if (!root.dialog_visible && MainWindow.is_palette_shortcut(event.key, event.modifiers)) {
                CommandPaletteBridge.toggle()
                event.accepted = true
            } else if (event.key === Qt.Key_Escape && DropdownPopupState.open) {
                // An open drop-down list closes first.
                DropdownPopupState.open = false
                event.accepted = true
            } else if (root.dialog_visible || CommandPaletteBridge.open) {
                // Dialogs never close on a key.
            } else if (event.key === Qt.Key_Escape && event.modifiers === Qt.NoModifier) {
                // The current view's pages close on Escape, the settings view
                // leaves for the game view, a failed launch's view cancels.
                const current = NavigationState.current_view
                if (current === "settings") {
                    NavigationState.navigate("game")
                    event.accepted = true
                } else if (current === "launch" && LaunchProgressBridge.failed) {
                    LaunchProgressBridge.cancel_launch()
                    event.accepted = true
                } else {
                    const view = current === "game" ? gameSlot.item : null
                    event.accepted = view !== null && view.close_top_page()
                }
            } else if (event.key === Qt.Key_Left && event.modifiers === Qt.AltModifier
                       && NavigationState.current_view === "settings") {
                NavigationState.navigate("game")
                event.accepted = true
            }
        }

        // Tab, Space, Enter and the arrows for the bar and the views, round
        // the dialog or page on top; the focus never rests on nothing.
        KeyNavigator {
            id: keys
            objectName: "keyNavigator"
            target: frameClip
            // The palette keeps every key for its field.
            enabled: !CommandPaletteBridge.open
            view: {
                switch (NavigationState.current_view) {
                case "settings": return settingsSlot
                case "game": return gameSlot
                case "launch": return launchSlot
                case "setup": return setupSlot
                default: return unknownSlot
                }
            }
        }

        Item {
            id: frameLayer
            objectName: "frameLayer"
            anchors.fill: parent
            opacity: MainWindow.exiting ? 0 : 1
            scale: MainWindow.exiting ? 0.93 : 1
            transformOrigin: Item.Center
            Behavior on opacity {
                NumberAnimation {
                    duration: Theme.duration_medium
                    easing.type: Easing.Bezier
                    easing.bezierCurve: Theme.ease_window_exit
                }
            }
            Behavior on scale {
                NumberAnimation {
                    duration: Theme.duration_medium
                    easing.type: Easing.Bezier
                    easing.bezierCurve: Theme.ease_window_exit
                }
            }

            Rectangle {
                id: frame
                objectName: "frame"
                anchors.fill: parent
                color: Theme.crust
                radius: Theme.radius_frame

                Item {
                    id: frameClip
                    anchors.fill: parent
                    clip: true

                    // Named, not declared: the program reads the background's
                    // markup on the loader thread while this thread makes the
                    // window, and it is made after the views and the bar.
                    Loader {
                        width: root.width
                        height: root.height
                        source: "components/background/BackgroundLayers.qml"
                    }

                    // The bar and its drag area: a press still reaches the part
                    // under the pointer; moving more than 8 px hands the window
                    // to the window system.
                    Item {
                        id: dragArea
                        objectName: "dragArea"
                        width: root.width
                        height: MainWindow.title_bar_height
                        // Behind an open dialog the bar takes no input, nor does a
                        // screen reader reach it; the dialog's backdrop moves the window.
                        InputGate { open: !root.views_covered }

                        // Named, not declared: the program reads the bar's
                        // markup on the loader thread while this thread makes
                        // the views, and the bar is made after them.
                        Loader {
                            objectName: "topBarSlot"
                            source: "WindowBar.qml"
                        }
                        DragHandler {
                            target: null
                            acceptedButtons: Qt.LeftButton
                            dragThreshold: 8
                            onActiveChanged: if (active) MainWindow.start_drag()
                        }
                    }

                    Item {
                        id: viewContainer
                        objectName: "viewContainer"
                        y: MainWindow.title_bar_height
                        width: root.width
                        height: root.view_height
                        clip: true
                        // Behind an open dialog the views take no input at all.
                        InputGate { open: !root.views_covered }

                        // Only the current view takes input: the one that
                        // leaves holds no focus and lets clicks through to the
                        // one that enters, whichever lies on top. Each view's
                        // file is named, not declared here, so that the markup
                        // of a view not on show is not even read at start
                        // (the program reads the current one's ahead, from
                        // the same file names). A slot names its file only
                        // while it holds its view: a loader keeps the markup
                        // of its file for as long as it names it, and markup
                        // still held is never forgotten once the window rests.
                        Loader {
                            id: settingsSlot
                            objectName: "settingsSlot"
                            anchors.fill: parent
                            active: root.slot_holds("settings")
                            source: active ? "views/settings/SettingsView.qml" : ""
                        }
                        Loader {
                            id: gameSlot
                            objectName: "gameSlot"
                            anchors.fill: parent
                            active: root.slot_holds("game")
                            source: "views/game/GameView.qml"
                        }
                        Loader {
                            id: launchSlot
                            objectName: "launchSlot"
                            anchors.fill: parent
                            active: root.slot_views.current === "launch"
                            // The view starts the launch itself, once per creation.
                            source: active ? "views/launch/LaunchView.qml" : ""
                        }
                        Loader {
                            id: setupSlot
                            objectName: "setupSlot"
                            anchors.fill: parent
                            active: root.slot_holds("setup")
                            source: active ? "views/setup/SetupView.qml" : ""
                        }
                        Loader {
                            id: unknownSlot
                            objectName: "unknownSlot"
                            anchors.fill: parent
                            active: ["settings", "game", "launch", "setup"]
                                .indexOf(root.slot_views.current) < 0
                            source: "UnknownViewPage.qml"
                        }
                        InputGate { target: settingsSlot; open: NavigationState.current_view === "settings" }
                        InputGate { target: gameSlot; open: NavigationState.current_view === "game" }
                        InputGate { target: launchSlot; open: NavigationState.current_view === "launch" }
                        InputGate { target: setupSlot; open: NavigationState.current_view === "setup" }
                        InputGate {
                            target: unknownSlot
                            open: ["settings", "game", "launch", "setup"]
                                .indexOf(NavigationState.current_view) < 0
                        }
                    }

                    // Named, not declared: its markup is read when it first
                    // shows, not before the window's first frame.
                    Loader {
                        objectName: "rootBubbleSlot"
                        active: MainWindow.bubble_visible
                        source: "RootTextBubble.qml"
                    }
                    // The overlays and dialogs: when none is on show at start
                    // they are made after the first frame, a slice at a time
                    // between frames; one that opens meanwhile finishes them.
                    Loader {
                        id: overlaySlot
                        objectName: "overlaySlot"
                        width: root.width
                        height: root.height
                        asynchronous: !root.overlay_up
                        active: MainWindow.first_frame_shown || root.overlay_up
                        source: "WindowOverlays.qml"
                        onLoaded: item.return_focus = keyScope
                    }
                    // The launcher's focus ring round the control that holds
                    // the keys, while they are in use; a control that draws
                    // its own, and a dialog's, are marked where they stand.
                    Rectangle {
                        id: keyRing
                        objectName: "keyFocusRing"
                        readonly property Item control: keys.ring_item
                        function place() {
                            if (!control)
                                return
                            // On whole pixels: a ring between two is drawn blurred.
                            const box = control.mapToItem(frameClip, 0, 0, control.width, control.height)
                            x = Math.round(box.x) - 3
                            y = Math.round(box.y) - 3
                            width = Math.round(box.width) + 6
                            height = Math.round(box.height) + 6
                        }
                        onControlChanged: place()
                        visible: control !== null
                        radius: Theme.control_radius + 3
                        color: "transparent"
                        border.width: 2
                        border.color: Theme.high_contrast && Theme.palette_name !== "Latte" ? Theme.overlay2 : Theme.lavender
                        Accessible.ignored: true
                        // The control moves with what holds it (a page that
                        // scrolls, a view that enters): placed on every frame.
                        Connections {
                            target: keyRing.visible ? root : null
                            function onAfterAnimating() { keyRing.place() }
                        }
                    }
                }
            }
            // The frame's border, over what it holds (the content reaches the
            // window's edges), and its corners cut round over everything: the
            // software renderer clips to rectangles only.
            Rectangle {
                objectName: "frameBorder"
                anchors.fill: parent
                radius: Theme.radius_frame
                color: "transparent"
                border.width: 1
                border.color: Qt.rgba(1, 1, 1, 0.16)
            }
            CornerCut {
                objectName: "cornerCut"
                anchors.fill: parent
                radius: Theme.radius_frame
            }
        }
    }

    // Resizing from the edges of the frameless window: areas that draw
    // nothing, made just after the window's first frame.
    Loader {
        anchors.fill: parent
        active: root.frameless
        asynchronous: true
        source: "ResizeEdges.qml"
    }
}
