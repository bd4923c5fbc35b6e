import QtQuick
import QtQuick.Layouts
import Pelmo
import "../../widgets"

// The online search's block at the top of a content page: the query field
// with its search button, and a filter row per filter group. The field and
// ContentSearchBridge.query follow each other both ways.
Item {
    id: pane

    // The pane's own height P; the page gives its cell P + 16.
    readonly property real content_height: 24 + 36 + 16 + groups.implicitHeight + 24

    implicitHeight: content_height + 16
    height: content_height + 16
    Layout.fillWidth: true
    Layout.minimumHeight: content_height + 16
    Layout.maximumHeight: content_height + 16

    Rectangle {
        objectName: "paneBackground"
        y: 8
        width: pane.width
        height: pane.content_height
        color: Theme.faded(Theme.crust, 8)
    }

    RowLayout {
        x: 24
        y: 8 + 24
        width: Math.max(0, pane.width - 48)
        height: 36
        spacing: Theme.spacing_normal
        Rectangle {
            id: field
            objectName: "searchField"
            Layout.fillWidth: true
            Layout.preferredHeight: 36
            radius: Theme.radius_normal
            color: fieldArea.containsMouse ? Theme.surface1 : Theme.surface0
            MouseArea {
                id: fieldArea
                anchors.fill: parent
                hoverEnabled: true
                onClicked: input.forceActiveFocus()
            }
            TextInput {
                id: input
                objectName: "searchInput"
                x: 12
                width: Math.max(0, field.width - 24)
                height: 36
                verticalAlignment: TextInput.AlignVCenter
                clip: true
                font.pixelSize: Theme.font_size_body
                color: Theme.faded(Theme.foreground, 10)
                selectionColor: Qt.rgba(Theme.foreground.r, Theme.foreground.g, Theme.foreground.b, 0.3)
                selectedTextColor: Theme.foreground
                // Typing writes the query; a reset by the search shows here. A
                // plain binding would break at the first key press.
                text: ContentSearchBridge.query
                onTextEdited: ContentSearchBridge.query = text
                onAccepted: ContentSearchBridge.search()
                activeFocusOnTab: true
                Accessible.role: Accessible.EditableText
                Accessible.name: placeholder.text
                // A screen reader's value is the query, written as typing writes it.
                function reader_set_text(text) { ContentSearchBridge.query = text }
                Connections {
                    target: ContentSearchBridge
                    function onQueryChanged() {
                        if (input.text !== ContentSearchBridge.query)
                            input.text = ContentSearchBridge.query;
                    }
                }
            }
            Text {
                id: placeholder
                objectName: "searchPlaceholder"
                x: 12
                y: (36 - height) / 2
                visible: ContentSearchBridge.query === ""
                textFormat: Text.PlainText
                font.pixelSize: Theme.font_size_body
                color: Theme.subtext0
                text: ContentLabels.search_placeholder(ContentOverlayBridge.kind, ContentLabels.language)
            }
        }
        Rectangle {
            objectName: "searchButton"
            Accessible.role: Accessible.Button
            Accessible.name: qsTr("Search")
            Accessible.onPressAction: ContentSearchBridge.search()
            readonly property bool reader_enabled: true
            Layout.preferredWidth: 36
            Layout.preferredHeight: 36
            radius: Theme.radius_normal
            color: buttonArea.pressed ? Theme.lavender : buttonArea.containsMouse ? Theme.surface1 : Theme.surface0
            Icon {
                x: 10
                y: 10
                name: "search"
                size: 16
                color: buttonArea.pressed ? Theme.on_accent : Theme.faded(Theme.foreground, 10)
            }
            MouseArea {
                id: buttonArea
                anchors.fill: parent
                hoverEnabled: true
                onClicked: ContentSearchBridge.search()
            }
        }
    }

    Column {
        id: groups
        objectName: "filterGroups"
        x: 24
        y: 8 + 24 + 36 + 16
        width: Math.max(0, pane.width - 48)
        spacing: Theme.spacing_normal
        Repeater {
            model: ContentSearchBridge.filter_groups
            delegate: ContentFilterGroupRow {
                required property var model
                required property int index
                width: groups.width
                group: model
                row_index: index
            }
        }
    }
}
