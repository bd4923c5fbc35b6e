import QtQuick
import QtQuick.Layouts
import Pelmo

// The 40 x 28 slot at the start of an option row: a picture or an icon.
Item {
    id: root

    property string icon: ""
    property bool outline_only: false
    property url image
    property real image_radius: 6

    width: 40
    height: 28
    implicitWidth: 40
    implicitHeight: 28
    Layout.minimumWidth: 40
    Layout.maximumWidth: 40
    Layout.minimumHeight: 28
    Layout.maximumHeight: 28

    Loader {
        active: root.image.toString().length > 0
        sourceComponent: SettingsRowSlotImage {
            source: root.image
            radius: root.image_radius
        }
    }
    Loader {
        active: root.image.toString().length === 0 && root.icon.length > 0
        sourceComponent: SettingsRowSlotIcon {
            name: root.icon
            outline_only: root.outline_only
        }
    }
}
