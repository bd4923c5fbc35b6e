import QtQuick
import QtQuick.Window
import Pelmo
import "../../../widgets"
import "../.."
import "loaders.js" as Loaders

// The create-instance dialog: the common frame around a scrolling column with
// a one-line title above the page on show. The page switch follows
// CreateInstanceBridge.page; closing resets the flow's fields.
ModalFrame {
    id: host
    dialog_name: createTitle.text

    readonly property real column_width: panel_width - 40
    readonly property real area_height: panel_height - 40
    readonly property var loader_list: Loaders.versions(CreateInstanceBridge, CreateInstanceBridge.loader)
    // The mod-loader chooser has no way out of its own: while the chosen
    // loader has no versions to pick (loading, failed or none) a Back pill leads
    // to the form, as Escape does.
    readonly property bool loader_list_empty: !loader_list || loader_list.count === 0
    readonly property alias page_switch: pageSwitch

    kind: "create-instance"
    open: DialogFlags.create_instance_open
    // The form grows the panel past 480 as far as the window allows (a longer
    // translation wraps its lines), with the title row and the margins; the
    // choosers keep 480.
    body_height: formSlot.item ? formSlot.item.natural_height + 40 + 40 - 32 : 0

    function back_to_form() {
        CreateInstanceBridge.page = "settings"
    }

    PageSwitch {
        id: pageSwitch
        directed: true
        source: CreateInstanceBridge.page
    }
    Binding { target: CreateInstancePopup; property: "current_page"; value: pageSwitch.current_page }
    Binding { target: CreateInstancePopup; property: "page_phase"; value: pageSwitch.phase }
    Binding { target: CreateInstancePopup; property: "page_leaving"; value: pageSwitch.leaving }
    Binding { target: CreateInstancePopup; property: "page_direction"; value: pageSwitch.direction }
    Binding { target: CreateInstancePopup; property: "page_width"; value: host.column_width }

    Connections {
        target: DialogFlags
        function onCreate_instance_openChanged() {
            if (DialogFlags.create_instance_open) {
                CreateInstanceBridge.page = "minecraft-choose"
                return
            }
            CreateInstanceBridge.page = ""
            CreateInstanceBridge.name = ""
            CreateInstanceBridge.editing_name = false
            CreateInstanceBridge.use_as_launcher_background = false
            CreateInstanceBridge.create_error = ""
            CreateInstanceBridge.game_version = ""
            CreateInstanceBridge.loader = "None"
            CreateInstanceBridge.loader_version = ""
            CreateInstanceBridge.icon = ""
            CreateInstanceBridge.creating = false
        }
    }
    // Made because its flag just rose: the opening's first page, as the
    // flag's change gives it to a frame that was there already.
    Component.onCompleted: {
        if (open && !pose_at_start)
            CreateInstanceBridge.page = "minecraft-choose"
    }
    Connections {
        target: CreateInstanceBridge
        function onPageChanged() {
            if (CreateInstanceBridge.page === "minecraft-choose")
                CreateInstanceBridge.refresh_versions()
        }
    }

    // Escape on the mod-loader chooser goes back to the form, from wherever
    // the keys are in it; other keys pass.
    Keys.onEscapePressed: (event) => {
        if (host.visible && pageSwitch.current_page === "mod-loader-choose") {
            host.back_to_form()
            event.accepted = true
        } else {
            event.accepted = false
        }
    }
    Item {
        id: keys
        objectName: "createInstanceKeys"
        // The item that had the keys before: it gets them back.
        property Item previous: null
    }
    Connections {
        target: pageSwitch
        function onChanged() {
            const wanted = pageSwitch.current_page === "mod-loader-choose" && host.open
            if (wanted && !keys.activeFocus) {
                keys.previous = host.Window.activeFocusItem
                keys.forceActiveFocus()
            } else if (!wanted && keys.activeFocus && keys.previous) {
                keys.previous.forceActiveFocus()
                keys.previous = null
            }
        }
    }

    // A field of the page that takes the focus out of sight (Tab) scrolls into view.
    FocusInView {
        viewport: scrollArea
        position: scroll.contentY
        max_position: Math.max(scroll.contentHeight - scroll.height, 0)
        onReveal: (position) => { scroll.contentY = position }
    }

    Item {
        id: scrollArea
        objectName: "createScrollArea"
        x: 4
        y: 4
        width: host.column_width
        height: host.area_height
        clip: true

        Flickable {
            id: scroll
            objectName: "createScroll"
            anchors.fill: parent
            contentWidth: host.column_width
            contentHeight: Math.max(host.area_height, column.implicitHeight)
            interactive: !DropdownPopupState.open
            boundsBehavior: Flickable.StopAtBounds

            Column {
                id: column
                width: host.column_width

                Item {
                    objectName: "createTitleRow"
                    width: host.column_width
                    height: 40

                    Text {
                        id: createTitle
                        objectName: "createTitle"
                        x: 8
                        y: 8
                        width: host.column_width - 8
                        height: 16
                        verticalAlignment: Text.AlignVCenter
                        text: CreateInstanceBridge.page === "minecraft-choose" ? qsTr("Select Minecraft version")
                            : CreateInstanceBridge.page === "mod-loader-choose" ? qsTr("Select mod loader")
                            : qsTr("Create new instance")
                        font.pixelSize: Theme.font_size_title
                        font.weight: 400
                        Tint.color: "foreground"
                        Tint.color_fade: 10
                    }
                    PillButton {
                        objectName: "loaderBackButton"
                        visible: pageSwitch.current_page === "mod-loader-choose" && host.loader_list_empty
                        anchors.right: parent.right
                        y: 5
                        width: implicitWidth
                        text: qsTr("Back")
                        onClicked: {
                            InteractionCounter.bump()
                            host.back_to_form()
                        }
                    }
                }
                Loader {
                    id: formSlot
                    objectName: "formSlot"
                    active: pageSwitch.current_page === "settings"
                    width: host.column_width
                    height: item ? item.height : 0
                    sourceComponent: PageFrame {
                        id: formFrame
                        switcher: pageSwitch
                        width: host.column_width
                        height: form.preferred_height
                        origin_y: height / 2
                        readonly property real natural_height: form.natural_height
                        CreateInstanceDialog {
                            id: form
                            objectName: "formPage"
                            width: host.column_width
                            height: preferred_height
                            available_height: host.area_height - 40
                        }
                    }
                }
                Loader {
                    objectName: "versionSlot"
                    active: pageSwitch.current_page === "minecraft-choose"
                    width: host.column_width
                    height: item ? item.height : 0
                    sourceComponent: PageFrame {
                        switcher: pageSwitch
                        width: host.column_width
                        height: versions.preferred_height
                        origin_y: (Math.min(host.height - 20, 480) - 82) / 2
                        VersionChooser {
                            id: versions
                            objectName: "versionPage"
                            width: host.column_width
                            height: preferred_height
                            window_height: host.height
                        }
                    }
                }
                Loader {
                    objectName: "loaderSlot"
                    active: pageSwitch.current_page === "mod-loader-choose"
                    width: host.column_width
                    height: item ? item.height : 0
                    sourceComponent: PageFrame {
                        switcher: pageSwitch
                        width: host.column_width
                        height: loaders.preferred_height
                        origin_y: (Math.min(host.height - 20, 480) - 80) / 2
                        ModLoaderChooser {
                            id: loaders
                            objectName: "loaderPage"
                            width: host.column_width
                            height: preferred_height
                            window_height: host.height
                        }
                    }
                }
            }
        }
        // While a drop-down of a page is open, a click here only closes it and
        // the wheel scrolls nothing.
        MouseArea {
            objectName: "popupCatcher"
            anchors.fill: parent
            enabled: DropdownPopupState.open
            onClicked: DropdownPopupState.open = false
            onWheel: (wheel) => { wheel.accepted = true }
        }
    }
}
