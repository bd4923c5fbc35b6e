import QtQuick
import Pelmo

// A strip of text segments; the segment whose value equals `value` is selected.
Item {
    id: root

    property var values: []
    property var labels: []
    property var enabled_values: []
    property string value: ""
    signal changed(string value)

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
        radius: 4
        color: visible || !Theme.fading ? Theme.control_background : color
        border.width: 1
        property color border_tint: visible || !Theme.fading ? Theme.control_border : border_tint
        border.color: border_tint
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
                    width: label.implicitWidth + 16
                    height: 22
                    opacity: choosable ? 1.0 : 0.4

                    Rectangle {
                        anchors.fill: parent
                        color: visible || !Theme.fading ? (segment.selected ? Theme.selected_background : "transparent") : color
                    }
                    Text {
                        id: label
                        x: 8
                        y: (22 - height) / 2
                        text: segment.index < root.labels.length ? root.labels[segment.index] : ""
                        font.pixelSize: 12
                        font.weight: Font.Normal
                        color: visible || !Theme.fading ? (segment.selected ? Theme.selected_text : Theme.faded(Theme.text, 10)) : color
                    }
                    Rectangle {
                        objectName: "divider"
                        visible: segment.index < root.values.length - 1
                        x: segment.width - 1
                        width: 1
                        height: 22
                        color: visible || !Theme.fading ? Theme.control_border : color
                    }
                    MouseArea {
                        anchors.fill: parent
                        enabled: segment.choosable
                        onClicked: {
                            InteractionCounter.bump()
                            root.value = segment.segment_value
                            root.changed(segment.segment_value)
                        }
                    }
                }
            }
        }
    }
}
