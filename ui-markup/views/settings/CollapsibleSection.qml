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
    // A folded body is made once the view is filled, or when it opens.
    property bool filled: true
    readonly property bool body_made: root.filled || root.expanded
    readonly property real body_height: bodyHeight.value
    readonly property bool body_visible: root.expanded || root.body_height > 0.5
    signal toggled()

    width: parent ? parent.width : 0
    opacity: root.section.dimmed ? 0.6 : 1

    QtObject {
        id: bodyHeight
        property real value: root.expanded ? Math.max(bodyColumn.implicitHeight, 0) : 0
        Behavior on value { NumberAnimation { duration: Theme.duration_normal; easing.type: Easing.Bezier; easing.bezierCurve: Theme.ease_out_cubic } }
    }

    // Only the header row is made here; the body's rows live in the body below.
    Repeater {
        model: root.rows.section_rows(root.section.section_index)
        delegate: Loader {
            id: cell
            required property var model
            active: !cell.model.in_body
            visible: active
            width: root.width
            sourceComponent: OptionRow {
                id: headerRow
                objectName: "collapsibleHeader"
                width: root.width
                source: cell.model
                rows: root.rows
                first: true
                // The strip rounds and squares its bottom corners over 200 ms
                // from the moment the section folds or opens.
                last: !root.expanded
                fold_corners: true
                end_room: 17 + 8
                expandable: true
                expanded: root.expanded
                onHost_activated: root.toggled()
                Icon {
                    objectName: "chevron"
                    x: headerRow.width - 16 - 17
                    y: (headerRow.height - 17) / 2
                    name: "chevron-down"
                    size: 17
                    rotation: root.expanded ? 180 : 0
                    Behavior on rotation { NumberAnimation { duration: Theme.duration_normal; easing.type: Easing.Bezier; easing.bezierCurve: Theme.ease_in_out } }
                }
            }
        }
    }
    Item {
        objectName: "collapsibleBody"
        width: root.width
        height: root.body_height
        visible: root.body_visible
        clip: true
        opacity: root.expanded ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: Theme.duration_normal; easing.type: Easing.Bezier; easing.bezierCurve: Theme.ease_out_cubic } }
        Column {
            id: bodyColumn
            width: root.width
            Loader {
                objectName: "ownBody"
                active: root.body !== null && root.body_made
                visible: active
                width: root.width
                sourceComponent: root.body
            }
            Repeater {
                model: root.body === null && root.body_made ? root.rows.section_rows(root.section.section_index) : null
                delegate: Item {
                    id: bodyCell
                    required property var model
                    width: root.width
                    height: bodyRow.item ? bodyRow.item.height + bodyRow.y : 0
                    visible: bodyCell.model.in_body
                    // The header's place here stays empty.
                    Loader {
                        id: bodyRow
                        active: bodyCell.model.in_body
                        y: bodyCell.model.row_index > root.section.first + 1 ? 1 : 0
                        width: root.width
                        sourceComponent: OptionRow {
                            objectName: "row_" + bodyCell.model.key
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
}
