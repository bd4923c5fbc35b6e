import QtQuick
import Pelmo
import "../../rows"
import "../../widgets"

// The colour schemes below the follow-system row of the "Palette" card: four
// cards centred in a 120-high strip, 18 below its top. While the launcher
// follows the desktop they are dimmed and take no clicks; the mark shows the
// scheme in use, which may then differ from the stored one.
Item {
    id: strip

    // Ids as the settings store them; "Frappé" is only the card's name.
    readonly property var schemes: [
        { id: "Latte", name: "Latte", preview: "latte.png" },
        { id: "Frappe", name: "Frappé", preview: "frappe.png" },
        { id: "Macchiato", name: "Macchiato", preview: "macchiato.png" },
        { id: "Mocha", name: "Mocha", preview: "mocha.png" }
    ]

    implicitHeight: 120
    height: 120

    OptionRowStrip {
        objectName: "schemeStripFill"
        anchors.fill: parent
        last: true
    }
    Row {
        objectName: "schemeCards"
        // Left and Right move among the schemes.
        readonly property bool arrow_group: true
        x: (strip.width - width) / 2
        y: 18
        spacing: Theme.spacing_page
        Repeater {
            model: strip.schemes
            delegate: Item {
                id: cell
                required property var modelData
                objectName: "schemeCell_" + modelData.id
                width: 90
                height: 60
                ColorSchemeCard {
                    objectName: "schemeCard_" + cell.modelData.id
                    name: cell.modelData.name
                    preview: "qrc:/qt/qml/Pelmo/assets/schemes/" + cell.modelData.preview
                    selected: Theme.palette_name === cell.modelData.id
                    disabled: SettingsBridge.palette_follow_system
                    onClicked: SettingsPalette.choose(cell.modelData.id)
                }
            }
        }
    }
}
