import QtQuick
import QtQuick.Layouts
import Pelmo
import "../../../widgets"

// The browser sign-in: instructions with two in-text links, the sign-in
// address in a box that copies it, "Log in" (opens it) and Cancel.
PanelSlide {
    id: view

    property var host: null
    readonly property bool embedded: host.host.embedded
    readonly property bool dark: Theme.palette_name !== "Latte"

    objectName: "browserSignInPanel"
    transition_state: host.sub_state
    direction: host.slide_direction
    width: host.width
    implicitHeight: content.implicitHeight

    Column {
        id: content
        width: view.width

        Text {
            objectName: "browserInstructions"
            width: view.width
            textFormat: Text.StyledText
            wrapMode: Text.WordWrap
            font.pixelSize: Theme.font_size_emphasis
            Tint.color: "text"
            Tint.color_fade: 10
            linkColor: Theme.blue
            text: AccountAddRules.fill_links(
                "\ue541[\ue541](pelmo:copy-link)\ue541[\ue541](pelmo:device-code)\ue541",
                [qsTr("Clicking \"Log in\" opens your browser to sign in. You can also "),
                 qsTr("copy the link"),
                 qsTr(" and paste it into the browser. To finish signing in on another device, "),
                 qsTr("use a device code"),
                 qsTr(" instead.")])
            onLinkActivated: (link) => {
                if (link === "pelmo:device-code")
                    AccountAddBridge.use_device_code()
                else
                    AccountAddBridge.copy_text(AccountAddBridge.browser_login_url)
            }
            HoverHandler { cursorShape: parent.hoveredLink.length > 0 ? Qt.PointingHandCursor : Qt.ArrowCursor }
            Accessible.ignored: true
        }
        RowLayout {
            objectName: "linkRow"
            width: view.width
            height: view.host.side_inset + 30
            spacing: 0
            Text {
                id: linkLabel
                Layout.topMargin: view.host.side_inset
                Layout.alignment: Qt.AlignVCenter
                text: qsTr("Login link:")
                font.pixelSize: Theme.font_size_emphasis
                Tint.color: "text"
                Tint.color_fade: 10
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
            Rectangle {
                id: linkBox
                objectName: "linkBox"
                Layout.topMargin: view.host.side_inset
                Layout.fillWidth: true
                Layout.preferredHeight: 30
                radius: Theme.control_radius
                border.width: 1
                border.color: Theme.control_border
                color: linkTouch.pressed || linkTouch.containsMouse
                       ? (view.dark ? Theme.surface2 : Theme.surface0) : Theme.control_background
                ColorFade on color { duration: Theme.duration_fast; curve: Theme.ease_standard }

                // A click, and Space or Enter while the box holds the keys.
                function copy() {
                    // "Copied" only for a copy that worked.
                    if (AccountAddBridge.copy_text(AccountAddBridge.browser_login_url))
                        AccountAddBridge.browser_link_copied = true
                }
                activeFocusOnTab: true
                Keys.onPressed: (event) => {
                    if (WidgetRules.activates(event.key, event.modifiers) && !event.isAutoRepeat) {
                        event.accepted = true
                        linkBox.copy()
                    }
                }
                Accessible.role: Accessible.Button
                Accessible.name: linkLabel.text
                Accessible.onPressAction: linkBox.copy()
                readonly property bool reader_enabled: linkBox.enabled
                FocusRing {
                    shown: linkBox.activeFocus
                }

                Text {
                    objectName: "loginUrl"
                    x: 8
                    width: Math.max(0, linkBox.width - 16 - 6 - 16)
                    height: linkBox.height
                    text: AccountAddBridge.browser_login_url
                    textFormat: Text.PlainText
                    font.pointSize: 12.5 * 0.75
                    Tint.color: "text"
                    Tint.color_fade: 10
                    verticalAlignment: Text.AlignVCenter
                    elide: Text.ElideRight
                    wrapMode: Text.NoWrap
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
                Item {
                    objectName: "linkCopied"
                    x: linkBox.width - 16 - 8
                    y: 7
                    width: 16
                    height: 16
                    opacity: AccountAddBridge.browser_link_copied ? 1 : 0
                    scale: AccountAddBridge.browser_link_copied ? 1 : 0
                    Behavior on opacity {
                        NumberAnimation { duration: Theme.duration_long; easing.type: Easing.Bezier; easing.bezierCurve: Theme.ease_standard }
                    }
                    Behavior on scale {
                        NumberAnimation { duration: Theme.duration_long; easing.type: Easing.Bezier; easing.bezierCurve: Theme.ease_standard }
                    }
                    Icon {
                        name: "checkmark-outline"
                        size: 16
                        Tint.color: "green"
                    }
                    CopyableText {
                        objectName: "linkCopiedBubble"
                        x: (16 - width) / 2
                        y: -8 - height
                    }
                }
                MouseArea {
                    id: linkTouch
                    objectName: "linkTouch"
                    anchors.fill: parent
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                    onClicked: linkBox.copy()
                }
            }
        }
        RowLayout {
            objectName: "browserButtons"
            width: view.width
            height: (view.embedded ? 36 : 16) + 30
            spacing: Theme.spacing_normal
            PillButton {
                objectName: "browserCancel"
                activeFocusOnTab: true
                visible: !view.embedded
                Layout.alignment: Qt.AlignBottom
                text: qsTr("Cancel")
                onClicked: AccountAddBridge.close_requested()
            }
            PillButton {
                objectName: "logInButton"
                activeFocusOnTab: true
                Layout.alignment: Qt.AlignBottom
                text: qsTr("Log in")
                accent: Theme.blue
                label_color: Theme.on_accent
                onClicked: AccountAddBridge.open_url(AccountAddBridge.browser_login_url)
            }
        }
    }
}
