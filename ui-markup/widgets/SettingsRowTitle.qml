import QtQuick
import QtQuick.Layouts
import Pelmo

// An option's title line: the title, its entries, an optional marker and the busy cell.
RowLayout {
    id: root

    property string title: ""
    property var entries: []
    property bool marker: false
    // The marker is an action button (reset) rather than a help mark.
    property bool marker_action: false
    property bool busy: false
    // A value after the title (not a tag): plain text, slightly dimmed.
    property string value: ""
    // The busy ring's gap and stroke.
    property int busy_gap: 6
    property int busy_thickness: 4
    signal marker_clicked()

    spacing: Theme.spacing_small

    Text {
        objectName: "titleText"
        text: root.title
        font.pixelSize: Theme.font_size_body
        Tint.color: "text"
        Tint.color_fade: 10
        Accessible.role: Accessible.StaticText
        Accessible.name: root.title
    }
    Loader {
        objectName: "titleValue"
        active: root.value.length > 0
        visible: active
        Layout.preferredWidth: item ? item.implicitWidth + 8 : 0
        sourceComponent: Text {
            text: root.value
            textFormat: Text.PlainText
            opacity: 0.8
            font.pixelSize: Theme.font_size_emphasis
            font.weight: 400
            Tint.color: "text"
            Tint.color_fade: 10
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
    }
    Repeater {
        model: root.entries
        delegate: SettingsRowTitleEntry {
            required property string modelData
            text: modelData
        }
    }
    Loader {
        active: root.marker
        visible: active
        sourceComponent: SettingsRowTitleMarker {
            objectName: "titleMarker"
            action: root.marker_action
            onClicked: root.marker_clicked()
        }
    }
    Item {
        objectName: "busyCell"
        implicitWidth: 15
        implicitHeight: 15
        Layout.preferredWidth: 15
        Layout.preferredHeight: 15
        // Fades in and out over 100 ms; the ring exists only while it can be seen.
        opacity: root.busy ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: Theme.duration_fast; easing.type: Easing.Bezier; easing.bezierCurve: Theme.ease_standard } }
        Loader {
            objectName: "busyRing"
            scale: 0.8
            active: root.busy || parent.opacity > 0.001
            anchors.centerIn: parent
            sourceComponent: ProgressRing {
                size: 15
                gap: root.busy_gap
                thickness: root.busy_thickness
                color: Theme.faded(Theme.text, 10)
            }
        }
    }
}
