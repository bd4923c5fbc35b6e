import QtQuick
import QtQuick.Layouts
import Pelmo
import "../../widgets"

// The content details page: its header row (kind icon and title), then the
// loading ring while the project loads, else the details panel: icon, title,
// links and counts, the favourite box and install actions, the description
// and the gallery. Members the content browser has not published yet read as
// empty, so the panel shows only its fixed parts.
Item {
    id: page

    readonly property string kind: ContentOverlayBridge.detail_kind || ""
    readonly property bool loading: ContentOverlayBridge.detail_loading === true
    readonly property bool failed: ContentOverlayBridge.detail_failed === true

    objectName: "contentDetailsPage"
    anchors.fill: parent

    // Raises a content browser callback, once the browser has published it.
    function raise(name, argument) {
        if (typeof ContentOverlayBridge[name] !== "function")
            return;
        if (argument === undefined)
            ContentOverlayBridge[name]();
        else
            ContentOverlayBridge[name](argument);
    }

    SmoothScroller {
        id: scroller
        consume_idle_wheel: true
        view_height: page.height
        content_height: Math.max(page.height, column.implicitHeight)
        track_length: Math.max(0, page.height - 16)
        popup_open: DropdownPopupState.open
        onThumb_pressed: InteractionCounter.bump()
    }
    MouseArea {
        objectName: "detailsWheelArea"
        anchors.fill: parent
        onClicked: InteractionCounter.bump()
        onWheel: wheel => wheel.accepted = scroller.wheel(
            wheel.pixelDelta.y !== 0 ? wheel.pixelDelta.y : wheel.angleDelta.y / 120 * 40, ClockBridge.recent_input())
    }
    ColumnLayout {
        id: column
        objectName: "detailsColumn"
        y: -scroller.position
        width: page.width
        spacing: 0
        Rectangle {
            Layout.preferredWidth: page.width
            Layout.preferredHeight: 52
            color: Theme.mantle
            clip: true
            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: 32
                anchors.rightMargin: 32
                spacing: Theme.spacing_normal
                Icon {
                    name: page.kind === "packs" ? "package" : "extension-puzzle"
                    size: 20
                }
                Text {
                    objectName: "detailsTitle"
                    text: page.kind === "mods" ? qsTr("Mod info")
                        : page.kind === "resourcepacks" ? qsTr("Resource pack info") : qsTr("Modpack info")
                    font.pixelSize: Theme.font_size_title
                    color: Theme.faded(Theme.text, 10)
                    // The page's heading, read before the rest of it.
                    Accessible.role: Accessible.Heading
                    Accessible.name: text
                }
                Item { Layout.fillWidth: true }
                // The header's source buttons: a list that nothing fills.
                Repeater {
                    model: []
                    delegate: ContentSourceIcon {}
                }
            }
        }
        Loader {
            objectName: "detailsLoadingSlot"
            active: page.loading
            visible: active
            Layout.preferredWidth: page.width
            Layout.minimumHeight: active ? 112 : 0
            Layout.maximumHeight: active ? 112 : 0
            sourceComponent: Item {
                objectName: "detailsLoading"
                width: page.width
                height: 112
                ProgressRing {
                    objectName: "detailsRing"
                    x: (page.width - 32) / 2
                    y: 40
                    size: 32
                    thickness: 4
                    gap: 8
                }
            }
        }
        // The project did not load: why, and a way to ask again.
        Loader {
            objectName: "detailsFailureSlot"
            active: !page.loading && page.failed
            visible: active
            Layout.preferredWidth: page.width
            Layout.preferredHeight: item ? item.implicitHeight : 0
            sourceComponent: Item {
                implicitHeight: notice.implicitHeight + 80
                FailureNotice {
                    id: notice
                    x: (page.width - width) / 2
                    y: 40
                    width: Math.min(380, page.width - 64)
                    reason: ContentOverlayBridge.detail_error || ""
                    onRetry: page.raise("retry_detail")
                }
            }
        }
        Loader {
            objectName: "detailsPanelSlot"
            active: !page.loading && !page.failed
            visible: active
            Layout.preferredWidth: page.width
            Layout.preferredHeight: item ? item.implicitHeight : 0
            sourceComponent: detailsPanel
        }
    }
    Item {
        objectName: "detailsScrollBar"
        x: page.width - 14
        y: 8
        width: 6
        height: Math.max(0, page.height - 16)
        visible: scroller.max_position > 0.5
        ScrollThumb { scroller: scroller }
    }

    Component {
        id: detailsPanel
        ContentDetailsPanel {
            width: page.width
            view_height: page.height
            scroll_offset: scroller.position
            page_y: parent ? parent.y : 0
        }
    }
}
