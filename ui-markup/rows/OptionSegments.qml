import QtQuick
import Pelmo
import "../widgets"

// A choice among fixed texts; the segment's text is both label and value.
Item {
    id: root

    property var source
    property var rows

    implicitWidth: segments.implicitWidth
    implicitHeight: segments.implicitHeight
    width: implicitWidth
    height: implicitHeight

    SegmentedControl {
        id: segments
        objectName: "rowSegments"
        enabled: root.enabled
        group_name: root.source.title
        values: root.source.options
        labels: root.source.option_labels.length > 0 ? root.source.option_labels : root.source.options
        value: root.source.value === undefined ? "" : String(root.source.value)
        onChanged: function (value) {
            root.rows.edit(root.source.row_index, value)
            segments.value = Qt.binding(function () {
                return root.source.value === undefined ? "" : String(root.source.value)
            })
        }
    }
}
