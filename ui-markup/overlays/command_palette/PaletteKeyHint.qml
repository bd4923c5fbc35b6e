import QtQuick
import QtQuick.Layouts
import Pelmo
import "../../widgets"

// One key hint of the palette's strip: a key cap and what the key does, or for
// Enter the label first and the return icon after it.
RowLayout {
    id: hint

    property string key_text: ""
    property string label: ""
    property bool enter: false
    // The key cap to draw `key_text` with (its `text` is set here).
    property Component cap: null

    spacing: Theme.spacing_small
    height: 14
    Layout.preferredHeight: 14

    Loader {
        objectName: "paletteKeyCap"
        active: !hint.enter
        visible: active
        sourceComponent: hint.cap
        Layout.preferredWidth: item ? item.width : 0
        Layout.preferredHeight: 13
        Layout.alignment: Qt.AlignTop
        onLoaded: item.text = Qt.binding(() => hint.key_text)
    }
    Text {
        objectName: "paletteHintLabel"
        visible: text !== "" || !hint.enter
        Layout.preferredHeight: 14
        text: hint.label
        font.pixelSize: Theme.font_size_label
        font.weight: Font.Normal
        Tint.color: hint.enter ? "text" : "subtext0"
        verticalAlignment: Text.AlignVCenter
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
    Icon {
        objectName: "paletteEnterIcon"
        visible: hint.enter
        Layout.alignment: Qt.AlignTop
        name: "corner-down-left"
        size: 14
        Tint.color: "text"
    }
}
