import QtQuick
import Pelmo
import "../../rows"

// A section: its header (16 high, only with a title), 10 px above a card of
// option rows 1 px apart, outlined with radius 8 above the rows.
Column {
    id: root

    // The section's row of OptionRowsModel.sections.
    property var section
    property var rows
    // Parts of the view drawn in a card after its rows, by the section's body name.
    property var bodies: ({})
    // A row whose click the view answers (its key).
    signal row_activated(string key)

    width: parent ? parent.width : 0
    spacing: Theme.spacing_relaxed
    opacity: root.section.dimmed ? 0.6 : 1

    Item {
        objectName: "sectionHeader"
        visible: root.section.label.length > 0
        width: root.width
        height: 16
        Text {
            x: 8
            anchors.verticalCenter: parent.verticalCenter
            text: root.section.label
            textFormat: Text.PlainText
            // 13.5 px
            font.pointSize: 10.125
            Tint.color: "text"
            Tint.color_fade: 10
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
    }
    Item {
        id: card
        objectName: "card"
        width: root.width
        height: cardColumn.height

        Column {
            id: cardColumn
            width: parent.width
            spacing: Theme.spacing_hairline
            Repeater {
                model: root.rows.section_rows(root.section.section_index)
                delegate: OptionRow {
                    required property var model
                    objectName: "row_" + model.key
                    width: cardColumn.width
                    source: model
                    rows: root.rows
                    locked: root.section.shielded
                    onHost_activated: root.row_activated(model.key)
                }
            }
            Loader {
                objectName: "sectionBody"
                readonly property var part: root.bodies[root.section.body]
                active: root.section.body.length > 0 && part !== undefined
                visible: active
                width: cardColumn.width
                sourceComponent: active ? part : null
            }
        }
        Rectangle {
            objectName: "cardOutline"
            anchors.fill: parent
            color: "transparent"
            radius: Theme.radius_normal
            border.width: 1
            Tint.border: Theme.high_contrast ? "layer_border"
                       : Theme.palette_name === "Latte" ? "crust" : "transparent"
        }
    }
}
