import QtQuick
import Pelmo
import "../../../widgets"

// One service tab of the add-account dialog's header: icon and label on a
// rounded background that shows selection, press and hover.
Rectangle {
    id: tab

    property string label: ""
    property string icon: ""
    property string method: ""
    signal chosen(string method)

    readonly property bool selected: AccountAddBridge.method === tab.method

    // A click, and Space or Enter while the tab holds the keys.
    function choose() {
        InteractionCounter.bump()
        tab.chosen(tab.method)
    }
    activeFocusOnTab: true
    Keys.onPressed: (event) => {
        if (WidgetRules.activates(event.key, event.modifiers) && !event.isAutoRepeat) {
            event.accepted = true
            tab.choose()
        }
    }
    Accessible.role: Accessible.PageTab
    Accessible.name: tab.label
    Accessible.selectable: true
    Accessible.selected: tab.selected
    Accessible.onPressAction: tab.choose()
    readonly property bool reader_enabled: tab.enabled

    width: 12 + 15 + 4 + labelText.implicitWidth + 12
    height: 32
    radius: Theme.radius_small
    border.width: 0
    color: tab.selected ? Theme.surface2 : touch.pressed ? Theme.surface1
          : touch.containsMouse ? Theme.surface0 : "transparent"
    ColorFade on color { duration: Theme.duration_fast; curve: Theme.ease_standard }

    Icon {
        x: 12
        anchors.verticalCenter: parent.verticalCenter
        name: tab.icon
        size: 15
        Tint.color: "text"
        Tint.color_alpha: tab.selected ? -1 : 0.7
    }
    Text {
        id: labelText
        objectName: "tabLabel"
        x: 12 + 15 + 4
        anchors.verticalCenter: parent.verticalCenter
        text: tab.label
        font.pixelSize: Theme.font_size_body
        Tint.color: "text"
        Tint.color_alpha: tab.selected ? -1 : 0.7
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
    MouseArea {
        id: touch
        objectName: "tabTouch"
        anchors.fill: parent
        hoverEnabled: true
        onClicked: tab.choose()
    }
    FocusRing {
        shown: tab.activeFocus
        radius: tab.radius + 3
    }
}
