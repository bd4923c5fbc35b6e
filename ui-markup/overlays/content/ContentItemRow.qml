import QtQuick
import Pelmo
import "../../widgets"

// One tile of a content grid (a world, a mod or an online project) drawn at
// the place its record gives. Clicks go out through six signals; which of the
// tile's zones was hit is ContentRules' to say. A world's tile is a
// WorldItemRow.
Item {
    id: row

    property var entry: ({})
    // The width of the icon column; worlds 64, everything else 72.
    property real column: 72
    // Worlds dim their picture on hover and use a smaller subtitle.
    property bool saves_style: false
    // Where the tile's texts are drawn: the list's layer over all its tiles.
    required property Item front_layer

    signal play_clicked(string key)
    signal folder_clicked(string key)
    signal favorite_clicked(string key)
    signal remove_clicked(string key, string title)
    signal link_clicked(string link)
    signal card_clicked(string key)

    // A world's map panel, which lies over the card in the same layer as its
    // texts: how far it has faded in, and whether the pointer is on it.
    property real panel_opacity: 0
    property bool panel_hovered: false

    readonly property real tile_width: entry.width || 0
    readonly property real tile_height: entry.height || 0
    readonly property string actions: entry.actions || ""
    readonly property bool has_actions: actions !== ""
    readonly property bool favorite_actions: actions === "favorite"
    // A styled description takes the hover from the tile's area while the
    // pointer is on it; the tile is hovered all the same.
    readonly property bool hovered: area.containsMouse || panel_hovered
        || (description.styled && description.pointed)
    // The zone of the action icon that holds the keys, if one does: its icon
    // shows as it does under the pointer, so that the ring is round it.
    property string keys_on: ""
    readonly property bool lit: hovered || keys_on !== ""
    // The action icons are made once the pointer or the keys have been on the tile.
    property bool strip_wanted: false
    onLitChanged: if (lit) strip_wanted = true
    property real reserve: lit ? 16 : 0
    Behavior on reserve { NumberAnimation { duration: Theme.duration_normal; easing.type: Easing.Bezier; easing.bezierCurve: Theme.ease_out_quad } }
    readonly property real card_width: ContentRules.card_width(tile_width, column, reserve)
    readonly property real click_limit: ContentRules.click_limit(tile_width, column, hovered)
    readonly property bool top_zone: area.containsMouse
        && ContentRules.top_zone(actions, hovered, tile_width, tile_height, area.mouseX, area.mouseY)
    readonly property bool bottom_zone: area.containsMouse
        && ContentRules.bottom_zone(actions, hovered, tile_width, tile_height, area.mouseX, area.mouseY)

    // Whether the pointer, which the tile's own area follows, is on `text`.
    function pointer_on(text) {
        if (!area.containsMouse || !text.visible)
            return false
        const p = text.mapFromItem(area, area.mouseX, area.mouseY)
        return p.x >= 0 && p.y >= 0 && p.x < text.width && p.y < text.height
    }

    function dispatch(x, y) {
        // The pointer is on the tile when it clicks.
        const hit = ContentRules.row_click(actions, entry.is_world === true, true, tile_width,
                                           tile_height, column, x, y);
        press_zone(hit);
    }

    // The list whose signals a click raises as well as the tile's own: one
    // call costs a list of many tiles less than six connections per tile.
    property Item relay: null

    // The signal of a click in `zone` ("play", "folder", "favorite",
    // "remove", "link" or "card"), for this tile's entry.
    function press_zone(zone) {
        for (const target of relay ? [row, relay] : [row]) {
            if (zone === "play")
                target.play_clicked(entry.key);
            else if (zone === "folder")
                target.folder_clicked(entry.key);
            else if (zone === "favorite")
                target.favorite_clicked(entry.key);
            else if (zone === "remove")
                target.remove_clicked(entry.key, entry.title);
            else if (zone === "link")
                target.link_clicked(entry.link);
            else if (zone === "card")
                target.card_clicked(entry.key);
        }
    }

    // A reader meets the tile as a list item, whose press is a click on its
    // card, holding the actions the pointer finds on it: a world's play, then
    // the two at the right edge (shown there only under the pointer). They
    // are made only while a reader listens: only a reader meets them.
    Accessible.role: Accessible.ListItem
    Accessible.name: title.text
    Accessible.onPressAction: row.press_zone("card")
    readonly property bool reader_enabled: true
    // The texts drawn in the front layer are read with the tile, before its actions.
    readonly property list<Item> reader_parts: [textColumn]
    // Made only while a reader listens: a long list of tiles holds no empty
    // list of actions per tile the rest of the time.
    Loader {
        active: ReaderState.listening
        sourceComponent: Repeater {
            model: {
                const out = []
                // Each named by the tile it acts on: a list of tiles has one of each per tile.
                const name = row.entry.title || ""
                if (row.entry.is_world === true)
                    out.push({ zone: "play", label: qsTr("Play %1", "start the game in this world").arg(name), x: 20, y: (row.tile_height - 18) / 2, size: 18 })
                if (row.has_actions) {
                    const right = row.tile_width - 18
                    out.push(row.favorite_actions ? { zone: "favorite", label: qsTr("%1 in favorites").arg(name), x: right, y: 12, size: 14 }
                                                  : { zone: "folder", label: qsTr("Show %1 in folder").arg(name), x: right, y: 12, size: 14 })
                    out.push(row.favorite_actions ? { zone: "link", label: qsTr("Open web page of %1").arg(name), x: right, y: row.tile_height - 26, size: 14 }
                                                  : { zone: "remove", label: qsTr("Remove %1").arg(name), x: right, y: row.tile_height - 26, size: 14 })
                }
                return out
            }
            delegate: Item {
                required property var modelData
                x: modelData.x
                y: modelData.y
                width: modelData.size
                height: modelData.size
                // The heart is read as a check box: checked while the project is a favourite.
                Accessible.role: modelData.zone === "favorite" ? Accessible.CheckBox : Accessible.Button
                Accessible.name: modelData.label
                Accessible.checked: modelData.zone === "favorite" && row.entry.favorite === true
                Accessible.onPressAction: row.press_zone(modelData.zone)
                readonly property bool reader_enabled: true
                onActiveFocusChanged: {
                    if (activeFocus)
                        row.keys_on = modelData.zone
                    else if (row.keys_on === modelData.zone)
                        row.keys_on = ""
                }
            }
        }
    }

    x: entry.x || 0
    y: entry.y || 0
    z: entry.expanded ? 10 : 0
    width: tile_width
    height: tile_height
    visible: entry.placed === true
    opacity: entry.disabled ? 0.7 : 1

    // Rounded boxes rather than rectangles: a long list has many tiles, and
    // under the software renderer a rectangle keeps its corners to itself.
    RoundedBox {
        id: frame
        objectName: "tileFrame"
        anchors.fill: parent
        radius: Theme.radius_normal
        color: Theme.faded(Theme.surface0, 60)

        MouseArea {
            id: area
            objectName: "tileArea"
            anchors.fill: parent
            hoverEnabled: true
            onClicked: mouse => row.dispatch(mouse.x, mouse.y)
        }

        // The two action icons at the right edge, while the pointer is on the tile.
        // Made when the pointer first comes, and kept so that they fade out again.
        Loader {
            active: row.has_actions && row.strip_wanted
            x: row.tile_width - 18
            sourceComponent: Item {
                objectName: "actionStrip"
                width: 14
                height: row.tile_height
                // False for the first frame, so that the icons grow and fade in.
                property bool shown: false
                Component.onCompleted: shown = Qt.binding(() => row.lit)
                Repeater {
                    model: 2
                    delegate: Item {
                        required property int index
                        readonly property bool is_top: index === 0
                        readonly property bool on_zone: is_top
                            ? row.top_zone || row.keys_on === "favorite" || row.keys_on === "folder"
                            : row.bottom_zone || row.keys_on === "link" || row.keys_on === "remove"
                        objectName: is_top ? "topAction" : "bottomAction"
                        y: is_top ? 12 : row.tile_height - 26
                        width: 14
                        height: 14
                        opacity: !parent.shown ? 0 : on_zone ? (area.pressed ? 0.9 : 1.0) : 0.8
                        Behavior on opacity { NumberAnimation { duration: Theme.duration_normal; easing.type: Easing.Bezier; easing.bezierCurve: Theme.ease_out_quad } }
                        scale: parent.shown ? 1.0 : 0.5
                        Behavior on scale { NumberAnimation { duration: Theme.duration_normal; easing.type: Easing.Bezier; easing.bezierCurve: Theme.ease_out_quad } }
                        IconItem {
                            objectName: "actionIcon"
                            anchors.centerIn: parent
                            size: 14
                            name: parent.is_top
                                ? (row.favorite_actions ? (row.entry.favorite ? "heart" : "heart-outline") : "folder")
                                : (row.favorite_actions ? "link" : "trash")
                            color: name === "heart" ? Theme.red : Theme.faded(Theme.foreground, 10)
                        }
                    }
                }
            }
        }

        // The icon column: a frame open to the right, the picture or a ring.
        Item {
            objectName: "iconColumn"
            width: row.column
            height: row.tile_height
            // The frame reaches 8 past the column, where the opaque card lies
            // over it; a clip is needed only where the card does not hide it.
            // Unclipped, the tiles' frames and cards are drawn together.
            clip: row.opacity < 1 || !textCard.visible || textCard.color.a < 1
            RoundedBox {
                width: row.column + 8
                height: row.tile_height
                radius: Theme.radius_normal
                color: "transparent"
                border_width: 2
                border_color: Theme.surface0
            }
            // The picture fades in once it has arrived, and a world's dims
            // under the pointer: one opacity, as both fade alike.
            ImageItem {
                objectName: "tileImage"
                x: 2
                y: 2
                width: row.column - 4
                height: Math.max(0, row.tile_height - 4)
                image: row.entry.icon
                // The row keeps its icon while this tile shows it.
                hold: row.entry.key || ""
                opacity: (row.entry.icon_loading ? 0 : 1) * (row.saves_style && row.hovered ? 0.4 : 1)
                Behavior on opacity { NumberAnimation { duration: Theme.duration_normal; easing.type: Easing.Bezier; easing.bezierCurve: Theme.ease_out } }
            }
            // The ring, made only while it shows: most tiles never wait for their icon.
            Loader {
                objectName: "loadingLayer"
                x: (row.column - 4 - 24) / 2 + 2
                y: (row.tile_height - 4 - 24) / 2 + 2
                visible: opacity > 0
                active: visible
                opacity: row.entry.icon_loading ? 1 : 0
                Behavior on opacity { NumberAnimation { duration: Theme.duration_normal; easing.type: Easing.Bezier; easing.bezierCurve: Theme.ease_out } }
                sourceComponent: ProgressRing {
                    size: 24
                    gap: 8
                    thickness: 4
                }
            }
        }

        // The text card, overlapping the icon column by 8.
        RoundedBox {
            id: textCard
            objectName: "textCard"
            // Once a cover has faded in over it, nothing of it shows.
            visible: row.panel_opacity < 1
            x: row.column - 8
            width: row.card_width
            height: row.tile_height
            radius: Theme.radius_normal
            color: row.hovered ? Theme.surface1 : Theme.surface0
            ColorFade on color { duration: Theme.duration_normal; curve: Theme.ease_out_quad }
        }
    }

    // The card's texts are drawn in the list's front layer, over every
    // tile's frame and card, so that the same texts of all tiles are drawn
    // together rather than one tile after another. They follow the tile's
    // place, showing and opacity, and lie on the card, 12 and 8 inside it.
    Column {
        id: textColumn
        objectName: "tileTexts"
        parent: row.front_layer
        readonly property Item reader_owner: row
        x: row.x + textCard.x
        y: row.y
        z: row.z
        visible: row.visible && textCard.visible
        opacity: row.opacity
        width: textCard.width
        height: textCard.height
        leftPadding: 12
        rightPadding: 12
        topPadding: 8
        spacing: 0
        // Only a long chip line or a tall column reaches past the card
        // (the texts are cut to its width); a clip that cuts nothing
        // would keep every tile's pieces from being drawn together.
        clip: leftPadding + chipLine.width > width || implicitHeight > height
        ElidedLabel {
            id: title
            objectName: "tileTitle"
            area_tells: true
            pointer_on: row.pointer_on(this)
            width: Math.max(0, row.card_width - 24)
            height: 14
            verticalAlignment: Text.AlignVCenter
            font.pixelSize: Theme.font_size_emphasis
            font.weight: 700
            color: Theme.faded(Theme.foreground, 10)
            text: (row.entry.disabled ? CommonTexts.disabled_prefix : "") + (row.entry.title || "")
            Rectangle {
                objectName: "strikeThrough"
                visible: row.entry.disabled === true
                y: 6.5
                height: 1
                width: Math.min(title.implicitWidth, title.width)
                color: title.color
            }
        }
        ElidedLabel {
            objectName: "tileSubtitle"
            area_tells: true
            pointer_on: row.pointer_on(this)
            visible: row.entry.show_subtitle === true
            width: Math.max(0, row.card_width - 24)
            height: row.saves_style ? 18 : 15
            verticalAlignment: Text.AlignVCenter
            font.pixelSize: row.saves_style ? Theme.font_size_caption : Theme.font_size_small
            color: Theme.faded(Theme.foreground, row.saves_style ? 40 : 10)
            // Outside the worlds the line is "by " and the authors: the
            // word is shown in the interface's language, the names as they are.
            readonly property string line: row.entry.subtitle || ""
            readonly property bool author_line: !row.saves_style && line.startsWith("by ")
            text: author_line ? qsTranslate("PaletteEntryRow", "by %1").arg(line.slice(3)) : line
        }
        ElidedLabel {
            id: description
            objectName: "tileDescription"
            area_tells: true
            pointer_on: row.pointer_on(this)
            // Descriptions the game wrote carry its formatting codes, drawn
            // as what they name; a failure's reason is shown as it is.
            readonly property string raw: row.entry.description || ""
            readonly property bool styled: row.entry.unreadable !== true && raw.indexOf("\u00a7") >= 0
            visible: raw !== ""
            width: Math.max(0, row.card_width - 24)
            height: 14
            verticalAlignment: Text.AlignVCenter
            textFormat: styled ? Text.StyledText : Text.PlainText
            font.pixelSize: Theme.font_size_caption
            color: Theme.faded(Theme.foreground, 40)
            text: styled ? TextFormat.game_text(raw, Theme.palette_name) : raw
            tooltip_text: styled ? TextFormat.game_text_plain(raw) : raw
        }
        Row {
            id: chipLine
            objectName: "chipLine"
            height: 16
            spacing: 0
            Repeater {
                model: row.entry.chips || []
                delegate: ContentItemDetails {
                    required property var modelData
                    chip: modelData
                    available: Math.max(0, row.card_width - 24) - x
                    pointer_on: row.pointer_on(this)
                }
            }
        }
    }
}
