import QtQuick
import Pelmo
import "../../widgets"

// The last step: importing from other launchers (not offered yet: the button
// does nothing) and a first blank instance of the newest release or snapshot.
SetupStepPage {
    id: step
    objectName: "importStep"

    readonly property real column_width: Math.max(0, step.window_width - 258)
    readonly property var release_state: SetupRules.create_button(
        SetupWizardBridge.creating_release, SetupWizardBridge.release_failed,
        SetupWizardBridge.release_version, false)
    readonly property var snapshot_state: SetupRules.create_button(
        SetupWizardBridge.creating_snapshot, SetupWizardBridge.snapshot_failed,
        SetupWizardBridge.snapshot_version, true)

    function label(button) {
        return button.translated ? qsTranslate("SetupView", button.label) : button.label
    }
    // The stop below the buttons, laid out and brought into view: in a low
    // window it lies below the card's edge.
    function reveal_stop() {
        if (!step.wizard || !SetupWizardBridge.finish_stopped)
            return
        stoppedButtons.forceLayout()
        step.lay_out()
        step.wizard.bring_into_view(stoppedText, stoppedActions)
    }
    // Come back to after Finish stopped here: its stop is in view again.
    Component.onCompleted: Qt.callLater(step.reveal_stop)
    Connections {
        target: SetupWizardBridge
        // Once its lines have followed the flag.
        function onFinish_stoppedChanged() {
            if (SetupWizardBridge.finish_stopped)
                Qt.callLater(step.reveal_stop)
        }
    }

    SetupStepTitle {
        text: qsTr("Import instances")
        color: Theme.blue
    }
    BodyLabel {
        width: step.column_width
        text: qsTr("Import previously played instances from other launchers to get started quickly")
    }
    Item { width: 1; height: 12 }
    Item {
        width: step.column_width
        height: importButton.height
        SetupStepButton {
            id: importButton
            objectName: "importButton"
            x: Math.max(0, (step.column_width - width) / 2)
            available: step.column_width
            text: qsTr("Import instances")
        }
    }
    Item { width: 1; height: 12 }
    BodyLabel {
        width: step.column_width
        text: qsTr("If you're new to Minecraft, you can also create a blank instance with the latest version right away")
    }
    Item { width: 1; height: 12 }
    // Side by side while both fit the column, else one above the other.
    Item {
        width: step.column_width
        height: creationButtons.height
        Grid {
            id: creationButtons
            objectName: "creationButtons"
            x: Math.max(0, (step.column_width - width) / 2)
            columns: releaseButton.natural_width + snapshotButton.natural_width + spacing
                     <= step.column_width ? 2 : 1
            spacing: Theme.spacing_section
            horizontalItemAlignment: Grid.AlignHCenter
            SetupStepButton {
                id: releaseButton
                objectName: "releaseButton"
                available: step.column_width
                text: step.label(step.release_state)
                busy: step.release_state.busy
                failed: step.release_state.failed
                onClicked: SetupWizardBridge.create_release_instance()
            }
            SetupStepButton {
                id: snapshotButton
                objectName: "snapshotButton"
                available: step.column_width
                text: step.label(step.snapshot_state)
                busy: step.snapshot_state.busy
                failed: step.snapshot_state.failed
                onClicked: SetupWizardBridge.create_snapshot_instance()
            }
        }
    }
    Item { width: 1; height: 12 }
    // Finish waited for a first instance that could not be made: the wizard
    // stays here, says so and why (below), and offers to retry or skip.
    Text {
        id: stoppedText
        objectName: "finishStoppedText"
        visible: SetupWizardBridge.finish_stopped
        width: step.column_width
        bottomPadding: 6
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
        font.pixelSize: Theme.font_size_body
        color: Theme.foreground
        // Which creation failed; one that was made stays made.
        text: SetupWizardBridge.release_failed && SetupWizardBridge.snapshot_failed
              ? qsTr("Neither the release instance nor the snapshot instance could be created, so setup is not finished yet.")
              : SetupWizardBridge.snapshot_failed
                ? qsTr("The snapshot instance could not be created, so setup is not finished yet.")
                : qsTr("The release instance could not be created, so setup is not finished yet.")
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
    // Why a creation failed: the buttons keep their short text.
    Text {
        objectName: "creationError"
        readonly property var reasons: {
            const shown = [];
            for (const reason of [SetupWizardBridge.release_error, SetupWizardBridge.snapshot_error]) {
                if (reason !== "" && shown.indexOf(reason) < 0)
                    shown.push(reason);
            }
            return shown;
        }
        visible: reasons.length > 0
        width: step.column_width
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
        textFormat: Text.PlainText
        font.pixelSize: Theme.font_size_label
        color: Theme.red
        text: reasons.join("\n")
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
    Item {
        id: stoppedActions
        objectName: "finishStoppedActions"
        visible: SetupWizardBridge.finish_stopped
        width: step.column_width
        height: visible ? stoppedButtons.height + 12 : 0
        // A reason that arrives after the stop pushes the buttons down, and a
        // narrower card stacks them: they are brought into view again.
        onYChanged: if (visible) Qt.callLater(step.reveal_stop)
        onHeightChanged: if (visible) Qt.callLater(step.reveal_stop)
        Grid {
            id: stoppedButtons
            y: 12
            x: Math.max(0, (step.column_width - width) / 2)
            columns: retryButton.natural_width + skipButton.natural_width + spacing
                     <= step.column_width ? 2 : 1
            spacing: Theme.spacing_section
            horizontalItemAlignment: Grid.AlignHCenter
            SetupStepButton {
                id: retryButton
                objectName: "retryFinishButton"
                available: step.column_width
                text: qsTr("Try again")
                onClicked: if (step.wizard) step.wizard.retry_finish()
            }
            SetupStepButton {
                id: skipButton
                objectName: "skipFinishButton"
                available: step.column_width
                text: qsTr("Skip and finish")
                onClicked: if (step.wizard) step.wizard.finish()
            }
        }
    }
}
