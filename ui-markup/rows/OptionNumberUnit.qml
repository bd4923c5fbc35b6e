import QtQuick
import Pelmo

// A number box with its stepper, then the unit.
Item {
    id: root

    property var source
    property var rows

    implicitWidth: 108 + unit.implicitWidth
    implicitHeight: 30
    width: implicitWidth
    height: 30

    OptionNumberBox {
        objectName: "numberBox"
        label: root.source.title
        enabled: root.enabled && !root.source.field_dimmed
        loose: root.source.loose_numbers === true
        reader_replaces: root.source.reader_replaces === true
        opacity: root.source.field_dimmed ? 0.6 : 1
        text: root.source.value === undefined ? "" : String(root.source.value)
        onEdited: function (text) { root.rows.edit(root.source.row_index, text) }
        onStep: function (delta) { root.rows.step(root.source.row_index, delta) }
        onSettled: root.rows.settle(root.source.row_index)
    }
    Text {
        id: unit
        objectName: "unitLabel"
        x: 108
        anchors.verticalCenter: parent.verticalCenter
        text: root.source.unit
        textFormat: Text.PlainText
        font.pixelSize: Theme.font_size_label
        Tint.color: "foreground"
        Tint.color_fade: 10
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
}
