import QtQuick
import Pelmo

Rectangle {
    width: 260
    height: 110
    color: Theme.base

    CopyableText { objectName: "copied"; x: 16; y: 16 }
    Row {
        x: 16
        y: 60
        spacing: 16
        CheckBox { objectName: "boxOff" }
        CheckBox { objectName: "boxOn"; checked: true }
        CheckBox { objectName: "boxHover" }
        CheckBox { objectName: "boxDisabledOn"; checked: true; enabled: false }
        CheckBox { objectName: "boxDisabledOff"; enabled: false }
        // A host that owns the state, as the profile rows do.
        CheckBox { id: owned; objectName: "boxOwned"; onToggled: checked = !checked }
    }
}
