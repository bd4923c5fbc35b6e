import QtQuick
import Pelmo

// Two rows of the launcher's own settings through the same row files.
Rectangle {
    id: page
    property var rows_model
    width: 600
    height: 200
    color: Theme.base

    Column {
        x: 24
        y: 16
        width: page.width - 48
        spacing: 1
        Repeater {
            model: page.rows_model ? page.rows_model.rows : null
            delegate: OptionRow {
                required property var model
                objectName: "row_" + model.key
                width: parent.width
                source: model
                rows: page.rows_model
            }
        }
    }
}
