import QtQuick
import Pelmo

// One line of text cut off at the end when too long, the whole text then
// shown in the shared tooltip while the pointer is on it. The pointer is only
// watched: clicks still go to what lies below.
Item {
    id: root

    property string text: ""
    // What the tooltip shows: the text itself unless it is styled text.
    property string tooltip_text: root.text
    property int textFormat: Text.PlainText
    property alias font: label.font
    property alias color: label.color
    property alias horizontalAlignment: label.horizontalAlignment
    property alias verticalAlignment: label.verticalAlignment
    readonly property alias truncated: label.truncated
    // Over an area that must keep its own hover (a tile), that area tells
    // whether the pointer is on the text; the text then watches none itself.
    property bool area_tells: false
    property bool pointer_on: false
    // Styled text takes the hover from the area below it, so it watches the
    // pointer itself.
    readonly property bool styled: root.textFormat !== Text.PlainText
    readonly property bool pointed: root.area_tells && !root.styled ? root.pointer_on : hover.hovered
    onPointedChanged: root.evaluate()

    // Styled text (a description with the game's formatting codes) reports
    // the width it is drawn at as its own once elided: the cut tells.
    function natural_width() {
        return label.truncated ? Math.max(label.implicitWidth, label.width + 1) : label.implicitWidth
    }

    implicitWidth: label.implicitWidth
    implicitHeight: label.implicitHeight
    Accessible.role: Accessible.StaticText
    Accessible.name: root.tooltip_text

    function evaluate() {
        const step = WidgetRules.tooltip_step(root.pointed, root.natural_width(), label.width,
                                              PopupAnchor.request_count, PopupAnchor.held_by(root))
        if (step.token !== 0) {
            const p = label.mapToItem(null, 0, 0)
            PopupAnchor.take(root, step.token, root.tooltip_text, p.x, p.y, label.width)
        }
        if (step.hovered !== undefined)
            PopupAnchor.hovered = step.hovered
    }

    // Keeps the tooltip on its line while it is up (the window's tooltip
    // asks its owner).
    function refresh() {
        const p = label.mapToItem(null, 0, 0)
        PopupAnchor.place(p.x, p.y, label.width)
        PopupAnchor.hovered = root.pointed
            && WidgetRules.description_truncated(root.natural_width(), label.width)
    }

    Text {
        id: label
        anchors.fill: parent
        text: root.text
        textFormat: root.textFormat
        // Presses go to what lies below (styled text would take them for its
        // links, of which it has none here).
        enabled: false
        // The line speaks for the label as a whole: with no Accessible of
        // its own the label is no node, and costs no attached object.
        maximumLineCount: 1
        elide: Text.ElideRight
    }
    HoverHandler {
        id: hover
        enabled: !root.area_tells || root.styled
    }
}
