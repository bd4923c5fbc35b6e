import QtQuick
import QtQuick.Layouts
import Pelmo
import "../../widgets"

// A content page with a local list and the online search: the mods page, the
// resource packs page with its own kind, title, icon, local list and hint, and
// the modpacks page, which has no local list and is always online. Exactly one
// of loading card (until a load's first rows), list and empty message shows
// for the chosen source; the platform's pager shows under its results.
ContentPageFrame {
    id: page

    property string kind: "mods"
    property string title: ""
    property string icon_name: "extension-puzzle"
    property var sources: ["local", "modrinth", "curseforge"]
    property bool local_loading: false
    property var local_rows: null
    property real local_height: 0
    property string local_hint: ""
    // False for a page without local cells: it shows the search whatever the source.
    property bool local_cells: true

    readonly property bool online: !local_cells || ContentOverlayBridge.source !== "local"
    readonly property int local_count: local_rows ? local_rows.count : 0
    readonly property int result_count: ContentOverlayBridge.results_rows ? ContentOverlayBridge.results_rows.count : 0
    readonly property bool modrinth_bar_visible: ContentOverlayBridge.source === "modrinth" && ContentSearchBridge.result_page_count > 1
    readonly property bool curseforge_bar_visible: ContentOverlayBridge.source === "curseforge" && ContentSearchBridge.result_page_count > 1

    function select_source(source) {
        ContentOverlayBridge.select_source(source);
    }
    function page_request(page_number) {
        ContentSearchBridge.go_to_page(page_number);
    }

    is_current: ContentOverlayBridge.kind === kind

    Rectangle {
        objectName: "pageHeader"
        width: page.width
        height: 52
        Tint.color: "mantle"
        clip: true
        RowLayout {
            x: 32
            width: Math.max(0, page.width - 64)
            height: 52
            spacing: Theme.spacing_normal
            Icon {
                name: page.icon_name
                // The icon's own colour, held while hidden during a palette fade.
                Tint.color: "text"
                Tint.color_fade: 10
                size: 20
            }
            Text {
                objectName: "pageTitle"
                textFormat: Text.PlainText
                font.pixelSize: Theme.font_size_title
                Tint.color: "foreground"
                Tint.color_fade: 10
                text: page.title
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
            Item { Layout.fillWidth: true }
            Row {
                objectName: "sourceSwitch"
                height: 32
                spacing: Theme.spacing_small
                Repeater {
                    model: page.sources
                    delegate: ContentSourceIcon {
                        required property string modelData
                        objectName: "source_" + modelData
                        source: modelData
                        selected: modelData === ContentOverlayBridge.source
                        onClicked: page.select_source(modelData)
                    }
                }
            }
        }
    }
    Loader {
        objectName: "localLoading"
        width: page.width
        active: !page.online && page.local_loading && page.local_count === 0
        visible: active
        sourceComponent: ContentTile {}
    }
    Loader {
        objectName: "localList"
        width: page.width
        // A long list shows its first rows while the rest is still read.
        active: !page.online && page.local_count > 0
        visible: active
        sourceComponent: ContentItemList {
            rows: page.local_rows
            content_height: page.local_height
            view_top: page.scroller.position - (parent ? parent.y : 0)
            view_height: page.height
            onFolder_clicked: key => ContentOverlayBridge.reveal_file(key)
            onCard_clicked: key => ContentOverlayBridge.open_detail(key)
            // The controller removes only this one file.
            onRemove_clicked: (key, title) => ContentOverlayBridge.delete_requested(title, key)
        }
    }
    Loader {
        objectName: "localEmpty"
        width: page.width
        active: !page.online && !page.local_loading && page.local_count === 0
        visible: active
        sourceComponent: ContentEmptyState {
            title: qsTr("No results match the current filter")
            description: page.local_hint
            area_height: Math.max(0, ContentOverlayBridge.grid_height - 52)
        }
    }
    Loader {
        objectName: "searchPane"
        width: page.width
        active: page.online
        visible: active
        sourceComponent: ContentSearchPane {}
    }
    Loader {
        objectName: "onlineLoading"
        width: page.width
        active: page.online && ContentOverlayBridge.results_loading
        visible: active
        sourceComponent: ContentTile {}
    }
    Loader {
        objectName: "onlineList"
        width: page.width
        active: page.online && !ContentOverlayBridge.results_loading && !ContentOverlayBridge.results_failed && page.result_count > 0
        visible: active
        sourceComponent: ContentItemList {
            rows: ContentOverlayBridge.results_rows
            content_height: ContentOverlayBridge.results_height
            view_top: page.scroller.position - (parent ? parent.y : 0)
            view_height: page.height
            onLink_clicked: link => ContentOverlayBridge.open_url(link)
            onFavorite_clicked: key => ContentOverlayBridge.toggle_favorite(key)
            onCard_clicked: key => ContentOverlayBridge.open_detail(key)
        }
    }
    Loader {
        objectName: "onlineEmpty"
        width: page.width
        active: page.online && !ContentOverlayBridge.results_loading && !ContentOverlayBridge.results_failed && page.result_count === 0
        visible: active
        sourceComponent: ContentEmptyState {
            title: qsTr("No results match the current filter")
            description: qsTr("Try adjusting keywords or filters and search again")
            area_height: card_height + 80
            card_y: 40
        }
    }
    // A failed search is no empty result: it says why and asks again.
    Loader {
        objectName: "onlineFailed"
        width: page.width
        active: page.online && !ContentOverlayBridge.results_loading && ContentOverlayBridge.results_failed
        visible: active
        sourceComponent: Item {
            implicitHeight: notice.implicitHeight + 80
            FailureNotice {
                id: notice
                x: (parent.width - width) / 2
                y: 40
                width: Math.min(380, parent.width)
                reason: ContentOverlayBridge.results_error
                onRetry: ContentOverlayBridge.retry_search()
            }
        }
    }
    ContentPager {
        objectName: "modrinthPager"
        width: page.width
        shown: page.modrinth_bar_visible
        onPrevious: page.page_request(ContentRules.page_step(ContentSearchBridge.result_page, -1))
        onNext: page.page_request(ContentRules.page_step(ContentSearchBridge.result_page, 1))
        onPage_requested: p => page.page_request(p)
    }
    ContentPager {
        objectName: "curseforgePager"
        width: page.width
        shown: page.curseforge_bar_visible
        onPrevious: page.page_request(ContentRules.page_step(ContentSearchBridge.result_page, -1))
        onNext: page.page_request(ContentRules.page_step(ContentSearchBridge.result_page, 1))
        onPage_requested: p => page.page_request(p)
    }
}
