import QtQuick
import Pelmo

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
    InputGate {
        open: host.open && !host.covered
        covered: host.covered
        takes_focus: true
        focus_item: panel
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
        // The software renderer draws a leaving panel as one picture. Drawn
        // item by item, the rows scrolled out of its top are painted past every
        // clip as they slide down, and stay on the title bar afterwards.
        layer.enabled: host.slides && machine.leaving && GraphicsInfo.api === GraphicsInfo.Software
        MouseArea { anchors.fill: parent; onWheel: wheel => wheel.accepted = true }
    }
}
