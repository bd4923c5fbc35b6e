import QtQuick
import QtQuick.Layouts
import Pelmo
import "pictures.js" as VersionPictures

// One version of the chosen mod loader, with the loader's logo.
Item {
    id: entry

    required property int index
    required property string version
    required property ChooserListBox list
    property string loader: ""
    signal chosen()

    readonly property bool in_view: list.in_view(index)

    objectName: "loaderEntry_" + version
    y: 54 * index
    width: list.width
    height: 54
    visible: in_view

    Rectangle {
        y: 0.5
        width: entry.width
        height: 53
        color: touch.pressed ? Theme.surface2 : touch.containsMouse ? Theme.surface1 : Theme.surface0
        Behavior on color { enabled: !Theme.fading; ColorAnimation { duration: Theme.duration_fast; easing.type: Easing.Bezier; easing.bezierCurve: Theme.ease_hover } }

        MouseArea {
            id: touch
            anchors.fill: parent
            hoverEnabled: true
            onClicked: {
                InteractionCounter.bump()
                entry.chosen()
            }
        }
        RowLayout {
            x: 12
            y: 10
            width: entry.width - 24
            height: 33
            spacing: 0

            Item {
                Layout.preferredWidth: 36
                Layout.preferredHeight: 28
                Item {
                    x: 4
                    width: 28
                    height: 28
                    clip: true
                    Image {
                        objectName: "loaderLogo"
                        width: 30
                        height: 30
                        source: VersionPictures.loader_logo(entry.loader)
                        sourceSize: Qt.size(60, 60)
                        smooth: true
                        Accessible.role: Accessible.Graphic
                    }
                }
            }
            Text {
                objectName: "entryVersion"
                Layout.fillWidth: true
                text: entry.version
                textFormat: Text.PlainText
                elide: Text.ElideRight
                verticalAlignment: Text.AlignVCenter
                font.pixelSize: Theme.font_size_emphasis
                font.weight: 400
                color: Theme.faded(Theme.text, 10)
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
        }
    }
}
