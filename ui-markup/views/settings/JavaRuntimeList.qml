import QtQuick
import Pelmo

// What the last scan found: its failure, the notice for an empty result, and
// one card per runtime, 1 apart. The notices always round their foot; of the
// runtimes only the last does.
Column {
    id: root

    objectName: "javaRuntimeList"
    spacing: Theme.spacing_hairline

    JavaRuntimeErrorRow {
        visible: SettingsBridge.java_probe_message.length > 0
        width: root.width
    }
    JavaRuntimeEmptyRow {
        visible: SettingsBridge.java_probe_message.length === 0 && SettingsBridge.java_runtimes.count === 0
        width: root.width
    }
    Repeater {
        model: SettingsBridge.java_runtimes
        delegate: JavaRuntimeEntry {
            required property int index
            width: root.width
            last: index === SettingsBridge.java_runtimes.count - 1
        }
    }
}
