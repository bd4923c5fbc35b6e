import QtQuick
import QtQuick.Layouts
import Pelmo

// The 40 x 32 button of one content source ("local", "modrinth", anything
// else shows CurseForge). The selected one is filled, coloured and inert.
Item {
    id: button

    property string source: ""
    property bool selected: false
    signal clicked()

    readonly property string icon_name: source === "local" ? "file-tray-full-outline"
        : source === "modrinth" ? "modrinth" : "curseforge"
    readonly property real icon_size: source === "modrinth" ? 18 : 24
    readonly property color selected_colour: source === "local" ? Theme.accent
        : source === "modrinth" ? Theme.green : Theme.peach

    width: 40
    height: 32
    implicitWidth: 40
    implicitHeight: 32
    // A row neither stretches nor shrinks it.
    Layout.minimumWidth: 40
    Layout.maximumWidth: 40
    Layout.minimumHeight: 32
    Layout.maximumHeight: 32
    // One of the sources, read as a radio button; the chosen one takes no click.
    Accessible.role: Accessible.RadioButton
    Accessible.name: source === "local" ? qsTr("Installed") : source === "modrinth" ? "Modrinth" : "CurseForge"
    Accessible.checked: button.selected
    Accessible.onPressAction: button.clicked()
    readonly property bool reader_enabled: !button.selected

    Rectangle {
        objectName: "face"
        anchors.fill: parent
        radius: Theme.radius_small
        readonly property string fill: TagRules.source_fill(area.pressed, area.containsMouse, button.selected)
        color: fill.length > 0 ? Theme[fill] : "transparent"
    }
    Icon {
        objectName: "sourceIcon"
        x: (40 - size) / 2
        y: (32 - size) / 2
        name: button.icon_name
        size: button.icon_size
        color: visible || !Theme.fading ? (button.selected ? button.selected_colour : Theme.faded(Theme.text, 30)) : color
    }
    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        enabled: !button.selected
        onClicked: button.clicked()
    }
}
