import QtQuick
import QtQuick.Layouts
import Pelmo
import "../../../widgets"

// The device-code sign-in: what to do and how long the code lasts, the code in
// a box that copies it, a link back to the browser sign-in and Cancel.
PanelSlide {
    id: view

    property var host: null
    readonly property real code_box_width: 20 * zero.advanceWidth
    readonly property string duration: AccountAddRules.duration_text(
        AccountAddBridge.microsoft_step_index, qsTr("%1 sec", "time left"), qsTr("%1 min %2 sec"))

    objectName: "deviceCodePanel"
    transition_state: host.sub_state
    direction: host.slide_direction
    width: host.width
    implicitHeight: content.implicitHeight

    // The box is as wide as twenty zeros of the 16-px default font.
    TextMetrics {
        id: zero
        font.pixelSize: Theme.font_size_title
        text: "0"
    }

    Column {
        id: content
        width: view.width

        Text {
            objectName: "deviceInstructions"
            width: view.width
            textFormat: Text.StyledText
            wrapMode: Text.WordWrap
            font.pixelSize: Theme.font_size_emphasis
            color: Theme.faded(Theme.text, 10)
            linkColor: Theme.blue
            text: AccountAddRules.fill_links(
                "\ue541[\ue541](pelmo:open-verification)\ue541 [\ue541](pelmo:use-auth-code)\ue541",
                [qsTr("Open a web page on any device — "),
                 AccountAddBridge.verification_url,
                 qsTr(", enter the device code below and sign in. It expires in %1.").arg(view.duration),
                 qsTr("Click here"),
                 qsTr(" to sign in with your browser instead.")])
            onLinkActivated: (link) => {
                if (link === "pelmo:use-auth-code")
                    AccountAddBridge.use_browser_login()
                else
                    AccountAddBridge.open_url(AccountAddBridge.verification_url)
            }
            HoverHandler { cursorShape: parent.hoveredLink.length > 0 ? Qt.PointingHandCursor : Qt.ArrowCursor }
        }
        Item {
            width: view.width
            height: view.host.side_inset
        }
        Item {
            objectName: "codeRow"
            width: view.width
            height: 48

            Rectangle {
                id: codeBox
                objectName: "codeBox"
                x: (view.width - width) / 2
                width: view.code_box_width
                height: 48
                radius: Theme.control_radius
                border.width: 1
                border.color: Theme.control_border
                color: codeTouch.pressed ? Theme.surface1 : codeTouch.containsMouse ? Theme.surface0 : "transparent"
                ColorFade on color { duration: Theme.duration_fast; curve: Theme.ease_standard }

                // A click, and Space or Enter while the box holds the keys.
                function copy() {
                    // "Copied" only for a copy that worked.
                    if (AccountAddBridge.copy_text(AccountAddBridge.device_code))
                        AccountAddBridge.device_code_copied = true
                }
                activeFocusOnTab: true
                Keys.onPressed: (event) => {
                    if (WidgetRules.activates(event.key, event.modifiers) && !event.isAutoRepeat) {
                        event.accepted = true
                        codeBox.copy()
                    }
                }
                Accessible.role: Accessible.Button
                Accessible.name: AccountAddBridge.device_code
                Accessible.onPressAction: codeBox.copy()
                readonly property bool reader_enabled: codeBox.enabled
                FocusRing {
                    shown: codeBox.activeFocus
                }

                Text {
                    id: code
                    objectName: "deviceCode"
                    x: (codeBox.width - width) / 2 - (AccountAddBridge.device_code_copied ? 8 : 0)
                    height: 48
                    text: AccountAddBridge.device_code
                    textFormat: Text.PlainText
                    font.pixelSize: Theme.font_size_heading
                    font.letterSpacing: 4
                    color: Theme.faded(Theme.text, 10)
                    verticalAlignment: Text.AlignVCenter
                    Behavior on x {
                        NumberAnimation { duration: Theme.duration_long; easing.type: Easing.Bezier; easing.bezierCurve: Theme.ease_standard }
                    }
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
                Item {
                    id: copied
                    objectName: "codeCopied"
                    x: codeBox.width - 20 - 8
                    y: 14
                    width: 20
                    height: 20
                    opacity: AccountAddBridge.device_code_copied ? 1 : 0
                    scale: AccountAddBridge.device_code_copied ? 1 : 0
                    Behavior on opacity {
                        NumberAnimation { duration: Theme.duration_long; easing.type: Easing.Bezier; easing.bezierCurve: Theme.ease_standard }
                    }
                    Behavior on scale {
                        NumberAnimation { duration: Theme.duration_long; easing.type: Easing.Bezier; easing.bezierCurve: Theme.ease_standard }
                    }
                    Icon {
                        name: "checkmark-outline"
                        size: 20
                        color: Theme.green
                    }
                    CopyableText {
                        objectName: "codeCopiedBubble"
                        x: (20 - width) / 2
                        y: -8 - height
                    }
                }
                MouseArea {
                    id: codeTouch
                    objectName: "codeTouch"
                    anchors.fill: parent
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                    onClicked: codeBox.copy()
                }
            }
        }
        RowLayout {
            objectName: "deviceButtons"
            width: view.width
            height: view.host.host.embedded ? 36 : 16 + 30
            spacing: Theme.spacing_normal
            PillButton {
                objectName: "deviceCancel"
                activeFocusOnTab: true
                visible: !view.host.host.embedded
                Layout.alignment: Qt.AlignBottom
                text: qsTr("Cancel")
                onClicked: AccountAddBridge.close_requested()
            }
        }
    }
}
