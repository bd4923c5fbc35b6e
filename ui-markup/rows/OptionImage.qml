import QtQuick
import Pelmo
import "../widgets"

// Without a picture the row opens the picker (a chevron); with one, a pill
// button takes it away. Exactly one of the two exists.
Item {
    id: root

    property var source
    property var rows

    implicitWidth: trailing.item ? trailing.item.implicitWidth : 0
    implicitHeight: trailing.item ? trailing.item.implicitHeight : 0
    width: implicitWidth
    height: implicitHeight

    Loader {
        id: trailing
        sourceComponent: root.source.variant ? pillPart : chevronPart
    }
    Component {
        id: chevronPart
        OptionNavigation {}
    }
    Component {
        id: pillPart
        PillButton {
            objectName: "removePill"
            width: implicitWidth
            height: 30
            enabled: root.enabled
            text: root.source.action_text
            press_color: Theme.accent
            onClicked: root.rows.act(root.source.row_index)
        }
    }
}
