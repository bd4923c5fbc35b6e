import QtQuick
import Pelmo

// The window's one tooltip, placed where PopupAnchor says; it opens while a
// help marker or the panel itself is hovered.
Item {
    id: host

    readonly property alias machine: machine
    readonly property real text_height: Math.max(label.implicitHeight, 0)
    readonly property real full_height: Math.max(text_height + 20, 38)
    readonly property bool flipped: full_height + PopupAnchor.y > height - 8
    readonly property real panel_height: machine.shown ? full_height : 38
    // As wide as the text needs, within bounds, moved inwards at the window's
    // edges rather than narrowed (a chip's tooltip keeps its words whole).
    readonly property var box: WidgetRules.tooltip_box(PopupAnchor.x, PopupAnchor.width,
                                                       natural.implicitWidth, host.width)

    function take_panel_hover() { PopupAnchor.visible = panelHover.hovered }

    // Gone at once, without the leave phase.
    function close_now() {
        machine.close_now()
        PopupAnchor.visible = false
    }

    visible: machine.visible
    // Drawn over its owner, it never counts as covering it.
    Component.onCompleted: PopupAnchor.set_panel(host)

    // The owner went away: nothing is left to point at.
    Connections {
        target: PopupAnchor
        function onOwner_tokenChanged() {
            if (PopupAnchor.owner_token === 0 && machine.visible)
                host.close_now()
        }
    }

    // While the tooltip is up, its owner keeps it on its line.
    Timer {
        interval: 8
        repeat: true
        running: PopupAnchor.owner_token !== 0
            && WidgetRules.tooltip_timer_runs(PopupAnchor.hovered, PopupAnchor.visible)
        onTriggered: PopupAnchor.refresh_owner()
    }

    OverlayMachine {
        id: machine
        open: PopupAnchor.hovered || PopupAnchor.visible
        leave_time: 240
        onClosed: PopupAnchor.visible = false
    }

    // The text's width on one line, which the panel's width follows.
    Text {
        id: natural
        visible: false
        text: PopupAnchor.text
        textFormat: Text.PlainText
        font: label.font
    }

    Item {
        id: panel
        objectName: "tooltipPanel"
        x: host.box.x
        y: host.flipped ? PopupAnchor.y + 18 - height : PopupAnchor.y
        width: host.box.width
        height: host.panel_height
        opacity: machine.shown ? 1 : 0
        Behavior on height {
            NumberAnimation {
                duration: Theme.duration_normal
                easing.type: Easing.Bezier
                easing.bezierCurve: Theme.ease_out_cubic
            }
        }
        Behavior on opacity {
            NumberAnimation {
                duration: Theme.duration_normal
                easing.type: Easing.Bezier
                easing.bezierCurve: Theme.ease_out_cubic
            }
        }

        SoftShadow {
            objectName: "tooltipShadow"
            anchors.fill: parent
            radius: Theme.radius_normal
            blur: 16
            color: "#71000000"
        }
        Rectangle {
            anchors.fill: parent
            radius: Theme.radius_normal
            Tint.color: "surface0"
            border.width: 2
            Tint.border: "blue"
            clip: true

            Text {
                id: label
                objectName: "tooltipText"
                x: 12
                y: 10
                width: panel.width - 24
                text: PopupAnchor.text
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font.pixelSize: Theme.font_size_label
                font.weight: 400
                lineHeight: 1.1
                Tint.color: "foreground"
                Tint.color_fade: 10
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
            // Watches the pointer without taking it: what the panel stands over
            // keeps its hover (a tile stays lit) and its clicks (a path row acts
            // on them).
            HoverWatch {
                id: panelHover
                anchors.fill: parent
                // Taken on the next round: the panel appears under the pointer while
                // the machine's `open` is being worked out, and must not feed it back.
                onHoveredChanged: Qt.callLater(host.take_panel_hover)
            }
        }
    }
}
