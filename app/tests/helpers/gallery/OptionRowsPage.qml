import QtQuick
import Pelmo

// The instance settings' option rows in a window of the overlay's width: the list
// stands 24 in from each side, as in the overlay.
Rectangle {
    id: page
    property int page_width: 600
    property bool expanded: true
    width: page_width
    height: list.height + 32
    color: Theme.base

    OptionRowList {
        id: list
        objectName: "rowList"
        x: 24
        y: 16
        width: page.width - 48
        form: InstanceSettingsBridge
        list: "instance"
        advanced_expanded: page.expanded
    }
}
