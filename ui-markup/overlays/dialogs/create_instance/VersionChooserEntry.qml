import QtQuick
import QtQuick.Layouts
import Pelmo
import "pictures.js" as VersionPictures

// One game version of the version chooser: the picture of its type, "Minecraft
// <id>", its release date and the wiki button.
ChooserEntry {
    id: entry

    required property string id
    required property string type
    required property int year
    required property int month
    required property int day
    signal action_clicked(string name)

    readonly property string title: "Minecraft " + id
    readonly property string release_date: TextFormat.numeric_date(month, day, year, TextFormat.language)

    objectName: "versionEntry_" + id
    label: entry.title

    Item {
        Layout.preferredWidth: 36
        Layout.preferredHeight: 28
        Item {
            x: 4
            width: 28
            height: 28
            opacity: entry.type === "release" ? 0.8 : 1.0
            ImageItem {
                objectName: "typePicture"
                anchors.fill: parent
                image: IconSet.picture(VersionPictures.version_picture(entry.type), 56)
                Accessible.role: Accessible.Graphic
            }
        }
    }
    Item {
        Layout.fillWidth: true
        Layout.fillHeight: true
        clip: true
        Column {
            width: parent.width
            anchors.verticalCenter: parent.verticalCenter
            spacing: 3
            Text {
                objectName: "entryTitle"
                width: parent.width
                text: entry.title
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font.pixelSize: Theme.font_size_emphasis
                font.weight: 400
                color: Theme.faded(Theme.text, 10)
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
            Text {
                objectName: "entryDate"
                visible: text.length > 0
                width: parent.width
                text: entry.release_date
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font.pixelSize: Theme.font_size_label
                font.weight: 400
                color: Qt.rgba(Theme.text.r, Theme.text.g, Theme.text.b, 0.6)
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
        }
    }
    ChooserEntryAction {
        name: "about"
        label: qsTr("Open wiki page")
        onClicked: (name) => entry.action_clicked(name)
    }
}
