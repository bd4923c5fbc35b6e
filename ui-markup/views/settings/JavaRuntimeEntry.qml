import QtQuick
import Pelmo
import "../../widgets"

// One runtime found: its major version, vendor, version and architecture,
// its path, and the switch that keeps it out of launches.
JavaCard {
    id: root

    // The runtime's row of SettingsBridge.java_runtimes.
    required property var model
    readonly property bool runtime_enabled: root.model.enabled === true

    objectName: "javaRuntimeEntry"
    title: "Java " + root.model.major_version
    description: root.model.display_path
    one_line: true
    entries: [root.model.vendor, root.model.version, root.model.architecture]

    ToggleSwitch {
        id: toggle
        objectName: "runtimeSwitch"
        checked: root.runtime_enabled
        Accessible.name: root.title
        onToggled: {
            SettingsBridge.set_java_runtime_enabled(root.model.path, !root.runtime_enabled)
            // The list's row rules, also when the answer changed nothing.
            toggle.checked = Qt.binding(function () { return root.runtime_enabled })
        }
    }
}
