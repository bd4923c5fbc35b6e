import QtQuick
import Pelmo
import "../../widgets"

// Where the launcher keeps its data: three location rows. The step only
// records the folders in SettingsBridge; they are applied when the wizard ends.
SetupStepPage {
    id: step
    objectName: "storageStep"
    spacing: Theme.spacing_section

    SetupStepTitle {
        text: qsTr("Data storage")
    }
    BodyLabel {
        width: step.width
        text: qsTr("Choose where Pelmo Launcher keeps its data. You can change this later in Settings.")
    }
    Item {
        objectName: "storageList"
        // Up and Down move among the rows.
        readonly property bool arrow_group: true
        width: step.width
        height: rows.height

        Column {
            id: rows
            width: parent.width
            spacing: Theme.spacing_hairline
            SetupStorageRow {
                objectName: "storageRow_launcher"
                width: rows.width
                first: true
                title: qsTr("Launcher data")
                kind: "launcher"
                path: SettingsBridge.launcher_dir
            }
            SetupStorageRow {
                objectName: "storageRow_minecraft"
                width: rows.width
                title: qsTr("Minecraft install")
                kind: "minecraft"
                path: SettingsBridge.minecraft_dir
            }
            SetupStorageRow {
                objectName: "storageRow_instances"
                width: rows.width
                last: true
                title: qsTr("Instances and game data")
                kind: "instances"
                path: SettingsBridge.instances_dir
            }
        }
        Rectangle {
            objectName: "storageOutline"
            anchors.fill: parent
            color: "transparent"
            radius: Theme.radius_normal
            border.width: 1
            border.color: Theme.contrast_border
        }
    }
}
