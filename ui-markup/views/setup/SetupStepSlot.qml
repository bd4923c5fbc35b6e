import QtQuick

// The place of one wizard step: made only while the wizard shows that step.
// The step's file is named, not declared, so that the markup of a step not on
// show is not even read before the wizard reaches it. The step is made at
// once, with the rest of the wizard, so the first frame that shows the wizard
// shows its step too; and it is given its wizard as it is made, every time
// it is made: a Loader drops the properties it was handed once when it starts
// a load over, and a step without its wizard stands invisible and one button
// wide.
Loader {
    id: root

    required property Item wizard
    required property string step
    required property string file

    width: parent ? parent.width : 0

    active: root.wizard.current_step === root.step
    onActiveChanged: root.make()
    Component.onCompleted: root.make()

    function make() {
        if (root.active) {
            if (root.item === null)
                root.setSource(root.file, { wizard: root.wizard })
        }
        else
            root.source = ""
    }
}
