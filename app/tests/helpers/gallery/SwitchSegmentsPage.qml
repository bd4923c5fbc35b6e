import QtQuick
import Pelmo

Rectangle {
    width: 320
    height: 170
    color: Theme.base

    Column {
        x: 16
        y: 16
        spacing: 16
        Row {
            spacing: 16
            ToggleSwitch { objectName: "switchOff" }
            ToggleSwitch { objectName: "switchOn"; checked: true }
            ToggleSwitch { objectName: "switchHover" }
        }
        SegmentedControl {
            objectName: "segments3"
            values: ["auto", "manual", "off"]
            labels: ["Automatic", "Manual", "Off"]
            enabled_values: [true, false]
            value: "auto"
        }
        SegmentedControl {
            objectName: "segments1"
            values: ["one"]
            labels: ["Only"]
            value: "one"
        }
        SegmentedControl {
            objectName: "segmentsNone"
            values: ["a", "b"]
            labels: ["Alpha", "Beta"]
            value: "missing"
        }
    }
}
