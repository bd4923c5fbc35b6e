import QtQuick
import QtQuick.Layouts
import Pelmo
import "press_keys.js" as PressKeys
import "../../widgets"

// The controls above the instance list: the search field and the sort and group
// drop-downs. It filters nothing itself: every change goes to GameViewBridge.
Item {
    id: root
    objectName: "instanceListToolbar"

    readonly property var sort_choices: [
        { icon: "", value: "name", label: qsTr("Name") },
        { icon: "", value: "version", label: qsTr("Version") },
        { icon: "", value: "playtime", label: qsTr("Play time") },
        { icon: "", value: "lastplay", label: qsTr("Last played") }
    ]
    readonly property string sort_text: GameViewBridge.sort === "name" ? qsTr("Name")
        : GameViewBridge.sort === "version" ? qsTr("Version")
        : GameViewBridge.sort === "lastplay" ? qsTr("Last played")
        : qsTr("Play time")
    readonly property var group_choices: [
        { icon: "", value: "none", label: qsTr("Ungrouped") },
        { icon: "", value: "loader", label: qsTr("Mod loader") }
    ]
    readonly property string group_text: GameViewBridge.group_mode === "loader"
        ? qsTr("Mod loader") : qsTr("Ungrouped")

    property real reveal_opacity: EntryAnimationState.entered ? 1 : 0
    property real reveal_offset: EntryAnimationState.entered ? 0 : 100
    Behavior on reveal_opacity {
        SequentialAnimation {
            PauseAnimation { duration: Theme.duration_flash }
            NumberAnimation { duration: 500; easing.type: Easing.Bezier; easing.bezierCurve: Theme.ease_out_quart }
        }
    }
    Behavior on reveal_offset {
        SequentialAnimation {
            PauseAnimation { duration: Theme.duration_flash }
            NumberAnimation { duration: 500; easing.type: Easing.Bezier; easing.bezierCurve: Theme.ease_out_quart }
        }
    }

    // Drop-downs whose texts need more than their 368 px widen the panel to
    // the left by what they lack; the game view moves it over by as much.
    readonly property real extra_width: Math.max(0, dropdownRow.width - 368)

    width: 400 + extra_width
    height: 112
    implicitWidth: 400 + extra_width
    implicitHeight: 112

    Item {
        id: reveal
        objectName: "toolbarReveal"
        x: root.reveal_offset
        width: 400 + root.extra_width
        height: 112
        opacity: root.reveal_opacity
        // Out of sight, clicks reach what lies beneath.
        visible: root.reveal_opacity > 0.01

        // Rounded on the left only: the right corners are clipped away.
        Item {
            anchors.fill: parent
            clip: true
            Rectangle {
                objectName: "toolbarPanel"
                width: parent.width + 16
                height: parent.height
                radius: Theme.radius_frame
                color: Theme.faded(Theme.surface0, 60)
                // The rows scrolled under the panel are hidden from the eye,
                // and so from a reader.
                ReaderCover {}
            }
        }
        // Scrolling over the panel never reaches the list beneath it.
        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.NoButton
            onWheel: (wheel) => { wheel.accepted = true }
        }

        Column {
            x: 16
            y: 16
            spacing: Theme.spacing_large

            Item {
                objectName: "searchRow"
                width: 368 + root.extra_width
                height: 40

                Item {
                    objectName: "searchField"
                    width: 328 + root.extra_width
                    height: 40
                    clip: true
                    Rectangle {
                        width: parent.width + 8
                        height: 40
                        radius: Theme.radius_normal
                        color: Theme.surface0
                    }
                    Text {
                        id: hint
                        objectName: "searchHint"
                        x: 16
                        anchors.verticalCenter: parent.verticalCenter
                        font.pixelSize: Theme.font_size_emphasis
                        color: Theme.faded(Theme.text, 40)
                        text: qsTr("Search...")
                        // A placeholder: typed text takes its place.
                        visible: GameViewBridge.search_text.length === 0
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                        Accessible.ignored: !visible
                    }
                    TextInput {
                        id: input
                        objectName: "searchInput"
                        x: hint.x
                        width: parent.width - x - 8
                        height: 40
                        font.pixelSize: Theme.font_size_emphasis
                        verticalAlignment: TextInput.AlignVCenter
                        clip: true
                        // Readable on every palette, the dark ones included.
                        color: Theme.text
                        selectionColor: Theme.faded(Theme.text, 60)
                        selectedTextColor: Theme.base
                        selectByMouse: true
                        text: GameViewBridge.search_text
                        onTextEdited: GameViewBridge.search_changed(text)
                        activeFocusOnTab: true
                        // Read as an enabled, writable field holding its text; the hint
                        // beside it is the label. A screen reader's value filters as
                        // typing does.
                        Accessible.role: Accessible.EditableText
                        // Its own, made with the field: read from the hint, it
                        // was empty until the hint's text came.
                        Accessible.name: qsTr("Search...")
                        Accessible.editable: true
                        Accessible.readOnly: false
                        function reader_set_text(text) {
                            GameViewBridge.search_changed(text)
                            if (input.text !== GameViewBridge.search_text)
                                input.text = Qt.binding(function () { return GameViewBridge.search_text })
                        }
                    }
                }
                Item {
                    objectName: "searchButton"
                    Accessible.role: Accessible.Button
                    Accessible.name: qsTr("Search")
                    Accessible.onPressAction: input.forceActiveFocus()
                    readonly property bool reader_enabled: true
                    x: 328 + root.extra_width
                    width: 40
                    height: 40
                    clip: true
                    Rectangle {
                        x: -8
                        width: 48
                        height: 40
                        radius: Theme.radius_normal
                        color: search_touch.pressed ? Theme.surface2
                            : search_touch.containsMouse ? Theme.faded(Theme.surface2, 20)
                            : Theme.surface1
                    }
                    Icon {
                        x: 10
                        y: 10
                        name: "search"
                        size: 20
                        color: Theme.faded(Theme.text, 10)
                    }
                    MouseArea {
                        id: search_touch
                        anchors.fill: parent
                        hoverEnabled: true
                        onClicked: input.forceActiveFocus()
                    }
                }
            }
            RowLayout {
                id: dropdownRow
                objectName: "dropdownRow"
                // 180 px each while both choices fit; else the room goes to the
                // one that needs it, and the row grows only when both need more.
                readonly property real sort_width: Math.max(sortDropdown.needed_width,
                    Math.min(180, 360 - groupDropdown.needed_width))
                readonly property real group_width: Math.max(groupDropdown.needed_width,
                    360 - sort_width)
                width: sort_width + 8 + group_width
                height: 25
                spacing: Theme.spacing_normal
                DropdownButton {
                    id: sortDropdown
                    // Tab reaches it; a click leaves the keys where they are.
                    activeFocusOnTab: true
                    Keys.onPressed: event => PressKeys.press(event, WidgetRules, sortDropdown.toggle)
                    objectName: "sortDropdown"
                    Layout.preferredWidth: parent.sort_width
                    menu_id: "instance-sort"
                    label: qsTr("Sort")
                    options: root.sort_choices
                    value: GameViewBridge.sort
                    value_text: root.sort_text
                    onSelected: (id) => GameViewBridge.set_sort(id)
                    FocusRing { shown: sortDropdown.activeFocus }
                }
                DropdownButton {
                    id: groupDropdown
                    // Tab reaches it; a click leaves the keys where they are.
                    activeFocusOnTab: true
                    Keys.onPressed: event => PressKeys.press(event, WidgetRules, groupDropdown.toggle)
                    objectName: "groupDropdown"
                    Layout.preferredWidth: parent.group_width
                    menu_id: "instance-group"
                    label: qsTr("Group")
                    options: root.group_choices
                    value: GameViewBridge.group_mode
                    value_text: root.group_text
                    onSelected: (id) => GameViewBridge.set_group_mode(id)
                    FocusRing { shown: groupDropdown.activeFocus }
                }
            }
        }
    }
}
