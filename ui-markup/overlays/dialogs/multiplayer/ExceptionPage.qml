import QtQuick
import QtQuick.Layouts
import Pelmo

// The room ended in a connection problem: one panel, detailed when the
// plug-in said what went wrong.
MultiplayerPage {
    id: page

    implicitHeight: column.implicitHeight

    ColumnLayout {
        id: column
        width: page.width
        spacing: 0
        Loader {
            objectName: "detailedProblem"
            active: MultiplayerBridge.has_error
            visible: active
            Layout.fillWidth: true
            Layout.preferredHeight: item ? item.implicitHeight : 0
            sourceComponent: ConnectionProblemPanel {
                objectName: "problemPanel"
                detailed: true
            }
        }
        Loader {
            objectName: "genericProblem"
            active: !MultiplayerBridge.has_error
            visible: active
            Layout.fillWidth: true
            Layout.preferredHeight: item ? item.implicitHeight : 0
            sourceComponent: ConnectionProblemPanel {
                objectName: "problemPanel"
                detailed: false
            }
        }
    }
}
