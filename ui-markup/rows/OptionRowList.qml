import QtQuick
import Pelmo

// The option rows of a form in their sections: an optional label above a card of
// rows 1 apart, sections 16 apart. A collapsible section folds the rows after
// its first one; a section that does not apply dims and shields its rows.
Item {
    id: root

    property alias form: model.form
    property alias list: model.list
    readonly property OptionRowsModel rows: model
    property bool advanced_expanded: false
    // Controls a host puts in place of the built-in ones, by kind (see OptionRow).
    property var controls: ({})
    // The height the folding body takes now, following its animation.
    property real body_height: 0
    // After an edit of a row with an edit event (window_width_edited, ...).
    signal edited(string event)

    implicitHeight: column.implicitHeight
    height: implicitHeight

    OptionRowsModel {
        id: model
        onEdited: function (event) { root.edited(event) }
    }

    Column {
        id: column
        width: root.width
        spacing: Theme.spacing_section

        Repeater {
            model: root.rows.sections
            delegate: Column {
                id: section
                required property int index
                required property string label
                required property bool dimmed
                required property bool shielded
                required property bool collapsible
                required property bool danger

                objectName: "section" + (section.index + 1)
                width: column.width
                spacing: Theme.spacing_relaxed
                opacity: section.dimmed ? 0.6 : 1
                // How far the folding body is open; its rows all follow this one value.
                property real body_fold: root.advanced_expanded ? 1 : 0
                Behavior on body_fold { enabled: section.collapsible; NumberAnimation { duration: Theme.duration_normal; easing.type: Easing.Bezier; easing.bezierCurve: Theme.ease_out_cubic } }

                // The folding body is the card below its header row.
                Binding {
                    when: section.collapsible
                    target: root
                    property: "body_height"
                    value: cardColumn.height - (rowRepeater.count > 0 && rowRepeater.itemAt(0) ? rowRepeater.itemAt(0).height : 0)
                }

                Text {
                    objectName: "sectionLabel"
                    visible: section.label.length > 0
                    width: parent.width
                    height: 16
                    leftPadding: Theme.spacing_normal
                    verticalAlignment: Text.AlignVCenter
                    text: section.label
                    // 13.5 px
                    font.pointSize: 10.125
                    Tint.color: "foreground"
                    Tint.color_fade: 10
                    Accessible.role: Accessible.Heading
                    Accessible.name: text
                }
                Item {
                    id: card
                    objectName: "card"
                    width: parent.width
                    height: cardColumn.height

                    Column {
                        id: cardColumn
                        width: parent.width
                        spacing: Theme.spacing_hairline
                        Repeater {
                            id: rowRepeater
                            model: root.rows.section_rows(section.index)
                            delegate: OptionRow {
                                id: row
                                required property var model
                                // Kept here, so the bindings below read the model once.
                                readonly property bool in_body: row.model.in_body
                                readonly property bool header: section.collapsible && !row.in_body
                                readonly property bool folded: row.in_body && !root.advanced_expanded
                                objectName: "row_" + row.model.key
                                width: cardColumn.width
                                source: row.model
                                rows: root.rows
                                controls: root.controls
                                expander: row.header
                                expanded: root.advanced_expanded
                                // The header of a folding section stays usable.
                                locked: row.folded || (section.shielded && !row.header)
                                last: row.model.last_in_card || (row.header && !root.advanced_expanded)
                                clip: section.collapsible && row.in_body
                                fold: row.in_body ? section.body_fold : 1
                                height: implicitHeight * fold
                                visible: fold > 0
                                onHost_activated: root.advanced_expanded = !root.advanced_expanded
                            }
                        }
                    }
                    Rectangle {
                        objectName: "cardOutline"
                        visible: !section.collapsible
                        anchors.fill: parent
                        color: "transparent"
                        radius: Theme.radius_normal
                        border.width: 1
                        Tint.border: section.danger ? "red"
                                   : Theme.high_contrast ? "layer_border"
                                   : Theme.palette_name === "Latte" ? "crust" : "transparent"
                    }
                }
            }
        }
    }
}
