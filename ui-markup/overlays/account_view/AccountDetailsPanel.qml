import QtQuick
import Pelmo

// The shown account in three bands: the header with the face, name, switcher
// and facts; the year's launches; and the recent launches, the cape choice
// and the deletion row.
Column {
    id: panel
    objectName: "accountDetailsPanel"

    property real available_width: 0
    // The sheet, for the heat map's colours.
    property Item host
    readonly property real content_width: available_width - 48
    readonly property string delete_label: qsTr("Delete account")
    readonly property string delete_title: qsTr("Delete from Pelmo Launcher")
    // Kept in one wording for every language.
    readonly property string delete_description: "Removes the locally stored credentials. The account itself is not affected"

    signal delete_requested()
    onDelete_requested: AccountViewBridge.delete_account_requested()

    width: available_width

    AccountHeaderBand {
        width: panel.available_width
    }
    ActivityBand {
        width: panel.available_width
        host: panel.host
    }
    Column {
        objectName: "lowerBand"
        width: panel.available_width
        topPadding: Theme.spacing_section
        spacing: Theme.spacing_section
        RecentActivitySection {
            x: 24
            width: panel.content_width
        }
        CapeSection {
            x: 24
            width: panel.content_width
        }
        DeleteAccountRow {
            x: 24
            width: panel.content_width
            label: panel.delete_label
            title: panel.delete_title
            description: panel.delete_description
            onActivated: panel.delete_requested()
        }
    }
}
