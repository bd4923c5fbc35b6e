import QtQuick
import QtQuick.Layouts
import Pelmo

// A caption, the current choice and a chevron; a click opens the window's shared
// popup list with `options` under the button. A choice made in this button's list
// comes back as `selected(id)`, also when it is the current one.
Item {
    id: root

    property string menu_id: "instance-list"
    property string label: ""
    // Popup rows: {icon, value, label} each.
    property var options: []
    property string value: ""
    property string value_text: ""
    signal selected(string id)
    // A press here reaches the button while the shared popup is open.
    readonly property bool popup_opener: true

    readonly property bool open: DropdownPopupState.open && DropdownPopupState.owner_id === menu_id
    property real open_progress: open ? 1 : 0
    Behavior on open_progress {
        NumberAnimation {
            duration: Theme.duration_normal
            easing.type: Easing.Bezier
            easing.bezierCurve: Theme.ease_in_out
        }
    }
    readonly property color text_colour: Theme.faded(Theme.text, 10)
    // The width that shows the caption and the longest choice whole: the
    // caption box, the value area's paddings and its chevron.
    readonly property real needed_width: {
        let widest = valueMetrics.advanceWidth(root.value_text)
        for (const option of root.options)
            widest = Math.max(widest, valueMetrics.advanceWidth(option.label))
        // 2 px for the rounding between the metrics and the laid-out text.
        return Math.ceil(caption.implicitWidth + 24 + 12 + widest + 2 + 14 + 12)
    }
    FontMetrics {
        id: valueMetrics
        font.pixelSize: Theme.font_size_body
    }

    implicitHeight: 25
    height: 25
    Accessible.role: Accessible.ComboBox
    Accessible.name: root.label
    Accessible.description: root.value_text
    Accessible.onPressAction: root.toggle()
    readonly property bool reader_enabled: root.enabled
    readonly property bool reader_expanded: root.open

    function toggle() {
        InteractionCounter.bump()
        if (root.open) {
            DropdownPopupState.open = false
            return
        }
        const corner = root.mapToItem(null, 0, 0)
        DropdownPopupState.options.assign(root.options)
        DropdownPopupState.accounts.assign([])
        DropdownPopupState.account_mode = false
        DropdownPopupState.show_add_account = false
        DropdownPopupState.value = root.value
        DropdownPopupState.owner_id = root.menu_id
        DropdownPopupState.anchor_x = corner.x
        DropdownPopupState.anchor_y = corner.y + 25 + 4
        DropdownPopupState.width = root.width
        DropdownPopupState.opens_upward = false
        DropdownPopupState.open = true
    }

    // A choice made in the shared popup list while this button exists.
    PopupChoice {
        owner: root.menu_id
        onChosen: value => root.selected(value)
    }

    Rectangle {
        anchors.fill: parent
        radius: Theme.radius_small
        color: Theme.surface0
    }
    RowLayout {
        anchors.fill: parent
        spacing: 0

        Rectangle {
            objectName: "dropdownCaptionBox"
            // Across it takes the button's full 25 px.
            Layout.fillHeight: true
            Layout.preferredWidth: caption.implicitWidth + 24
            radius: Theme.radius_small
            color: Theme.surface1
            Text {
                id: caption
                objectName: "dropdownCaption"
                x: 12
                anchors.verticalCenter: parent.verticalCenter
                font.pixelSize: Theme.font_size_body
                color: root.text_colour
                text: root.label
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
        }
        Item {
            objectName: "dropdownValueArea"
            Layout.fillWidth: true
            Layout.fillHeight: true
            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: Theme.spacing_large
                anchors.rightMargin: Theme.spacing_large
                spacing: 0
                Text {
                    objectName: "dropdownValue"
                    Layout.fillWidth: true
                    Layout.alignment: Qt.AlignVCenter
                    font.pixelSize: Theme.font_size_body
                    color: root.text_colour
                    wrapMode: Text.NoWrap
                    elide: Text.ElideRight
                    text: root.value_text
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
                Item {
                    objectName: "dropdownChevron"
                    Layout.preferredWidth: 14
                    Layout.preferredHeight: 14
                    Layout.alignment: Qt.AlignVCenter
                    opacity: 1 - 0.3 * (1 - Math.abs(1 - 2 * root.open_progress))
                    Icon {
                        name: "chevron-down"
                        size: 14
                        color: root.text_colour
                        transform: Scale {
                            origin.x: 7
                            origin.y: 7
                            xScale: 1
                            yScale: 1 - 2 * root.open_progress
                        }
                    }
                }
            }
        }
    }
    MouseArea {
        anchors.fill: parent
        onClicked: root.toggle()
    }
}
