import QtQuick
import Pelmo

// The end of the About page: the logo in the heading colour, the product name,
// the version as the program gives it, the copyright line and the trademark
// disclaimer with its one link, each centred, 16 px below the credits.
Column {
    id: footer

    readonly property real logo_width: 24
    readonly property string logo: ":/qt/qml/Pelmo/assets/logo.svg"
    // Three catalogue entries, so a language can put the link inside its sentence.
    readonly property string disclaimer_before: qsTr("Pelmo Launcher is not an official Minecraft product and is not approved or associated with Mojang Studios. \"Minecraft\" is a trademark of Mojang AB. Any use of the Minecraft brand in this project complies with the Mojang Studios ")
    readonly property string disclaimer_link: qsTr("Brand and Asset Guidelines")
    readonly property string disclaimer_after: qsTr(".")

    width: parent ? parent.width : 0
    topPadding: Theme.spacing_section

    function open_guidelines() {
        InteractionCounter.bump()
        SettingsBridge.open_url(AboutInfo.usage_guidelines)
    }

    ImageItem {
        objectName: "aboutLogo"
        anchors.horizontalCenter: parent.horizontalCenter
        width: footer.logo_width
        // Drawn at twice the size for sharp edges; the height keeps the drawing's proportions.
        image: visible || !Theme.fading ? AboutInfo.tinted_picture(footer.logo, Theme.secondary_text, footer.logo_width * 2) : image
        height: AboutInfo.picture_height(footer.logo, footer.logo_width)
        Accessible.role: Accessible.Graphic
    }
    Item { width: 1; height: 8 }
    Text {
        objectName: "aboutName"
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(implicitWidth, footer.width)
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WrapAnywhere
        // The product's name is the same in every language.
        text: "Pelmo Launcher"
        textFormat: Text.PlainText
        font.pixelSize: Theme.font_size_label
        font.weight: Font.DemiBold
        Tint.color: "foreground"
        Tint.color_fade: 10
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
    Item { width: 1; height: 2 }
    Text {
        objectName: "aboutVersion"
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(implicitWidth, footer.width)
        horizontalAlignment: Text.AlignHCenter
        // A long version breaks anywhere rather than leave the footer.
        wrapMode: Text.WrapAnywhere
        text: SettingsBridge.launcher_version
        textFormat: Text.PlainText
        font.pixelSize: Theme.font_size_micro
        Tint.color: "foreground"
        Tint.color_fade: 10
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
    Item { width: 1; height: 6 }
    Text {
        objectName: "aboutCopyright"
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(implicitWidth, footer.width)
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        text: qsTr("Copyright © the Pelmo Launcher developers")
        textFormat: Text.PlainText
        font.pixelSize: Theme.font_size_micro
        Tint.color: "foreground"
        Tint.color_fade: 10
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
    Item { width: 1; height: 6 }
    Item {
        objectName: "aboutDisclaimer"
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.max(footer.width - 96, 0)
        height: disclaimer.height
        Text {
            id: disclaimer
            objectName: "disclaimerText"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: SettingsRules.disclaimer_markup(footer.disclaimer_before, footer.disclaimer_link,
                                                  footer.disclaimer_after)
            textFormat: Text.StyledText
            font.pixelSize: Theme.font_size_micro
            Tint.color: "foreground"
            Tint.color_fade: 10
            linkColor: Theme.blue
            onLinkActivated: footer.open_guidelines()
            // The text's own link part offers a reader no action: the
            // sentence and its link are read from the two items below.
            Accessible.ignored: true
            MouseArea {
                anchors.fill: parent
                acceptedButtons: Qt.NoButton
                cursorShape: disclaimer.hoveredLink.length > 0 ? Qt.PointingHandCursor : Qt.ArrowCursor
            }
        }
        Item {
            anchors.fill: disclaimer
            Accessible.role: Accessible.StaticText
            Accessible.name: footer.disclaimer_before + footer.disclaimer_link + footer.disclaimer_after
        }
        Item {
            objectName: "disclaimerLink"
            anchors.fill: disclaimer
            Accessible.role: Accessible.Link
            Accessible.name: footer.disclaimer_link
            Accessible.onPressAction: footer.open_guidelines()
            readonly property bool reader_enabled: true
        }
    }
}
