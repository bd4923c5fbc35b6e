import QtQuick
import Pelmo
import "../../widgets"

// Stands for the runtime list while a scan runs, with a turning ring.
JavaCard {
    objectName: "javaScanRow"
    title: qsTr("Scanning for installed Java runtimes")

    ProgressRing {
        objectName: "scanRing"
        size: 16
        gap: 8
        thickness: 8
    }
}
