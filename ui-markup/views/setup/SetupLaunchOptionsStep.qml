import QtQuick
import Pelmo
import "../settings"
import "../../widgets"

// The launch options before the first launch: the settings view's Launch rows
// at the wizard's width, each tied to SettingsBridge and saved on every edit.
// The advanced options fold under their header, closed at each visit; a click
// anywhere that counts as an interaction takes the keyboard focus from the
// step's text fields.
SetupStepPage {
    id: step
    objectName: "launchOptionsStep"

    readonly property string title: qsTr("Game launch options")
    property bool advanced_expanded: false
    // Some advanced option differs from its default: the header offers the reset.
    readonly property bool advanced_changed: {
        rowsModel.revision
        const state = rowsModel.row_state("advanced")
        return state !== undefined && state.marker === true
    }
    property Item advanced_section: null
    readonly property real advanced_panel_height: step.advanced_section ? step.advanced_section.body_height : 0
    readonly property bool advanced_panel_visible: step.advanced_section ? step.advanced_section.body_visible : false
    readonly property OptionRowsModel rows: rowsModel

    function toggle_advanced() {
        step.advanced_expanded = !step.advanced_expanded
    }
    // The advanced options back to their defaults, saved once; the panel stays as it is.
    function reset_advanced() {
        const state = rowsModel.row_state("advanced")
        if (state !== undefined)
            rowsModel.act(state.row_index)
    }
    function holds(item) {
        for (let p = item; p !== null; p = p.parent) {
            if (p === step)
                return true
        }
        return false
    }

    OptionRowsModel {
        id: rowsModel
        form: SettingsBridge
        list: "setup_launch"
    }
    Connections {
        target: InteractionCounter
        function onClicksChanged() {
            const focused = step.Window.activeFocusItem
            if (focused !== null && focused.objectName === "fieldInput" && step.holds(focused))
                focused.focus = false
        }
    }

    SetupStepTitle {
        objectName: "heading_text"
        text: step.title
        color: Theme.accent
    }
    BodyLabel {
        objectName: "intro_label"
        width: step.width
        text: qsTr("Here are some basic launch options. You can change more options later in Settings and instance-specific settings.")
    }
    Item {
        objectName: "heading_gap"
        width: step.width
        height: 16
    }
    Column {
        objectName: "sections"
        width: step.width
        spacing: Theme.spacing_section
        Repeater {
            model: rowsModel.sections
            delegate: Loader {
                id: cell
                required property var model
                required property int index
                objectName: ["basic_section", "memory_section", "advanced_section"][cell.index] || ""
                width: step.width
                sourceComponent: cell.model.collapsible ? folding : plain
                Component {
                    id: plain
                    SettingsSection {
                        section: cell.model
                        rows: rowsModel
                    }
                }
                Component {
                    id: folding
                    CollapsibleSection {
                        id: advanced
                        section: cell.model
                        rows: rowsModel
                        expanded: step.advanced_expanded
                        onToggled: step.toggle_advanced()
                        Component.onCompleted: step.advanced_section = advanced
                    }
                }
            }
        }
    }
}
