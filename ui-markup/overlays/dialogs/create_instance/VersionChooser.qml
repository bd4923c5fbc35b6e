import QtQuick
import Pelmo
import "../../../widgets"

// The game version page: the category, the versions of that category and
// Cancel, which closes the dialog. A version asks for the form.
Item {
    id: chooser

    property real window_height: 532
    readonly property real preferred_height: Math.min(window_height - 20, 480) - 82

    implicitHeight: preferred_height

    Rectangle {
        id: categoryCard
        objectName: "categoryCard"
        // A label too long to sit beside the choices goes above them.
        readonly property bool stacked: categoryLabel.implicitWidth + 48 + category.width > width
        x: 8
        y: 8
        width: chooser.width - 16
        height: stacked ? 76 : 40
        radius: Theme.radius_normal
        color: Theme.surface0

        Text {
            id: categoryLabel
            x: 16
            width: parent.width - 32 - (categoryCard.stacked ? 0 : category.width)
            height: 40
            text: qsTr("Version category")
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
            font.pixelSize: Theme.font_size_body
            font.weight: 400
            color: Theme.faded(Theme.text, 10)
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        SegmentedControl {
            id: category
            objectName: "categoryControl"
            group_name: categoryLabel.text
            x: parent.width - 16 - width
            y: categoryCard.stacked ? 36 : 8
            values: ["releases", "snapshot", "old"]
            labels: [qsTr("Releases"), qsTr("Snapshots"), qsTr("Old versions")]
            value: CreateInstanceBridge.version_category
            onChanged: (value) => CreateInstanceBridge.select_version_category(value)
        }
    }
    ChooserListBox {
        id: listBox
        objectName: "versionList"
        x: 8
        y: categoryCard.height + 16
        width: chooser.width - 16
        height: Math.max(chooser.preferred_height - 62 - categoryCard.height, 0)
        // The model's count, not the view's: the view counts while it refills,
        // and the scroller it feeds moves the view.
        row_count: CreateInstanceBridge.versions.count
        loading: CreateInstanceBridge.versions_loading
        // A category without versions is no failure and says none: only a
        // failed load has words, its reason over the box.

        // Only the rows near the viewport exist: a list of 900 versions costs
        // about as much to show as one of 20. The view stays over the viewport
        // while the content moves, and places rows where they would be anyway.
        ListView {
            id: versionRows
            objectName: "versionRows"
            y: listBox.scroller.position
            width: listBox.width
            height: listBox.height
            contentY: listBox.scroller.position
            interactive: false
            cacheBuffer: listBox.cull_margin
            model: CreateInstanceBridge.versions
            delegate: VersionChooserEntry {
                list: listBox
                onChosen: {
                    CreateInstanceBridge.select_game_version(id)
                    CreateInstanceBridge.page = "settings"
                }
                onAction_clicked: CreateInstanceBridge.open_version_wiki(id)
            }
        }
    }
    // The list did not load: why, and a way to ask again, over the empty box.
    Loader {
        objectName: "versionFailure"
        active: CreateInstanceBridge.versions_failed && !CreateInstanceBridge.versions_loading
        visible: active
        x: listBox.x + 16
        y: listBox.y + Math.max(0, (listBox.height - (item ? item.implicitHeight : 0)) / 2)
        width: listBox.width - 32
        sourceComponent: FailureNotice {
            reason: CreateInstanceBridge.versions_error
            onRetry: CreateInstanceBridge.refresh_versions()
        }
    }
    Item {
        id: cancel
        objectName: "versionCancelButton"
        x: 8
        y: chooser.preferred_height - 38
        width: chooser.width - 16
        height: 30
        scale: cancelTouch.pressed ? 0.97 : cancelTouch.containsMouse ? 1.02 : 1
        Behavior on scale { NumberAnimation { duration: Theme.duration_short; easing.type: Easing.Bezier; easing.bezierCurve: Theme.ease_standard } }
        Accessible.role: Accessible.Button
        Accessible.name: qsTr("Cancel")
        Accessible.onPressAction: DialogFlags.create_instance_open = false
        readonly property bool reader_enabled: true

        Rectangle {
            anchors.fill: parent
            radius: Theme.control_radius
            border.width: 1
            border.color: Theme.control_border
            color: cancelTouch.pressed ? Theme.surface2
                 : cancelTouch.containsMouse ? Theme.faded(Theme.surface2, 15) : Theme.control_background
            ColorFade on color { duration: Theme.duration_short }
        }
        Text {
            anchors.centerIn: parent
            text: qsTr("Cancel")
            font.pixelSize: Theme.font_size_small
            font.weight: 400
            color: Theme.faded(Theme.text, 10)
        }
        MouseArea {
            id: cancelTouch
            anchors.fill: parent
            hoverEnabled: true
            onClicked: {
                InteractionCounter.bump()
                DialogFlags.create_instance_open = false
            }
        }
    }
}
