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

    implicitWidth: label.implicitWidth
    implicitHeight: label.implicitHeight
    Accessible.role: Accessible.StaticText
    Accessible.name: root.text

    // The rules compare widths: a text cut short counts as wider than shown.
    function evaluate() {
        const step = WidgetRules.tooltip_step(root.pointer_on, label.truncated ? 1 : 0, 0,
                                              PopupAnchor.request_count, PopupAnchor.held_by(root))
        if (step.token !== 0) {
            const p = label.mapToItem(null, 0, 0)
            PopupAnchor.take(root, step.token, root.text, p.x, p.y, label.width)
        }
        if (step.hovered !== undefined)
            PopupAnchor.hovered = step.hovered
    }
    // Keeps the tooltip on the text and its hover state current while it is
    // up (the window's tooltip asks its owner): the text may move or change
    // under a resting pointer.
    function refresh() {
        const p = label.mapToItem(null, 0, 0)
        PopupAnchor.place(p.x, p.y, label.width)
        PopupAnchor.text = root.text
        PopupAnchor.hovered = root.pointer_on && label.truncated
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
}
