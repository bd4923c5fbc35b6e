import QtQuick
import Pelmo
import "../widgets"

// Stand-in for the create-instance form (page "settings") until the form
// itself lands: the same page requests and close control, and a preferred height.
Column {
    id: form

    readonly property real preferred_height: implicitHeight

    spacing: 8

    Text {
        objectName: "formSummary"
        text: CreateInstanceBridge.display_name
        textFormat: Text.PlainText
        font.pixelSize: 14
        color: Theme.faded(Theme.foreground, 10)
    }
    PillButton {
        objectName: "changeVersionButton"
        text: qsTr("Change version")
        onClicked: CreateInstanceBridge.page = "minecraft-choose"
    }
    PillButton {
        objectName: "chooseLoaderButton"
        text: qsTr("Choose loader version")
        onClicked: CreateInstanceBridge.page = "mod-loader-choose"
    }
    PillButton {
        objectName: "formCloseButton"
        text: qsTr("Cancel")
        onClicked: DialogFlags.create_instance_open = false
    }
}
