import QtQuick
import QtQuick.Layouts
import Pelmo

// A list that could not load: the warning icon, why (the translated reason
// with its detail, wrapped) and a button that asks again. `compact` puts them
// on one row for a strip that has no room for a card.
Item {
    id: root

    property string reason: ""
    property bool compact: false
    // A compact row whose reason wraps and grows the row, for places without a
    // fixed height; otherwise the reason shrinks to the row's one line.
    property bool wrap: false
    signal retry()

    implicitWidth: compact ? row.implicitWidth : 380
    implicitHeight: compact ? (wrap ? Math.max(26, reasonLine.implicitHeight) : 26) : card.implicitHeight

    Column {
        id: card
        visible: !root.compact
        width: root.width
        spacing: Theme.spacing_large
        Item {
            width: parent.width
            height: 48
            Icon {
                objectName: "failureIcon"
                anchors.horizontalCenter: parent.horizontalCenter
                name: "warning"
                Tint.color: "red"
                size: 48
            }
        }
        Text {
            objectName: "failureReason"
            width: parent.width
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            textFormat: Text.PlainText
            font.pixelSize: Theme.font_size_body
            Tint.color: "foreground"
            Tint.color_fade: 10
            text: root.reason
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        Item {
            width: parent.width
            height: 30
            PillButton {
                objectName: "failureRetry"
                anchors.horizontalCenter: parent.horizontalCenter
                width: implicitWidth
                text: qsTr("Try again")
                onClicked: root.retry()
            }
        }
    }
    RowLayout {
        id: row
        visible: root.compact
        width: root.width
        height: root.implicitHeight
        spacing: Theme.spacing_normal
        Icon {
            name: "warning"
            Tint.color: "red"
            size: 14
        }
        Text {
            id: reasonLine
            objectName: "failureReasonLine"
            Layout.fillWidth: true
            wrapMode: root.wrap ? Text.Wrap : Text.NoWrap
            // Shrinks rather than cut the reason in a narrow strip.
            fontSizeMode: root.wrap ? Text.FixedSize : Text.HorizontalFit
            minimumPixelSize: 8
            textFormat: Text.PlainText
            font.pixelSize: Theme.font_size_small
            Tint.color: "foreground"
            Tint.color_fade: 10
            text: root.reason
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        PillButton {
            objectName: "failureRetryLine"
            Layout.fillWidth: false
            Layout.minimumHeight: 24
            Layout.maximumHeight: 24
            text: qsTr("Try again")
            onClicked: root.retry()
        }
    }
}
