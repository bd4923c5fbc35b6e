import QtQuick
import Pelmo

// "Recent activity": the latest launches with this account, newest first.
Column {
    id: section
    objectName: "recentSection"

    spacing: Theme.spacing_relaxed

    Text {
        objectName: "recentTitle"
        width: section.width
        text: qsTr("Recent activity")
        font.pointSize: 13.5 * 0.75
        color: Theme.faded(Theme.foreground, 10)
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
    Rectangle {
        objectName: "recentCard"
        width: section.width
        height: 12 + rows.height + 12
        radius: Theme.radius_normal
        color: AccountViewRules.mix(Theme.layer1, Theme.lavender, 0.9)
        Column {
            id: rows
            x: 16
            y: 12
            width: section.width - 32
            Loader {
                objectName: "noLaunchesSlot"
                // An unloaded slot takes no room in the column.
                visible: active
                active: AccountViewBridge.no_recent_launches
                width: rows.width
                sourceComponent: NoLaunchesText { width: rows.width }
            }
            Repeater {
                model: AccountViewBridge.recent_launches
                delegate: RecentLaunchRow { width: rows.width }
            }
        }
    }
}
