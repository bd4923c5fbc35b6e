import QtQuick
import QtQuick.Layouts
import Pelmo
import "../../../widgets"

// A chooser entry's small icon button. It takes its own clicks: the entry
// under it does not see them.
Item {
    id: action

    property string name: ""
    // The action as a reader hears it; `name` is the icon's.
    property string label: ""
    signal clicked(string name)

    objectName: "entryAction_" + name
    implicitWidth: 28
    Layout.preferredWidth: 28
    Layout.minimumWidth: 28
    Layout.maximumWidth: 28
    Layout.fillHeight: true
    opacity: touch.containsMouse ? 1 : 0.8
    Accessible.role: Accessible.Button
    Accessible.name: action.label
    Accessible.onPressAction: action.clicked(action.name)
    readonly property bool reader_enabled: action.enabled

    Icon {
        x: (28 - 16) / 2
        y: (action.height - 16) / 2
        name: action.name
        size: 16
        color: Theme.faded(Theme.text, 10)
        scale: touch.pressed ? 0.86 : 1
    }
    MouseArea {
        id: touch
        anchors.fill: parent
        hoverEnabled: true
        onClicked: {
            InteractionCounter.bump()
            action.clicked(action.name)
        }
    }
}
