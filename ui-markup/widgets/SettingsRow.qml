import QtQuick
import QtQuick.Layouts
import Pelmo

// One option row: an icon slot, the title with its entries and busy cell, the
// description, and the trailing controls placed inside the row (its default slot).
Item {
    id: root

    property string title: ""
    property string description: ""
    property string icon: ""
    // Only the icon's outline is drawn (the fill of its second path stays clear).
    property bool icon_outline_only: false
    property url image
    property real image_radius: 6
    property var entries: []
    property bool busy: false
    property string value: ""
    property int busy_gap: 6
    property int busy_thickness: 4
    // The description on one line, cut off with its full text as a tooltip.
    property bool one_line: false
    // That line's height; 0: its text's own.
    property real help_height: 0
    property bool marker: false
    // The title's action button (the marker), and its click.
    property bool title_action_visible: false
    property bool clickable: false
    property real trailing_spacing: 12
    default property alias trailing: trailingRow.data
    signal activated()
    signal marker_clicked()
    signal title_action()
    // A click on the description's one-line form (a path).
    signal help_activated()

    readonly property bool has_slot: icon.length > 0 || image.toString().length > 0
    // The one-line description is hovered or pressed: part of the row's own
    // hover, which its touch area beneath no longer sees there.
    readonly property bool help_hovered: helpSlot.item !== null && helpSlot.item.hovered
    readonly property bool help_pressed: helpSlot.item !== null && helpSlot.item.pressed

    implicitHeight: Math.max(content.implicitHeight, trailingRow.implicitHeight)
    implicitWidth: content.implicitWidth + trailing_spacing + trailingRow.implicitWidth

    Loader {
        objectName: "rowTouchArea"
        active: root.clickable
        anchors.fill: parent
        sourceComponent: SettingsRowTouchArea {
            onActivated: root.activated()
        }
    }

    RowLayout {
        id: content
        anchors.left: parent.left
        anchors.right: trailingRow.left
        anchors.rightMargin: root.trailing_spacing
        anchors.verticalCenter: parent.verticalCenter
        spacing: Theme.spacing_normal

        SettingsRowIconSlot {
            objectName: "iconSlot"
            visible: root.has_slot
            icon: root.icon
            outline_only: root.icon_outline_only
            image: root.image
            image_radius: root.image_radius
        }
        ColumnLayout {
            Layout.fillWidth: true
            // Without a description nothing inside stretches, which would cap the
            // column at its title's width and centre it in the spare room.
            Layout.maximumWidth: Number.POSITIVE_INFINITY
            // A long title must not push the row's control out: the block takes
            // what the control leaves.
            Layout.minimumWidth: 0
            Layout.alignment: Qt.AlignVCenter
            // A title wider than the room the control leaves is cut at the
            // block's edge rather than drawn under the control.
            clip: true
            spacing: Theme.spacing_tight
            SettingsRowTitle {
                Layout.alignment: Qt.AlignLeft
                title: root.title
                entries: root.entries
                marker: root.marker || root.title_action_visible
                marker_action: root.title_action_visible
                busy: root.busy
                value: root.value
                busy_gap: root.busy_gap
                busy_thickness: root.busy_thickness
                onMarker_clicked: {
                    root.marker_clicked()
                    root.title_action()
                }
            }
            SettingsRowDescription {
                visible: !root.one_line && root.description.length > 0
                Layout.fillWidth: true
                text: root.description
            }
            // Only one-line rows have the cut-off line with its tooltip.
            Loader {
                id: helpSlot
                active: root.one_line
                visible: root.one_line && root.description.length > 0
                Layout.fillWidth: true
                Layout.preferredHeight: root.help_height > 0 ? root.help_height : -1
                sourceComponent: SettingsRowHelp {
                    text: root.description
                    onActivated: root.help_activated()
                }
            }
        }
    }

    Row {
        id: trailingRow
        objectName: "trailing"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        spacing: Theme.spacing_normal
    }
}
