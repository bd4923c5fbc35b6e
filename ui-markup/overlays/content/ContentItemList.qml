import QtQuick
import QtQuick.Layouts
import Pelmo

// One grid of content tiles: a tile per row of `rows`, each placed where the
// grid layout put it, inside a 32 px margin. Tile clicks come out as the same
// six signals; the page decides which of them reach the bridge.
Item {
    id: list

    property var rows: null
    property real content_height: 0
    property real column: 72
    property bool saves_style: false
    // The part of the list the page shows, in the list's coordinates; tiles
    // exist only while they are within a quarter screen of it (-1: all at
    // once), so a tile far away holds no picture and costs no memory.
    property real view_top: 0
    property real view_height: -1

    signal play_clicked(string key)
    signal folder_clicked(string key)
    signal favorite_clicked(string key)
    signal remove_clicked(string key, string title)
    signal link_clicked(string link)
    signal card_clicked(string key)

    implicitHeight: content_height
    height: content_height
    Layout.fillWidth: true
    Layout.minimumHeight: content_height
    Layout.maximumHeight: content_height

    Item {
        objectName: "tileArea"
        x: 32
        y: 16
        width: Math.max(list.width - 64, 0)
        height: list.content_height
        Repeater {
            // Only the rows near the shown part have a tile.
            model: NearRows {
                rows: list.rows
                all: list.view_height < 0
                top: list.view_top - list.view_height / 4 - 16
                bottom: list.view_top + 1.25 * list.view_height - 16
            }
            // Only worlds have a play icon and a map panel.
            delegate: list.saves_style ? worldTile : plainTile
        }
        Component {
            id: plainTile
            ContentItemRow {
                required property var model
                entry: model
                column: list.column
                front_layer: frontLayer
                relay: list
            }
        }
        Component {
            id: worldTile
            WorldItemRow {
                required property var model
                entry: model
                column: list.column
                front_layer: frontLayer
                relay: list
            }
        }
        // The tiles' texts and map panels, over all of the tiles' frames and
        // cards (an open tile is raised to 10).
        Item {
            id: frontLayer
            objectName: "tileFronts"
            z: 11
            anchors.fill: parent
        }
    }
}
