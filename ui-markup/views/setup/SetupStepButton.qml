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

    Accessible.role: Accessible.Button
    Accessible.name: root.text
    Accessible.onPressAction: root.clicked()
    readonly property bool reader_enabled: !root.busy

    // 240 px, wider when the label needs it, but never wider than `available`:
    // there the label wraps and the button grows in height instead.
    readonly property real natural_width: Math.max(240, Math.ceil(labelSize.advanceWidth) + 24)
    property real available: natural_width
    width: Math.max(0, Math.min(natural_width, available))
    height: Math.max(36, Math.ceil(label.implicitHeight))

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
            id: label
            objectName: "buttonLabel"
            anchors.fill: parent
            leftPadding: 12
            rightPadding: 12
            topPadding: 6
            bottomPadding: 6
            text: root.text
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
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
