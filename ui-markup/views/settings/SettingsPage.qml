import QtQuick
import Pelmo

// One page of the column: its name in an 18 px band, 18 px above its
// sections, which stand 16 apart, 8 px in from both sides.
Column {
    id: page

    property string title: ""
    property int page_index: 0
    property var rows
    // The view's own parts of section cards, by name (SettingsSection.bodies).
    property var bodies: ({})
    property bool expanded: false
    // What a page shows below its sections (the About page's footer), if anything.
    property Component extra: null
    // The body of the page's folding section, when the view draws it itself.
    property Component body: null
    // Whether the sections from `eager_sections` on (counted over the whole
    // view) exist yet: the view makes them after its first frame.
    property bool filled: true
    property int eager_sections: 0
    // Whether the page's sections are drawn; the view hides pages scrolled out
    // of sight while the palette fades, so the fade does not recolour them.
    property bool drawn: true
    // The stretch of the page in sight (page coordinates) while the palette
    // fades: sections of a drawn page outside it are hidden too.
    property real sight_top: 0
    property real sight_bottom: 0
    signal expander_toggled()
    signal row_activated(string key)

    spacing: 18

    Item {
        objectName: "titleBand"
        width: page.width
        height: 18
        Text {
            objectName: "pageHeading"
            x: 8
            y: (18 - height) / 2
            text: page.title
            textFormat: Text.PlainText
            font.pixelSize: Theme.font_size_page_title
            Tint.color: "secondary_text"
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
    }
    function section_drawn(cell) {
        if (!Theme.fading)
            return true
        const top = sectionsBox.y + cell.y
        if (top + cell.height > page.sight_top && top < page.sight_bottom)
            return true
        for (let item = page.Window.activeFocusItem; item; item = item.parent) {
            if (item === cell)
                return true
        }
        return false
    }

    // Keeps the page's height while its sections are hidden.
    Item {
        id: sectionsBox
        width: page.width
        height: pageContent.height
        Column {
            id: pageContent
            objectName: "pageContent"
            x: 8
            width: page.width - 16
            spacing: Theme.spacing_section
            visible: page.drawn
            Repeater {
                model: page.rows ? page.rows.page_sections(page.page_index) : null
                delegate: Loader {
                    id: cell
                    required property var model
                    objectName: "pageSection" + cell.model.section_index
                    width: parent.width
                    active: page.filled || cell.model.section_index < page.eager_sections
                    sourceComponent: cell.model.collapsible ? collapsible : plain
                    Component {
                        id: plain
                        SettingsSection {
                            visible: page.section_drawn(cell)
                            section: cell.model
                            rows: page.rows
                            bodies: page.bodies
                            onRow_activated: key => page.row_activated(key)
                        }
                    }
                    Component {
                        id: collapsible
                        CollapsibleSection {
                            visible: page.section_drawn(cell)
                            section: cell.model
                            rows: page.rows
                            expanded: page.expanded
                            filled: page.filled
                            body: page.body
                            onToggled: page.expander_toggled()
                        }
                    }
                }
            }
            Loader {
                objectName: "pageExtra"
                active: page.extra !== null && page.filled
                visible: active
                width: parent.width
                sourceComponent: page.extra
            }
        }
    }
}
