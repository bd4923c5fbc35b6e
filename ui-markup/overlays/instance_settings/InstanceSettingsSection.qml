import QtQuick
import Pelmo

// One section of the overlay: an optional title over a card of rows with a
// thin outline. While `blocked`, a layer over the card takes the pointer so
// the controls under it cannot be used.
Item {
    id: section

    property string title: ""
    property bool outlined: true
    property color outline_colour: Theme.contrast_border
    property bool blocked: false
    default property alias rows: cardColumn.data
    readonly property real title_space: title.length > 0 ? 26 : 0

    implicitHeight: title_space + cardColumn.implicitHeight

    Text {
        objectName: "sectionTitle"
        visible: section.title.length > 0
        x: 8
        height: 16
        text: section.title
        font.pointSize: 13.5 * 0.75
        font.weight: 400
        color: Theme.faded(Theme.foreground, 10)
        verticalAlignment: Text.AlignVCenter
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
    Item {
        id: card
        objectName: "sectionCard"
        y: section.title_space
        width: section.width
        height: cardColumn.implicitHeight

        Column {
            id: cardColumn
            width: card.width
            spacing: 1
        }
        Rectangle {
            objectName: "cardOutline"
            visible: section.outlined
            anchors.fill: parent
            color: "transparent"
            radius: 8
            border.width: 1
            border.color: section.outline_colour
        }
        Loader {
            objectName: "blockingLayer"
            active: section.blocked
            anchors.fill: parent
            sourceComponent: MouseArea {
                hoverEnabled: true
                onWheel: wheel => wheel.accepted = false
            }
        }
    }
}
