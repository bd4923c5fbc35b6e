import QtQuick
import Pelmo
import "../../widgets"

// Shown in the account sheet when no account is selected: a person icon, a
// line that says so and a button that opens the add-account dialog.
Item {
    id: card
    objectName: "noAccountCard"

    readonly property real card_width: width - 48
    readonly property real card_height: 220
    readonly property real button_width: Math.max(width - 48, 160)
    readonly property string button_label: qsTr("Add account")
    readonly property real button_scale: touch.pressed ? 0.97 : touch.containsMouse ? 1.02 : 1

    signal add_clicked()
    onAdd_clicked: AccountViewBridge.add_account_requested()

    implicitHeight: 236
    height: 236

    Item {
        x: 24
        y: 16
        width: card.card_width
        height: card.card_height

        Rectangle {
            objectName: "cardBody"
            width: card.card_width
            height: 220
            radius: Theme.radius_normal
            color: Theme.layer1

            Column {
                objectName: "cardColumn"
                y: (220 - height) / 2
                spacing: Theme.spacing_large
                Icon {
                    name: "person-circle-outline"
                    size: 48
                    color: WidgetRules.with_alpha(Theme.foreground, 0.4)
                }
                Text {
                    objectName: "noAccountTitle"
                    width: card.card_width
                    text: qsTr("No account selected")
                    font.pixelSize: Theme.font_size_subtitle
                    color: Theme.faded(Theme.foreground, 20)
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
                Item {
                    id: addButton
                    objectName: "addButton"
                    Accessible.role: Accessible.Button
                    Accessible.name: card.button_label
                    Accessible.onPressAction: addButton.activate()
                    readonly property bool reader_enabled: true
                    function activate() {
                        InteractionCounter.bump()
                        card.add_clicked()
                    }
                    width: card.button_width
                    height: 30
                    Rectangle {
                        objectName: "addButtonFill"
                        width: card.button_width
                        height: 30
                        radius: Theme.control_radius
                        border.width: 1
                        border.color: Theme.control_border
                        color: touch.pressed ? Theme.surface2
                               : touch.containsMouse ? Theme.faded(Theme.surface2, 15) : Theme.layer2
                        transform: Scale {
                            origin.x: card.button_width / 2
                            origin.y: 15
                            xScale: card.button_scale_shown
                            yScale: card.button_scale_shown
                        }
                        ColorFade on color { duration: Theme.duration_short; curve: Theme.ease_standard }
                        Text {
                            x: (card.button_width - width) / 2
                            y: (30 - height) / 2
                            text: card.button_label
                            font.pixelSize: Theme.font_size_small
                            color: Theme.faded(Theme.foreground, 10)
                            Accessible.role: Accessible.StaticText
                            Accessible.name: text
                        }
                    }
                    MouseArea {
                        id: touch
                        anchors.fill: parent
                        hoverEnabled: true
                        onClicked: addButton.activate()
                    }
                }
            }
        }
        Rectangle {
            objectName: "cardOutline"
            width: card.card_width
            height: 220
            radius: Theme.radius_normal
            color: "transparent"
            border.width: 1
            border.color: Theme.contrast_border
        }
    }

    property real button_scale_shown: button_scale
    Behavior on button_scale_shown {
        NumberAnimation {
            duration: Theme.duration_short
            easing.type: Easing.Bezier
            easing.bezierCurve: Theme.ease_standard
        }
    }
}
