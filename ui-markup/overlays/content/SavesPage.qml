import QtQuick
import QtQuick.Layouts
import Pelmo
import "../../widgets"

// The worlds of the selected instance. A click on a world opens its map
// panel, a click on the background closes it; the empty message stays alive
// so that it fades in when the last world goes and out when one comes.
Item {
    id: page

    readonly property bool is_current: ContentOverlayBridge.kind === "saves"
    readonly property int save_count: ContentOverlayBridge.saves_rows ? ContentOverlayBridge.saves_rows.count : 0
    readonly property bool show_empty: !ContentOverlayBridge.saves_loading && save_count === 0
    readonly property alias scroller: frame.scroller

    objectName: "savesPage"

    ContentPageFrame {
        id: frame
        anchors.fill: parent
        is_current: page.is_current
        onBackground_clicked: ContentOverlayBridge.set_active_save("")

        Item {
            objectName: "savesHeader"
            width: page.width
            height: 68
            Rectangle {
                y: 8
                width: page.width
                height: 52
                color: Theme.mantle
                clip: true
                RowLayout {
                    x: 32
                    width: Math.max(0, page.width - 64)
                    height: 52
                    spacing: Theme.spacing_normal
                    Icon {
                        name: "save"
                        size: 20
                    }
                    Text {
                        objectName: "pageTitle"
                        textFormat: Text.PlainText
                        font.pixelSize: Theme.font_size_title
                        color: Theme.faded(Theme.foreground, 10)
                        text: qsTr("Saves")
                        Accessible.role: Accessible.Heading
                        Accessible.name: text
                    }
                    Item { Layout.fillWidth: true }
                }
            }
        }
        Loader {
            objectName: "savesLoading"
            width: page.width
            active: ContentOverlayBridge.saves_loading
            visible: active
            sourceComponent: ContentTile {}
        }
        Loader {
            objectName: "savesList"
            width: page.width
            active: !ContentOverlayBridge.saves_loading && page.save_count > 0
            visible: active
            sourceComponent: ContentItemList {
                rows: ContentOverlayBridge.saves_rows
                content_height: ContentOverlayBridge.saves_height
                view_top: frame.scroller.position - (parent ? parent.y : 0)
                view_height: page.height
                column: 64
                saves_style: true
                onPlay_clicked: key => ContentOverlayBridge.set_active_save("")
                onCard_clicked: key => ContentOverlayBridge.set_active_save(key)
                onFolder_clicked: key => ContentOverlayBridge.reveal_file(key)
                // The question names the world; the key says which folder goes.
                onRemove_clicked: (key, title) => ContentOverlayBridge.delete_requested(title, key)
            }
        }
    }

    ContentEmptyState {
        objectName: "savesEmpty"
        y: (page.height - ContentOverlayBridge.grid_height) / 2
        width: page.width
        open: page.show_empty
        area_height: ContentOverlayBridge.grid_height
        title: qsTr("No results match the current filter")
        description: qsTr("Consider launching the game and creating some saves")
    }
}
