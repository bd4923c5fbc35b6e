import QtQuick
import Pelmo
import "../widgets"

// A switch tied both ways to a bool of the form.
Item {
    id: root

    property var source
    property var rows

    implicitWidth: 44
    implicitHeight: 16
    width: 44
    height: 16

    ToggleSwitch {
        id: toggle
        objectName: "rowSwitch"
        enabled: root.enabled
        checked: root.source.value === true
        Accessible.name: root.source.title
        onToggled: {
            root.rows.edit(root.source.row_index, checked)
            // The switch set its own state; the form's value rules again.
            checked = Qt.binding(function () { return root.source.value === true })
        }
    }
}
