import QtQuick
import QtQuick.Layouts
import Pelmo
import "../../../widgets"

// One row of a chooser list, placed by its index: a background that answers
// the pointer, a click that chooses the row, and the row's parts (declared
// inside it) laid out from the left.
Item {
    id: entry

    required property int index
    required property ChooserListBox list
    default property alias parts: row.data
    // What a reader hears for the row.
    property string label: ""
    signal chosen()

    Accessible.role: Accessible.ListItem
    Accessible.name: entry.label
    Accessible.onPressAction: entry.choose()
    readonly property bool reader_enabled: true
    function choose() {
        InteractionCounter.bump()
        entry.chosen()
    }

    readonly property bool in_view: list.in_view(index)

    y: 54 * index
    width: list.width
    height: 54
    visible: in_view

    Rectangle {
        y: 0.5
        width: entry.width
        height: 53
        color: touch.pressed ? Theme.surface2 : touch.containsMouse ? Theme.surface1 : Theme.surface0
        ColorFade on color { duration: Theme.duration_fast; curve: Theme.ease_hover }

        // Below the layout, so that a button in the row keeps its own clicks.
        MouseArea {
            id: touch
            anchors.fill: parent
            hoverEnabled: true
            onClicked: entry.choose()
        }
        RowLayout {
            id: row
            x: 12
            y: 10
            width: entry.width - 24
            height: 33
            spacing: 0
        }
    }
}
