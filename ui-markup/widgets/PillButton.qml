import QtQuick
import QtQuick.Layouts
import Pelmo

// The rounded button of option rows and dialogs: exactly 30 high and 16 wider than its
// content on each side. The content is the label `text` or the items put inside.
Item {
    id: root

    property string text: ""
    // A filled accent look (the main action of a dialog); transparent: none.
    property color accent: "transparent"
    readonly property bool has_accent: accent.a > 0
    default property alias content: contentRow.data
    signal clicked()

    readonly property real content_width: contentRow.implicitWidth

    implicitWidth: content_width + 32
    implicitHeight: 30
    Layout.minimumWidth: content_width + 32
    Layout.preferredWidth: content_width + 32
    Layout.fillWidth: true
    Layout.minimumHeight: 30
    Layout.maximumHeight: 30
    Accessible.role: Accessible.Button
    Accessible.name: root.text
    Accessible.onPressAction: root.clicked()

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: root.has_accent ? root.accent
              : touch.pressed ? Theme.overlay0 : touch.containsMouse ? Theme.button_hover : Theme.button_background
    }
    Row {
        id: contentRow
        anchors.centerIn: parent
        spacing: 6
        Text {
            visible: root.text.length > 0
            anchors.verticalCenter: parent.verticalCenter
            text: root.text
            font.pixelSize: 13
            color: root.has_accent ? Theme.on_accent : Theme.faded(Theme.text, 10)
        }
    }
    MouseArea {
        id: touch
        anchors.fill: parent
        hoverEnabled: true
        onClicked: {
            InteractionCounter.bump()
            root.clicked()
        }
    }
}
