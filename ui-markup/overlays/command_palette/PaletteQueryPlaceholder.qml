import QtQuick
import Pelmo

// The palette's search field while it is empty: what can be searched here.
Text {
    id: placeholder

    property string page: "root"
    property string platform: "modrinth"

    function hint(page, platform) {
        if (page === "launch-instance") return qsTr("Select an instance to launch…")
        if (page === "search-online")
            return platform === "curseforge" ? qsTr("Search on CurseForge…")
                                             : qsTr("Search on Modrinth…")
        return qsTr("Search commands or instances…")
    }

    height: 16
    text: hint(page, platform)
    font.pixelSize: Theme.font_size_subtitle
    font.weight: Font.Normal
    Tint.color: "text"
    Tint.color_fade: 50
    elide: Text.ElideRight
    verticalAlignment: Text.AlignVCenter
}
