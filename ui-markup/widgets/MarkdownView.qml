import QtQuick
import QtQuick.Shapes
import Pelmo

// Rich text laid out by the program: draws the primitives of each line, the
// details heads with their marker, and the hover underline of links. It lays
// nothing out and scrolls not itself; its host scrolls it and reports the
// visible window.
Rectangle {
    id: view

    // A list model of MarkdownLine rows.
    property var lines: null
    // Per line index: whether the details block of that line is open.
    property var expanded: []
    property markdownStyle style
    property string font_family: ""
    property string monospace_family: "monospace"
    property markdownIcon marker_icon
    property real content_width: 0
    property bool cull_offscreen: false
    property real viewport_height: 0
    property real viewport_offset: 0
    property string hovered_link: ""
    readonly property real content_height: rowRepeater.count > 0 ? rowColumn.implicitHeight : 0

    signal link_clicked(string target)
    signal details_toggled(int details)
    signal width_changed(real width)

    function is_open(index) {
        return view.expanded !== undefined && view.expanded !== null
            && index < view.expanded.length && view.expanded[index] === true
    }
    function report_link(target) {
        if (MarkdownRules.opens_link(target))
            view.link_clicked(target)
    }

    color: "transparent"
    width: content_width
    onContent_widthChanged: view.width_changed(view.content_width)

    Item {
        objectName: "markdownClip"
        width: view.content_width
        height: view.height
        clip: true

        // Rows stack without gaps, each exactly its current height.
        Column {
            id: rowColumn
            width: view.content_width
            spacing: 0
            padding: 0

            Repeater {
                id: rowRepeater
                model: view.lines

                delegate: Item {
                    id: row
                    objectName: "markdownRow"

                    required property int index
                    required property var model

                    readonly property bool open: view.is_open(index)
                    readonly property bool has_head: row.model.details >= 0
                    readonly property real current_height: MarkdownRules.row_height(
                        row.model.height, row.model.details_body_height, row.model.details,
                        row.fraction)
                    property real fraction: row.open ? 1 : 0

                    Behavior on fraction {
                        NumberAnimation {
                            duration: Theme.duration_normal
                            easing.type: Easing.Bezier
                            easing.bezierCurve: Theme.ease_out_cubic
                        }
                    }

                    width: view.content_width
                    height: row.current_height
                    clip: true

                    // Holds only the elements near the visible window.
                    MarkdownLineParts {
                        id: parts
                        item_list: row.model.items
                        image_list: row.model.images
                        cull: view.cull_offscreen
                        window_top: row.y + view.viewport_offset
                        viewport_height: view.viewport_height
                    }

                    Loader {
                        objectName: "markdownHeadLoader"
                        active: row.has_head
                        sourceComponent: Rectangle {
                            id: head
                            objectName: "markdownHead"
                            x: row.model.head_x
                            y: row.model.head_y - row.model.top
                            width: row.model.head_width
                            height: row.model.head_height
                            radius: row.model.head_radius
                            border.width: 0
                            color: headArea.pressed
                                ? MarkdownRules.color(view.style, "details-head-active")
                                : headArea.containsMouse
                                    ? MarkdownRules.color(view.style, "details-head-hover")
                                    : MarkdownRules.color(view.style, "details-head")

                            ColorFade on color { duration: Theme.duration_flash }

                            Item {
                                id: marker
                                objectName: "markdownMarker"
                                x: row.model.marker_x - row.model.head_x
                                y: row.model.marker_y - row.model.head_y
                                width: row.model.marker_size
                                height: row.model.marker_size
                                rotation: row.open ? 90 : 0
                                scale: 1

                                Behavior on rotation {
                                    NumberAnimation {
                                        duration: Theme.duration_normal
                                        easing.type: Easing.Bezier
                                        easing.bezierCurve: Theme.ease_in_out
                                    }
                                }

                                Loader {
                                    active: view.marker_icon.viewbox_size > 0
                                    sourceComponent: VectorShape {
                                        objectName: "markdownMarkerIcon"
                                        width: view.marker_icon.viewbox_size
                                        height: view.marker_icon.viewbox_size
                                        transformOrigin: Item.TopLeft
                                        scale: marker.width / view.marker_icon.viewbox_size
                                        ShapePath {
                                            fillColor: "transparent"
                                            strokeColor: MarkdownRules.color(view.style,
                                                                             "details-marker")
                                            strokeWidth: view.marker_icon.stroke_width
                                            capStyle: ShapePath.RoundCap
                                            joinStyle: ShapePath.RoundJoin
                                            PathSvg { path: view.marker_icon.commands }
                                        }
                                    }
                                }
                                Loader {
                                    active: view.marker_icon.viewbox_size <= 0
                                    sourceComponent: VectorShape {
                                        objectName: "markdownChevron"
                                        width: marker.width
                                        height: marker.height
                                        ShapePath {
                                            fillColor: MarkdownRules.color(view.style,
                                                                           "details-marker")
                                            strokeColor: "transparent"
                                            strokeWidth: 0
                                            PathSvg { path: MarkdownRules.chevron_path(marker.width) }
                                        }
                                    }
                                }
                            }

                            MouseArea {
                                id: headArea
                                objectName: "markdownHeadArea"
                                anchors.fill: parent
                                hoverEnabled: true
                                onClicked: view.details_toggled(row.model.details)
                            }
                        }
                    }

                    Repeater {
                        model: parts.items
                        delegate: Loader {
                            id: itemSlot
                            required property var model
                            x: itemSlot.model.x
                            y: itemSlot.model.y
                            width: itemSlot.model.width
                            height: itemSlot.model.height
                            active: itemSlot.model.kind === "text" || itemSlot.model.kind === "rect"
                            sourceComponent: itemSlot.model.kind === "text" ? runText : runRect

                            Component {
                                id: runText
                                Text {
                                    objectName: "markdownText"
                                    width: itemSlot.model.width
                                    height: itemSlot.model.height
                                    text: itemSlot.model.text
                                    textFormat: Text.PlainText
                                    font: MarkdownRules.font(itemSlot.model.monospace
                                        ? view.monospace_family : view.font_family,
                                        itemSlot.model.font_size, itemSlot.model.font_weight,
                                        itemSlot.model.italic)
                                    color: MarkdownRules.color(view.style, itemSlot.model.color_role)
                                    horizontalAlignment: Text.AlignLeft
                                    verticalAlignment: Text.AlignVCenter
                                    wrapMode: Text.NoWrap
                                    elide: Text.ElideNone
                                    clip: true
                                    Accessible.role: Accessible.StaticText
                                    Accessible.name: text
                                }
                            }
                            Component {
                                id: runRect
                                Rectangle {
                                    objectName: "markdownRect"
                                    width: itemSlot.model.width
                                    height: itemSlot.model.height
                                    radius: itemSlot.model.radius
                                    border.width: itemSlot.model.border_width
                                    border.color: MarkdownRules.color(view.style,
                                                                      itemSlot.model.border_role)
                                    color: itemSlot.model.filled
                                        ? MarkdownRules.color(view.style, itemSlot.model.color_role)
                                        : "transparent"
                                }
                            }
                        }
                    }

                    Repeater {
                        model: parts.images
                        delegate: Loader {
                            id: imageSlot
                            required property var model
                            x: imageSlot.model.x
                            y: imageSlot.model.y
                            width: imageSlot.model.width
                            height: imageSlot.model.height
                            sourceComponent: Item {
                                objectName: "markdownImage"
                                width: imageSlot.model.width
                                height: imageSlot.model.height

                                RoundedImage {
                                    anchors.fill: parent
                                    image: imageSlot.model.image
                                    radius: imageSlot.model.radius
                                }
                                MouseArea {
                                    objectName: "markdownImageLink"
                                    anchors.fill: parent
                                    enabled: imageSlot.model.link_target !== ""
                                    visible: enabled
                                    cursorShape: Qt.PointingHandCursor
                                    onClicked: view.report_link(imageSlot.model.link_target)
                                }
                            }
                        }
                    }

                    Repeater {
                        model: parts.items
                        delegate: Loader {
                            id: linkSlot
                            required property var model
                            x: linkSlot.model.x
                            y: linkSlot.model.y
                            width: linkSlot.model.width
                            height: linkSlot.model.height
                            active: linkSlot.model.kind === "rect" && linkSlot.model.link_target !== ""
                            sourceComponent: MouseArea {
                                objectName: "markdownLinkArea"
                                width: linkSlot.model.width
                                height: linkSlot.model.height
                                // Its words are read from the text under it; a
                                // reader follows the link with its press.
                                Accessible.role: Accessible.Link
                                Accessible.name: linkSlot.model.link_target
                                Accessible.onPressAction: view.report_link(linkSlot.model.link_target)
                                readonly property bool reader_enabled: true
                                hoverEnabled: true
                                cursorShape: Qt.PointingHandCursor
                                onEntered: view.hovered_link = linkSlot.model.link
                                onExited: view.hovered_link = ""
                                onClicked: view.report_link(linkSlot.model.link_target)

                                Rectangle {
                                    objectName: "markdownUnderline"
                                    y: linkSlot.model.underline_y
                                    width: linkSlot.model.width
                                    height: 1
                                    color: MarkdownRules.color(view.style, "link")
                                    visible: linkSlot.model.link_underline && view.hovered_link !== ""
                                        && view.hovered_link === linkSlot.model.link
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
