import QtQuick
import QtQuick.Layouts
import Pelmo
import "../../widgets"

// One filter group of the online search: its title and either the version
// strip (the row at ContentSearchBridge.version_group_index) or its chips.
// The row is never shorter than its chips need at the width they get.
Item {
    id: row

    property var group: ({})
    property int row_index: -1

    readonly property bool is_version_row: row_index === ContentSearchBridge.version_group_index
    readonly property string title: ContentLabels.filter_group_label(group.id || "", ContentLabels.language)
    readonly property real needed_height: is_version_row ? 26 : Math.max(group.height || 0, chipsLoader.item ? chipsLoader.item.needed_height : 0)

    implicitHeight: needed_height
    height: needed_height

    RowLayout {
        width: row.width
        spacing: Theme.spacing_relaxed
        Text {
            objectName: "groupTitle"
            Layout.minimumWidth: 52
            Layout.preferredWidth: Math.max(52, implicitWidth)
            Layout.minimumHeight: 20
            Layout.maximumHeight: 20
            Layout.alignment: Qt.AlignTop
            verticalAlignment: Text.AlignVCenter
            textFormat: Text.PlainText
            font.pixelSize: Theme.font_size_label
            color: Theme.subtext0
            text: row.title
            Accessible.name: text
        }
        Loader {
            objectName: "versionBarHolder"
            active: row.is_version_row && !ContentSearchBridge.versions_failed
            visible: active
            Layout.fillWidth: true
            Layout.preferredHeight: 26
            Layout.alignment: Qt.AlignTop
            sourceComponent: ContentFilterBar { versions: ContentSearchBridge.version_rows }
        }
        // The version list did not load: why, and a way to ask again.
        Loader {
            objectName: "versionFailure"
            active: row.is_version_row && ContentSearchBridge.versions_failed
            visible: active
            Layout.fillWidth: true
            Layout.preferredHeight: 26
            Layout.alignment: Qt.AlignTop
            sourceComponent: FailureNotice {
                compact: true
                reason: ContentSearchBridge.versions_error
                onRetry: ContentSearchBridge.retry_versions()
            }
        }
        Loader {
            id: chipsLoader
            objectName: "chipListHolder"
            active: !row.is_version_row
            visible: active
            Layout.fillWidth: true
            Layout.preferredHeight: item ? item.needed_height : 0
            Layout.alignment: Qt.AlignTop
            sourceComponent: ContentChipList { values: row.group.values || [] }
        }
    }
}
