import QtQuick
import Pelmo
import "../../widgets"

// The background darkness slider: 0 to 100 % in steps of 5, set by pressing or
// dragging; it shows the overlay's smoothed value and saves when a drag ends.
Item {
    id: slider

    required property Item overlay
    // The overlay goes before its rows when it is torn down.
    readonly property real shown: slider.overlay ? slider.overlay.darkness_shown : 0
    readonly property bool dragging: slider.overlay ? slider.overlay.darkness_dragging : false
    readonly property bool usable: InstanceSettingsBridge.has_background

    function set_from(x) {
        slider.overlay.begin_darkness_smoothing()
        InstanceSettingsBridge.background_darkness = WidgetRules.slider_percent_step5(x)
    }
    function end_drag() {
        if (!slider.overlay.darkness_dragging) return
        slider.overlay.darkness_dragging = false
        InstanceSettingsBridge.field_changed()
    }

    implicitWidth: 300
    implicitHeight: 20
    width: 300
    height: 20

    Item {
        objectName: "sliderBody"
        anchors.fill: parent
        opacity: slider.usable ? 1 : 0.6

        Rectangle {
            objectName: "track"
            y: 8.25
            width: 300
            height: 3.5
            radius: 10
            color: "#45000000"
        }
        Rectangle {
            objectName: "fill"
            y: 8.25
            width: slider.shown * 300
            height: 3.5
            radius: 10
            color: Theme.lavender
        }
        Rectangle {
            objectName: "knob"
            x: slider.shown * 300 - 6
            y: 4
            width: 12
            height: 12
            radius: 100
            color: Theme.lavender
            scale: slider.dragging ? 0.9 : area.containsMouse ? 1.1 : 1
            Behavior on scale {
                NumberAnimation { duration: 200; easing.type: Easing.Bezier; easing.bezierCurve: [0.25, 0.1, 0.25, 1, 1, 1] }
            }
        }
    }
    MouseArea {
        id: area
        objectName: "sliderArea"
        anchors.fill: parent
        enabled: slider.usable
        hoverEnabled: true
        acceptedButtons: Qt.LeftButton
        cursorShape: Qt.PointingHandCursor
        onPressed: mouse => {
            if (mouse.x < 0 || mouse.x > 300 || mouse.y < 0) {
                slider.overlay.darkness_dragging = false
                return
            }
            slider.overlay.darkness_dragging = mouse.y <= 20
            if (!slider.overlay.darkness_dragging) return
            InteractionCounter.bump()
            slider.set_from(mouse.x)
        }
        onPositionChanged: mouse => {
            if (slider.overlay.darkness_dragging) slider.set_from(mouse.x)
        }
        onReleased: slider.end_drag()
        onCanceled: slider.end_drag()
    }
    Loader {
        objectName: "valueBadge"
        active: slider.dragging
        sourceComponent: SettingsRowBadge {
            readonly property int percent: Math.round(Math.min(Math.max(InstanceSettingsBridge.background_darkness / 100, 0), 1) * 100)
            text: percent + "%"
            implicitHeight: 22
            x: slider.shown * 300 - width / 2
            y: -32
        }
    }
}
