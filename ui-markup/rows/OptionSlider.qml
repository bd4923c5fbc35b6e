import QtQuick
import Pelmo
import "../widgets"

// A percent slider over a whole number of the form: a drag writes the member
// at every step and raises the row's edit callback once, when it ends.
Item {
    id: root

    property var source
    property var rows

    implicitWidth: 300
    implicitHeight: 20
    width: 300
    height: 20

    PercentSlider {
        objectName: "percentSlider"
        enabled: root.enabled
        Accessible.name: root.source.title
        value: Number(root.source.value)
        onMoved: value => root.rows.write_value(root.source.row_index, value)
        // The rows may already be gone when a view closes during a drag.
        onChanged: if (root.rows && root.source) root.rows.commit(root.source.row_index)
    }
}
