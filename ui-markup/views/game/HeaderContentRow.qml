import QtQuick
import Pelmo
import "press_keys.js" as PressKeys
import "../../widgets"

// One entry of the instance header's content block: an icon and a title at the
// start, the list's previews and its count (or a loading ring) at the end.
Item {
    id: root

    property string icon: ""
    property string title: ""
    property string kind: ""
    property bool unavailable: false
    property var previews
    property int count: 0

    readonly property color text_colour: Theme.faded(Theme.text, 10)

    width: 400
    height: 36
    opacity: unavailable ? 0.6 : 1
    Accessible.role: Accessible.Button
    Accessible.name: root.title
    Accessible.onPressAction: GameViewBridge.open_content(root.kind)
    readonly property bool reader_enabled: !root.unavailable
    // Tab reaches it; a click leaves the keys where they are.
    activeFocusOnTab: reader_enabled
    Keys.onPressed: event => PressKeys.press(event, WidgetRules, () => GameViewBridge.open_content(root.kind))

    Rectangle {
        anchors.fill: parent
        radius: Theme.radius_normal
        color: touch.pressed ? Theme.surface1
            : touch.containsMouse ? Theme.surface0
            : WidgetRules.with_alpha(Theme.surface0, 0.7)
        ColorFade on color { duration: Theme.duration_fast }
    }
    Row {
        x: 16
        height: 36
        spacing: Theme.spacing_normal
        Icon {
            anchors.verticalCenter: parent.verticalCenter
            name: root.icon
            size: 20
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            font.pixelSize: Theme.font_size_emphasis
            color: root.text_colour
            text: root.title
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
    }
    Row {
        objectName: "contentRowEnd"
        anchors.right: parent.right
        anchors.rightMargin: Theme.spacing_section
        height: 36
        spacing: Theme.spacing_normal
        Row {
            objectName: "previewStrip"
            anchors.verticalCenter: parent.verticalCenter
            spacing: Theme.spacing_hairline
            Repeater {
                model: root.previews
                delegate: Rectangle {
                    required property var image
                    width: 20
                    height: 20
                    radius: 10000
                    color: Theme.surface1
                    border.width: 1
                    border.color: WidgetRules.with_alpha(Theme.lavender, 0.8)
                    RoundedImage {
                        x: 1
                        y: 1
                        width: 18
                        height: 18
                        radius: 9
                        cover: true
                        image: parent.image
                    }
                }
            }
        }
        ProgressRing {
            visible: GameViewBridge.content_loading
            anchors.verticalCenter: parent.verticalCenter
            size: 16
            thickness: 6
        }
        Text {
            objectName: "contentCount"
            visible: !GameViewBridge.content_loading
            anchors.verticalCenter: parent.verticalCenter
            font.pixelSize: Theme.font_size_emphasis
            color: root.text_colour
            text: root.count + " " + GameViewBridge.measure_word
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
    }
    MouseArea {
        id: touch
        anchors.fill: parent
        hoverEnabled: true
        enabled: !root.unavailable
        onClicked: GameViewBridge.open_content(root.kind)
    }
    FocusRing {
        shown: root.activeFocus
    }
}
