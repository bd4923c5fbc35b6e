import QtQuick
import Pelmo

// A one-line description: cut off at the end when too long, the full text then shown
// in the shared tooltip while the pointer is on it.
Item {
    id: root

    property string text: ""
    // The pointer is on the line, or presses it: the line takes the pointer
    // from the row under it, whose strip lights up for it all the same.
    readonly property bool hovered: area.containsMouse
    readonly property bool pressed: area.pressed
    // This line took the window's tooltip last and holds it still, shown or
    // not; the next line to take it becomes the owner.
    readonly property bool owns_tooltip: PopupAnchor.owner_token !== 0 && PopupAnchor.held_by(root)
    // A click, after the bump: the row's action.
    signal activated()

    implicitWidth: label.implicitWidth
    implicitHeight: label.implicitHeight
    Accessible.role: Accessible.StaticText
    Accessible.name: root.text

    function evaluate() {
        const step = WidgetRules.tooltip_step(area.containsMouse, label.implicitWidth, label.width,
                                              PopupAnchor.request_count, PopupAnchor.held_by(root))
        if (step.token !== 0) {
            const p = label.mapToItem(null, 0, 0)
            PopupAnchor.take(root, step.token, root.text, p.x, p.y, label.width)
        }
        if (step.hovered !== undefined)
            PopupAnchor.hovered = step.hovered
    }

    // Keeps the tooltip on its line and its hover state current while it is
    // up (the window's tooltip asks its owner).
    function refresh() {
        const p = label.mapToItem(null, 0, 0)
        PopupAnchor.place(p.x, p.y, label.width)
        PopupAnchor.hovered = area.containsMouse
            && WidgetRules.description_truncated(label.implicitWidth, label.width)
    }

    Text {
        id: label
        objectName: "helpText"
        // Centred when the row makes the line taller than its text.
        y: Math.max(0, (root.height - label.height) / 2)
        width: root.width
        text: root.text
        // Paths and other outside text: never read as markup.
        textFormat: Text.PlainText
        font.pixelSize: Theme.font_size_label
        Tint.color: "text"
        Tint.color_alpha: 0.509
        maximumLineCount: 1
        elide: Text.ElideRight
    }
    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        onContainsMouseChanged: root.evaluate()
        onClicked: {
            InteractionCounter.bump()
            root.activated()
        }
    }
}
