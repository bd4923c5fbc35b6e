import QtQuick
import Pelmo
import "../../widgets"

// The option rows of one card, from a table of rows, one delegate per kind of
// control. A plain stand-in for the option-row family, which takes this file's
// place: the overlay only gives it the card's row keys.
Column {
    id: rows

    required property Item overlay
    // The card's rows, top to bottom.
    property var keys: []
    // The card goes on above or below these rows (section 6's header and body).
    property bool continues_above: false

    readonly property var table: ({
        "background": { title: qsTr("Set background image"), icon: "image", kind: "image" },
        "darkness": { title: qsTr("Background image darkness"), kind: "slider" },
        "launcher_background": { title: qsTr("Use instance background as launcher background"), kind: "switch",
                                 member: "use_as_launcher_background" },
        "version": { title: "Minecraft", icon: "minecraft", kind: "nav" },
        "specific": { title: qsTr("Enable instance-specific settings"), icon: "settings", kind: "switch",
                      member: "enable_instance_specific_settings" },
        "window": { title: qsTr("Window size"), kind: "window" },
        "quit": { title: qsTr("Quit launcher after launching game"), kind: "switch", member: "quit_app_after_launch" },
        "skip_check": { title: qsTr("Skip game file check"), kind: "switch", member: "skip_check_files" },
        "auto_memory": { title: qsTr("Auto-allocate memory"), kind: "switch", member: "auto_memory" },
        "memory": { title: qsTr("Manual memory allocation"), kind: "memory", member: "max_memory" },
        "gc": { title: qsTr("Java garbage collector"), kind: "segments", member: "gc" },
        "jvm_args": { title: qsTr("Extra JVM arguments"), kind: "text", member: "extra_jvm_args" },
        "mc_args": { title: qsTr("Extra game arguments"), kind: "text", member: "extra_mc_args" },
        "class_paths": { title: qsTr("Extra class paths"), kind: "text", member: "extra_class_paths" },
        "before": { title: qsTr("Execute before launch"), kind: "text", member: "execute_before_launch" },
        "wrap": { title: qsTr("Wrap command"), kind: "text", member: "wrap_command" },
        "after": { title: qsTr("Execute after launch"), kind: "text", member: "execute_after_launch" },
        "certificates": { title: qsTr("Ignore invalid Minecraft certificates"), kind: "switch",
                          member: "ignore_invalid_minecraft_certificates" },
        "patches": { title: qsTr("Ignore patch discrepancies"), kind: "switch", member: "ignore_patch_discrepancies" },
        "delete": { title: qsTr("Delete instance"), icon: "trash", kind: "nav" },
        "reset": { title: qsTr("Reset instance"), icon: "refresh", kind: "nav" }
    })

    width: parent ? parent.width : 0
    spacing: 1

    Repeater {
        model: rows.keys
        delegate: Item {
            id: row

            required property string modelData
            required property int index
            readonly property var spec: rows.table[modelData]
            readonly property bool first: index === 0 && !rows.continues_above
            readonly property bool last: index === rows.keys.length - 1
            readonly property bool clickable: modelData === "version" || modelData === "delete"
                                              || modelData === "reset"
                                              || (modelData === "background" && !InstanceSettingsBridge.has_background)
            readonly property bool dimmed: ((modelData === "darkness" || modelData === "launcher_background")
                                            && !InstanceSettingsBridge.has_background)
                                           || (modelData === "memory" && InstanceSettingsBridge.auto_memory)

            objectName: "row_" + modelData
            width: rows.width
            implicitHeight: Math.max(48, content.implicitHeight + 20)
            height: implicitHeight
            opacity: dimmed ? 0.6 : 1

            RowStrip {
                anchors.fill: parent
                top_radius: row.first ? 8 : 0
                bottom_radius: row.last ? 8 : 0
                color: row.clickable && touch.pressed ? Theme.layer3
                     : row.clickable && touch.containsMouse ? Theme.layer2 : Theme.layer1
            }
            MouseArea {
                id: touch
                anchors.fill: parent
                hoverEnabled: true
                onClicked: {
                    InteractionCounter.bump()
                    switch (row.modelData) {
                    case "background":
                        if (!InstanceSettingsBridge.has_background)
                            InstanceSettingsBridge.pick_background_image(qsTr("Images"))
                        break
                    case "version": rows.overlay.version_row_clicked(); break
                    case "delete": rows.overlay.delete_row_clicked(); break
                    case "reset": rows.overlay.reset_row_clicked(); break
                    }
                }
            }
            SettingsRow {
                id: content
                x: 14
                width: parent.width - 30
                anchors.verticalCenter: parent.verticalCenter
                title: row.spec.title
                icon: row.spec.icon || ""
                description: row.modelData === "darkness" ? InstanceSettingsBridge.background_darkness + "%"
                           : row.modelData === "version" ? qsTr("Selected %1").arg(InstanceSettingsBridge.game_version)
                           : ""
                trailing_spacing: 8

                Loader {
                    sourceComponent: ({
                        "switch": switchControl, "slider": sliderControl, "image": imageControl,
                        "nav": navControl, "window": windowControl, "memory": memoryControl,
                        "segments": segmentsControl, "text": textControl
                    })[row.spec.kind]
                }
            }
            Loader {
                objectName: "rowBlocker"
                active: row.dimmed
                anchors.fill: parent
                sourceComponent: MouseArea { hoverEnabled: true }
            }

            Component {
                id: switchControl
                ToggleSwitch {
                    checked: InstanceSettingsBridge[row.spec.member]
                    onToggled: {
                        const on = checked
                        InstanceSettingsBridge[row.spec.member] = on
                        checked = Qt.binding(() => InstanceSettingsBridge[row.spec.member])
                        if (row.spec.member === "enable_instance_specific_settings")
                            InstanceSettingsBridge.set_specific_settings(on)
                        else
                            InstanceSettingsBridge.field_changed()
                    }
                }
            }
            Component {
                id: sliderControl
                DarknessSlider { overlay: rows.overlay }
            }
            Component {
                id: imageControl
                Item {
                    implicitWidth: InstanceSettingsBridge.has_background ? pill.implicitWidth : 21
                    implicitHeight: 30
                    Icon {
                        visible: !InstanceSettingsBridge.has_background
                        name: "chevron-forward"
                        size: 17
                        anchors.verticalCenter: parent.verticalCenter
                    }
                    PillButton {
                        id: pill
                        visible: InstanceSettingsBridge.has_background
                        text: qsTr("Remove image")
                        onClicked: InstanceSettingsBridge.remove_background_image()
                    }
                }
            }
            Component {
                id: navControl
                Item {
                    implicitWidth: 21
                    implicitHeight: 17
                    Icon { name: "chevron-forward"; size: 17 }
                }
            }
            Component {
                id: windowControl
                Row {
                    spacing: 8
                    InstanceSettingsTextField {
                        id: widthField
                        width: 100
                        number: true
                        placeholder: qsTr("W")
                        value: InstanceSettingsBridge.width
                        input_enabled: !InstanceSettingsBridge.fullscreen
                        opacity: InstanceSettingsBridge.fullscreen ? 0.6 : 1
                        onEdited: text => rows.overlay.field_edited("width", text)
                        Component.onCompleted: rows.overlay.register_field("width", widthField)
                    }
                    InstanceSettingsTextField {
                        id: heightField
                        width: 100
                        number: true
                        placeholder: qsTr("H")
                        value: InstanceSettingsBridge.height
                        input_enabled: !InstanceSettingsBridge.fullscreen
                        opacity: InstanceSettingsBridge.fullscreen ? 0.6 : 1
                        onEdited: text => rows.overlay.field_edited("height", text)
                        Component.onCompleted: rows.overlay.register_field("height", heightField)
                    }
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: qsTr("Fullscreen") + ":"
                        font.pixelSize: 12
                        color: Theme.faded(Theme.foreground, 10)
                    }
                    ToggleSwitch {
                        anchors.verticalCenter: parent.verticalCenter
                        checked: InstanceSettingsBridge.fullscreen
                        onToggled: {
                            InstanceSettingsBridge.fullscreen = checked
                            checked = Qt.binding(() => InstanceSettingsBridge.fullscreen)
                            InstanceSettingsBridge.field_changed()
                        }
                    }
                }
            }
            Component {
                id: memoryControl
                Row {
                    spacing: 8
                    InstanceSettingsTextField {
                        id: memoryField
                        width: 100
                        number: true
                        value: InstanceSettingsBridge.max_memory
                        input_enabled: rows.overlay.max_memory_enabled
                        opacity: InstanceSettingsBridge.auto_memory ? 0.6 : 1
                        onEdited: text => rows.overlay.field_edited("max_memory", text)
                        Component.onCompleted: rows.overlay.register_field("max_memory", memoryField)
                    }
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: "MB"
                        font.pixelSize: 12
                        color: Theme.faded(Theme.foreground, 10)
                        Accessible.role: Accessible.StaticText
                        Accessible.name: "MB"
                    }
                }
            }
            Component {
                id: segmentsControl
                SegmentedControl {
                    values: ["G1", "Z", "Parallel", "Serial"]
                    labels: ["G1", "Z", "Parallel", "Serial"]
                    value: InstanceSettingsBridge.gc
                    onChanged: chosen => {
                        InstanceSettingsBridge.gc = chosen
                        InstanceSettingsBridge.field_changed()
                    }
                }
            }
            Component {
                id: textControl
                InstanceSettingsTextField {
                    id: textField
                    width: 300
                    value: InstanceSettingsBridge[row.spec.member]
                    onEdited: text => rows.overlay.field_edited(row.spec.member, text)
                    Component.onCompleted: rows.overlay.register_field(row.spec.member, textField)
                }
            }
        }
    }
}
