import QtQuick
import Pelmo
import "../../widgets"

// The screenshots of the selected instance over the whole view: the viewer of
// the selected one with previous and next buttons above a strip of
// thumbnails, or one status line while there are none. Opening zooms the
// viewer in and slides the strip up; a click beside the picture or on the
// close button zooms out and slides it down, and 330 ms later the content
// overlay is cleared.
Item {
    id: page

    readonly property int row_count: ContentOverlayBridge.entries ? ContentOverlayBridge.entries.count : 0
    readonly property int selected_index: ContentOverlayBridge.selected_index

    // The question names the file; the path says which one goes.
    function trash_selected() {
        ContentOverlayBridge.delete_requested(ContentOverlayBridge.selected_name,
                                              ContentOverlayBridge.selected_path)
    }
    readonly property string viewer_state: machine.state
    property bool closing: false
    readonly property bool leaving: machine.state === "leaving"
    readonly property bool revealed: machine.state === "shown" && !closing
    // Closing and leaving zoom out quickly; arriving overshoots gently.
    readonly property bool fast: closing || leaving
    readonly property real strip_height: Math.max(0.12 * height, 92)
    readonly property real viewer_height: height - strip_height
    readonly property real thumbnail_height: strip_height - 20
    // The picture's area beside the buttons and above the strip; never negative.
    readonly property real image_width: Math.max(width - 192, 0)
    readonly property real image_height: Math.max(viewer_height - 64, 0)

    objectName: "screenshotsPage"
    anchors.fill: parent

    // Left and Right turn the picture, wherever in the page the keys are.
    Keys.onPressed: event => {
        if ((event.modifiers & ~Qt.KeypadModifier) !== Qt.NoModifier)
            return;
        if (event.key === Qt.Key_Left) {
            event.accepted = true;
            if (page.selected_index > 0)
                ContentOverlayBridge.select_previous();
        } else if (event.key === Qt.Key_Right) {
            event.accepted = true;
            if (page.selected_index < page.row_count - 1)
                ContentOverlayBridge.select_next();
        }
    }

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

    property real viewer_opacity: revealed ? 1 : 0
    Behavior on viewer_opacity { ZoomAnimation { slow_ms: 500 } }
    property real viewer_scale: revealed ? 1 : fast ? 0.7 : 0.6
    Behavior on viewer_scale { ZoomAnimation { slow_ms: 500 } }
    property real thumbnail_scale: revealed ? 1 : fast ? 0.7 : 0.6
    Behavior on thumbnail_scale { ZoomAnimation { slow_ms: Theme.duration_slow } }
    property real strip_offset: revealed ? 0 : height
    Behavior on strip_offset {
        NumberAnimation {
            duration: page.fast ? Theme.duration_long : Theme.duration_slower
            easing.type: Easing.Bezier
            easing.bezierCurve: page.fast ? Theme.ease_in_cubic : Theme.ease_out_cubic
        }
    }

    Rectangle {
        objectName: "screenshotsClose"
        Accessible.role: Accessible.Button
        // Told apart from the window's own close, which ends the program, and
        // met first in the page; drawn above the rest.
        Accessible.name: qsTr("Close %1").arg(qsTr("Screenshots"))
        Accessible.onPressAction: page.closing = true
        readonly property bool reader_enabled: true
        z: 1
        x: page.width - 24 - 36
        y: 24
        width: 36
        height: 36
        radius: Theme.radius_normal
        color: closeArea.containsMouse ? Theme.surface1 : Theme.faded(Theme.surface0, 20)
        ColorFade on color { duration: Theme.duration_short; curve: Theme.ease_out }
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

    Text {
        objectName: "screenshotsMessage"
        visible: page.row_count === 0
        x: (page.width - width) / 2
        y: (page.viewer_height - height) / 2
        text: ContentOverlayBridge.screenshots_loading ? qsTr("Loading...") : qsTr("No screenshots")
        font.pixelSize: Theme.font_size_emphasis
        color: Theme.overlay2
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }

    Loader {
        objectName: "screenshotViewerSlot"
        active: page.row_count > 0
        width: page.width
        height: page.viewer_height
        sourceComponent: Item {
            id: viewer
            objectName: "screenshotViewer"
            opacity: page.viewer_opacity

            MouseArea {
                objectName: "viewerBackdrop"
                anchors.fill: parent
                onClicked: page.closing = true
            }
            // Keeps clicks on the picture from closing the viewer.
            MouseArea {
                objectName: "viewerImageArea"
                x: 96
                y: 32
                width: page.image_width
                height: page.image_height
            }
            Item {
                objectName: "viewerImageGroup"
                x: 96
                y: 32
                width: page.image_width
                height: page.image_height
                scale: page.viewer_scale
                SoftShadow {
                    anchors.fill: parent
                    radius: 8
                    blur: 32
                    color: "#66000000"
                }
                Loader {
                    anchors.fill: parent
                    active: ContentOverlayBridge.selected_entry !== undefined
                            && ContentOverlayBridge.selected_problem.length === 0
                    // Fitted inside the area with its proportions kept.
                    sourceComponent: ImageItem {
                        objectName: "viewerImage"
                        readonly property real fit: implicitWidth > 0 && implicitHeight > 0
                            ? Math.min(parent.width / implicitWidth, parent.height / implicitHeight) : 0
                        image: ContentOverlayBridge.selected_entry
                        width: implicitWidth * fit
                        height: implicitHeight * fit
                        x: (parent.width - width) / 2
                        y: (parent.height - height) / 2
                        Accessible.role: Accessible.Graphic
                    }
                }
            }
            // A file that does not decode: its name, why, and the trash.
            Column {
                objectName: "unreadableScreenshot"
                visible: ContentOverlayBridge.selected_problem.length > 0
                x: 96 + (page.image_width - width) / 2
                y: 32 + (page.image_height - height) / 2
                width: Math.min(page.image_width, 480)
                spacing: Theme.spacing_normal
                Icon {
                    x: (parent.width - 50) / 2
                    name: "warning"
                    size: 50
                }
                Text {
                    objectName: "unreadableName"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    elide: Text.ElideMiddle
                    textFormat: Text.PlainText
                    font.pixelSize: Theme.font_size_title
                    color: Theme.faded(Theme.foreground, 10)
                    text: ContentOverlayBridge.selected_name
                    Accessible.name: text
                }
                Text {
                    objectName: "unreadableReason"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WrapAtWordBoundaryOrAnywhere
                    textFormat: Text.PlainText
                    font.pixelSize: Theme.font_size_emphasis
                    color: Theme.red
                    text: ContentOverlayBridge.selected_problem
                    Accessible.name: text
                }
                Rectangle {
                    objectName: "trashScreenshot"
                    Accessible.role: Accessible.Button
                    Accessible.name: qsTr("Remove")
                    Accessible.onPressAction: page.trash_selected()
                    readonly property bool reader_enabled: true
                    x: (parent.width - 36) / 2
                    width: 36
                    height: 36
                    radius: Theme.radius_normal
                    color: trashArea.containsMouse ? Theme.surface1 : Theme.faded(Theme.surface0, 20)
                    Icon {
                        x: 8
                        y: 8
                        name: "trash"
                        size: 20
                        color: Theme.faded(Theme.text, 10)
                    }
                    MouseArea {
                        id: trashArea
                        anchors.fill: parent
                        hoverEnabled: true
                        onClicked: page.trash_selected()
                    }
                }
            }
            ViewerButton {
                objectName: "previousScreenshot"
                x: 24
                y: (viewer.height - 44) / 2
                turned: true
                available: page.selected_index > 0
                onClicked: ContentOverlayBridge.select_previous()
            }
            ViewerButton {
                objectName: "nextScreenshot"
                x: viewer.width - 24 - 44
                y: (viewer.height - 44) / 2
                available: page.selected_index < page.row_count - 1
                onClicked: ContentOverlayBridge.select_next()
            }
        }
    }

    Loader {
        objectName: "screenshotStripSlot"
        active: page.row_count > 0
        y: page.height - page.strip_height + page.strip_offset
        width: page.width
        height: page.strip_height
        sourceComponent: Rectangle {
            objectName: "screenshotStrip"
            color: Theme.faded(Theme.surface0, 20)
            Item {
                anchors.fill: parent
                clip: true
                Rectangle {
                    width: parent.width
                    height: 1
                    color: Theme.surface1
                }
                // Runs past the right edge when it is longer; the strip does not scroll.
                Row {
                    objectName: "thumbnailRow"
                    x: 96
                    y: 10
                    height: page.thumbnail_height
                    spacing: Theme.spacing_relaxed
                    Repeater {
                        model: ContentOverlayBridge.entries
                        delegate: Thumbnail {}
                    }
                }
            }
        }
    }

    component ZoomAnimation: NumberAnimation {
        property int slow_ms: 500
        duration: page.fast ? Theme.duration_entrance : slow_ms
        easing.type: Easing.Bezier
        easing.bezierCurve: page.fast ? Theme.ease_in_cubic : Theme.ease_out_back
    }

    // One screenshot of the strip at the strip's height, its own proportions
    // kept; the selected one carries the blue border.
    component Thumbnail: Item {
        id: thumb
        required property int index
        required property var model
        readonly property bool selected: index === page.selected_index
        objectName: "thumbnail"
        Accessible.role: Accessible.ListItem
        Accessible.name: thumb.model.name
        Accessible.selected: thumb.selected
        Accessible.onPressAction: ContentOverlayBridge.select_entry(thumb.index)
        readonly property bool reader_enabled: true
        width: page.thumbnail_height * model.aspect
        height: page.thumbnail_height
        property real shown_opacity: selected || thumbArea.containsMouse ? 1 : 0.6
        Behavior on shown_opacity { NumberAnimation { duration: Theme.duration_short; easing.type: Easing.Bezier; easing.bezierCurve: Theme.ease_out } }
        opacity: shown_opacity
        Rectangle {
            objectName: "thumbnailFrame"
            width: thumb.width
            height: thumb.height
            scale: page.thumbnail_scale
            color: "transparent"
            radius: Theme.radius_compact
            border.width: 2
            border.color: thumb.selected ? Theme.blue : "transparent"
            // Clipped to the rounded inside of the border.
            RoundedImage {
                visible: !thumb.model.unreadable
                x: 2
                y: 2
                width: Math.max(thumb.width - 4, 0)
                height: Math.max(thumb.height - 4, 0)
                radius: Theme.radius_small
                cover: true
                image: thumb.model.image
                Accessible.role: Accessible.Graphic
            }
            // A file that does not decode keeps its place, marked.
            Rectangle {
                objectName: "unreadableThumbnail"
                visible: thumb.model.unreadable
                x: 2
                y: 2
                width: Math.max(thumb.width - 4, 0)
                height: Math.max(thumb.height - 4, 0)
                radius: Theme.radius_small
                color: Theme.surface0
                Icon {
                    anchors.centerIn: parent
                    name: "warning"
                    size: Math.min(32, parent.height)
                }
            }
            MouseArea {
                id: thumbArea
                anchors.fill: parent
                hoverEnabled: true
                onClicked: ContentOverlayBridge.select_entry(thumb.index)
            }
        }
    }

    // A round previous or next button; dimmed and inert at the end of the list.
    component ViewerButton: Item {
        id: button
        property bool turned: false
        property bool available: false
        signal clicked()
        Accessible.role: Accessible.Button
        Accessible.name: button.turned ? qsTr("Previous screenshot") : qsTr("Next screenshot")
        Accessible.onPressAction: button.clicked()
        readonly property bool reader_enabled: button.available
        width: 44
        height: 44
        opacity: available ? 1 : 0.35
        Rectangle {
            anchors.fill: parent
            scale: page.viewer_scale
            radius: 22
            border.width: 1
            border.color: Theme.surface1
            color: buttonArea.pressed ? Theme.surface2 : buttonArea.containsMouse ? Theme.surface1
                 : Theme.faded(Theme.surface0, 15)
            Icon {
                x: 11
                y: 11
                name: "chevron-forward"
                size: 22
                color: Theme.faded(Theme.foreground, 10)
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
