import QtQuick
import Pelmo
import "../../rows"

// The overlay's launch-option text fields: a 300 wide box tied both ways to its
// row's text; every user edit goes back through the row model, which stores it
// and saves the form once.
OptionField {
    id: field

    property var source
    property var rows

    objectName: "textField"
    label: field.source ? field.source.title : ""
    implicitWidth: 300
    width: 300
    height: 30
    text: field.source && field.source.value !== undefined ? String(field.source.value) : ""
    onEdited: function (text) { field.rows.edit(field.source.row_index, text) }
}
