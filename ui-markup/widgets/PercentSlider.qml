import QtQuick
import Pelmo

// A 300 x 20 slider over a whole percentage: a press or a drag picks a multiple
// of 5 (`moved`, for the host to store), the thumb glides to it, a badge shows
// the value while the drag lasts, and `changed` ends every drag once. A
// screen reader meets a slider of 0 to 100 in steps of 5 (its name is the
// host's), and a value it sets is stored as a press and release there. Tab
// reaches it; the arrows move it a step, Page Up and Page Down ten, Home and
// End to the ends, each stored as a press and release too.
Item {
    id: slider

    Accessible.role: Accessible.Slider
    Accessible.focusable: true
    activeFocusOnTab: true
    Keys.onPressed: (event) => {
        const next = WidgetRules.slider_key_value(slider.value, event.key, event.modifiers)
        if (next === undefined)
            return
        event.accepted = true
        if (next !== slider.value)
            slider.reader_set_value(next)
    }
    readonly property bool reader_enabled: slider.enabled
    readonly property int reader_minimum: 0
    readonly property int reader_maximum: 100
    readonly property int reader_step: 5
    function reader_set_value(value) {
        InteractionCounter.bump()
        slider.start_glide()
        slider.moved(value)
        slider.changed()
    }

    // The setting shown; values outside 0..100 draw as the nearest end.
    property int value: 0
    property bool dragging: false
    readonly property bool gliding: glide.active
    readonly property real glide_value: glide.position
    readonly property real target_value: Math.max(Math.min(slider.value / 100, 1), 0)
    readonly property real shown_value: slider.gliding ? slider.glide_value : slider.target_value
    readonly property alias hovered: area.containsMouse

    // The pointer picked `value`; the host writes its setting.
    signal moved(int value)
    // A drag ended (release, cancel, or the slider going away meanwhile).
    signal changed()

    function start_glide() {
        if (glide.active) return
        glide.position = slider.shown_value
        glide.begin()
    }
    function pick(x) {
        slider.start_glide()
        slider.moved(WidgetRules.slider_percent_step5(x))
    }
    function end_drag() {
        if (!slider.dragging) return
        slider.dragging = false
        slider.changed()
    }

    implicitWidth: 300
    implicitHeight: 20
    width: 300
    height: 20

    SmoothScroller {
        id: glide
        objectName: "sliderGlide"
        base: 0.55
        snap: 0.0005
        target: slider.target_value
    }

    Item {
        objectName: "sliderBody"
        anchors.fill: parent
        opacity: slider.enabled ? 1 : 0.6

        Rectangle {
            objectName: "track"
            y: 8.25
            width: 300
            height: 3.5
            radius: Theme.radius_relaxed
            color: "#45000000"
        }
        Rectangle {
            objectName: "fill"
            y: 8.25
            width: slider.shown_value * 300
            height: 3.5
            radius: Theme.radius_relaxed
            Tint.color: "lavender"
        }
        Rectangle {
            objectName: "knob"
            x: slider.shown_value * 300 - 6
            y: 4
            width: 12
            height: 12
            radius: 100
            Tint.color: "lavender"
            scale: slider.dragging ? 0.9 : area.containsMouse ? 1.1 : 1
            Behavior on scale {
                NumberAnimation { duration: Theme.duration_normal; easing.type: Easing.Bezier; easing.bezierCurve: Theme.ease_standard }
            }
        }
    }
    // One unit wider and higher than the slider, so that presses on its far
    // edges (x 300, y 20) land; the handler rejects anything beyond.
    MouseArea {
        id: area
        objectName: "sliderArea"
        width: 301
        height: 21
        enabled: slider.enabled
        hoverEnabled: true
        acceptedButtons: Qt.LeftButton
        cursorShape: Qt.PointingHandCursor
        onPressed: mouse => {
            if (mouse.x < 0 || mouse.x > 300 || mouse.y < 0) {
                slider.dragging = false
                return
            }
            slider.dragging = mouse.y <= 20
            if (!slider.dragging) return
            InteractionCounter.bump()
            slider.pick(mouse.x)
        }
        onPositionChanged: mouse => {
            if (slider.dragging) slider.pick(mouse.x)
        }
        onReleased: slider.end_drag()
        onCanceled: slider.end_drag()
    }
    Loader {
        objectName: "valueBadge"
        active: slider.dragging
        sourceComponent: SettingsRowBadge {
            readonly property int percent: Math.round(slider.target_value * 100)
            text: percent + "%"
            x: slider.shown_value * 300 - width / 2
            y: -32
        }
    }
    FocusRing {
        shown: slider.activeFocus
    }
    // Without a release the value would show but never be stored.
    Component.onDestruction: slider.end_drag()
}
