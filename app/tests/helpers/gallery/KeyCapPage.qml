import QtQuick
import Pelmo

Rectangle {
    width: 200
    height: 44
    color: Theme.base

    Row {
        x: 12
        y: 12
        spacing: 8
        Repeater {
            model: ["", "esc", "\u2191", "\u232b"]
            delegate: KeyCap {
                required property string modelData
                required property int index
                objectName: "keyCap" + index
                text: modelData
                width: implicitWidth + 10
                height: 20
            }
        }
    }
}
