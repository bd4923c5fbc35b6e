import QtQuick
import Pelmo

// The place of one wizard step: made only while the wizard shows that step.
// The step's file is named, not declared, so that the markup of a step not on
// show is not even read before the wizard reaches it; the step the wizard
// opens on is made after the window's first frame, while the card is still
// transparent. The wizard asks for that step while the window is being made,
// before the view's entrance has begun, so the slot waits for the frame
// itself; a window that is not the program's main window has none to wait for.
Loader {
    id: root

    required property Item wizard
    required property string step
    required property string file

    width: parent ? parent.width : 0
    readonly property bool window_shown: typeof MainWindow === "undefined" || MainWindow === null
        || MainWindow.first_frame_shown

    asynchronous: root.wizard.phase !== "shown"
    active: root.wizard.current_step === root.step && root.window_shown
    Component.onCompleted: setSource(root.file, { wizard: root.wizard })
}
