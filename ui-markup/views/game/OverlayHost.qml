import QtQuick
import Pelmo
import "../../widgets"

// One overlay page of the game view: a dimming backdrop whose click closes
// the page, and a panel that slides up from the bottom, P px wide and
// centred. The page itself is the host's content. A page takes input only
// while it is open: from its close request on, through the slide out, it
// holds no focus and lets clicks through.
Item {
    id: host

    property bool open: false
    property string variant: "A"
    property real panel_width: width
    property bool slides: true
    property color panel_color: visible || !Theme.fading ? Theme.base : panel_color
    property alias machine: machine
    default property alias content: panel.data

    signal close_requested()

    readonly property real slide: machine.arrived || !slides ? 0 : height
    readonly property real fade: machine.faded_in ? 1 : 0

    property real slide_shown: slide
    Behavior on slide_shown {
        NumberAnimation {
            duration: machine.leaving ? 280 : 400
            easing.type: Easing.Bezier
            easing.bezierCurve: machine.leaving ? [0.47, 0, 1, 0.75, 1, 1] : [0, 0.47, 0.25, 1, 1, 1]
        }
    }
    property real fade_shown: fade
    Behavior on fade_shown {
        SequentialAnimation {
            PauseAnimation { duration: machine.leaving ? 100 : 0 }
            NumberAnimation { duration: 200; easing.type: Easing.Bezier; easing.bezierCurve: [0.5, 1, 0.89, 1, 1, 1] }
        }
    }

    visible: machine.present
    InputGate { open: host.open }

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
        MouseArea {
            anchors.fill: parent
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
        MouseArea { anchors.fill: parent; onWheel: wheel => wheel.accepted = true }
    }
}
