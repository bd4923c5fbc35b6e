import QtQuick
import QtQuick.Layouts
import Pelmo
import "../../widgets"

// One launch: play icon, player, "launched", the instance and how long ago.
RowLayout {
    id: row

    required property string when
    required property string instance
    required property int day
    required property int hours
    required property int month
    required property int year

    objectName: "recentLaunchRow"
    height: 32
    spacing: Theme.spacing_compact

    Icon {
        name: "play-circle-outline"
        size: 16
        color: Theme.green
        Layout.alignment: Qt.AlignVCenter
    }
    ElidedLabel {
        objectName: "launchPlayer"
        Layout.alignment: Qt.AlignVCenter
        Layout.minimumWidth: 0
        Layout.maximumWidth: implicitWidth
        text: AccountViewBridge.player_name
        font.pixelSize: Theme.font_size_body
        color: Theme.lavender
    }
    Text {
        objectName: "launchVerb"
        Layout.alignment: Qt.AlignVCenter
        text: qsTr("launched")
        font.pixelSize: Theme.font_size_body
        color: WidgetRules.with_alpha(Theme.foreground, 0.7)
        wrapMode: Text.NoWrap
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
    ElidedLabel {
        objectName: "launchInstance"
        Layout.alignment: Qt.AlignVCenter
        Layout.fillWidth: true
        Layout.minimumWidth: 0
        // Only the spare room: a long instance name is cut before the
        // player's name gives up a letter.
        Layout.preferredWidth: 0
        text: row.instance
        font.pixelSize: Theme.font_size_body
        color: Theme.lavender
    }
    Text {
        objectName: "launchWhen"
        Layout.alignment: Qt.AlignVCenter
        text: TextFormat.relative_date(row.when, row.hours, row.month, row.day, row.year, TextFormat.language)
        font.pixelSize: Theme.font_size_small
        color: WidgetRules.with_alpha(Theme.foreground, 0.45)
        wrapMode: Text.NoWrap
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
}
