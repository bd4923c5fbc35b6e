import QtQuick
import QtQuick.Layouts
import Pelmo

// An option's title line: the title, its entries, an optional marker and the busy cell.
RowLayout {
    id: root

    property string title: ""
    property var entries: []
    property bool marker: false
    property bool busy: false
    signal marker_clicked()

    spacing: 4

    Text {
        objectName: "titleText"
        text: root.title
        font.pixelSize: 13
        color: Theme.faded(Theme.text, 10)
        Accessible.role: Accessible.StaticText
        Accessible.name: root.title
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
            onClicked: root.marker_clicked()
        }
    }
    Item {
        objectName: "busyCell"
        implicitWidth: 15
        implicitHeight: 15
        Layout.preferredWidth: 15
        Layout.preferredHeight: 15
        Loader {
            active: root.busy
            anchors.centerIn: parent
            sourceComponent: ProgressRing {
                size: 15
                color: Theme.faded(Theme.text, 10)
            }
        }
    }
}
