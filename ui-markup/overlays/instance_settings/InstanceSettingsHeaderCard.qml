import QtQuick
import Pelmo
import ".."

// The instance's card at the top of the settings: the summary card shared with
// the delete dialog, whose name turns into an editor on a click.
Item {
    id: header

    required property Item overlay

    implicitHeight: 60

    InstanceSummaryCard {
        id: card
        objectName: "headerCard"
        x: 8
        width: header.width - 16
        name: InstanceSettingsBridge.name
        loader: InstanceSettingsBridge.loader_name
        game_version: InstanceSettingsBridge.game_version
        version_shown: InstanceSettingsBridge.game_version.length > 0
        image: InstanceSettingsBridge.background_preview
        has_image: InstanceSettingsBridge.has_background
        image_accessible: true
        name_shown: !InstanceSettingsBridge.editing
        editable: true
        onName_clicked: header.overlay.name_clicked()
    }
    Loader {
        objectName: "nameEditorHost"
        active: InstanceSettingsBridge.editing
        x: card.x + 32
        y: 9
        width: card.width - 49
        height: 16
        sourceComponent: TextInput {
            id: editor
            objectName: "nameEditor"
            // Any click handled elsewhere ends the rename; the click that
            // opened the editor bumped the counter before it existed.
            Connections {
                target: InteractionCounter
                function onClicksChanged() { editor.focus = false }
            }
            text: InstanceSettingsBridge.name
            font.pixelSize: Theme.font_size_title
            font.weight: 400
            color: Theme.faded(Theme.foreground, 10)
            selectedTextColor: Theme.foreground
            selectionColor: WidgetRules.with_alpha(Theme.foreground, 0.3)
            verticalAlignment: TextInput.AlignVCenter
            clip: true
            selectByMouse: true
            onTextEdited: {
                InstanceSettingsBridge.name = text
                header.overlay.name_edited()
            }
            onActiveFocusChanged: if (!activeFocus && InstanceSettingsBridge.editing) InstanceSettingsBridge.editing = false
            Component.onCompleted: forceActiveFocus()
            activeFocusOnTab: true
            Accessible.role: Accessible.EditableText
            Accessible.name: qsTr("Name")
            Accessible.readOnly: false
            // A screen reader's value renames as typing does.
            function reader_set_text(text) {
                InstanceSettingsBridge.name = text
                header.overlay.name_edited()
                if (editor.text !== InstanceSettingsBridge.name)
                    editor.text = Qt.binding(function () { return InstanceSettingsBridge.name })
            }
        }
    }
}
