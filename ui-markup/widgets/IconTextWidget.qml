import QtQuick
import Pelmo

// An icon and a short label, optionally after a divider and optionally a link.
Item {
    id: root

    property string icon: ""
    property string text: ""
    property bool divider: false
    property bool clickable: false
    signal clicked()

    readonly property real content_width: 20 + 4 + label.implicitWidth

    width: content_width + (divider ? 13 : 0)
    height: 20
    implicitWidth: width
    implicitHeight: 20

    Row {
        objectName: "contentRow"
        x: root.divider ? 13 : 0
        height: 20
        spacing: Theme.spacing_small
        Icon {
            name: root.icon
            size: 20
            color: Theme.nav_icon_active
        }
        Text {
            id: label
            height: 20
            verticalAlignment: Text.AlignVCenter
            text: root.text
            textFormat: Text.PlainText
            font.pixelSize: Theme.font_size_emphasis
            color: root.clickable ? Theme.outline : Theme.faded(Theme.text, 10)
            Accessible.role: Accessible.StaticText
            Accessible.name: root.text
            // A link reads its text itself.
            Accessible.ignored: root.clickable
        }
    }
    Loader {
        objectName: "divider"
        active: root.divider
        y: 2
        sourceComponent: Rectangle {
            width: 1
            height: 16
            color: Theme.secondary_text
        }
    }
    Loader {
        objectName: "clickArea"
        active: root.clickable
        width: root.width
        height: 20
        sourceComponent: MouseArea {
            id: link
            cursorShape: Qt.PointingHandCursor
            // A link a reader can follow.
            Accessible.role: Accessible.Link
            Accessible.name: root.text
            Accessible.onPressAction: link.activate()
            readonly property bool reader_enabled: true
            function activate() {
                InteractionCounter.bump()
                root.clicked()
            }
            onClicked: link.activate()
        }
    }
}
