import QtQuick
import QtQuick.Layouts
import Pelmo
import "../../../widgets"

// One way into a room: an icon, a title and a line under it, clickable.
Item {
    id: card

    property string icon: ""
    property string title: ""
    property string description: ""
    signal clicked()

    implicitHeight: row.implicitHeight + 24
    Layout.fillWidth: true
    Layout.preferredWidth: 1  // both cards share the row equally
    Layout.preferredHeight: implicitHeight
    Accessible.role: Accessible.Button
    Accessible.name: title
    Accessible.onPressAction: card.clicked()
    readonly property bool reader_enabled: card.enabled

    readonly property real feedback_scale: touch.pressed ? 0.98 : touch.containsMouse ? 1.01 : 1.0
    scale: feedback_scale
    Behavior on scale {
        NumberAnimation { duration: Theme.duration_short; easing.type: Easing.Bezier; easing.bezierCurve: Theme.ease_standard }
    }

    Rectangle {
        anchors.fill: parent
        radius: Theme.radius_normal
        border.width: 1
        border.color: Theme.control_border
        color: touch.pressed ? Theme.surface2
             : touch.containsMouse ? Qt.rgba(Theme.surface2.r, Theme.surface2.g, Theme.surface2.b, 0.85)
             : Theme.surface0
        ColorFade on color { duration: Theme.duration_short; curve: Theme.ease_standard }
    }
    RowLayout {
        id: row
        x: 16
        y: 12
        width: card.width - 32
        spacing: Theme.spacing_normal
        Icon {
            name: card.icon
            size: 30
            Layout.preferredWidth: 30
            Layout.preferredHeight: 30
            Layout.alignment: Qt.AlignVCenter
        }
        ColumnLayout {
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignVCenter
            spacing: Theme.spacing_small
            Text {
                Layout.fillWidth: true
                text: card.title
                font.pixelSize: Theme.font_size_subtitle
                wrapMode: Text.Wrap
                color: Theme.faded(Theme.text, 10)
                Accessible.name: text
            }
            Text {
                Layout.fillWidth: true
                opacity: 0.8
                text: card.description
                font.pixelSize: Theme.font_size_label
                wrapMode: Text.Wrap
                color: Theme.faded(Theme.text, 10)
                Accessible.name: text
            }
        }
    }
    MouseArea {
        id: touch
        anchors.fill: parent
        hoverEnabled: true
        onClicked: card.clicked()
    }
}
