import QtQuick
import Pelmo
import "../widgets"

// Width and height boxes, then the labelled fullscreen switch. The boxes follow
// the row's own fullscreen switch.
Item {
    id: root

    property var source
    property var rows
    readonly property bool boxes_enabled: root.enabled && !root.source.field_dimmed

    implicitWidth: 224 + label.implicitWidth + 44
    implicitHeight: 30
    width: implicitWidth
    height: 30

    OptionNumberBox {
        objectName: "widthBox"
        label: qsTr("Window width")
        x: 0
        enabled: root.boxes_enabled
        loose: root.source.loose_numbers === true
        reader_replaces: root.source.reader_replaces === true
        opacity: root.source.field_dimmed ? 0.6 : 1
        text: root.source.value === undefined ? "" : String(root.source.value)
        placeholder: root.source.placeholder
        onEdited: function (text) { root.rows.edit(root.source.row_index, text, 0) }
        onStep: function (delta) { root.rows.step(root.source.row_index, delta, 0) }
        onSettled: root.rows.settle(root.source.row_index)
    }
    OptionNumberBox {
        objectName: "heightBox"
        label: qsTr("Window height")
        x: 116
        enabled: root.boxes_enabled
        loose: root.source.loose_numbers === true
        reader_replaces: root.source.reader_replaces === true
        opacity: root.source.field_dimmed ? 0.6 : 1
        text: root.source.second_value
        placeholder: root.source.second_placeholder
        onEdited: function (text) { root.rows.edit(root.source.row_index, text, 1) }
        onStep: function (delta) { root.rows.step(root.source.row_index, delta, 1) }
        onSettled: root.rows.settle(root.source.row_index)
    }
    Text {
        id: label
        objectName: "fullscreenLabel"
        x: 224
        anchors.verticalCenter: parent.verticalCenter
        text: root.source.label
        font.pixelSize: Theme.font_size_label
        Tint.color: "foreground"
        Tint.color_fade: 10
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
    ToggleSwitch {
        id: toggle
        objectName: "fullscreenSwitch"
        x: 224 + label.implicitWidth
        y: 7
        enabled: root.enabled
        checked: root.source.flag
        Accessible.name: root.source.label
        onToggled: {
            root.rows.edit(root.source.row_index, checked, 2)
            checked = Qt.binding(function () { return root.source.flag })
        }
    }
}
