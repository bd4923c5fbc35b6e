import QtQuick
import Pelmo
import "../../widgets"

// The screenshots page's frame: the loading or empty message over the grid
// area, and the viewer of one screenshot, which opens over the page with its
// image area at (96, 32) and previous and next buttons on either side.
Item {
    id: page

    objectName: "screenshotsPage"
    anchors.fill: parent

    readonly property bool viewer_open: ContentOverlayBridge.kind === "screenshots"
        && ContentOverlayBridge.selected_entry.count > 0 && (ContentOverlayBridge.viewer_open === true)

    Text {
        objectName: "screenshotsMessage"
        anchors.centerIn: parent
        visible: ContentOverlayBridge.entries.count === 0
        text: ContentOverlayBridge.screenshots_loading ? qsTr("Loading screenshots…") : qsTr("No screenshots yet")
        font.pixelSize: 16
        color: Theme.faded(Theme.text, 10)
    }
    OverlayPanelState {
        id: viewer
        variant: "B"
        open: page.viewer_open
    }
    Item {
        objectName: "screenshotViewer"
        anchors.fill: parent
        visible: viewer.present
        opacity: viewer.faded_in ? 1 : 0
        scale: viewer.faded_in ? 1 : 0.96
        Behavior on opacity { NumberAnimation { duration: 200 } }
        Behavior on scale { NumberAnimation { duration: 200 } }
        Rectangle {
            objectName: "viewerImageArea"
            x: 96
            y: 32
            width: Math.max(0, page.width - 192)
            height: Math.max(0, page.height - 64)
            color: "transparent"
            ImageItem {
                anchors.fill: parent
                image: ContentOverlayBridge.selected_icon
            }
        }
        ViewerArrow {
            x: 24
            icon_name: "chevron-back"
            accessible_name: qsTr("Previous screenshot")
            enabled: ContentOverlayBridge.selected_index > 0
            onClicked: ContentOverlayBridge.select_previous()
        }
        ViewerArrow {
            x: page.width - 24 - width
            icon_name: "chevron-forward"
            accessible_name: qsTr("Next screenshot")
            enabled: ContentOverlayBridge.selected_index < ContentOverlayBridge.entries.count - 1
            onClicked: ContentOverlayBridge.select_next()
        }
    }

    component ViewerArrow: Rectangle {
        id: arrow
        property string icon_name
        property string accessible_name
        signal clicked()
        y: (page.height - height) / 2
        width: 48
        height: 48
        radius: 24
        opacity: enabled ? 1 : 0.6
        color: arrowArea.containsMouse ? Theme.surface1 : Theme.surface0
        Accessible.role: Accessible.Button
        Accessible.name: accessible_name
        Icon { anchors.centerIn: parent; name: arrow.icon_name; size: 22 }
        MouseArea { id: arrowArea; anchors.fill: parent; hoverEnabled: true; onClicked: arrow.clicked() }
    }
}
