import QtQuick
import Pelmo

// A number box with its placeholder and its stepper at the right end.
OptionField {
    id: root

    signal step(int delta)
    // The box lost the focus: the form may put back a text it refused.
    signal settled()

    numeric: true
    implicitWidth: 100
    width: 100
    height: 30
    end_padding: 25

    // Up and Down step the value as the stepper's halves do.
    Keys.onPressed: (event) => {
        if ((event.key === Qt.Key_Up || event.key === Qt.Key_Down) && event.modifiers === Qt.NoModifier) {
            event.accepted = true
            root.step(event.key === Qt.Key_Up ? 1 : -1)
        }
    }
    Connections {
        target: root.input
        function onActiveFocusChanged() {
            if (!root.input.activeFocus)
                root.settled()
        }
    }
    OptionStepper {
        objectName: "stepper"
        x: root.width - 17
        y: 1
        enabled: root.enabled
        target: root.label
        onStep: function (delta) { root.step(delta) }
    }
}
