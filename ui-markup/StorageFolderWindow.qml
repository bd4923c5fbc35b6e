import QtQuick
import QtQuick.Window
import Pelmo

// A storage folder the player chose that cannot be used as it stands (gone
// with its drive, or a file in its place): a small window of its own, before
// the main window, that names the folder and offers another one, to create it
// (when it is missing) or to quit. Nothing is made or written unless asked.
Window {
    id: root
    objectName: "storageFolderWindow"

    // "launcher", "minecraft" or "instances".
    required property string root_kind
    // "missing", "file" or "unusable".
    required property string problem
    required property string folder
    // The system's reason, for "unusable".
    property string cause: ""
    // What the last request met: "", "create", "save" or "choice"; the
    // detail that goes with it.
    property string failure: ""
    property string failure_detail: ""

    signal choose_requested()
    signal create_requested()
    signal quit_requested()

    readonly property bool can_create: problem === "missing"

    // As high as its texts and buttons need, and not resizable: the height
    // and both limits follow the texts (shown by the code once they are set).
    // A window manager holds the window to its limits, so they are freed
    // before the height changes and set again after it.
    readonly property int fitting_height: Math.ceil(buttons.y + buttons.height + 16)
    function fit() {
        minimumHeight = 0
        maximumHeight = 16777215
        height = fitting_height
        minimumHeight = fitting_height
        maximumHeight = fitting_height
    }
    onFitting_heightChanged: fit()
    Component.onCompleted: fit()

    title: "Pelmo Launcher"
    width: 520
    minimumWidth: 520
    maximumWidth: 520
    color: Theme.dialog_background

    Icon {
        name: "warning"
        size: 50
        x: 16
        y: 16
        Tint.color: "text"
    }
    Column {
        id: texts
        x: 82
        y: 16
        width: root.width - 82 - 16
        spacing: 8

        Text {
            objectName: "storageFolderTitle"
            width: parent.width
            text: root.root_kind === "launcher" ? qsTr("Launcher data")
                : root.root_kind === "minecraft" ? qsTr("Minecraft install")
                : qsTr("Instances and game data")
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: Theme.font_size_title
            Tint.color: "foreground"
            Accessible.name: text
        }
        Text {
            objectName: "storageFolderText"
            width: parent.width
            text: root.problem === "missing"
                ? qsTr("The folder %1 that you chose for this does not exist. If it is on a drive that is not connected, connect the drive and start the launcher again.").arg(root.folder)
                : root.problem === "file"
                ? qsTr("%1, which you chose for this, is a file, not a folder.").arg(root.folder)
                : qsTr("The folder %1 that you chose for this cannot be used: %2").arg(root.folder).arg(root.cause)
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: Theme.font_size_label
            Tint.color: "foreground"
            Accessible.name: text
        }
        Text {
            objectName: "storageFolderError"
            visible: text.length > 0
            width: parent.width
            // Else what the desktop programs had to say (no folder chooser).
            text: root.failure === "create" ? qsTr("The folder could not be created: %1").arg(root.failure_detail)
                : root.failure === "save" ? qsTr("The new folder could not be saved: %1").arg(root.failure_detail)
                : root.failure === "choice" ? qsTr("%1 is not a folder.").arg(root.failure_detail)
                : DataNotices.text
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: Theme.font_size_label
            Tint.color: "red"
            Accessible.name: text
        }
    }
    Row {
        id: buttons
        x: 16
        y: Math.max(16 + 50, texts.y + texts.height) + 16
        spacing: 8
        readonly property int count: root.can_create ? 3 : 2
        readonly property real each: (root.width - 32 - spacing * (count - 1)) / count

        DialogButton {
            objectName: "storageFolderChoose"
            width: buttons.each
            text: qsTr("Choose another folder…")
            onClicked: root.choose_requested()
        }
        DialogButton {
            objectName: "storageFolderCreate"
            visible: root.can_create
            width: buttons.each
            text: qsTr("Create it")
            onClicked: root.create_requested()
        }
        DialogButton {
            objectName: "storageFolderQuit"
            width: buttons.each
            text: qsTr("Quit")
            fill: "red"
            onClicked: root.quit_requested()
        }
    }
}
