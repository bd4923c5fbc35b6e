import QtQuick
import Pelmo

// The option rows of the window's shared popup list ({icon, value, label} each). A
// click writes the choice into the popup state (value, owner, serial) and closes it;
// the opener picks it up. No click counter here: the popup closes itself.
Item {
    id: root

    property real list_width: DropdownPopupState.width
    readonly property int row_count: rows.count
    // The list width that shows every label whole: the widest label with its
    // row's paddings.
    readonly property real needed_width: Math.ceil(measure.width)

    width: list_width - 2
    height: 26 * row_count + 4 * Math.max(row_count - 1, 0) + 16
    x: 1
    y: 1

    Column {
        id: measure
        visible: false
        Repeater {
            model: DropdownPopupState.options
            delegate: Item {
                id: measured
                required property string icon
                required property string label
                width: labelSize.advanceWidth + (icon.length > 0 ? 60 : 38)
                height: 1
                TextMetrics {
                    id: labelSize
                    font.pixelSize: Theme.font_size_label
                    text: measured.label
                }
            }
        }
    }
    // The keys on the chosen row (else the first), for a list opened by keys.
    function take_keys() {
        for (let i = 0; i < rows.count; ++i) {
            const row = rows.itemAt(i)
            if (row && row.current) {
                row.forceActiveFocus()
                return
            }
        }
        if (rows.count > 0)
            rows.itemAt(0).forceActiveFocus()
    }

    Column {
        x: 10
        y: 8
        spacing: Theme.spacing_small
        // Up and Down move among the options.
        readonly property bool arrow_group: true
        Repeater {
            id: rows
            model: DropdownPopupState.options
            delegate: Item {
                id: row

                required property int index
                required property string icon
                required property string value
                required property string label
                readonly property bool current: row.value === DropdownPopupState.value

                objectName: "optionRow" + index
                Accessible.role: Accessible.ListItem
                Accessible.name: row.label
                Accessible.selected: row.current
                Accessible.onPressAction: DropdownPopupState.choose(row.value)
                readonly property bool reader_enabled: true
                width: root.list_width - 22
                height: 26

                Rectangle {
                    anchors.fill: parent
                    radius: Theme.control_radius
                    color: row.current ? "#17FFFFFF" : hover.containsMouse ? "#1FFFFFFF" : "transparent"
                    ColorFade on color { duration: Theme.duration_instant }
                }
                Loader {
                    active: row.icon.length > 0
                    x: 8
                    y: 6
                    sourceComponent: Icon {
                        name: row.icon
                        size: 14
                    }
                }
                Text {
                    objectName: "optionLabel"
                    x: row.icon.length > 0 ? 30 : 8
                    y: (26 - height) / 2
                    width: root.list_width - (row.icon.length > 0 ? 60 : 38)
                    text: row.label
                    textFormat: Text.PlainText
                    maximumLineCount: 1
                    elide: Text.ElideRight
                    font.pixelSize: Theme.font_size_label
                    color: Theme.faded(Theme.text, 10)
                    Accessible.role: Accessible.StaticText
                    Accessible.name: row.label
                }
                MouseArea {
                    id: hover
                    anchors.fill: parent
                    hoverEnabled: true
                    // Records the value, the owner and a new serial, and closes.
                    onClicked: DropdownPopupState.choose(row.value)
                }
            }
        }
    }
}
