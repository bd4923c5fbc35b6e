import QtQuick
import Pelmo

// A text cut short at the end when it does not fit (in one line, or in the
// lines `label.maximumLineCount` allows), its whole text then shown in the
// window's tooltip while the pointer rests on it. Set the font, colour and
// wrapping on `label`.
Item {
    id: root

    property string text: ""
    property alias label: label
    // An area over the text that takes the pointer (a card's own), whose
    // hover then counts in place of the text's.
    property MouseArea hover_area: null
    readonly property bool pointer_on: hover_area ? hover_area.containsMouse : area.containsMouse
    onPointer_onChanged: root.evaluate()
    // The token this text took the tooltip with; 0 when it never did.
    property int token: 0
    readonly property bool owns_tooltip: token !== 0 && token === PopupAnchor.owner_token

    implicitWidth: label.implicitWidth
    implicitHeight: label.implicitHeight
    Accessible.role: Accessible.StaticText
    Accessible.name: root.text

    // A text that goes away takes its tooltip with it.
    Component.onDestruction: {
        if (!root.owns_tooltip)
            return
        PopupAnchor.hovered = false
        PopupAnchor.owner_token = 0
    }

    // The rules compare widths: a text cut short counts as wider than shown.
    function evaluate() {
        const step = WidgetRules.tooltip_step(root.pointer_on, label.truncated ? 1 : 0, 0,
                                              PopupAnchor.request_count, root.owns_tooltip)
        if (step.token !== 0) {
            root.token = step.token
            PopupAnchor.request_count = step.token
            PopupAnchor.owner_token = step.token
            PopupAnchor.text = root.text
            root.place_tooltip()
        }
        if (step.hovered !== undefined)
            PopupAnchor.hovered = step.hovered
    }
    function place_tooltip() {
        const p = label.mapToItem(null, 0, 0)
        PopupAnchor.place(p.x, p.y, label.width)
    }

    Text {
        id: label
        width: root.width
        text: root.text
        // Names and other outside text: never read as markup.
        textFormat: Text.PlainText
        elide: Text.ElideRight
    }
    MouseArea {
        id: area
        anchors.fill: parent
        enabled: root.hover_area === null
        hoverEnabled: true
        acceptedButtons: Qt.NoButton
    }
    // Keeps the tooltip on the text and its hover state current while it is
    // up: the text may move or change under a resting pointer.
    Timer {
        interval: 8
        repeat: true
        running: root.owns_tooltip && WidgetRules.tooltip_timer_runs(PopupAnchor.hovered, PopupAnchor.visible)
        onTriggered: {
            root.place_tooltip()
            PopupAnchor.text = root.text
            PopupAnchor.hovered = root.pointer_on && label.truncated
        }
    }
}
