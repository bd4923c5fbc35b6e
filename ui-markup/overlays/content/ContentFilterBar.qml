import QtQuick
import QtQuick.Layouts
import Pelmo
import "../../widgets"

// The paged strip of game-version chips: round previous and next buttons at
// its ends and, between them, a clipped row that slides to the page the
// search computed (ContentSearchBridge.version_offset).
Item {
    id: bar

    property var versions: null

    readonly property bool at_first_page: !(ContentSearchBridge.page > 0)
    readonly property bool at_last_page: ContentSearchBridge.page >= Math.max(0, ContentSearchBridge.page_count - 1)
    property real row_offset: -ContentSearchBridge.version_offset
    Behavior on row_offset { NumberAnimation { duration: 240; easing.type: Easing.Bezier; easing.bezierCurve: Theme.ease_out_quad } }

    implicitHeight: 26
    height: 26
    Layout.fillWidth: true
    Layout.minimumWidth: 64
    Layout.minimumHeight: 26
    Layout.maximumHeight: 26

    component StripButton: Item {
        id: button
        property bool enabled_: true
        property bool points_left: false
        signal clicked()
        Accessible.role: Accessible.Button
        Accessible.name: button.points_left ? qsTr("Previous versions") : qsTr("Next versions")
        Accessible.onPressAction: button.clicked()
        readonly property bool reader_enabled: button.enabled_
        width: 26
        height: 26
        opacity: enabled_ ? 1 : 0.4
        Rectangle {
            anchors.fill: parent
            radius: 13
            border.width: 1
            border.color: Theme.surface1
            color: area.containsMouse && button.enabled_ ? Theme.surface1 : Theme.surface0
            Icon {
                x: 7
                y: 7
                name: "chevron-forward"
                size: 12
                color: Theme.faded(Theme.foreground, 10)
                rotation: button.points_left ? 180 : 0
            }
            MouseArea {
                id: area
                anchors.fill: parent
                hoverEnabled: true
                enabled: button.enabled_
                onClicked: button.clicked()
            }
        }
    }

    StripButton {
        objectName: "previousVersions"
        points_left: true
        enabled_: !bar.at_first_page
        onClicked: ContentSearchBridge.previous_page()
    }
    Item {
        objectName: "versionStrip"
        x: 32
        width: Math.max(0, bar.width - 64)
        height: 26
        clip: true
        Row {
            objectName: "versionRow"
            x: bar.row_offset
            y: 3
            height: 20
            spacing: Theme.spacing_compact
            Repeater {
                model: bar.versions
                delegate: ContentChip {
                    required property var model
                    filter_value: model
                    onWidth_reported: w => ContentSearchBridge.list_scrolled(model.value, w)
                }
            }
        }
    }
    StripButton {
        objectName: "nextVersions"
        x: bar.width - 26
        enabled_: !bar.at_last_page
        onClicked: ContentSearchBridge.next_page()
    }
}
