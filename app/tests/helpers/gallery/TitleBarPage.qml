import QtQuick
import Pelmo

Rectangle {
    id: page
    property alias bar: bar
    width: 1000
    height: 44
    color: Theme.crust

    TitleBar {
        id: bar
        objectName: "titleBar"
        bar_width: page.width
        bar_height: 44
        is_linux: true
        music_enabled: true
        current_view: "settings"
        shortcut_text: "Ctrl+/"
        search_placeholder: qsTr("Search or type a command…")
    }
}
