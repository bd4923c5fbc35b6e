import QtQuick
import Pelmo
import "../../rows"
import "../../widgets"

// A section that folds: its first row is the header, with a chevron, whose
// click toggles; the other rows form the body, revealed from the top as its
// height grows. Folded at creation; the body has no outline.
Column {
    id: root

    property var section
    property var rows
    property bool expanded: false
    // A body of the view's own in place of the section's other rows.
    property Component body: null
    readonly property real body_height: bodyHeight.value
    readonly property bool body_visible: root.expanded || root.body_height > 0.5
    signal toggled()

    width: parent ? parent.width : 0
    opacity: root.section.dimmed ? 0.6 : 1

    QtObject {
        id: bodyHeight
        property real value: root.expanded ? Math.max(bodyColumn.implicitHeight, 0) : 0
        Behavior on value { NumberAnimation { duration: 200; easing.type: Easing.Bezier; easing.bezierCurve: [0.215, 0.61, 0.355, 1, 1, 1] } }
    }

    Repeater {
        model: root.rows.section_rows(root.section.section_index)
        delegate: Item {
            id: cell
            required property var model
            readonly property bool header: !cell.model.in_body
            width: root.width
            // The header row stands alone; the body rows go to the body below.
            height: cell.header ? headerRow.height : 0
            visible: cell.header
            OptionRow {
                id: headerRow
                objectName: "collapsibleHeader"
                visible: cell.header
                width: root.width
                source: cell.model
                rows: root.rows
                first: true
                last: corner.value > 4
                onHost_activated: root.toggled()
                Icon {
                    objectName: "chevron"
                    x: headerRow.width - 16 - 17
                    y: (headerRow.height - 17) / 2
                    name: "chevron-down"
                    size: 17
                    color: Theme.faded(Theme.text, 10)
                    rotation: root.expanded ? 180 : 0
                    Behavior on rotation { NumberAnimation { duration: 200; easing.type: Easing.Bezier; easing.bezierCurve: [0.42, 0, 0.58, 1, 1, 1] } }
                }
            }
        }
    }
    QtObject {
        id: corner
        property real value: root.expanded ? 0 : 8
        Behavior on value { NumberAnimation { duration: 200; easing.type: Easing.Bezier; easing.bezierCurve: [0.25, 0.1, 0.25, 1, 1, 1] } }
    }
    Item {
        objectName: "collapsibleBody"
        width: root.width
        height: root.body_height
        visible: root.body_visible
        clip: true
        opacity: root.expanded ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: 200; easing.type: Easing.Bezier; easing.bezierCurve: [0.215, 0.61, 0.355, 1, 1, 1] } }
        Column {
            id: bodyColumn
            width: root.width
            Loader {
                objectName: "ownBody"
                active: root.body !== null
                visible: active
                width: root.width
                sourceComponent: root.body
            }
            Repeater {
                model: root.body === null ? root.rows.section_rows(root.section.section_index) : null
                delegate: Item {
                    id: bodyCell
                    required property var model
                    width: root.width
                    height: bodyCell.model.in_body ? bodyRow.height + (bodyCell.model.row_index > root.section.first + 1 ? 1 : 0) : 0
                    visible: bodyCell.model.in_body
                    OptionRow {
                        id: bodyRow
                        objectName: "row_" + bodyCell.model.key
                        visible: bodyCell.model.in_body
                        y: bodyCell.height - height
                        width: root.width
                        source: bodyCell.model
                        rows: root.rows
                        first: false
                        locked: root.section.shielded || !root.expanded
                    }
                }
            }
        }
    }
}
