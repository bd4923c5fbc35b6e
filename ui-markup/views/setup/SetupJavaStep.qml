import QtQuick
import Pelmo
import "../settings"
import "../../widgets"

// Java: whether the launcher fetches the vendor's runtime before a launch (a
// note instead of the intro where the vendor ships none for this machine),
// and the runtimes found here, in a panel that folds. Every arrival scans
// again and, where the vendor ships no runtime, turns the fetching off.
SetupStepPage {
    id: step
    objectName: "javaStep"

    readonly property real column_width: Math.max(0, step.window_width - 258)
    property bool runtimes_expanded: false
    // The Java page's rows of the settings: the switch and the panel's header.
    readonly property int java_page: 2

    Component.onCompleted: {
        SettingsBridge.probe_java()
        if (!SetupWizardBridge.mojang_java_available && SettingsBridge.prefer_mojang_java) {
            SettingsBridge.prefer_mojang_java = false
            SettingsBridge.settings_changed()
        }
    }

    OptionRowsModel {
        id: rowsModel
        form: SettingsBridge
        context: BackgroundBridge
        list: "settings"
    }

    SetupStepTitle {
        text: qsTr("Java settings")
    }
    Loader {
        objectName: "javaIntro"
        active: SetupWizardBridge.mojang_java_available
        visible: active
        width: step.column_width
        sourceComponent: BodyLabel {
            width: step.column_width
            text: qsTr("Pelmo Launcher can greatly simplify Java environment configuration. Enable \"Auto-install Java runtime\" to avoid manual installation!")
        }
    }
    Loader {
        objectName: "javaNotice"
        active: !SetupWizardBridge.mojang_java_available
        visible: active
        width: step.column_width
        sourceComponent: Rectangle {
            width: step.column_width
            height: noticeText.implicitHeight + 10
            color: WidgetRules.with_alpha(Theme.yellow, 0.1)
            border.width: 1
            border.color: Theme.yellow
            radius: Theme.radius_small
            BodyLabel {
                id: noticeText
                objectName: "noticeText"
                x: 9
                y: 5
                width: parent.width - 18
                text: qsTr("Note: Auto-installation of Java may not be available on the current platform. It is recommended to install Java manually and disable \"Auto-install Java runtime\"")
            }
        }
    }
    Item {
        width: step.column_width
        height: 16
    }
    Column {
        objectName: "javaOptions"
        width: step.column_width
        spacing: Theme.spacing_section
        Repeater {
            model: rowsModel.page_sections(step.java_page)
            delegate: Loader {
                id: cell
                required property var model
                width: step.column_width
                sourceComponent: cell.model.collapsible ? runtimesSection : optionSection
                Component {
                    id: optionSection
                    SettingsSection {
                        section: cell.model
                        rows: rowsModel
                    }
                }
                Component {
                    id: runtimesSection
                    CollapsibleSection {
                        objectName: "runtimesSection"
                        section: cell.model
                        rows: rowsModel
                        expanded: step.runtimes_expanded
                        body: runtimesBody
                        onToggled: step.runtimes_expanded = !step.runtimes_expanded
                    }
                }
            }
        }
    }
    Component {
        id: runtimesBody
        JavaPage {}
    }
}
