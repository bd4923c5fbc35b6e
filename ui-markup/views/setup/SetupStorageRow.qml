import QtQuick
import Pelmo
import "../../rows"
import "../../widgets"

// One data-storage location: its title, the chosen folder on one line (cut
// off with the whole path in the shared tooltip), a chevron at the end. A
// click anywhere on the row asks for a folder for this location.
Item {
    id: root

    property string title: ""
    property string path: ""
    property string kind: ""
    property bool first: false
    property bool last: false

    function browse() {
        SetupWizardBridge.browse_storage_location(root.kind)
    }

    implicitHeight: body.implicitHeight + 20
    height: implicitHeight

    OptionRowStrip {
        objectName: "strip"
        anchors.fill: parent
        first: root.first
        last: root.last
        tinted: true
        hovered: touch.containsMouse || body.help_hovered
        pressed: touch.pressed || body.help_pressed
    }
    SettingsRowTouchArea {
        id: touch
        objectName: "rowTouch"
        anchors.fill: parent
        label: root.title
        onActivated: root.browse()
    }
    SettingsRow {
        id: body
        objectName: "rowBody"
        x: 14
        y: 10
        width: root.width - 30
        height: root.height - 20
        trailing_spacing: 0
        title: root.title
        description: root.path
        one_line: true
        onHelp_activated: root.browse()

        Row {
            Icon {
                objectName: "chevron"
                anchors.verticalCenter: parent.verticalCenter
                name: "chevron-forward"
                size: 17
                color: Theme.faded(Theme.foreground, 10)
            }
            Item {
                width: 4
                height: 17
            }
        }
    }
}
