import QtQuick
import Pelmo
import "../../widgets"

// A button of the import step: 240 x 36, dimmed and inert while busy, red
// once its creation failed.
Item {
    id: root

    property string text: ""
    property bool busy: false
    property bool failed: false
    signal clicked()

    // 240 px, wider when the label needs it.
    width: Math.max(240, Math.ceil(labelSize.advanceWidth) + 24)
    height: 36

    TextMetrics {
        id: labelSize
        font.pixelSize: Theme.font_size_label
        text: root.text
    }
    opacity: root.busy ? 0.7 : 1.0

    Rectangle {
        objectName: "face"
        anchors.fill: parent
        radius: Theme.radius_normal
        color: root.failed ? Theme.red : Theme.blue

        Rectangle {
            anchors.fill: parent
            radius: Theme.radius_normal
            color: area.pressed ? "#6fffffff" : area.containsMouse ? "#2fffffff" : "#00ffffff"
            ColorFade on color { duration: Theme.duration_fast; curve: Theme.ease_standard }
        }
        Text {
            objectName: "buttonLabel"
            anchors.fill: parent
            text: root.text
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font.pixelSize: Theme.font_size_label
            color: Theme.on_accent
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        MouseArea {
            id: area
            anchors.fill: parent
            hoverEnabled: true
            enabled: !root.busy
            onClicked: root.clicked()
        }
    }
}
