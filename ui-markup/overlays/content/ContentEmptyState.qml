import QtQuick
import QtQuick.Layouts
import Pelmo
import "../../widgets"

// The message a content page shows in place of an empty list: the "about"
// icon, a title and an optional wrapped description, scaling and fading in.
// A page that keeps it alive drives `open`; one made on demand starts shown.
Item {
    id: root

    property string title: ""
    property string description: ""
    property bool open: true
    property real area_height: 0
    // The card's top; the default centres it in the area.
    property real card_y: (area_height - card_height) / 2
    // Made with `open` up: shown at once, without the entrance.
    property bool starts_shown: true

    readonly property alias machine: machine
    readonly property string state_name: machine.state
    readonly property real card_height: Math.max(0, card.implicitHeight)

    visible: machine.visible
    implicitHeight: area_height
    height: area_height
    Layout.fillWidth: true
    Layout.minimumHeight: area_height
    Layout.maximumHeight: area_height

    OverlayMachine {
        id: machine
        leave_time: 260
        open: root.open
    }
    Component.onCompleted: {
        if (root.open && root.starts_shown)
            machine.open_at_start();
        holder.animated = true;
    }

    Item {
        id: holder
        objectName: "emptyCard"
        x: (root.width - 380) / 2
        y: root.card_y
        width: 380
        height: root.card_height
        // Off while it is made, so that one made shown is drawn in full at once.
        property bool animated: false
        property real shown_opacity: machine.shown ? 1 : 0
        property real shown_scale: machine.shown ? 1 : 0.9
        Behavior on shown_opacity { enabled: holder.animated; NumberAnimation { duration: machine.shown ? Theme.duration_pop : Theme.duration_medium; easing.type: Easing.Bezier; easing.bezierCurve: machine.shown ? Theme.ease_out_back : Theme.ease_out_cubic } }
        Behavior on shown_scale { enabled: holder.animated; NumberAnimation { duration: machine.shown ? Theme.duration_pop : Theme.duration_medium; easing.type: Easing.Bezier; easing.bezierCurve: machine.shown ? Theme.ease_out_back : Theme.ease_out_cubic } }
        opacity: shown_opacity
        transform: Scale {
            origin.x: 190
            origin.y: root.card_height / 2
            xScale: holder.shown_scale
            yScale: holder.shown_scale
        }

        Column {
            id: card
            width: 380
            spacing: Theme.spacing_large
            Item {
                width: 380
                height: 64
                Icon {
                    objectName: "emptyIcon"
                    x: 158
                    name: "about"
                    // The icon's own colour, held while hidden during a palette fade.
                    Tint.color: "text"
                    Tint.color_fade: 10
                    size: 64
                }
            }
            Text {
                objectName: "emptyTitle"
                width: 380
                height: 16
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                textFormat: Text.PlainText
                font.pixelSize: Theme.font_size_title
                Tint.color: "foreground"
                Tint.color_fade: 10
                text: root.title
                Accessible.name: text
            }
            Text {
                objectName: "emptyDescription"
                visible: root.description !== ""
                width: 380
                wrapMode: Text.WordWrap
                horizontalAlignment: Text.AlignHCenter
                textFormat: Text.PlainText
                font.pixelSize: Theme.font_size_label
                Tint.color: "foreground"
                Tint.color_fade: 10
                text: root.description
                Accessible.name: text
            }
        }
    }
}
