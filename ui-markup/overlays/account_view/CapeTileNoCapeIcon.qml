import QtQuick
import Pelmo
import "../../widgets"

// The "no cape" sign, blue while that choice is in effect.
Icon {
    property bool selected: false

    objectName: "noCapeIcon"
    name: "ban"
    size: 26
    color: selected ? Theme.blue : WidgetRules.with_alpha(Theme.foreground, 0.509)
}
