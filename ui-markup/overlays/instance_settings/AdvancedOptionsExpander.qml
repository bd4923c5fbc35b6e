import QtQuick
import Pelmo
import "../../widgets"

// Section 6: the "Advanced launch options" header row and the body under it
// (rows 12 to 20), which opens and closes with the header's click while the
// instance's own settings are on.
Item {
    id: expander

    required property Item overlay
    readonly property bool expanded: overlay.advanced_expanded
    readonly property bool usable: InstanceSettingsBridge.enable_instance_specific_settings
    // The height the body takes; the overlay's content height follows it frame by frame.
    property real body_height: expanded ? rowsColumn.implicitHeight : 0
    Behavior on body_height {
        NumberAnimation { duration: 200; easing.type: Easing.Bezier; easing.bezierCurve: [0.215, 0.61, 0.355, 1, 1, 1] }
    }

    implicitHeight: header.height + body_height

    Item {
        id: header
        objectName: "row_advanced"
        width: expander.width
        height: Math.max(48, headerRow.implicitHeight + 20)

        RowStrip {
            anchors.fill: parent
            top_radius: 8
            bottom_radius: expander.expanded ? 0 : 8
            Behavior on bottom_radius {
                NumberAnimation { duration: 200; easing.type: Easing.Bezier; easing.bezierCurve: [0.25, 0.1, 0.25, 1, 1, 1] }
            }
            color: expander.usable && touch.pressed ? Theme.layer3
                 : expander.usable && touch.containsMouse ? Theme.layer2 : Theme.layer1
        }
        MouseArea {
            id: touch
            objectName: "expanderTouch"
            anchors.fill: parent
            hoverEnabled: true
            onClicked: {
                InteractionCounter.bump()
                if (expander.usable) expander.overlay.advanced_expanded = !expander.overlay.advanced_expanded
            }
        }
        SettingsRow {
            id: headerRow
            x: 14
            width: parent.width - 30
            anchors.verticalCenter: parent.verticalCenter
            title: qsTr("Advanced launch options")
            marker: InstanceSettingsBridge.advanced_customised
            onMarker_clicked: expander.overlay.reset_advanced_clicked()

            Item {
                width: 17
                height: 17
                Icon {
                    objectName: "chevron"
                    name: "chevron-down"
                    size: 17
                    color: Theme.faded(Theme.foreground, 10)
                    rotation: expander.expanded ? 180 : 0
                    Behavior on rotation {
                        NumberAnimation { duration: 200; easing.type: Easing.Bezier; easing.bezierCurve: [0.42, 0, 0.58, 1, 1, 1] }
                    }
                }
            }
        }
    }
    Item {
        id: body
        objectName: "advancedBody"
        y: header.height
        width: expander.width
        height: expander.body_height
        clip: true
        // Nothing of a closed body is drawn once it has folded away.
        visible: expander.expanded || expander.body_height > 0.5
        opacity: expander.expanded ? 1 : 0
        Behavior on opacity {
            NumberAnimation { duration: 200; easing.type: Easing.Bezier; easing.bezierCurve: [0.215, 0.61, 0.355, 1, 1, 1] }
        }

        InstanceSettingsRows {
            id: rowsColumn
            overlay: expander.overlay
            continues_above: true
            keys: ["gc", "jvm_args", "mc_args", "class_paths", "before", "wrap", "after", "certificates", "patches"]
        }
        Loader {
            objectName: "blockingLayer"
            active: !expander.usable
            anchors.fill: parent
            sourceComponent: MouseArea { hoverEnabled: true }
        }
    }
}
