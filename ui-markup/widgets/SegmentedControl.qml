import QtQuick
import Pelmo

// A strip of text segments; the segment whose value equals `value` is selected.
Item {
    id: root

    property var values: []
    property var labels: []
    property var enabled_values: []
    property string value: ""
    // What the choice is about: a reader meets the segments as one group of
    // that name (none without it).
    property string group_name: ""
    signal changed(string value)

    Accessible.role: Accessible.Grouping
    Accessible.name: root.group_name
    Accessible.ignored: root.group_name.length === 0

    function segment_enabled(index) {
        return index >= root.enabled_values.length || root.enabled_values[index] !== false
    }

    width: segments.implicitWidth + 2
    height: 24
    implicitWidth: segments.implicitWidth + 2
    implicitHeight: 24

    Rectangle {
        objectName: "frame"
        anchors.fill: parent
        radius: Theme.radius_small
        Tint.color: "control_background"
        border.width: 1
        Tint.border: "control_border"
    }
    // Segments are clipped to the inside of the frame.
    Item {
        x: 1
        y: 1
        width: root.width - 2
        height: 22
        clip: true

        Row {
            id: segments
            spacing: 0
            // Left and Right move among the segments.
            readonly property bool arrow_group: true
            Repeater {
                model: root.values
                delegate: Item {
                    id: segment

                    required property int index
                    required property string modelData
                    readonly property string segment_value: modelData
                    readonly property bool selected: root.value === segment_value
                    readonly property bool choosable: root.segment_enabled(index)

                    objectName: "segment" + index
                    Accessible.role: Accessible.RadioButton
                    Accessible.name: label.text
                    Accessible.checked: segment.selected
                    Accessible.onPressAction: segment.choose()
                    readonly property bool reader_enabled: segment.choosable && root.enabled
                    function choose() {
                        InteractionCounter.bump()
                        root.value = segment.segment_value
                        root.changed(segment.segment_value)
                    }
                    width: label.implicitWidth + 16
                    height: 22
                    opacity: choosable ? 1.0 : 0.4

                    Rectangle {
                        anchors.fill: parent
                        Tint.color: segment.selected ? "selected_background" : "transparent"
                    }
                    Text {
                        id: label
                        x: 8
                        y: (22 - height) / 2
                        text: segment.index < root.labels.length ? root.labels[segment.index] : ""
                        font.pixelSize: Theme.font_size_label
                        font.weight: Font.Normal
                        Tint.color: segment.selected ? "selected_text" : "text"
                        Tint.color_fade: segment.selected ? 0 : 10
                    }
                    Rectangle {
                        objectName: "divider"
                        visible: segment.index < root.values.length - 1
                        x: segment.width - 1
                        width: 1
                        height: 22
                        Tint.color: "control_border"
                    }
                    MouseArea {
                        anchors.fill: parent
                        enabled: segment.choosable
                        onClicked: segment.choose()
                    }
                }
            }
        }
    }
}
