import QtQuick
import Pelmo

// What the last scan found: its failure, the notice for an empty result, and
// one card per runtime, 1 apart; only the last card rounds the panel's foot.
Column {
    id: root

    objectName: "javaRuntimeList"
    spacing: 1

    JavaRuntimeErrorRow {
        visible: SettingsBridge.java_probe_message.length > 0
        width: root.width
        last: SettingsBridge.java_runtimes.count === 0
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
