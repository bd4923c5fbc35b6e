import QtQuick
import QtQuick.Layouts
import Pelmo
import "../../widgets"

// What the online-search page shows while its list has no row: a spinner
// while a search runs, else a line asking for keywords or telling that the
// search failed (with why, on a second line) or found nothing.
Rectangle {
    id: status

    // "searching", "type-to-search", "failed", "no-results".
    property string state_name: "none"
    property string platform: "modrinth"
    // Why the search failed, in the player's words with the detail.
    property string reason: ""
    readonly property bool shows_reason: state_name === "failed" && reason !== ""
    readonly property real status_height: state_name === "searching" ? 72 : 61

    function message(state_name, platform) {
        switch (state_name) {
        case "type-to-search":
            return platform === "curseforge" ? qsTr("Type keywords to search on CurseForge")
                                             : qsTr("Type keywords to search on Modrinth")
        case "failed": return qsTr("Search failed, please try again")
        case "no-results": return qsTr("No matching results")
        }
        return ""
    }

    color: "transparent"
    height: status_height
    Layout.minimumHeight: status_height
    Layout.maximumHeight: status_height
    Layout.fillWidth: true

    ProgressRing {
        objectName: "paletteSearchSpinner"
        visible: status.state_name === "searching"
        x: (status.width - 24) / 2
        y: (status.height - 24) / 2
        size: 24
        gap: 4
    }
    Text {
        objectName: "paletteSearchMessage"
        visible: status.state_name !== "searching"
        x: 16
        y: (status.height - 13) / 2 - (status.shows_reason ? 9 : 0)
        width: status.width - 32
        height: 13
        text: status.message(status.state_name, status.platform)
        font.pixelSize: Theme.font_size_body
        font.weight: Font.Normal
        color: Theme.subtext0
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
    Text {
        objectName: "paletteSearchReason"
        visible: status.shows_reason
        x: 16
        y: (status.height - 13) / 2 + 9
        width: status.width - 32
        height: 13
        text: status.reason
        textFormat: Text.PlainText
        // A long detail shrinks to the line rather than being cut.
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 8
        font.pixelSize: Theme.font_size_small
        font.weight: Font.Normal
        color: Theme.subtext0
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
}
