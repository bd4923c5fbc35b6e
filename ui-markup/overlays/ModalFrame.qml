import QtQuick
import Pelmo

// The frame of every window dialog: a dimmed backdrop over the whole window that
// never closes the dialog (a press on it moves the window) and a centred panel
// with a shadow that pops in and out on the dialog's overlay machine.
Item {
    id: frame

    // The dialog's flag.
    property bool open: false
    // Which panel size applies (PanelGeometry's kinds) and, for the
    // multiplayer dialog, the page that sets its width.
    property alias kind: geometry.kind
    property alias page: geometry.page
    // A frame built with its flag up takes its final pose at once; a frame
    // made because its flag just rose (LazyOverlay) pops in instead.
    property bool pose_at_start: true
    // The body's preferred height; 0 until it has been laid out.
    property real body_height: 0
    // What a screen reader hears the dialog called: its title, as shown.
    property string dialog_name: ""
    // What it asks or tells beyond its name, heard with it.
    property string dialog_description: ""
    // Where the keys land as it opens: its own node (so that a reader hears
    // it), or a control of its body (Cancel, for a question that removes data).
    property Item first_focus: null
    // The body, placed in the content box: 16 px inside the panel's edge.
    default property alias content: contentBox.data

    readonly property alias machine: machine
    readonly property string state_name: machine.state
    // The buttons act only in "shown": never during the entry or the leave.
    readonly property bool shown: machine.shown
    readonly property real panel_width: geometry.panel_width
    readonly property real panel_height: geometry.panel_height
    // The content box the body is placed in.
    readonly property real box_width: geometry.panel_width - 32
    readonly property real box_height: geometry.panel_height - 32

    // Animated: 1 in "shown", else 0; the panel's scale follows it from 0.9.
    property real appear: 0
    property real dim: 0
    readonly property real pop_scale: 0.9 + 0.1 * appear
    // The body's height + 32, animated only while shown.
    property real content_height: body_height > 0 ? body_height + 32 : 0

    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    visible: machine.visible
    // The dialog marks the control that holds its keys itself (below).
    readonly property bool draws_focus_rings: true
    // From the moment its flag drops the dialog holds no focus and takes no
    // input, while it still fades out; opening takes the keys from what it covers.
    // The focus lands on the dialog's own node, so that a reader is inside
    // the dialog, or on its first control; the keys still reach the frame
    // around it. Tab goes round the body's controls, Space or Enter presses
    // the one it reached.
    InputGate {
        open: frame.open
        takes_focus: true
        reaches_controls: true
        focus_item: frame.first_focus ? frame.first_focus : panelClip
    }

    OverlayMachine {
        id: machine
        open: frame.open
        leave_time: 300
        onStateChanged: frame.animate()
    }

    PanelGeometry {
        id: geometry
        window_width: frame.width
        window_height: frame.height
        content_height: frame.content_height
    }

    Behavior on content_height {
        enabled: machine.shown
        NumberAnimation {
            duration: Theme.duration_long
            easing.type: Easing.Bezier
            easing.bezierCurve: Theme.ease_out_quad
        }
    }

    property bool was_shown: false
    property bool completed: false
    function animate() {
        // A frame built with its flag up takes its final pose in onCompleted.
        if (!completed || machine.shown === was_shown)
            return
        was_shown = machine.shown
        const s = machine.shown
        run(appearAnim, appearPause, appearNumber, s ? Theme.duration_normal : 0, s ? Theme.duration_long : 180,
            s ? Theme.ease_out_back : Theme.ease_out_quad, s ? 1 : 0)
        run(dimAnim, dimPause, dimNumber, s ? 0 : Theme.duration_fast, Theme.duration_normal, Theme.ease_out_quad, s ? 1 : 0)
    }
    // The curve and the delay follow the direction: chosen when the state changes.
    function run(sequence, pause, number, delay, duration, curve, to) {
        sequence.stop()
        pause.duration = delay
        number.duration = duration
        number.easing.bezierCurve = curve
        number.to = to
        sequence.start()
    }

    Component.onCompleted: {
        // Up already when the window is built: shown at once, unanimated.
        if (open && pose_at_start) {
            machine.open_at_start()
            appear = 1
            dim = 1
        }
        was_shown = machine.shown
        completed = true
    }

    SequentialAnimation {
        id: appearAnim
        PauseAnimation { id: appearPause }
        NumberAnimation { id: appearNumber; target: frame; property: "appear"; easing.type: Easing.Bezier }
    }
    SequentialAnimation {
        id: dimAnim
        PauseAnimation { id: dimPause }
        NumberAnimation { id: dimNumber; target: frame; property: "dim"; easing.type: Easing.Bezier }
    }

    Rectangle {
        objectName: "backdrop"
        anchors.fill: parent
        radius: Theme.radius_frame
        color: Qt.rgba(0, 0, 0, 0.259 * frame.dim)
    }
    MouseArea {
        objectName: "backdropArea"
        anchors.fill: parent
        enabled: machine.visible
        // Takes the hover too: nothing under the dialog lights up or opens a tooltip.
        hoverEnabled: true
        acceptedButtons: Qt.LeftButton
        // A press is counted; the window moves only once the pointer moves more
        // than 8 px with the button held, so that a click or a tap moves nothing
        // (a move asked for at the press would still follow the pointer after
        // the release on some window managers).
        property point pressed_at
        property bool move_asked: false
        onPressed: (mouse) => {
            InteractionCounter.bump()
            pressed_at = Qt.point(mouse.x, mouse.y)
            move_asked = false
        }
        onPositionChanged: (mouse) => {
            if (!pressed || move_asked)
                return
            if (Math.abs(mouse.x - pressed_at.x) > 8 || Math.abs(mouse.y - pressed_at.y) > 8) {
                move_asked = true
                WindowChromeBridge.drag_requested()
            }
        }
        onWheel: (wheel) => { wheel.accepted = true }
    }

    Item {
        id: panelGroup
        objectName: "panel"
        x: geometry.panel_x
        y: geometry.panel_y
        width: geometry.panel_width
        height: geometry.panel_height
        opacity: frame.appear
        scale: frame.pop_scale

        SoftShadow {
            objectName: "panelShadow"
            anchors.fill: parent
            // The blur reaches 50 px beyond the panel's edge.
            radius: Theme.panel_radius
            blur: 50
            color: "#71000000"
        }
        Rectangle {
            anchors.fill: parent
            Tint.color: "dialog_background"
            border.width: 1
            Tint.border: "dialog_border"
            radius: Theme.panel_radius
        }
        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.AllButtons
            onWheel: (wheel) => { wheel.accepted = true }
        }
        Item {
            id: panelClip
            objectName: "panelClip"
            // The dialog to a reader: what it holds are its children.
            Accessible.role: Accessible.Dialog
            Accessible.name: frame.dialog_name
            Accessible.description: frame.dialog_description
            Accessible.focusable: true
            x: 1
            y: 1
            width: parent.width - 2
            height: parent.height - 2
            clip: true

            Item {
                id: contentBox
                objectName: "contentBox"
                x: 15
                y: 15
                width: frame.box_width
                height: frame.box_height
            }
        }
        // The mark of the control Tab reached in the body; a control that
        // takes the keys by itself draws its own.
        Rectangle {
            id: ring
            objectName: "dialogFocusRing"
            readonly property Item target: {
                const item = frame.Window.activeFocusItem
                // An item of no size (a page's own key catcher) is no control.
                return item && !item.activeFocusOnTab && !item.draws_focus_ring && item.width > 0
                       && item.height > 0 && frame.holds(item) ? item : null
            }
            function place() {
                if (!target)
                    return
                // On whole pixels: a ring between two is drawn blurred.
                const box = target.mapToItem(panelGroup, 0, 0, target.width, target.height)
                x = Math.round(box.x) - 3
                y = Math.round(box.y) - 3
                width = Math.round(box.width) + 6
                height = Math.round(box.height) + 6
            }
            onTargetChanged: place()
            visible: target !== null && machine.shown
            radius: Theme.control_radius + 3
            color: "transparent"
            border.width: 2
            border.color: Theme.high_contrast && Theme.palette_name !== "Latte" ? Theme.overlay2 : Theme.lavender
            Accessible.ignored: true
            // The control may move with what holds it (a list that scrolls, a
            // body that grows): placed again on every frame drawn while shown.
            Connections {
                target: ring.visible ? frame.Window.window : null
                function onAfterAnimating() { ring.place() }
            }
        }
    }

    // Whether `item` lies inside the dialog's body.
    function holds(item) {
        for (let at = item; at; at = at.parent) {
            if (at === contentBox)
                return true
        }
        return false
    }
}
