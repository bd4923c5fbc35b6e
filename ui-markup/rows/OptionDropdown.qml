import QtQuick
import Pelmo
import "../widgets"

// A drop-down of fixed choices tied both ways to a text of the form: the box
// shows the chosen option's label, or the placeholder when none matches.
Item {
    id: root

    property var source
    property var rows

    implicitWidth: 240
    implicitHeight: 28
    width: 240
    height: 28

    DropdownBox {
        id: box
        objectName: "rowDropdown"
        enabled: root.enabled
        options: {
            const out = []
            const values = root.source.options
            const labels = root.source.option_labels
            for (let i = 0; i < values.length; ++i)
                out.push({ icon: "", value: values[i], label: i < labels.length ? labels[i] : values[i] })
            return out
        }
        value: root.source.value === undefined ? "" : String(root.source.value)
        label: root.source.selected_label
        placeholder: root.source.placeholder
        Accessible.name: root.source.title
        onChanged: function (value) {
            root.rows.edit(root.source.row_index, value)
            box.value = Qt.binding(function () {
                return root.source.value === undefined ? "" : String(root.source.value)
            })
        }
    }
}
