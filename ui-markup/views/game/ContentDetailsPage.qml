import QtQuick
import QtQuick.Layouts
import Pelmo
import "../../widgets"

// The content details page: its header row (kind icon and title), the
// loading ring while the project loads and, after it, the panel that the
// details part of the content browser fills.
Item {
    id: page

    readonly property string kind: ContentOverlayBridge.detail_kind || ""
    readonly property bool loading: ContentOverlayBridge.detail_loading === true

    objectName: "contentDetailsPage"
    anchors.fill: parent

    GameSmoothScroller {
        id: scroller
        consume_idle_wheel: true
        view_height: page.height
        content_height: Math.max(page.height, column.implicitHeight)
        track_length: Math.max(0, page.height - 16)
        popup_open: DropdownPopupState.open
        onThumb_pressed: InteractionCounter.bump()
    }
    MouseArea {
        anchors.fill: parent
        onClicked: InteractionCounter.bump()
        onWheel: wheel => wheel.accepted = scroller.wheel(
            wheel.pixelDelta.y !== 0 ? wheel.pixelDelta.y : wheel.angleDelta.y / 120 * 40, ClockBridge.recent_input())
    }
    ColumnLayout {
        id: column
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
                spacing: 8
                Icon {
                    name: page.kind === "packs" ? "package" : "extension-puzzle"
                    size: 20
                }
                Text {
                    objectName: "detailsTitle"
                    text: page.kind === "mods" ? qsTr("Mod info")
                        : page.kind === "resourcepacks" ? qsTr("Resource pack info") : qsTr("Modpack info")
                    font.pixelSize: 16
                    color: Theme.faded(Theme.text, 10)
                }
                Item { Layout.fillWidth: true }
            }
        }
        Item {
            visible: page.loading
            Layout.preferredWidth: page.width
            Layout.preferredHeight: visible ? 200 : 0
            ProgressRing {
                objectName: "detailsRing"
                anchors.centerIn: parent
            }
        }
        Item {
            objectName: "detailsPanel"
            visible: !page.loading
            Layout.preferredWidth: page.width
            Layout.preferredHeight: visible ? 200 : 0
        }
    }
    Item {
        x: page.width - 14
        y: 8
        width: 6
        height: Math.max(0, page.height - 16)
        visible: scroller.max_position > 0.5
        ScrollThumb { scroller: scroller }
    }
}
