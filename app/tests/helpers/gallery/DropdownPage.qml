import QtQuick
import Pelmo

// A drop-down box with a stand-in for the window's popup frame.
Rectangle {
    id: page
    property alias box: box
    // What the box held when it raised changed().
    property string value_at_change: ""
    width: 420
    height: 300
    color: Theme.base

    property var languages: [
        { icon: "", value: "", label: "Follow system" },
        { icon: "language", value: "de_DE", label: "Deutsch" },
        { icon: "", value: "en_US", label: "English" },
        { icon: "language", value: "long", label: "A label far too long to fit into the popup row of this list, cut at the end" },
        { icon: "", value: "html", label: "<b>x</b><img src=\"http://127.0.0.1:1/a.png\">" }
    ]

    DropdownBox {
        id: box
        objectName: "dropdown"
        x: 40
        y: 24
        options: page.languages
        value: "en_US"
        label: "English"
        placeholder: qsTr("Follow system")
        onChanged: page.value_at_change = box.value
    }

    Rectangle {
        objectName: "popupFrame"
        visible: DropdownPopupState.open
        x: DropdownPopupState.anchor_x
        y: DropdownPopupState.anchor_y
        width: DropdownPopupState.width
        height: list.height + 2
        radius: 8
        color: Theme.crust
        border.width: 1
        border.color: Theme.control_border
        PopupOptionList {
            id: list
            objectName: "optionList"
        }
    }
}
