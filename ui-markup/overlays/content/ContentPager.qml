import QtQuick
import QtQuick.Layouts
import Pelmo
import "../../widgets"

// The pager row under the online results of one platform: previous, a slot
// per page button, next. Hidden it takes no room.
Item {
    id: pager

    property bool shown: false
    signal previous()
    signal next()
    signal page_requested(int page)

    readonly property int page: ContentSearchBridge.result_page
    readonly property bool at_last_page: ContentSearchBridge.result_page >= ContentSearchBridge.result_page_count

    visible: shown
    implicitHeight: shown ? 82 : 0
    Layout.fillWidth: true
    Layout.minimumHeight: shown ? 82 : 0
    Layout.maximumHeight: shown ? 82 : 0

    component Arrow: Item {
        id: arrow
        property bool active: true
        property bool points_left: false
        signal clicked()
        Accessible.role: Accessible.Button
        Accessible.name: arrow.points_left ? qsTr("Previous page") : qsTr("Next page")
        Accessible.onPressAction: arrow.clicked()
        readonly property bool reader_enabled: arrow.active
        Layout.preferredWidth: 30
        Layout.preferredHeight: 30
        opacity: active ? 1 : 0.4
        Rectangle {
            anchors.fill: parent
            radius: Theme.radius_compact
            border.width: 1
            Tint.border: "surface1"
            Tint.color: arrow.active && (area.pressed || area.containsMouse) ? "surface2" : "surface0"
            Icon {
                x: 9
                y: 9
                name: "chevron-forward"
                // The icon's own colour, held while hidden during a palette fade.
                Tint.color: "text"
                Tint.color_fade: 10
                size: 12
                rotation: arrow.points_left ? 180 : 0
            }
            MouseArea {
                id: area
                anchors.fill: parent
                hoverEnabled: true
                enabled: arrow.active
                onClicked: arrow.clicked()
            }
        }
    }

    RowLayout {
        visible: pager.shown
        anchors.horizontalCenter: parent.horizontalCenter
        y: 20
        height: 30
        spacing: Theme.spacing_compact
        Arrow {
            objectName: "previousPage"
            points_left: true
            active: pager.page > 1
            onClicked: pager.previous()
        }
        Repeater {
            model: ContentSearchBridge.page_buttons
            delegate: ContentPageSlot {
                required property var model
                label: model.label
                page: model.page
                onPage_requested: p => pager.page_requested(p)
            }
        }
        Arrow {
            objectName: "nextPage"
            active: !pager.at_last_page
            onClicked: pager.next()
        }
    }
}
