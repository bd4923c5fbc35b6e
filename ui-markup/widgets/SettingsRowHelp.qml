import QtQuick
import Pelmo

// A one-line description: cut off at the end when too long, the full text then shown
// in the shared tooltip while the pointer is on it.
Item {
    id: root

    property string text: ""
    // The token this description took the tooltip with; 0 when it never did.
    property int token: 0
    readonly property bool owns_tooltip: token !== 0 && token === PopupAnchor.owner_token
    // A click, after the bump: the row's action.
    signal activated()

    // A description that goes away (its row or page destroyed) takes its tooltip with it.
    Component.onDestruction: {
        if (!root.owns_tooltip)
            return
        PopupAnchor.hovered = false
        PopupAnchor.owner_token = 0
    }

    implicitWidth: label.implicitWidth
    implicitHeight: label.implicitHeight
    Accessible.role: Accessible.StaticText
    Accessible.name: root.text

    function evaluate() {
        const step = WidgetRules.tooltip_step(area.containsMouse, label.implicitWidth, label.width,
                                              PopupAnchor.request_count, root.owns_tooltip)
        const next = step.token
        if (next !== 0) {
            root.token = next
            PopupAnchor.request_count = next
            PopupAnchor.owner_token = next
            PopupAnchor.text = root.text
            const p = label.mapToItem(null, 0, 0)
            PopupAnchor.place(p.x, p.y, label.width)
        }
        if (step.hovered !== undefined)
            PopupAnchor.hovered = step.hovered
    }

    // Keeps the owner's tooltip on its line and its hover state current while
    // it is up: the page may scroll, and the text be re-laid out, under a
    // resting pointer.
    function refresh() {
        if (!root.owns_tooltip)
            return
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
    Timer {
        interval: 8
        repeat: true
        running: root.owns_tooltip && WidgetRules.tooltip_timer_runs(PopupAnchor.hovered, PopupAnchor.visible)
        onTriggered: root.refresh()
    }
}
