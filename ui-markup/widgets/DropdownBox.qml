import QtQuick
import QtQuick.Layouts
import Pelmo

// The closed part of a drop-down: shows the current choice and opens the window's one
// shared popup list with its own options; the picked value comes back through the
// popup's result members.
Item {
    id: root

    // The entries handed to the popup: {icon, value, label} each.
    property var options: []
    property string value: ""
    property string label: ""
    property string placeholder: ""
    signal changed(string value)

    readonly property string owner_id: "settings"
    readonly property bool popup_open: DropdownPopupState.open && DropdownPopupState.owner_id === owner_id
    property real open_fraction: popup_open ? 1 : 0

    width: 240
    height: 28
    implicitWidth: 240
    implicitHeight: 28
    opacity: touch.pressed ? 0.8 : 1
    Accessible.role: Accessible.ComboBox
    Accessible.name: root.label.length > 0 ? root.label : root.placeholder
    Accessible.onPressAction: root.toggle_popup()
    readonly property bool reader_enabled: root.enabled
    readonly property bool reader_expanded: root.popup_open

    Behavior on open_fraction {
        NumberAnimation {
            duration: Theme.duration_normal
            easing.type: Easing.Bezier
            easing.bezierCurve: Theme.ease_in_out
        }
    }

    function toggle_popup() {
        InteractionCounter.bump()
        if (root.popup_open) {
            DropdownPopupState.open = false
            return
        }
        const anchor = root.mapToItem(null, 0, 0)
        DropdownPopupState.options.assign(root.options)
        DropdownPopupState.accounts.assign([])
        DropdownPopupState.value = root.value
        DropdownPopupState.owner_id = root.owner_id
        DropdownPopupState.anchor_x = anchor.x
        DropdownPopupState.anchor_y = anchor.y + 28 + 4
        DropdownPopupState.width = 240
        // An option list: not the account list, and it opens downwards.
        DropdownPopupState.account_mode = false
        DropdownPopupState.opens_upward = false
        DropdownPopupState.open = true
    }

    // A choice made in the shared popup list while this box exists.
    PopupChoice {
        owner: root.owner_id
        onChosen: value => {
            root.value = value
            root.changed(value)
        }
    }

    Rectangle {
        objectName: "boxBackground"
        anchors.fill: parent
        radius: Theme.control_radius
        Tint.color: touch.containsMouse ? "control_hover" : "control_background"
        border.width: 1
        Tint.border: "control_border"
        ColorFade on color { duration: 70 }
    }
    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: Theme.spacing_normal
        anchors.rightMargin: Theme.spacing_normal
        spacing: 0
        Text {
            objectName: "boxText"
            Layout.fillWidth: true
            text: root.label.length > 0 ? root.label : root.placeholder
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font.pixelSize: Theme.font_size_label
            Tint.color: "text"
            Tint.color_fade: 10
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        Icon {
            id: chevron
            objectName: "chevron"
            name: "chevron-down"
            size: 14
            opacity: 1 - 0.3 * (1 - Math.abs(1 - 2 * root.open_fraction))
            transform: Scale {
                origin.x: 7
                origin.y: 7
                xScale: 1
                yScale: 1 - 2 * root.open_fraction
            }
        }
    }
    MouseArea {
        id: touch
        anchors.fill: parent
        hoverEnabled: true
        onClicked: root.toggle_popup()
    }
}
