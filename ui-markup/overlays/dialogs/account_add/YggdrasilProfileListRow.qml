import QtQuick
import Pelmo
import "../../../widgets"

// One profile: check box, round head and name; an added one is dimmed and inert.
Item {
    id: row

    required property int index
    required property string name
    required property var avatar
    required property bool already_added
    required property bool selected

    objectName: "profileRow" + index
    height: 44
    opacity: already_added ? 0.4 : 1

    // Where the list scrolls to when the row takes the keys.
    signal focused()
    function toggle() {
        if (!row.already_added)
            AccountAddBridge.toggle_yggdrasil_profile(row.index)
    }
    // An added profile cannot be chosen again: neither the pointer nor the
    // keys take it.
    enabled: !row.already_added
    activeFocusOnTab: true
    onActiveFocusChanged: if (activeFocus) row.focused()
    Keys.onPressed: (event) => {
        if (WidgetRules.activates(event.key, event.modifiers) && !event.isAutoRepeat) {
            event.accepted = true
            row.toggle()
        }
    }
    Accessible.role: Accessible.CheckBox
    Accessible.name: profileName.text
    Accessible.checkable: true
    Accessible.checked: row.selected
    Accessible.onPressAction: row.toggle()
    readonly property bool reader_enabled: row.enabled

    Rectangle {
        objectName: "profileRowBackground"
        anchors.fill: parent
        radius: Theme.radius_normal
        color: touch.pressed ? Theme.overlay0 : row.selected || touch.containsMouse ? Theme.surface2 : Theme.surface1
        border.color: "#7287fd"
        border.width: row.selected ? 1 : 0
        ColorFade on color { duration: Theme.duration_short; curve: Theme.ease_standard }
    }
    CheckBox {
        objectName: "profileCheck"
        x: 10
        y: 13
        checked: row.selected
        enabled: false
        // The row is the check box a reader meets.
        Accessible.ignored: true
    }
    Item {
        x: 38
        y: 8
        width: 28
        height: 28
        // An empty image draws nothing: the gap stays.
        RoundedImage {
            objectName: "profileAvatar"
            anchors.fill: parent
            image: row.avatar
            radius: 10000
        }
    }
    Text {
        id: profileName
        objectName: "profileName"
        x: 76
        width: row.width - 86
        height: 44
        text: row.name + (row.already_added ? qsTr(" (added)") : "")
        textFormat: Text.PlainText
        font.pixelSize: Theme.font_size_emphasis
        font.weight: 500
        lineHeight: 1
        color: Theme.faded(Theme.text, 10)
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
    MouseArea {
        id: touch
        objectName: "profileTouch"
        anchors.fill: parent
        enabled: !row.already_added
        hoverEnabled: enabled
        onClicked: row.toggle()
    }
    FocusRing {
        shown: row.activeFocus
        radius: Theme.radius_normal + 3
    }
}
