import QtQuick
import Pelmo

// One page-number button of a result pager; the current page is highlighted
// and inert. A label wider than 30 grows the button to both sides of its slot.
Rectangle {
    id: button

    property string text: ""
    property bool selected: false
    signal clicked()

    Accessible.role: Accessible.Button
    Accessible.name: button.text
    Accessible.checked: button.selected
    Accessible.onPressAction: button.clicked()
    // The current page takes no click.
    readonly property bool reader_enabled: !button.selected

    x: (30 - width) / 2
    width: Math.max(30, label.implicitWidth)
    height: 30
    implicitWidth: label.implicitWidth
    implicitHeight: label.implicitHeight
    radius: Theme.radius_compact
    border.width: 1
    Tint.border: selected ? "lavender" : "surface1"
    Tint.color: selected ? "lavender" : area.pressed || area.containsMouse ? "surface2" : "surface0"

    Text {
        id: label
        objectName: "pageLabel"
        anchors.fill: parent
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        textFormat: Text.PlainText
        font.pixelSize: Theme.font_size_label
        Tint.color: button.selected ? "on_accent" : "foreground"
        Tint.color_fade: button.selected ? 0 : 10
        text: button.text
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        enabled: !button.selected
        onClicked: button.clicked()
    }
}
