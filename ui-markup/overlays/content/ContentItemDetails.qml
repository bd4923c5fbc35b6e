import QtQuick
import Pelmo

// One chip of a content tile's chip line: a small coloured badge, or plain
// text for the last-played and plain kinds. Its look follows ContentRules.
Item {
    id: root

    property var chip: ({})

    readonly property string kind: chip.kind || ""
    readonly property bool badge: ContentRules.chip_badge(kind)
    readonly property string relative_date: kind === "last-played"
        ? TextFormat.relative_date(chip.date_kind || "", chip.date_count || 0, chip.date_month || 0,
                                   chip.date_day || 0, chip.date_year || 0, TextFormat.language)
        : ""
    readonly property string label: ContentRules.chip_label(kind, chip.hint || "", chip.text || "",
                                                             relative_date, TextFormat.language)
    readonly property real left_margin: ContentRules.chip_left_margin(kind)
    readonly property real right_margin: ContentRules.chip_right_margin(kind)
    readonly property real box_width: labelText.implicitWidth + (badge ? 12 : 0)
    readonly property real box_height: badge ? 13 : 16
    readonly property real chip_width: left_margin + box_width + right_margin
    readonly property string fill: ContentRules.chip_fill(kind)
    readonly property string text_colour: ContentRules.chip_text_colour(kind)

    width: chip_width
    height: 16
    implicitWidth: chip_width
    implicitHeight: 16

    Rectangle {
        objectName: "chipBox"
        x: root.left_margin
        y: root.badge ? 1.5 : 0
        width: root.box_width
        height: root.box_height
        radius: height / 2
        color: root.fill !== "" ? Theme[root.fill] : "transparent"
        border.width: ContentRules.chip_outlined(root.kind) ? 1 : 0
        border.color: Theme.sky

        Text {
            id: labelText
            objectName: "chipLabel"
            x: root.badge ? 6 : 0
            y: (root.box_height - height) / 2
            text: root.label
            textFormat: Text.PlainText
            font.pixelSize: root.badge ? Theme.font_size_micro : Theme.font_size_caption
            font.weight: root.badge ? 500 : 400
            color: Theme.faded(Theme[root.text_colour], ContentRules.chip_text_faded(root.kind))
            Accessible.name: text
        }
    }
}
