import QtQuick
import Pelmo
import "../../widgets"

// The first-run wizard: a header card with its title and close button, the
// content card that holds the current step in a scrolled column with its own
// scroll bar, and the bottom bar with Back and Next. One step exists at a
// time; a change lets the old one leave for 80 ms before the new one comes.
Item {
    id: view
    objectName: "setupView"

    // The phase follows the navigation's state, which the call alone does not track.
    readonly property string phase: {
        NavigationState.transition
        NavigationState.current_view
        NavigationState.previous_view
        return NavigationState.view_phase("setup")
    }
    readonly property SetupSteps state_machine: stepState
    readonly property var steps: stepState.steps
    readonly property int step_index: stepState.step_index
    readonly property string current_step: stepState.current_step
    readonly property string step_phase: stepState.step_phase
    readonly property bool closing: stepState.closing
    readonly property string step_direction: stepState.step_direction
    readonly property string next_label: qsTranslate("SetupView", stepState.next_label)
    readonly property string back_label: qsTr("Back")
    readonly property real content_width: view.width - 186
    readonly property real viewport_height: view.height - 176
    readonly property real content_height: Math.max(view.viewport_height, stepColumn.height)
    readonly property real max_scroll: scroller.max_position
    readonly property real scroll_offset: scroller.position
    readonly property SmoothScroller scroll_model: scroller
    // The chosen locations are being applied: every button holds still.
    readonly property bool applying: SetupWizardBridge.applying
    // Finish waits for a first instance still being created: the bar says so,
    // and its left button stops the wait.
    readonly property bool waiting: SetupWizardBridge.waiting_for_creation
    // Finish was pressed and waits for the locations to be applied.
    property bool finishing: false
    // Where the keys go when what held them went (a form that closed).
    readonly property Item default_focus: nextButton
    readonly property real enter_duration: view.phase === "leave" ? Theme.duration_short : Theme.duration_entrance

    function go_back() {
        if (view.applying)
            return
        InteractionCounter.bump()
        stepState.go_back()
    }
    function go_next() {
        if (view.applying || view.finishing)
            return
        InteractionCounter.bump()
        if (stepState.go_next())
            return
        view.finish()
    }
    // Finish: the controller applies the locations (moves run on a worker).
    // Also the import step's Skip after a first instance could not be made.
    function finish() {
        if (view.applying || view.finishing)
            return
        view.finishing = true
        SetupWizardBridge.apply_storage_locations()
        if (SetupWizardBridge.applying)
            return
        // A first instance that failed before Finish stops it at once, as
        // one that fails while Finish waits does (below).
        if (SetupWizardBridge.finish_stopped)
            view.finishing = false
        else
            view.leave()
    }
    // The import step's Try again: the failed creations run anew, and Finish
    // goes on once they have ended.
    function retry_finish() {
        if (view.applying || view.finishing)
            return
        view.finishing = true
        SetupWizardBridge.retry_finish()
        if (!SetupWizardBridge.applying)
            view.finishing = false
    }
    function close() {
        if (view.applying)
            return
        InteractionCounter.bump()
        if (view.current_step === "add-account")
            AccountAddBridge.cancel_requested()
        SetupWizardBridge.save_storage_locations()
        NavigationState.navigate("game")
    }
    // Brings the part of the step on show from `first` to `last` into the
    // card's view, easing there.
    function bring_into_view(first, last) {
        const top = first.mapToItem(viewportItem, 0, 0).y
        const bottom = last.mapToItem(viewportItem, 0, last.height).y
        scroller.ensure_visible(top, bottom - top, 16)
    }
    function leave() {
        view.finishing = false
        NavigationState.navigate("game")
    }
    function cancel_wait() {
        if (!view.waiting)
            return
        InteractionCounter.bump()
        // Not finishing any more: the wait's end must not lead out.
        view.finishing = false
        SetupWizardBridge.cancel_apply()
    }

    SetupSteps {
        id: stepState
        storage_configured: SetupWizardBridge.storage_configured
        onLeaving_account_step: AccountAddBridge.cancel_requested()
        onSwitch_restarted: switchTimer.restart()
    }
    Component.onCompleted: stepState.start()
    // Every step opens at its top, not at the offset the last one was left at.
    onCurrent_stepChanged: scroller.jump_to(0)

    Connections {
        target: SetupWizardBridge
        function onApplyingChanged() {
            if (SetupWizardBridge.applying || !view.finishing)
                return
            // A first instance Finish waited for could not be made: the
            // import step says why and lets the player retry or skip.
            if (SetupWizardBridge.finish_stopped)
                view.finishing = false
            else
                view.leave()
        }
    }

    // The two waits run on the animation clock, like the animations they end.
    QtObject {
        id: timing
        property real switch_progress: 0
        property real settle_progress: 0
    }
    SequentialAnimation {
        id: switchTimer
        objectName: "switchTimer"
        running: stepState.switch_pending
        NumberAnimation { target: timing; property: "switch_progress"; from: 0; to: 1; duration: 80 }
        ScriptAction { script: stepState.switch_elapsed() }
    }
    SequentialAnimation {
        objectName: "settleTimer"
        running: stepState.enter_pending
        NumberAnimation { target: timing; property: "settle_progress"; from: 0; to: 1; duration: 16 }
        ScriptAction { script: stepState.settle_elapsed() }
    }

    // A field of the step that takes the focus out of sight (Tab) scrolls into view.
    FocusInView {
        viewport: scrollArea
        position: scroller.position
        max_position: scroller.max_position
        onReveal: (position) => scroller.jump_to(position)
    }

    // Page Up and Page Down scroll by a page less a line, Home and End
    // (where no control uses them) to the ends.
    Keys.onPressed: (event) => {
        if (event.modifiers !== Qt.NoModifier)
            return
        const page = Math.max(view.viewport_height - 40, 40)
        const to = event.key === Qt.Key_PageDown ? scroller.position + page
                 : event.key === Qt.Key_PageUp ? scroller.position - page
                 : event.key === Qt.Key_Home ? 0
                 : event.key === Qt.Key_End ? scroller.max_position : null
        if (to === null)
            return
        event.accepted = true
        scroller.jump_to(Math.max(0, Math.min(scroller.max_position, to)))
    }

    SmoothScroller {
        id: scroller
        view_height: view.viewport_height
        content_height: view.content_height
        track_length: Math.max(0, view.height - 192)
        popup_open: DropdownPopupState.open
        consume_idle_wheel: true
        onThumb_pressed: InteractionCounter.bump()
    }

    // The header card, a band with round corners 8 px under the title bar:
    // flush against the bar it looked cut off at the top.
    Item {
        id: header
        objectName: "setupHeader"
        x: 50
        y: view.phase === "shown" ? 8 : -118
        width: view.width - 100
        height: 84
        Behavior on y {
            SequentialAnimation {
                PauseAnimation { duration: view.phase === "leave" ? 90 : 0 }
                NumberAnimation { duration: view.enter_duration; easing.type: Easing.Bezier; easing.bezierCurve: Theme.ease_out_cubic }
            }
        }

        SetupCornerRect {
            anchors.fill: parent
            top_left: 12
            top_right: 12
            bottom_left: 12
            bottom_right: 12
            color: Theme.base
        }
        Item {
            objectName: "headerPanel"
            y: 4
            width: header.width
            height: 76
            SetupCornerRect {
                anchors.fill: parent
                top_left: 12
                top_right: 12
                bottom_left: 12
                bottom_right: 12
                color: WidgetRules.with_alpha(Theme.mauve, 0.2)
                border_width: 1
                border_color: WidgetRules.with_alpha(Theme.mauve, 0.2)
            }
            Text {
                id: setupTitle
                objectName: "setupTitle"
                x: 32
                y: 16
                text: qsTr("First-run setup")
                font.pixelSize: Theme.font_size_title
                color: Theme.faded(Theme.foreground, 10)
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
            Text {
                objectName: "setupSubtitle"
                x: 32
                // Below the title, whose line is taller in some scripts' fonts.
                y: Math.max(36, setupTitle.y + setupTitle.height)
                text: qsTr("Customize Pelmo Launcher to suit your preferences")
                font.pixelSize: Theme.font_size_label
                color: Theme.faded(Theme.foreground, 10)
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
            Rectangle {
                objectName: "closeButton"
                Accessible.role: Accessible.Button
                // Told apart from the window's own close, which ends the program.
                Accessible.name: qsTr("Close %1").arg(setupTitle.text)
                Accessible.onPressAction: view.close()
                readonly property bool reader_enabled: !view.applying
                x: header.width - 52
                y: 16
                width: 20
                height: 20
                radius: 100
                color: closeArea.pressed ? WidgetRules.with_alpha(Theme.mauve, 0.5)
                     : closeArea.containsMouse ? WidgetRules.with_alpha(Theme.mauve, 0.4)
                     : WidgetRules.with_alpha(Theme.mauve, 0)
                ColorFade on color { duration: Theme.duration_fast; curve: Theme.ease_standard }
                Icon {
                    x: 2
                    y: 2
                    name: "xmark"
                    size: 16
                    color: Theme.faded(Theme.foreground, 10)
                }
                MouseArea {
                    id: closeArea
                    objectName: "closeArea"
                    anchors.fill: parent
                    hoverEnabled: true
                    enabled: !view.applying
                    onClicked: view.close()
                }
            }
        }
    }

    // The content card: fades and grows in 60 ms after the header.
    Item {
        id: card
        objectName: "setupCard"
        x: 93
        y: 100
        width: view.width - 186
        height: view.height - 176
        opacity: view.phase === "shown" ? 1 : 0
        scale: view.phase === "shown" ? 1 : 0.9
        Behavior on opacity {
            SequentialAnimation {
                PauseAnimation { duration: view.phase === "leave" ? Theme.duration_instant : Theme.duration_stagger }
                NumberAnimation { duration: view.enter_duration; easing.type: Easing.Bezier; easing.bezierCurve: Theme.ease_out_cubic }
            }
        }
        Behavior on scale {
            SequentialAnimation {
                PauseAnimation { duration: view.phase === "leave" ? Theme.duration_instant : Theme.duration_stagger }
                NumberAnimation { duration: view.enter_duration; easing.type: Easing.Bezier; easing.bezierCurve: Theme.ease_out_cubic }
            }
        }

        Rectangle {
            anchors.fill: parent
            radius: Theme.radius_large
            color: WidgetRules.with_alpha(Theme.base, 0.9)
        }
        MouseArea {
            id: scrollArea
            objectName: "scrollArea"
            anchors.fill: parent
            clip: true
            onClicked: InteractionCounter.bump()
            onWheel: wheel => {
                wheel.accepted = true
                if (DropdownPopupState.open || scroller.max_position <= 0)
                    return
                scroller.wheel(scroller.wheel_pixels(wheel.pixelDelta.y, wheel.angleDelta.y),
                               ClockBridge.recent_input())
            }

            Item {
                id: viewportItem
                objectName: "viewport"
                y: -scroller.position
                width: view.content_width
                height: view.content_height

                // The step column: 36 px at the sides, 24 above and below.
                Item {
                    id: stepColumn
                    objectName: "stepColumn"
                    width: view.content_width
                    height: stepSlot.height + 48

                    Item {
                        id: stepSlot
                        objectName: "stepSlot"
                        x: 36
                        y: 24
                        width: view.content_width - 72
                        // The height of the step on show; none while it is being made.
                        height: {
                            for (let i = 0; i < steps.count; ++i) {
                                const slot = steps.itemAt(i);
                                if (slot && slot.item) return slot.item.implicitHeight;
                            }
                            return 0;
                        }

                        Repeater {
                            id: steps
                            model: [
                                { step: "language", file: "SetupLanguageStep.qml" },
                                { step: "storage", file: "SetupStorageStep.qml" },
                                { step: "palette", file: "SetupPaletteStep.qml" },
                                { step: "add-account", file: "SetupAccountStep.qml" },
                                { step: "java-settings", file: "SetupJavaStep.qml" },
                                { step: "launch-options", file: "SetupLaunchOptionsStep.qml" },
                                { step: "import-instances", file: "SetupImportStep.qml" }
                            ]
                            SetupStepSlot {
                                required property var modelData
                                wizard: view
                                step: modelData.step
                                file: modelData.file
                            }
                        }
                    }
                }
            }
        }
        Item {
            objectName: "scrollTrack"
            x: view.width - 200
            y: 8
            width: 6
            height: Math.max(0, view.height - 192)
            visible: view.max_scroll > 0.5
            ScrollThumb {
                scroller: scroller
            }
        }
    }

    // The bottom bar: rises 90 ms after the header.
    Rectangle {
        id: bar
        objectName: "setupBar"
        y: view.phase === "shown" ? view.height - 48 : view.height + 52
        width: view.width
        height: 48
        color: WidgetRules.with_alpha(Theme.surface0, 0.6)
        Behavior on y {
            SequentialAnimation {
                PauseAnimation { duration: view.phase === "leave" ? 0 : 90 }
                NumberAnimation { duration: view.enter_duration; easing.type: Easing.Bezier; easing.bezierCurve: Theme.ease_out_cubic }
            }
        }

        SetupBarButton {
            id: backButton
            objectName: "backButton"
            x: 16
            y: -8
            width: 200
            height: 40
            fill: Theme.blue
            opacity: view.step_index !== 0 || view.waiting ? 1.0 : 0.7
            enabled: view.waiting || (view.step_index !== 0 && !view.applying)
            label: backLabel.text
            onClicked: view.waiting ? view.cancel_wait() : view.go_back()

            Row {
                anchors.centerIn: parent
                spacing: Theme.spacing_small
                Icon {
                    objectName: "setupViewIcon"
                    anchors.verticalCenter: parent.verticalCenter
                    visible: !view.waiting
                    name: "chevron-back"
                    size: 20
                    color: Theme.on_accent
                }
                Text {
                    id: backLabel
                    objectName: "backLabel"
                    anchors.verticalCenter: parent.verticalCenter
                    text: view.waiting ? qsTr("Cancel") : view.back_label
                    font.pixelSize: Theme.font_size_body
                    color: Theme.on_accent
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
            }
        }
        SetupBarButton {
            id: nextButton
            objectName: "nextButton"
            x: 16 + 200 + 32
            y: -8
            // The same 16 px from the right edge as the Back button from the left.
            width: view.width - 264
            height: 40
            fill: Theme.mauve
            enabled: !view.applying
            label: view.next_label
            onClicked: view.go_next()

            Text {
                objectName: "nextLabel"
                anchors.centerIn: parent
                visible: !view.applying
                text: view.next_label
                font.pixelSize: Theme.font_size_body
                color: Theme.on_accent
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
            Row {
                anchors.centerIn: parent
                spacing: Theme.spacing_normal
                visible: view.applying
                ProgressRing {
                    objectName: "applyingRing"
                    anchors.verticalCenter: parent.verticalCenter
                    size: 24
                    color: Theme.on_accent
                }
                Text {
                    objectName: "waitingLabel"
                    anchors.verticalCenter: parent.verticalCenter
                    visible: view.waiting
                    text: qsTr("Waiting for the new instance to be created…")
                    font.pixelSize: Theme.font_size_body
                    color: Theme.on_accent
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
            }
        }
    }
}
