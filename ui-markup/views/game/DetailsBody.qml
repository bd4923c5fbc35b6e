import QtQuick
import Pelmo
import "../../widgets"

// The project's description card: the rendered rows in a MarkdownView with
// the panel's fonts and colours; the page scrolls, not the card.
Rectangle {
    id: card

    // The page's visible height and scroll offset, and the card's y in the page.
    property real view_height: 0
    property real scroll_offset: 0
    property real card_y: 0
    readonly property real scroll_position: -scroll_offset
    readonly property bool latte: Theme.palette_name === "Latte"

    objectName: "detailsBody"
    implicitHeight: markdown.content_height + 32
    color: Theme.surface0
    radius: Theme.radius_normal
    border.width: 0

    // The view reports its width once as it is created and on every change,
    // and the description is laid out again for it.
    // A link under the pointer before a scroll is no longer under it.
    onScroll_positionChanged: ContentOverlayBridge.detail_hovered_link = ""

    Connections {
        target: ContentOverlayBridge
        function onDetail_hovered_linkChanged() {
            markdown.hovered_link = ContentOverlayBridge.detail_hovered_link
        }
    }

    MarkdownView {
        id: markdown
        objectName: "detailsMarkdown"
        x: 16
        y: 16
        height: content_height
        content_width: Math.max(0, card.width - 32)
        lines: ContentOverlayBridge.detail_body_rows
        expanded: ContentOverlayBridge.detail_section_open
        font_family: ContentOverlayBridge.detail_body_font
        monospace_family: ContentOverlayBridge.detail_code_font
        cull_offscreen: true
        viewport_height: card.view_height
        // Where the view's top stands in the visible page.
        viewport_offset: card.card_y + 16 - card.scroll_offset
        // Kept equal to the bridge both ways (the view assigns it on hover).
        onHovered_linkChanged: ContentOverlayBridge.detail_hovered_link = hovered_link
        Component.onCompleted: hovered_link = ContentOverlayBridge.detail_hovered_link
        marker_icon.commands: "M184 112L328 256L184 400"
        marker_icon.stroke_width: 48
        marker_icon.viewbox_size: 512
        style.code_background: Theme.surface1
        style.code_block_background: Theme.mantle
        style.code_block_text: Theme.text
        style.code_text: Theme.text
        style.details_head: card.latte ? Theme.mantle : Theme.surface0
        style.details_head_active: card.latte ? Theme.surface0 : Theme.surface2
        style.details_head_hover: card.latte ? Theme.crust : Theme.surface1
        style.details_marker: Theme.faded(Theme.foreground, 10)
        style.heading: Theme.text
        style.link: Theme.blue
        style.marker: Theme.text
        style.placeholder: Theme.text
        style.quote_bar: Theme.surface1
        style.quote_text: Theme.overlay2
        style.rule: Theme.surface1
        style.strike: Theme.text
        style.table_border: Theme.surface1
        style.table_head_background: Theme.mantle
        style.table_head_text: Theme.text
        style.text: Theme.text
        onLink_clicked: target => ContentOverlayBridge.open_url(target)
        onWidth_changed: width => ContentOverlayBridge.detail_width_changed(width)
        onDetails_toggled: details => ContentOverlayBridge.details_toggled(details)
    }
}
