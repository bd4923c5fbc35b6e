import QtQuick
import Pelmo

// A text box tied both ways to a text of the form.
OptionField {
    id: root

    property var source
    property var rows

    implicitWidth: root.source.field_width > 0 ? root.source.field_width : 200
    width: implicitWidth
    height: 30
    text: root.source.value === undefined ? "" : String(root.source.value)
    reader_replaces: root.source.reader_replaces === true
    label: root.source.title
    onEdited: function (text) { root.rows.edit(root.source.row_index, text) }
}
