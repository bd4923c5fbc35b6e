import QtQuick
import Pelmo
import "press_keys.js" as PressKeys
import "../../widgets"

// The instance page's header: the selected instance's name and facts, the Launch
// split button with its menu, the instance's actions and its four content lists.
// Everything comes from GameViewBridge; every action raises one of its callbacks.
Item {
    id: root
    objectName: "instanceHeader"

    readonly property bool selected: GameViewBridge.has_current_instance
    // The chosen instance's instance.toml does not load: its folder and its
    // reason show, its folder opens, it can be deleted; Launch and the
    // settings say why they refuse.
    readonly property bool broken: GameViewBridge.current_broken
    readonly property color text_colour: Theme.faded(Theme.text, 10)

    // Entrance: each section fades in and slides 50 px right into place, staggered.
    property real title_opacity: EntryAnimationState.entered ? 1 : 0
    property real title_offset: EntryAnimationState.entered ? 0 : -50
    property real info_opacity: EntryAnimationState.entered ? 1 : 0
    property real info_offset: EntryAnimationState.entered ? 0 : -50
    property real actions_opacity: EntryAnimationState.entered ? 1 : 0
    property real actions_offset: EntryAnimationState.entered ? 0 : -50
    property real content_opacity: EntryAnimationState.entered ? 1 : 0
    property real content_offset: EntryAnimationState.entered ? 0 : -50
    Behavior on title_opacity { NumberAnimation { duration: Theme.duration_entrance; easing.type: Easing.Bezier; easing.bezierCurve: Theme.ease_out_quart } }
    Behavior on title_offset { NumberAnimation { duration: Theme.duration_entrance; easing.type: Easing.Bezier; easing.bezierCurve: Theme.ease_out_quart } }
    Behavior on info_opacity { SequentialAnimation { PauseAnimation { duration: Theme.duration_instant } NumberAnimation { duration: Theme.duration_entrance; easing.type: Easing.Bezier; easing.bezierCurve: Theme.ease_out_quart } } }
    Behavior on info_offset { SequentialAnimation { PauseAnimation { duration: Theme.duration_instant } NumberAnimation { duration: Theme.duration_entrance; easing.type: Easing.Bezier; easing.bezierCurve: Theme.ease_out_quart } } }
    Behavior on content_opacity { SequentialAnimation { PauseAnimation { duration: Theme.duration_instant } NumberAnimation { duration: Theme.duration_entrance; easing.type: Easing.Bezier; easing.bezierCurve: Theme.ease_out_quart } } }
    Behavior on content_offset { SequentialAnimation { PauseAnimation { duration: Theme.duration_instant } NumberAnimation { duration: Theme.duration_entrance; easing.type: Easing.Bezier; easing.bezierCurve: Theme.ease_out_quart } } }
    Behavior on actions_opacity { SequentialAnimation { PauseAnimation { duration: Theme.duration_stagger } NumberAnimation { duration: Theme.duration_entrance; easing.type: Easing.Bezier; easing.bezierCurve: Theme.ease_out_quart } } }
    Behavior on actions_offset { SequentialAnimation { PauseAnimation { duration: Theme.duration_stagger } NumberAnimation { duration: Theme.duration_entrance; easing.type: Easing.Bezier; easing.bezierCurve: Theme.ease_out_quart } } }

    // The launch menu: the window's shared popup under the split button.
    readonly property var launch_menu_entries: [
        { icon: "build", value: "repair", label: qsTr("Repair game and launch") }
    ]
    readonly property bool launch_menu_open: DropdownPopupState.open
                                             && DropdownPopupState.owner_id === "launch-menu"
    property real launch_menu_progress: launch_menu_open ? 1 : 0
    Behavior on launch_menu_progress {
        NumberAnimation { duration: Theme.duration_normal; easing.type: Easing.Bezier; easing.bezierCurve: Theme.ease_in_out }
    }
    // The game view watches this to run the menu's entry.
    readonly property int menu_activation: DropdownPopupState.result_serial

    readonly property bool mods_unavailable: !selected || !GameViewBridge.has_mod_loader
    readonly property bool screenshots_unavailable: !selected || GameViewBridge.screenshots_count === 0

    function toggle_launch_menu() {
        InteractionCounter.bump()
        if (root.launch_menu_open) {
            DropdownPopupState.open = false
            return
        }
        const corner = split_button.mapToItem(null, 0, 0)
        DropdownPopupState.options.assign(root.launch_menu_entries)
        DropdownPopupState.accounts.assign([])
        DropdownPopupState.account_mode = false
        DropdownPopupState.show_add_account = false
        DropdownPopupState.value = ""
        DropdownPopupState.owner_id = "launch-menu"
        DropdownPopupState.anchor_x = corner.x
        DropdownPopupState.anchor_y = corner.y + 42 + 4
        DropdownPopupState.width = 154
        DropdownPopupState.opens_upward = false
        DropdownPopupState.open = true
    }

    // Launch, where the game view's keys rest; null while it takes no input.
    readonly property Item launch_stop: launchButton.activeFocusOnTab ? launchButton : null

    // Gives the keys to Launch; false when it takes no input now.
    function take_keys() {
        if (!launchButton.activeFocusOnTab)
            return false
        launchButton.forceActiveFocus(Qt.OtherFocusReason)
        return launchButton.activeFocus
    }

    // The room the game view leaves beside the instance list's toolbar; a
    // longer title wraps inside it instead of running under the toolbar.
    property real title_room: Infinity

    implicitWidth: sections.width
    implicitHeight: sections.height
    width: implicitWidth
    height: implicitHeight

    Column {
        id: sections
        spacing: Theme.spacing_section

        // Title: two lines at most, so a long name leaves the header its
        // place; a longer one is cut short and shows whole in the tooltip.
        Item {
            objectName: "titleSection"
            width: title.width
            height: title.height
            TooltipText {
                id: title
                width: Math.min(implicitWidth, Math.max(0, root.title_room))
                height: label.height
                x: root.title_offset
                opacity: root.title_opacity
                text: root.selected || root.broken ? GameViewBridge.instance_name
                                                   : qsTr("no instance selected!")
                label.objectName: "headerTitle"
                label.wrapMode: Text.Wrap
                label.maximumLineCount: 2
                label.font.pixelSize: 38
                label.color: root.text_colour
            }
        }

        // Info row, or why the instance does not load
        Item {
            objectName: "infoSection"
            width: root.broken ? brokenReason.width : info.width
            height: root.broken ? brokenReason.height : info.height
            Text {
                id: brokenReason
                objectName: "brokenReason"
                visible: root.broken
                x: root.info_offset
                opacity: root.info_opacity
                width: Math.min(implicitWidth, 408)
                wrapMode: Text.WrapAtWordBoundaryOrAnywhere
                textFormat: Text.PlainText
                font.pixelSize: Theme.font_size_emphasis
                color: Theme.red
                text: GameViewBridge.broken_reason
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
            // In one line while it fits beside the list's toolbar; else the
            // last-played date and the play time start a second line rather
            // than running under the toolbar.
            Flow {
                id: info
                objectName: "infoRow"
                visible: !root.broken
                x: root.info_offset
                opacity: root.info_opacity
                spacing: 0
                readonly property real first_line: versionItem.width
                    + (GameViewBridge.has_mod_loader ? 17 + loaderItem.width : 0)
                readonly property real natural_width: first_line + 17 + lastPlayedItem.width
                    + (GameViewBridge.has_play_time ? 17 + 24 + playTimeItem.width : 0)
                readonly property real room: Math.max(0, root.title_room)
                readonly property bool wraps: natural_width > room
                width: wraps ? Math.min(first_line, room) : natural_width
                HeaderTextWidget {
                    id: versionItem
                    objectName: "versionItem"
                    caption: qsTr("Minecraft version")
                    value: root.selected ? GameViewBridge.minecraft_version : "--"
                }
                InfoSeparator {
                    visible: GameViewBridge.has_mod_loader
                    height: versionItem.height
                }
                HeaderTextWidget {
                    id: loaderItem
                    objectName: "loaderItem"
                    visible: GameViewBridge.has_mod_loader
                    caption: GameViewBridge.loader_name + " " + qsTr("version")
                    value: GameViewBridge.loader_version
                }
                InfoSeparator {
                    visible: !info.wraps
                    height: versionItem.height
                }
                HeaderTextWidget {
                    id: lastPlayedItem
                    objectName: "lastPlayedItem"
                    caption: qsTr("Last played date")
                    value: root.selected
                           ? TextFormat.relative_date(GameViewBridge.last_played_kind,
                                                      GameViewBridge.last_played_hours,
                                                      GameViewBridge.last_played_month,
                                                      GameViewBridge.last_played_day,
                                                      GameViewBridge.last_played_year,
                                                      TextFormat.language)
                           : "--"
                }
                InfoSeparator {
                    visible: GameViewBridge.has_play_time
                    height: versionItem.height
                }
                Item {
                    visible: GameViewBridge.has_play_time
                    width: 24
                    height: versionItem.height
                    Icon {
                        y: (parent.height - 22) / 2
                        name: "time"
                        size: 22
                    }
                }
                HeaderTextWidget {
                    id: playTimeItem
                    objectName: "playTimeItem"
                    visible: GameViewBridge.has_play_time
                    caption: qsTr("Play time")
                    value: TextFormat.duration(GameViewBridge.play_time_unit,
                                               GameViewBridge.play_time_amount,
                                               TextFormat.language)
                }
            }
        }

        // Actions row
        Item {
            objectName: "actionsSection"
            width: 282
            height: 42
            // The split button's halves clip what they draw: their rings lie here.
            FocusRing {
                anchors.fill: undefined
                x: root.actions_offset + (launchMenuButton.activeFocus ? launchMenuButton.x : 0) - 3
                y: -3
                width: (launchMenuButton.activeFocus ? launchMenuButton.width : launchButton.width) + 6
                height: 48
                shown: launchButton.activeFocus || launchMenuButton.activeFocus
            }
            Row {
                x: root.actions_offset
                opacity: root.actions_opacity
                spacing: Theme.spacing_section

                Row {
                    id: split_button
                    objectName: "launchSplitButton"
                    width: 154
                    height: 42
                    spacing: Theme.spacing_tight

                    Item {
                        id: launchButton
                        objectName: "launchButton"
                        Accessible.role: Accessible.Button
                        Accessible.name: qsTr("Launch", "start the game")
                        Accessible.onPressAction: GameViewBridge.launch()
                        readonly property bool reader_enabled: root.selected || root.broken
                        // Tab reaches it; a click leaves the keys where they are.
                        activeFocusOnTab: reader_enabled
                        Keys.onPressed: event => PressKeys.press(event, WidgetRules, () => GameViewBridge.launch())
                        width: 128
                        height: 42
                        clip: true
                        opacity: launch_touch.pressed ? 0.9 : root.selected ? 1 : 0.6
                        Rectangle {
                            width: 136
                            height: 42
                            radius: Theme.radius_normal
                            color: "#7287FD"
                        }
                        Row {
                            anchors.centerIn: parent
                            spacing: Theme.spacing_small
                            Icon {
                                anchors.verticalCenter: parent.verticalCenter
                                name: "play"
                                size: 20
                                color: "#FFFFFFFF"
                            }
                            Text {
                                anchors.verticalCenter: parent.verticalCenter
                                font.pixelSize: Theme.font_size_subtitle
                                color: "#FFFFFFFF"
                                text: qsTr("Launch", "start the game")
                                Accessible.role: Accessible.StaticText
                                Accessible.name: text
                            }
                        }
                        MouseArea {
                            id: launch_touch
                            anchors.fill: parent
                            enabled: root.selected || root.broken
                            onClicked: GameViewBridge.launch()
                        }
                    }
                    Item {
                        id: launchMenuButton
                        objectName: "launchMenuButton"
                        Accessible.role: Accessible.Button
                        Accessible.name: qsTr("More launch options")
                        Accessible.onPressAction: root.toggle_launch_menu()
                        readonly property bool reader_enabled: root.selected
                        activeFocusOnTab: reader_enabled
                        Keys.onPressed: event => PressKeys.press(event, WidgetRules, root.toggle_launch_menu)
                        // A press here reaches the chevron while the shared popup is open.
                        readonly property bool popup_opener: true
                        width: 24
                        height: 42
                        clip: true
                        opacity: chevron_touch.pressed ? 0.9 : root.selected ? 1 : 0.6
                        Rectangle {
                            x: -8
                            width: 32
                            height: 42
                            radius: Theme.radius_normal
                            color: "#7287FD"
                        }
                        Item {
                            x: 4
                            y: 13
                            width: 16
                            height: 16
                            opacity: 1 - 0.3 * (1 - Math.abs(1 - 2 * root.launch_menu_progress))
                            Icon {
                                name: "chevron-down"
                                size: 16
                                color: "#FFFFFFFF"
                                transform: Scale {
                                    origin.x: 8
                                    origin.y: 8
                                    xScale: 1
                                    yScale: 1 - 2 * root.launch_menu_progress
                                }
                            }
                        }
                        MouseArea {
                            id: chevron_touch
                            anchors.fill: parent
                            enabled: root.selected
                            onClicked: root.toggle_launch_menu()
                        }
                    }
                }

                Row {
                    objectName: "circleButtons"
                    y: 5
                    width: 112
                    height: 32
                    spacing: Theme.spacing_normal
                    opacity: root.selected || root.broken ? 1 : 0.6
                    Repeater {
                        // A broken instance has no star to toggle: it can be deleted there.
                        model: [
                            { icon: "folder", action: "folder", label: qsTr("Open instance folder") },
                            root.broken ? { icon: "trash", action: "delete", label: qsTr("Delete instance") }
                                        : { icon: GameViewBridge.is_starred ? "star" : "star-outline", action: "star",
                                            label: qsTr("Favorites") },
                            { icon: "settings", action: "settings", label: qsTr("Instance settings") }
                        ]
                        delegate: Rectangle {
                            id: circle
                            required property var modelData
                            objectName: "circle_" + modelData.action
                            // The star is read as a check box: checked while the instance is a favourite.
                            Accessible.role: modelData.action === "star" ? Accessible.CheckBox : Accessible.Button
                            Accessible.name: modelData.label
                            Accessible.checked: modelData.action === "star" && GameViewBridge.is_starred
                            Accessible.onPressAction: circle.act()
                            readonly property bool reader_enabled: root.selected || root.broken
                            activeFocusOnTab: reader_enabled
                            Keys.onPressed: event => PressKeys.press(event, WidgetRules, circle.act)
                            function act() {
                                if (modelData.action === "folder")
                                    GameViewBridge.open_instance_folder()
                                else if (modelData.action === "star")
                                    GameViewBridge.toggle_starred()
                                else if (modelData.action === "delete")
                                    GameViewBridge.delete_instance()
                                else
                                    GameViewBridge.open_instance_settings()
                            }
                            width: 32
                            height: 32
                            radius: 100
                            // The settings of a broken instance only say why they do not open.
                            opacity: root.broken && modelData.action === "settings" ? 0.6 : 1
                            color: circle_touch.pressed ? Theme.surface0
                                : circle_touch.containsMouse ? Theme.surface1 : "transparent"
                            Icon {
                                x: 6
                                y: 6
                                name: modelData.icon
                                size: 20
                            }
                            MouseArea {
                                id: circle_touch
                                anchors.fill: parent
                                hoverEnabled: true
                                enabled: root.selected || root.broken
                                onClicked: circle.act()
                            }
                            FocusRing {
                                shown: circle.activeFocus
                                radius: width / 2
                            }
                        }
                    }
                }
            }
        }

        // Content block
        Item {
            objectName: "contentSection"
            width: 408
            height: 164
            Column {
                objectName: "contentBlock"
                x: root.content_offset
                opacity: root.content_opacity * (root.selected ? 1 : 0.6)
                width: 408
                height: 164
                topPadding: Theme.spacing_small
                leftPadding: Theme.spacing_small
                spacing: Theme.spacing_small
                HeaderContentRow {
                    objectName: "savesRow"
                    icon: "save"
                    title: qsTr("Saves")
                    kind: "saves"
                    unavailable: !root.selected
                    previews: GameViewBridge.saves_previews
                    count: GameViewBridge.saves_count
                }
                HeaderContentRow {
                    objectName: "modsRow"
                    icon: "extension-puzzle"
                    title: qsTr("Mods")
                    kind: "mods"
                    unavailable: root.mods_unavailable
                    previews: GameViewBridge.mods_previews
                    count: GameViewBridge.mods_count
                }
                HeaderContentRow {
                    objectName: "resourcepacksRow"
                    icon: "folder"
                    title: qsTr("Resource packs")
                    kind: "resourcepacks"
                    unavailable: !root.selected
                    previews: GameViewBridge.resourcepacks_previews
                    count: GameViewBridge.resourcepacks_count
                }
                HeaderContentRow {
                    objectName: "screenshotsRow"
                    icon: "images-outline"
                    title: qsTr("Screenshots")
                    kind: "screenshots"
                    unavailable: root.screenshots_unavailable
                    previews: GameViewBridge.screenshots_previews
                    count: GameViewBridge.screenshots_count
                }
            }
        }
    }
}
