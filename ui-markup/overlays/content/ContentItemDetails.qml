import QtQuick
import Pelmo

// One chip of a content tile's chip line: a small coloured badge, or plain
// text for the last-played and plain kinds. Its look follows ContentRules.
// The chip is its label, padded out to the chip's width, with the badge's
// box drawn under it. Where the line has less room than it needs the label
// is cut off at the end, and the whole of it shows in the window's tooltip
// while the pointer is on it (the tile's area tells).
Text {
    id: root
    objectName: "chipLabel"

    property var chip: ({})
    // The room left on the line from the chip's place on.
    property real available: implicitWidth
    property bool pointer_on: false
    onPointer_onChanged: root.evaluate()

    readonly property string kind: chip.kind || ""
    readonly property bool badge: ContentRules.chip_badge(kind)
    readonly property real left_margin: ContentRules.chip_left_margin(kind)
    readonly property real right_margin: ContentRules.chip_right_margin(kind)
    // The box as drawn: round the whole label, or what is left of it once cut.
    readonly property real box_width: contentWidth + (badge ? 12 : 0)
    readonly property real chip_width: left_margin + box_width + right_margin

    leftPadding: left_margin + (badge ? 6 : 0)
    rightPadding: right_margin + (badge ? 6 : 0)
    // The line sits in the middle of the box (13 high at 1.5 for a badge).
    topPadding: badge ? 1.5 + (13 - contentHeight) / 2 : (16 - contentHeight) / 2
    width: Math.max(0, Math.min(implicitWidth, available))
    height: 16
    elide: Text.ElideRight
    text: ContentRules.chip_label(kind, chip.hint || "", chip.text || "",
                                  kind === "last-played"
                                      ? TextFormat.relative_date(chip.date_kind || "", chip.date_count || 0,
                                                                 chip.date_month || 0, chip.date_day || 0,
                                                                 chip.date_year || 0, TextFormat.language)
                                      : "",
                                  TextFormat.language)
    textFormat: Text.PlainText
    font.pixelSize: badge ? Theme.font_size_micro : Theme.font_size_caption
    font.weight: badge ? 500 : 400
    color: Theme.faded(Theme[ContentRules.chip_text_colour(kind)], ContentRules.chip_text_faded(kind))
    Accessible.name: text

    function evaluate() {
        const step = WidgetRules.tooltip_step(root.pointer_on, root.truncated ? 1 : 0, 0,
                                              PopupAnchor.request_count, PopupAnchor.held_by(root))
        if (step.token !== 0) {
            const p = root.mapToItem(null, 0, 0)
            PopupAnchor.take(root, step.token, root.text, p.x, p.y, root.width)
        }
        if (step.hovered !== undefined)
            PopupAnchor.hovered = step.hovered
    }
    // Keeps the tooltip on the chip while it is up (the window's tooltip asks
    // its owner).
    function refresh() {
        const p = root.mapToItem(null, 0, 0)
        PopupAnchor.place(p.x, p.y, root.width)
        PopupAnchor.text = root.text
        PopupAnchor.hovered = root.pointer_on && root.truncated
    }

    // Plain text has no box.
    RoundedBox {
        objectName: "chipBox"
        visible: root.badge
        z: -1
        x: root.left_margin
        y: 1.5
        width: root.box_width
        height: 13
        radius: 6.5
        color: {
            const fill = ContentRules.chip_fill(root.kind)
            return fill !== "" ? Theme[fill] : "transparent"
        }
        border_width: ContentRules.chip_outlined(root.kind) ? 1 : 0
        border_color: Theme.sky
    }
}
