import QtQuick
import QtQuick.Layouts
import Pelmo
import "pictures.js" as VersionPictures

// One version of the chosen mod loader, with the loader's logo.
ChooserEntry {
    id: entry

    required property string version
    property string loader: ""

    objectName: "loaderEntry_" + version
    label: entry.version

    Item {
        Layout.preferredWidth: 36
        Layout.preferredHeight: 28
        Item {
            x: 4
            width: 28
            height: 28
            clip: true
            ImageItem {
                objectName: "loaderLogo"
                width: 30
                height: 30
                image: IconSet.picture(VersionPictures.loader_logo(entry.loader), 60)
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
