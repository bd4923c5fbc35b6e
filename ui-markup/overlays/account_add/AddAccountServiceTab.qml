import QtQuick
import Pelmo
import "../../widgets"

// One service tab of the add-account dialog's header: icon and label on a
// rounded background that shows selection, press and hover.
Rectangle {
    id: tab

    property string label: ""
    property string icon: ""
    property string method: ""
    signal chosen(string method)

    readonly property bool selected: AccountAddBridge.method === tab.method
    readonly property color ink: !visible && Theme.fading ? ink
                                 : tab.selected ? Theme.text : WidgetRules.with_alpha(Theme.text, 0.7)

    width: 12 + 15 + 4 + labelText.implicitWidth + 12
    height: 32
    radius: Theme.radius_small
    border.width: 0
    color: tab.selected ? Theme.surface2 : touch.pressed ? Theme.surface1
          : touch.containsMouse ? Theme.surface0 : "transparent"
    Behavior on color {
        enabled: !Theme.fading
        ColorAnimation { duration: Theme.duration_fast; easing.type: Easing.Bezier; easing.bezierCurve: Theme.ease_standard }
    }

    Icon {
        x: 12
        anchors.verticalCenter: parent.verticalCenter
        name: tab.icon
        size: 15
        color: tab.ink
    }
    Text {
        id: labelText
        objectName: "tabLabel"
        x: 12 + 15 + 4
        anchors.verticalCenter: parent.verticalCenter
        text: tab.label
        font.pixelSize: Theme.font_size_body
        color: tab.ink
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
    MouseArea {
        id: touch
        objectName: "tabTouch"
        anchors.fill: parent
        hoverEnabled: true
        onClicked: {
            InteractionCounter.bump()
            tab.chosen(tab.method)
        }
    }
}
