import QtQuick
import Pelmo
import "../../rows"
import "../../widgets"

// The colour scheme: four scheme cards, or the scheme following the
// desktop's light or dark mode (the cards then dim and take no clicks).
// Every change recolours the whole UI at once, animated from then on.
SetupStepPage {
    id: step
    objectName: "paletteStep"

    readonly property string title: qsTr("Choose a color scheme")
    readonly property string row_title: qsTr("Follow system dark mode")
    readonly property string row_description: qsTr("Uses Latte when the system is set to light mode, otherwise uses Mocha")
    readonly property real column_width: Math.max(0, step.window_width - 258)
    // Label and value each; the value is what the settings store.
    readonly property var schemes: [["Latte", "Latte"], ["Frappé", "Frappe"],
                                    ["Macchiato", "Macchiato"], ["Mocha", "Mocha"]]

    function pick(value) {
        Theme.palette_picked = true
        SettingsBridge.palette = value
        SettingsBridge.settings_changed()
    }

    SetupStepTitle {
        text: step.title
    }
    BodyLabel {
        width: step.column_width
        text: qsTr("Pelmo Launcher supports multiple color schemes. Pick one that suits your style.")
    }
    Item {
        width: step.column_width
        height: group.height + 16

        Item {
            id: group
            objectName: "paletteGroup"
            y: 16
            width: parent.width
            height: followRow.height + 1 + 120

            Item {
                id: followRow
                objectName: "followRow"
                width: group.width
                height: followBody.implicitHeight + 20
                OptionRowStrip {
                    anchors.fill: parent
                    first: true
                }
                SettingsRowTouchArea {
                    anchors.fill: parent
                }
                SettingsRow {
                    id: followBody
                    x: 14
                    y: 10
                    width: followRow.width - 30
                    height: followRow.height - 20
                    trailing_spacing: 0
                    title: step.row_title
                    description: step.row_description
                    icon: "moon"
                    icon_outline_only: true

                    ToggleSwitch {
                        objectName: "followSwitch"
                        Accessible.name: step.row_title
                        anchors.verticalCenter: parent.verticalCenter
                        checked: SettingsBridge.palette_follow_system
                        onToggled: {
                            SettingsBridge.palette_follow_system = checked
                            Theme.palette_picked = true
                            SettingsBridge.settings_changed()
                        }
                    }
                }
            }
            Item {
                objectName: "cardPanel"
                y: followRow.height + 1
                width: group.width
                height: 120
                OptionRowStrip {
                    anchors.fill: parent
                    last: true
                }
                Row {
                    x: (parent.width - width) / 2
                    y: 18
                    // Left and Right move among the schemes.
                    readonly property bool arrow_group: true
                    spacing: Theme.spacing_page
                    Repeater {
                        model: step.schemes
                        delegate: ColorSchemeCard {
                            required property var modelData
                            objectName: "scheme_" + modelData[1]
                            name: modelData[0]
                            preview: "qrc:/qt/qml/Pelmo/assets/schemes/" + modelData[1].toLowerCase() + ".png"
                            selected: Theme.palette_name === modelData[1]
                            disabled: SettingsBridge.palette_follow_system
                            onClicked: step.pick(modelData[1])
                        }
                    }
                }
            }
            Rectangle {
                objectName: "paletteOutline"
                width: group.width
                height: group.height
                color: "transparent"
                radius: Theme.radius_normal
                border.width: 1
                border.color: Theme.contrast_border
            }
        }
    }
}
