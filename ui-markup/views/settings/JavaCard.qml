import QtQuick
import Pelmo
import "../../rows"
import "../../widgets"

// A card of the Java runtime panel: an option row's frame that only shows
// (never tinted; a click closes popups and nothing else), square at the top,
// rounded at the bottom when it ends the panel.
Item {
    id: root

    property string title: ""
    property string description: ""
    // The description as a cut-off line with the whole text as its tooltip.
    property bool one_line: false
    property var entries: []
    property bool last: true
    default property alias trailing: body.trailing

    implicitHeight: body.implicitHeight + 20
    height: implicitHeight

    OptionRowStrip {
        objectName: "strip"
        anchors.fill: parent
        first: false
        last: root.last
    }
    MouseArea {
        objectName: "cardTouch"
        anchors.fill: parent
        onClicked: InteractionCounter.bump()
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
        description: root.description
        one_line: root.one_line
        // A runtime's path line is 18 high.
        help_height: root.one_line ? 18 : 0
        entries: root.entries
    }
}
