import QtQuick
import Pelmo

// Why the last scan failed, above whatever it still found.
JavaCard {
    objectName: "javaRuntimeErrorRow"
    title: qsTr("Scan failed")
    description: SettingsBridge.java_probe_message
}
