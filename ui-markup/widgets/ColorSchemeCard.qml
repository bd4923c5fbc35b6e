import QtQuick
import Pelmo

// A clickable preview of one colour scheme: the picture, its name and a ring while chosen.
Item {
    id: root

    property string name: ""
    property url preview
    property bool selected: false
    property bool disabled: false
    signal clicked()

    width: 90
    height: 70 + label.implicitHeight
    implicitWidth: 90
    implicitHeight: 70 + label.implicitHeight
    // One scheme of several: a reader hears the chosen one as checked.
    Accessible.role: Accessible.RadioButton
    Accessible.name: root.name
    Accessible.checked: root.selected
    Accessible.onPressAction: root.clicked()
    // While the desktop chooses the scheme the card takes no clicks.
    readonly property bool reader_enabled: !root.disabled

    Item {
        objectName: "selectionRing"
        visible: root.selected
        x: -4
        y: -4
        width: 98
        height: 68
        opacity: root.disabled ? 0.6 : 1.0
        Rectangle {
            anchors.fill: parent
            radius: Theme.radius_relaxed
            Tint.color: "outline"
        }
    }
    Item {
        objectName: "previewLayer"
        width: 90
        height: 60
        opacity: root.disabled ? 0.6 : 1.0
        Rectangle {
            id: previewFrame
            anchors.fill: parent
            radius: Theme.radius_compact
            color: "transparent"
        }
        RoundedImage {
            objectName: "previewImage"
            anchors.fill: parent
            source: root.preview
            radius: Theme.radius_compact
        }
    }
    Item {
        y: 70
        width: 90
        height: label.implicitHeight
        opacity: root.disabled ? 0.6 : 1.0
        Text {
            id: label
            width: 90
            text: root.name
            textFormat: Text.PlainText
            font.pointSize: 12.3 * 0.75
            Tint.color: "text"
            Tint.color_fade: 10
        }
    }
    // Over the preview only; a pick is not an interaction elsewhere, so it bumps nothing.
    MouseArea {
        objectName: "cardTouch"
        width: 90
        height: 60
        enabled: !root.disabled
        onClicked: root.clicked()
    }
}
