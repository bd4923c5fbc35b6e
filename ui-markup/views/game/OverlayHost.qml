import QtQuick
import QtQuick.Window
import Pelmo
import "../../widgets"

// One overlay page of the game view: a dimming backdrop whose click closes
// the page, and a panel that slides up from the bottom, P px wide and
// centred. The page itself is the host's content. A page takes input only
// while it is open: from its close request on, through the slide out, it
// holds no focus and lets clicks through. Opening takes the keys from the
// view under it. A screen reader meets the page as a pane named by its title,
// after a button that does what a click on the backdrop does: closes it.
Item {
    id: host

    property bool open: false
    // Another page lies over this open one: it stays, but takes no input and a
    // screen reader does not reach it until that page closes.
    property bool covered: false
    property string variant: "A"
    property real panel_width: width
    property bool slides: true
    // What the page shows, in the player's words: the pane's name.
    property string title: ""
    // The backdrop is the page's way back for a reader; a page that covers it
    // whole offers its own close instead.
    property bool backdrop_closes: true
    property color panel_color: visible || !Theme.fading ? Theme.base : panel_color
    property alias machine: machine
    // The page's item that takes the keys the pane does not use (while the
    // pane itself holds them).
    property Item keys_target: null
    default property alias content: panel.data

    signal close_requested()

    readonly property real slide: machine.arrived || !slides ? 0 : height
    readonly property real fade: machine.faded_in ? 1 : 0

    property real slide_shown: slide
    Behavior on slide_shown {
        NumberAnimation {
            duration: machine.leaving ? 280 : Theme.duration_slow
            easing.type: Easing.Bezier
            easing.bezierCurve: machine.leaving ? Theme.ease_overlay_leave : Theme.ease_overlay_enter
        }
    }
    property real fade_shown: fade
    Behavior on fade_shown {
        SequentialAnimation {
            PauseAnimation { duration: machine.leaving ? Theme.duration_fast : 0 }
            NumberAnimation { duration: Theme.duration_normal; easing.type: Easing.Bezier; easing.bezierCurve: Theme.ease_out_quad }
        }
    }

    visible: machine.present
    // Opening puts the focus on the page's pane, which a reader hears by its
    // name, and closing gives it back to the control that opened the page.
    // Tab goes round every control of the page (the backdrop's close first,
    // as a reader meets it), Space or Enter presses the one it reached.
    InputGate {
        open: host.open && !host.covered
        covered: host.covered
        takes_focus: true
        reaches_controls: true
        focus_item: panel
    }

    // A dialog over the open page that closes with no control to give the
    // keys back to leaves them on the page's pane, never on nothing.
    Connections {
        target: host.Window.window
        enabled: host.open && host.enabled && !host.covered
        function onActiveFocusItemChanged() { keysBack.restart() }
    }
    Timer {
        id: keysBack
        interval: 50
        onTriggered: {
            if (!host.enabled || !host.open || host.covered)
                return
            const focused = host.Window.activeFocusItem
            if (focused !== null && !("sourceComponent" in focused)) {
                for (let up = host; up !== null; up = up.parent) {
                    if (up === focused) {
                        panel.forceActiveFocus(Qt.OtherFocusReason)
                        return
                    }
                }
                return
            }
            panel.forceActiveFocus(Qt.OtherFocusReason)
        }
    }

    OverlayPanelState {
        id: machine
        open: host.open
        variant: host.variant
    }

    Rectangle {
        objectName: "backdrop"
        anchors.fill: parent
        clip: true
        color: Qt.rgba(0, 0, 0, host.fade_shown * 0.502)
        Accessible.role: Accessible.Button
        Accessible.name: qsTr("Close %1").arg(host.title)
        Accessible.ignored: !host.backdrop_closes
        Accessible.onPressAction: host.close_requested()
        readonly property bool reader_enabled: host.open && !host.covered
        MouseArea {
            anchors.fill: parent
            // Takes the hover too: nothing of the view under it lights up.
            hoverEnabled: true
            onClicked: host.close_requested()
            onWheel: wheel => wheel.accepted = true
        }
        // The backdrop holds the keys: the ring runs inside the window's edge.
        FocusRing {
            shown: parent.activeFocus
            anchors.margins: 3
        }
    }
    Rectangle {
        id: panel
        objectName: "panel"
        x: (host.width - width) / 2
        y: host.slide_shown
        width: host.panel_width
        height: host.height
        color: host.panel_color
        opacity: host.fade_shown
        Accessible.role: Accessible.Pane
        Accessible.name: host.title
        Accessible.focusable: true
        Keys.forwardTo: host.keys_target ? [host.keys_target] : []
        // The software renderer draws a leaving panel as one picture. Drawn
        // item by item, the rows scrolled out of its top are painted past every
        // clip as they slide down, and stay on the title bar afterwards.
        layer.enabled: host.slides && machine.leaving && GraphicsInfo.api === GraphicsInfo.Software
        MouseArea { anchors.fill: parent; onWheel: wheel => wheel.accepted = true }
    }

    // The ring of the page's control that holds the keys when it draws none of
    // its own (a row, a switch, a card of the page's lists): laid over the
    // page where the control is, and following it as the page scrolls.
    Item {
        objectName: "pageRingClip"
        x: panel.x
        y: panel.y
        width: panel.width
        height: panel.height
        clip: true
        opacity: panel.opacity
        FocusRing {
            id: pageRing
            objectName: "pageFocusRing"
            readonly property Item focused: host.Window.activeFocusItem
            anchors.fill: undefined
            shown: host.open && !host.covered && host.rings(focused)
            function place() {
                if (!shown)
                    return
                const at = focused.mapToItem(parent, 0, 0)
                x = at.x - 3
                y = at.y - 3
                width = focused.width + 6
                height = focused.height + 6
            }
            onFocusedChanged: place()
            onShownChanged: place()
        }
        Timer {
            interval: 33
            repeat: true
            running: pageRing.shown
            onTriggered: pageRing.place()
        }
    }
    // Whether the host draws the ring of `item`: a control inside the panel
    // (not the pane itself, nor a field with its caret) without a ring of its own.
    function rings(item) {
        if (item === null || item === panel || ("cursorPosition" in item))
            return false
        for (let i = 0; i < item.children.length; ++i) {
            if (item.children[i].objectName === "focusRing")
                return false
        }
        for (let up = item.parent; up !== null; up = up.parent) {
            if (up === panel)
                return true
        }
        return false
    }
}
