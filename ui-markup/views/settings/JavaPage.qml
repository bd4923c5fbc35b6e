import QtQuick
import Pelmo

// The Java page's own part, the body of its runtimes section: the scan's
// progress while it runs, else what it found.
Column {
    id: root

    width: parent ? parent.width : 0

    Loader {
        active: SettingsBridge.java_probing
        visible: active
        width: root.width
        sourceComponent: JavaScanRow {}
    }
    Loader {
        active: !SettingsBridge.java_probing
        visible: active
        width: root.width
        sourceComponent: JavaRuntimeList {}
    }
}
