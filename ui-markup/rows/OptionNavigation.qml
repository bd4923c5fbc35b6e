import QtQuick
import Pelmo
import "../widgets"

// The forward chevron and the 4-wide spacer after it: the row opens something.
Item {
    id: root

    // The row; its trailing icon, when it names one, stands for the chevron.
    property var source

    implicitWidth: 21
    implicitHeight: 17
    width: 21
    height: 17

    Icon {
        objectName: "chevron"
        name: root.source && root.source.trailing_icon.length > 0 ? root.source.trailing_icon
                                                                  : "chevron-forward"
        size: 17
        Tint.color: "foreground"
        Tint.color_fade: 10
    }
}
