import QtQuick
import QtQuick.Layouts
import Pelmo

// The bordered button of option rows and dialogs: exactly 30 high and 16 wider than its
// content on each side. The content is the label `text` or the items put inside.
Item {
    id: root

    property string text: ""
    // A fixed background in every state (the main action of a dialog); transparent: none.
    property color accent: "transparent"
    readonly property bool has_accent: accent.a > 0
    // The pressed fill; hovering shows it at 85 % of its alpha.
    // The colours are held while hidden during a palette fade where they are
    // drawn (built-in colours ignore a write of the same value; a property
    // declared here would announce it and start its own binding again).
    property color press_color: Theme.surface2
    property color label_color: root.has_accent ? Theme.on_accent : Theme.faded(Theme.text, 10)
    default property alias content: contentRow.data
    signal clicked()

    readonly property real content_width: contentRow.implicitWidth
    readonly property bool pressed: touch.pressed
    readonly property bool hovered: touch.containsMouse

    implicitWidth: content_width + 32
    implicitHeight: 30
    Layout.minimumWidth: content_width + 32
    Layout.preferredWidth: content_width + 32
    Layout.fillWidth: true
    Layout.minimumHeight: 30
    Layout.maximumHeight: 30
    Accessible.role: Accessible.Button
    Accessible.name: root.text
    Accessible.onPressAction: root.activate()
    readonly property bool reader_enabled: root.enabled
    // Its own ring marks it while it holds the keys.
    readonly property bool draws_focus_ring: true

    // A click, and Space or Enter while the button holds the keys (a form
    // puts its buttons on the Tab chain with activeFocusOnTab).
    function activate() {
        InteractionCounter.bump()
        root.clicked()
    }
    Keys.onPressed: (event) => {
        if (WidgetRules.activates(event.key, event.modifiers) && !event.isAutoRepeat) {
            event.accepted = true
            root.activate()
        }
    }

    scale: touch.pressed ? 0.97 : touch.containsMouse ? 1.02 : 1.0
    Behavior on scale { NumberAnimation { duration: Theme.duration_short; easing.type: Easing.Bezier; easing.bezierCurve: Theme.ease_standard } }

    Rectangle {
        objectName: "pillBackground"
        anchors.fill: parent
        radius: Theme.control_radius
        border.width: 1
        Tint.border: "control_border"
        color: !visible && Theme.fading ? color
              : root.has_accent ? root.accent
              : touch.pressed ? root.press_color
              : touch.containsMouse ? WidgetRules.with_alpha(root.press_color, 0.85) : Theme.control_background
        ColorFade on color { duration: Theme.duration_short; curve: Theme.ease_standard }
    }
    Row {
        id: contentRow
        anchors.centerIn: parent
        spacing: Theme.spacing_compact
        Text {
            objectName: "pillLabel"
            visible: root.text.length > 0
            anchors.verticalCenter: parent.verticalCenter
            text: root.text
            font.pixelSize: Theme.font_size_small
            font.weight: 400
            color: visible || !Theme.fading ? root.label_color : color
        }
    }
    MouseArea {
        id: touch
        anchors.fill: parent
        hoverEnabled: true
        onClicked: root.activate()
    }
    FocusRing {
        shown: root.activeFocus
    }
}
