import QtQuick
import QtQuick.Layouts
import Pelmo

// The chips of one filter group, wrapping onto as many lines as its width
// needs (6 apart both ways); a chip wider than the line stays alone on it.
Item {
    id: list

    property var values: []

    readonly property real needed_height: flow.implicitHeight

    implicitHeight: needed_height
    Layout.fillWidth: true
    Layout.minimumWidth: flow.widest
    Layout.preferredHeight: needed_height

    Flow {
        id: flow
        property real widest: 0
        width: list.width
        spacing: Theme.spacing_compact
        Repeater {
            id: chips
            model: list.values
            delegate: ContentChip {
                required property var modelData
                filter_value: modelData
                onWidth_reported: w => {
                    ContentSearchBridge.list_scrolled(modelData.value || "", w);
                    flow.widest = Math.max(flow.widest, w);
                }
            }
        }
    }
}
