import QtQuick
import Pelmo

// A laid-out description in the details panel's box: 16 px of padding, colours
// from the theme, the chevron icon as marker.
Rectangle {
    id: page

    property alias view: markdown
    property bool use_icon: true

    width: 720
    height: Math.max(markdown.content_height + 32, 64)
    color: Theme.base

    Rectangle {
        x: 8
        y: 8
        width: page.width - 16
        height: page.height - 16
        radius: 12
        color: Theme.layer1
    }

    MarkdownView {
        id: markdown
        objectName: "markdown"
        x: 16
        y: 16
        content_width: page.width - 32
        height: content_height
        font_family: "DejaVu Sans"
        monospace_family: "DejaVu Sans Mono"
        marker_icon.commands: page.use_icon ? "M184 112L328 256L184 400" : ""
        marker_icon.stroke_width: 48
        marker_icon.viewbox_size: page.use_icon ? 512 : 0
        style.code_background: Theme.surface0
        style.code_block_background: Theme.crust
        style.code_block_text: Theme.text
        style.code_text: Theme.text
        style.details_head: Theme.surface1
        style.details_head_active: Theme.overlay0
        style.details_head_hover: Theme.surface2
        style.details_marker: Theme.subtext0
        style.heading: Theme.text
        style.link: Theme.blue
        style.marker: Theme.subtext1
        style.placeholder: Theme.overlay1
        style.quote_bar: Theme.overlay0
        style.quote_text: Theme.subtext0
        style.rule: Theme.surface1
        style.strike: Theme.text
        style.table_border: Theme.surface1
        style.table_head_background: Theme.surface0
        style.table_head_text: Theme.text
        style.text: Theme.text
    }
}
