import QtQuick

// The place of one wizard step: made only while the wizard shows that step.
// The step's file is named, not declared, so that the markup of a step not on
// show is not even read before the wizard reaches it; the step the wizard
// opens on is made after the window's first frame, while the card is still
// transparent.
Loader {
    id: root

    required property Item wizard
    required property string step
    required property string file

    width: parent ? parent.width : 0
    asynchronous: root.wizard.phase !== "shown"
    active: root.wizard.current_step === root.step
    Component.onCompleted: setSource(root.file, { wizard: root.wizard })
}
