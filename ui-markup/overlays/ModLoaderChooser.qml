import QtQuick
import Pelmo
import "loaders.js" as Loaders

// Stand-in for the mod-loader version chooser (page "mod-loader-choose") until
// the chooser itself lands: it lists the chosen loader's versions and a pick
// stores it and asks for the form. It has no close control.
Item {
    id: chooser

    property real window_height: 532
    readonly property real preferred_height: Math.min(window_height - 20, 480) - 80

    implicitHeight: preferred_height

    ListView {
        objectName: "loaderVersionList"
        anchors.fill: parent
        clip: true
        model: Loaders.versions(CreateInstanceBridge, CreateInstanceBridge.loader)
        delegate: Text {
            required property string version
            width: ListView.view.width
            height: 26
            text: version
            textFormat: Text.PlainText
            font.pixelSize: 13
            verticalAlignment: Text.AlignVCenter
            color: Theme.faded(Theme.foreground, 10)
            MouseArea {
                anchors.fill: parent
                onClicked: {
                    CreateInstanceBridge.loader_version = parent.version
                    CreateInstanceBridge.page = "settings"
                }
            }
        }
    }
}
