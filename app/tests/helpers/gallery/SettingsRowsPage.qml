import QtQuick
import Pelmo

Rectangle {
    id: page
    property url picture
    width: 640
    height: 430
    color: Theme.base

    Column {
        x: 16
        y: 16
        width: page.width - 32
        spacing: 14

        SettingsRow {
            objectName: "rowSwitch"
            width: parent.width
            icon: "moon"
            title: "Dark title bar"
            description: "Follows the colour scheme of the desktop."
            entries: ["Beta"]
            ToggleSwitch { checked: true }
        }
        SettingsRow {
            objectName: "rowHelpA"
            width: parent.width
            icon: "speedometer"
            title: "Maximum connections"
            one_line: true
            busy: true
            description: "How many files are fetched at the same time when a game version, its libraries and its assets are installed"
            SettingsRowControl { text: "64" }
        }
        SettingsRow {
            objectName: "rowHelpB"
            width: parent.width
            icon: "time"
            title: "Release reminder"
            one_line: true
            marker: true
            description: "Shows a reminder when a new release of the game is out, with a link to its change log and notes"
            SegmentedControl { values: ["on", "off"]; labels: ["On", "Off"]; value: "on" }
        }
        SettingsRow {
            objectName: "rowFits"
            width: parent.width
            icon: "language"
            title: "Language"
            one_line: true
            description: "Short and fits."
            DropdownBox { placeholder: "Follow system" }
        }
        SettingsRow {
            objectName: "rowImage"
            width: parent.width
            image: page.picture
            title: "Background image"
            description: "A picture behind the views."
            clickable: true
            SettingsRowBadge { text: "128" }
            Icon { name: "chevron-forward"; size: 17 }
        }
        SettingsRow {
            objectName: "rowPill"
            width: parent.width
            icon: "folder"
            title: "Data folder"
            entries: ["Portable", "x"]
            description: "Where instances and versions are kept."
            PillButton { text: "Open" }
        }
        SettingsRowGroup {
            width: parent.width
            icon: "package"
            title: "Java runtimes"
            description: "3 found"
            expanded: true
        }
    }
}
