import QtQuick
import Pelmo
import "../../widgets"

// "Delete account": a label over a card with a red outline whose click asks
// for the deletion (the confirmation dialog does the rest).
Column {
    id: section
    objectName: "deleteAccountRow"

    property string label: ""
    property string title: ""
    property string description: ""
    signal activated()

    spacing: Theme.spacing_relaxed

    Loader {
        objectName: "labelSlot"
        // An unloaded slot takes no room in the column.
        visible: active
        active: section.label.length > 0
        width: section.width
        sourceComponent: Item {
            width: section.width
            height: 16
            implicitHeight: 16
            Text {
                objectName: "sectionLabel"
                x: 8
                height: 16
                text: section.label
                font.pointSize: 13.5 * 0.75
                color: Theme.faded(Theme.foreground, 10)
                verticalAlignment: Text.AlignVCenter
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
        }
    }
    Item {
        id: card
        objectName: "deleteCard"
        Accessible.role: Accessible.Button
        Accessible.name: section.title
        Accessible.description: section.description
        Accessible.onPressAction: card.activate()
        readonly property bool reader_enabled: true
        function activate() {
            InteractionCounter.bump()
            section.activated()
        }
        width: section.width
        height: row.implicitHeight + 20

        Rectangle {
            objectName: "deleteCardFill"
            anchors.fill: parent
            radius: Theme.radius_normal
            color: touch.pressed ? Theme.layer3 : touch.containsMouse ? Theme.layer2 : Theme.layer1
            ColorFade on color { duration: Theme.duration_flash }
        }
        MouseArea {
            id: touch
            anchors.fill: parent
            hoverEnabled: true
            onClicked: card.activate()
        }
        SettingsRow {
            id: row
            objectName: "deleteSettingsRow"
            x: 14
            y: 10
            width: card.width - 14 - 16
            height: card.height - 20
            icon: "trash"
            title: section.title
            description: section.description
            trailing_spacing: 0
            Icon {
                objectName: "deleteChevron"
                name: "chevron-forward"
                size: 17
            }
            Item {
                width: 4
                height: 17
            }
        }
        Rectangle {
            objectName: "deleteCardOutline"
            anchors.fill: parent
            radius: Theme.radius_normal
            color: "transparent"
            border.width: 1
            border.color: Theme.danger
        }
    }
}
