import QtQuick
import Pelmo
import "../../widgets"

// A 120 x 36 action of the details panel: label and icon centred on a
// rounded frame, wider when a translated label needs it; dimmed and inert
// while a download or removal runs.
Item {
    id: button

    property string text: ""
    property string icon: ""
    property color foreground: "#ffffff"
    property color background: "#179299"
    property real border_width: 0
    readonly property bool hovered: area.containsMouse
    signal clicked()

    implicitWidth: Math.max(120, face.implicitWidth + 24)
    implicitHeight: 36
    width: implicitWidth
    height: 36
    opacity: ContentOverlayBridge.detail_busy ? 0.6 : 1.0
    Accessible.role: Accessible.Button
    Accessible.name: button.text
    Accessible.onPressAction: button.clicked()
    readonly property bool reader_enabled: !ContentOverlayBridge.detail_busy

    Rectangle {
        objectName: "actionFrame"
        anchors.fill: parent
        color: button.background
        border.width: button.border_width
        border.color: Theme.red
        radius: Theme.radius_compact

        Row {
            id: face
            anchors.centerIn: parent
            height: 36
            spacing: Theme.spacing_small
            Loader {
                objectName: "actionLabel"
                active: button.text !== ""
                visible: active
                anchors.verticalCenter: parent.verticalCenter
                sourceComponent: Text {
                    text: button.text
                    textFormat: Text.PlainText
                    font.pixelSize: Theme.font_size_emphasis
                    color: button.foreground
                    verticalAlignment: Text.AlignVCenter
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
            }
            Icon {
                objectName: "actionIcon"
                anchors.verticalCenter: parent.verticalCenter
                name: button.icon
                size: 20
                color: button.foreground
            }
        }
        MouseArea {
            id: area
            objectName: "actionArea"
            anchors.fill: parent
            hoverEnabled: true
            enabled: !ContentOverlayBridge.detail_busy
            cursorShape: Qt.PointingHandCursor
            onClicked: button.clicked()
        }
    }
}
