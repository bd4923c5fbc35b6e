import QtQuick
import Pelmo
import "../../widgets"

// One track of the playlist popover; a click plays it (again, when current).
Rectangle {
    id: row

    required property int index
    required property string title
    readonly property bool is_current: index === MusicPlayerBridge.current_index
    signal clicked()

    objectName: "playlistRow"
    width: 324
    height: 26
    radius: Theme.radius_normal
    color: area.containsMouse ? Theme.faded(Theme.surface1, 30) : "transparent"
    ColorFade on color { duration: Theme.duration_quick; curve: Theme.ease_standard }
    Accessible.role: Accessible.Button
    Accessible.name: row.title
    Accessible.onPressAction: row.clicked()
    readonly property bool reader_enabled: row.enabled

    Text {
        objectName: "playlistRowTitle"
        x: 8
        y: 7
        width: 308
        height: 12
        text: row.title
        textFormat: Text.PlainText
        elide: Text.ElideRight
        verticalAlignment: Text.AlignVCenter
        font.pixelSize: Theme.font_size_label
        font.weight: 400
        color: row.is_current ? Theme.blue : area.containsMouse ? Theme.text : Theme.subtext0
        Accessible.role: Accessible.StaticText
        Accessible.name: row.title
    }
    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        onClicked: row.clicked()
    }
}
