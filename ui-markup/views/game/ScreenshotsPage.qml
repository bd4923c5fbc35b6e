import QtQuick
import Qt5Compat.GraphicalEffects
import Pelmo
import "../../widgets"

// The screenshots page's frame over the whole view: the loading or empty
// message, the viewer of the selected screenshot (image area at (96, 32),
// previous and next buttons), the frame of the thumbnail strip below it and
// the close button. Opening zooms the viewer in; closing zooms it out to 0.7
// over 330 ms before the content overlay is cleared.
Item {
    id: page

    readonly property int row_count: ContentOverlayBridge.entries ? ContentOverlayBridge.entries.count : 0
    readonly property int selected_index: ContentOverlayBridge.selected_index
    readonly property string viewer_state: machine.state
    property bool closing: false
    readonly property bool viewer_shown: machine.state === "shown" && !closing
    // Closing and leaving zoom out quickly; arriving overshoots gently.
    readonly property bool fast: closing || machine.state === "leaving"
    readonly property real viewer_opacity: viewer_shown ? 1 : 0
    readonly property real viewer_scale: viewer_shown ? 1 : fast ? 0.7 : 0.6
    // The thumbnail strip below the viewer.
    readonly property real strip_height: Math.max(0.12 * height, 92)
    readonly property real viewer_height: Math.max(height - strip_height, 0)
    readonly property real side_margin: Math.max(0.12 * width, 92)

    objectName: "screenshotsPage"
    anchors.fill: parent

    OverlayPanelState {
        id: machine
        variant: "B"
        leave_ms: 330
        open: ContentOverlayBridge.kind === "screenshots"
    }
    Timer {
        objectName: "closeTimer"
        interval: 330
        running: page.closing
        onTriggered: {
            page.closing = false;
            ContentOverlayBridge.clear_query();
        }
    }

    property real shown_opacity: viewer_opacity
    Behavior on shown_opacity { ZoomAnimation { fast: page.fast; quick_ms: 330; slow_ms: 500 } }
    property real shown_scale: viewer_scale
    Behavior on shown_scale { ZoomAnimation { fast: page.fast; quick_ms: 330; slow_ms: 500 } }
    property real strip_scale: viewer_scale
    Behavior on strip_scale { ZoomAnimation { fast: page.fast; quick_ms: 330; slow_ms: 400 } }
    property real strip_shift: viewer_shown ? 0 : width
    Behavior on strip_shift {
        NumberAnimation {
            duration: page.fast ? 300 : 600
            easing.type: Easing.Bezier
            easing.bezierCurve: page.fast ? [0.55, 0.055, 0.675, 0.19, 1, 1] : [0.215, 0.61, 0.355, 1, 1, 1]
        }
    }

    Text {
        objectName: "screenshotsMessage"
        visible: page.row_count === 0
        x: (page.width - width) / 2
        y: (page.height - height) / 2
        text: ContentOverlayBridge.screenshots_loading ? qsTr("Loading...") : qsTr("No screenshots")
        font.pixelSize: 14
        color: Theme.overlay2
    }

    Loader {
        objectName: "screenshotViewerSlot"
        active: page.row_count > 0
        width: page.width
        height: page.viewer_height
        sourceComponent: Item {
            id: viewer
            objectName: "screenshotViewer"
            readonly property real pw: width
            readonly property real ph: height
            opacity: page.shown_opacity

            MouseArea {
                objectName: "viewerBackdrop"
                anchors.fill: parent
                onClicked: page.closing = true
            }
            ViewerButton {
                objectName: "previousScreenshot"
                zoom: page.shown_scale
                x: 24
                y: (viewer.ph - 44) / 2
                turned: true
                available: page.selected_index > 0
                onClicked: ContentOverlayBridge.select_previous()
            }
            ViewerButton {
                objectName: "nextScreenshot"
                zoom: page.shown_scale
                x: viewer.pw - 24 - 44
                y: (viewer.ph - 44) / 2
                available: page.row_count - 1 > page.selected_index
                onClicked: ContentOverlayBridge.select_next()
            }
            // Keeps clicks on the picture from closing the viewer.
            MouseArea {
                objectName: "viewerImageArea"
                x: 96
                y: 32
                width: Math.max(viewer.pw - 192, 0)
                height: Math.max(viewer.ph - 64, 0)
            }
            Item {
                objectName: "viewerImageGroup"
                x: 96
                y: 32
                width: Math.max(viewer.pw - 192, 0)
                height: Math.max(viewer.ph - 64, 0)
                scale: page.shown_scale
                RectangularGlow {
                    anchors.fill: parent
                    glowRadius: 16
                    cornerRadius: 8 + glowRadius
                    color: "#66000000"
                }
                Loader {
                    anchors.fill: parent
                    // The selected picture comes from the content browser.
                    active: ContentOverlayBridge.selected_image !== undefined
                    // Fitted inside the area with its proportions kept.
                    sourceComponent: ImageItem {
                        objectName: "viewerImage"
                        readonly property real fit: implicitWidth > 0 && implicitHeight > 0
                            ? Math.min(parent.width / implicitWidth, parent.height / implicitHeight) : 0
                        image: ContentOverlayBridge.selected_image
                        width: implicitWidth * fit
                        height: implicitHeight * fit
                        x: (parent.width - width) / 2
                        y: (parent.height - height) / 2
                    }
                }
            }
        }
    }

    // The frame of the thumbnail strip; its rows belong to the page's grid.
    Loader {
        objectName: "screenshotsGridSlot"
        active: page.row_count > 0
        x: page.strip_shift
        y: page.viewer_height
        width: page.width
        height: page.strip_height
        sourceComponent: Rectangle {
            objectName: "screenshotsGridFrame"
            readonly property real inset: page.width > 0 ? page.side_margin - 20 : 72
            readonly property real full_width: page.width
            scale: page.strip_scale
            color: Theme.faded(Theme.surface0, 20)
            Item {
                anchors.fill: parent
                clip: true
                Rectangle {
                    objectName: "screenshotsGrid"
                    x: parent.parent.inset
                    width: Math.max(parent.width - 2 * parent.parent.inset, 0)
                    height: parent.height
                    color: Theme.surface1
                }
            }
        }
    }

    Rectangle {
        objectName: "screenshotsClose"
        x: page.width - 24 - 36
        y: 24
        width: 36
        height: 36
        radius: 8
        color: closeArea.containsMouse ? Theme.surface1 : Qt.rgba(Theme.surface0.r, Theme.surface0.g, Theme.surface0.b, 0.8)
        Behavior on color { ColorAnimation { duration: 150; easing.type: Easing.Bezier; easing.bezierCurve: [0, 0, 0.58, 1, 1, 1] } }
        Icon {
            x: 8
            y: 8
            name: "xmark"
            size: 20
            color: Theme.faded(Theme.text, 10)
        }
        MouseArea {
            id: closeArea
            anchors.fill: parent
            hoverEnabled: true
            onClicked: page.closing = true
        }
    }

    component ZoomAnimation: NumberAnimation {
        property bool fast: false
        property int quick_ms: 330
        property int slow_ms: 500
        duration: fast ? quick_ms : slow_ms
        easing.type: Easing.Bezier
        easing.bezierCurve: fast ? [0.55, 0.055, 0.675, 0.19, 1, 1] : [0.34, 1.56, 0.64, 1, 1, 1]
    }

    // A round previous or next button; dimmed and inert at the end of the list.
    component ViewerButton: Item {
        id: button
        property bool turned: false
        property bool available: false
        property real zoom: 1
        signal clicked()
        width: 44
        height: 44
        opacity: available ? 1 : 0.35
        Rectangle {
            anchors.fill: parent
            scale: button.zoom
            radius: 22
            border.width: 1
            border.color: Theme.surface1
            color: buttonArea.pressed ? Theme.surface2 : buttonArea.containsMouse ? Theme.surface1
                 : Qt.rgba(Theme.surface0.r, Theme.surface0.g, Theme.surface0.b, 0.85)
            Icon {
                x: 11
                y: 11
                name: "chevron-forward"
                size: 22
                color: Theme.faded(Theme.text, 10)
                rotation: button.turned ? 180 : 0
            }
            // A dimmed button takes the click and does nothing, so a click
            // at the end of the list never reaches the backdrop and closes.
            MouseArea {
                id: buttonArea
                anchors.fill: parent
                hoverEnabled: button.available
                onClicked: if (button.available) button.clicked()
            }
        }
    }
}
