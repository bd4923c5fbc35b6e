import QtQuick
import QtQuick.Layouts
import Pelmo
import "../../widgets"

// One entry of the command palette: a caption over a group's first row, then
// the body with the icon or picture, the title (and author), the loader chips,
// the kind or detail text and the chevron of a command that opens a page.
Item {
    id: row

    // The model's row (its roles by name) and its index.
    property var entry: ({})
    property int index: 0
    // C: the width of the palette's list.
    property real content_width: 586

    readonly property bool is_highlighted: entry.id === CommandPaletteBridge.highlighted_id
    readonly property bool is_hovered: entry.id === CommandPaletteBridge.focused_entry_text
    readonly property real header_height: entry.header_height || 0
    readonly property real row_height: entry.row_height || 40
    readonly property var tags: entry.tags || []
    readonly property bool has_tags: tags.length > 0

    signal clicked(int index)
    signal hovered(int index)

    // Read as a list item of its title, selected while highlighted; its
    // caption and texts are read inside it.
    Accessible.role: Accessible.ListItem
    Accessible.name: row.title_of(row.entry.command || "", row.entry.title || "")
    Accessible.selected: row.is_highlighted
    Accessible.onPressAction: row.clicked(row.index)
    readonly property bool reader_enabled: true
    // The palette's arrows reach the highlighted row: a listening reader
    // hears it, while the keys stay in the search field.
    property bool announced: false
    readonly property bool wants_notice: announced && is_highlighted
    onWants_noticeChanged: if (wants_notice) ReaderState.point_out(row)
    Component.onCompleted: if (wants_notice) ReaderState.point_out(row)

    function caption(section) {
        switch (section) {
        case "commands": return qsTr("Commands")
        case "instances": return qsTr("Instances")
        case "results": return qsTr("Search results")
        }
        return ""
    }
    function title_of(command, title) {
        switch (command) {
        case "launch-instance": return qsTr("Launch instance")
        case "create-instance": return qsTr("Create instance")
        case "add-account": return qsTr("Add game profile")
        case "search-modrinth": return qsTr("Search on Modrinth")
        case "search-curseforge": return qsTr("Search on CurseForge")
        }
        return title
    }
    function kind_text(kind, detail) {
        switch (kind) {
        case "": return detail
        case "modpack": return qsTr("Modpack")
        case "resourcepack": return qsTr("Resource Pack")
        case "shader": return qsTr("Shader")
        case "mod": return qsTr("Mod")
        }
        return ""
    }
    function chip_text(tag) {
        switch (tag) {
        case "fabric": return "Fabric"
        case "forge": return "Forge"
        case "neoforge": return "NeoForge"
        case "quilt": return "Quilt"
        case "liteloader": return "LiteLoader"
        }
        return tag
    }

    width: content_width
    height: header_height + row_height

    Text {
        objectName: "paletteSectionHeader"
        visible: row.header_height > 0
        x: 10
        y: 6
        width: row.content_width - 20
        height: 11
        text: row.caption(row.entry.section || "")
        font.pixelSize: Theme.font_size_small
        font.weight: Font.Normal
        color: Theme.subtext0
        elide: Text.ElideRight
        verticalAlignment: Text.AlignVCenter
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }

    Rectangle {
        id: body
        objectName: "paletteRowBody"
        y: row.header_height
        width: row.content_width
        height: row.row_height
        radius: Theme.radius_normal
        color: row.is_highlighted ? Theme.surface1 : row.is_hovered ? Theme.surface0 : "transparent"

        RowLayout {
            objectName: "paletteRowContent"
            x: 10
            y: 8
            width: row.content_width - 20
            height: row.row_height - 16
            spacing: Theme.spacing_relaxed

            Item {
                objectName: "paletteIconSlot"
                Layout.preferredWidth: 24
                Layout.minimumWidth: 24
                Layout.maximumWidth: 24
                Layout.preferredHeight: 24
                Layout.alignment: Qt.AlignVCenter

                RoundedImage {
                    objectName: "paletteEntryImage"
                    visible: row.entry.has_image === true
                    x: 3
                    y: 3
                    width: 18
                    height: 18
                    radius: Theme.radius_small
                    cover: true
                    image: row.entry.image
                }
                Icon {
                    objectName: "paletteEntryIcon"
                    visible: row.entry.has_image !== true && (row.entry.icon || "") !== ""
                    x: 3
                    y: 3
                    name: row.entry.icon || ""
                    size: 18
                    color: Theme.faded(Theme.text, 15)
                }
            }

            Item {
                id: column
                objectName: "paletteTextColumn"
                Layout.fillWidth: true
                Layout.minimumWidth: 0
                Layout.preferredWidth: 0
                Layout.preferredHeight: row.has_tags ? 30 : 13
                Layout.alignment: Qt.AlignVCenter
                // Cuts what runs past the column's width; the glyphs keep 4 px
                // above and below its lines, where descenders and CJK lines reach.
                Item {
                    y: -4
                    width: column.width
                    height: column.height + 8
                    clip: true
                    Item {
                        y: 4
                        width: column.width
                        height: column.height

                        RowLayout {
                            objectName: "paletteTitleLine"
                            width: column.width
                            height: 13
                            spacing: Theme.spacing_compact

                            // A title of any length (an instance's name) is cut
                            // at the column's end and shown whole in the tooltip.
                            ElidedLabel {
                                objectName: "paletteEntryTitle"
                                Layout.preferredWidth: implicitWidth
                                Layout.minimumWidth: 0
                                Layout.maximumWidth: Math.max(0, column.width - (author.visible
                                    ? author.implicitWidth + Theme.spacing_compact : 0))
                                Layout.preferredHeight: 13
                                text: row.title_of(row.entry.command || "", row.entry.title || "")
                                font.pixelSize: Theme.font_size_body
                                font.weight: Font.Normal
                                color: Theme.text
                                verticalAlignment: Text.AlignVCenter
                            }
                            Text {
                                id: author
                                objectName: "paletteEntryAuthor"
                                visible: (row.entry.author || "") !== ""
                                Layout.preferredWidth: implicitWidth
                                Layout.preferredHeight: 13
                                text: qsTr("by %1").arg(row.entry.author || "")
                                textFormat: Text.PlainText
                                font.pixelSize: Theme.font_size_small
                                font.weight: Font.Normal
                                color: Theme.subtext0
                                verticalAlignment: Text.AlignVCenter
                            }
                            Item {
                                Layout.fillWidth: true
                                Layout.preferredHeight: 13
                            }
                        }

                        Row {
                            objectName: "paletteEntryTags"
                            visible: row.has_tags
                            y: 16
                            width: column.width
                            height: 14
                            spacing: Theme.spacing_small

                            Repeater {
                                model: row.tags
                                delegate: Rectangle {
                                    required property string modelData
                                    objectName: "paletteTagChip"
                                    width: chip.implicitWidth + 10
                                    height: 14
                                    radius: Theme.radius_small
                                    color: Theme.surface0

                                    Text {
                                        id: chip
                                        x: 5
                                        anchors.verticalCenter: parent.verticalCenter
                                        text: row.chip_text(parent.modelData)
                                        textFormat: Text.PlainText
                                        font.pixelSize: Theme.font_size_caption
                                        font.weight: Font.Normal
                                        color: Theme.subtext1
                                        Accessible.role: Accessible.StaticText
                                        Accessible.name: text
                                    }
                                }
                            }
                        }
                    }
                }
            }

            Text {
                objectName: "paletteEntryKind"
                visible: (row.entry.kind || "") !== "" || (row.entry.detail || "") !== ""
                Layout.preferredWidth: implicitWidth
                Layout.preferredHeight: 12
                Layout.alignment: Qt.AlignVCenter
                text: row.kind_text(row.entry.kind || "", row.entry.detail || "")
                textFormat: Text.PlainText
                font.pixelSize: Theme.font_size_label
                font.weight: Font.Normal
                color: Theme.subtext0
                verticalAlignment: Text.AlignVCenter
            }

            Icon {
                objectName: "paletteEntryChevron"
                visible: row.entry.chevron === true
                Layout.alignment: Qt.AlignVCenter
                name: "chevron-forward"
                size: 14
                color: Theme.overlay1
            }
        }

        MouseArea {
            objectName: "paletteRowTouch"
            anchors.fill: parent
            hoverEnabled: true
            onPositionChanged: row.hovered(row.index)
            onEntered: row.hovered(row.index)
            onClicked: row.clicked(row.index)
        }
    }
}
