import QtQuick
import Pelmo
import "../../widgets"
import "../../rows"

// The instance settings panel of the game view: a title bar, the instance's
// card and seven sections of option rows in one column that scrolls, with a
// scroll bar along the right edge. It only binds to InstanceSettingsBridge and
// raises its callbacks; the controller behind the bridge loads and saves.
Item {
    id: overlay

    objectName: "instanceSettingsOverlay"

    // --- frame and scrolling -------------------------------------------------
    readonly property real viewport_width: width
    readonly property real viewport_height: height
    readonly property real content_height: Math.max(height, panelColumn.implicitHeight)
    readonly property real max_scroll: scroller.max_position
    readonly property real scroll_y: scroller.position
    readonly property real scroll_target: scroller.target
    readonly property bool scroll_animating: scroller.active
    readonly property real thumb_length: scroller.thumb_length
    readonly property real thumb_travel: scroller.track_length - scroller.thumb_length
    property bool advanced_expanded: false
    readonly property real advanced_height: rowList.body_height
    // The rows' list; empty leaves the sections out (the frame measured alone).
    property string row_list: "instance"
    // The overlay itself, for the controls it lends its rows (inside them the
    // name `overlay` is the control's own).
    readonly property Item host: overlay

    // --- darkness slider ------------------------------------------------------
    // The slider the darkness row lends, once it exists; its state shows here.
    property Item darkness_slider: null
    readonly property bool darkness_dragging: darkness_slider ? darkness_slider.dragging : false
    readonly property bool darkness_animating: darkness_slider ? darkness_slider.gliding : false
    readonly property real darkness_shown: darkness_slider ? darkness_slider.shown_value
        : Math.min(Math.max(InstanceSettingsBridge.background_darkness / 100, 0), 1)

    // The memory field takes input only while the memory is not chosen automatically.
    readonly property bool max_memory_enabled: !InstanceSettingsBridge.auto_memory

    // Raised for the game view, which connects nothing to them.
    signal backdrop_clicked()
    signal version_row_clicked()

    function scroll_to(y) { scroller.jump_to(y) }

    function name_clicked() { InstanceSettingsBridge.editing = true }
    function name_edited() { InstanceSettingsBridge.field_changed() }
    function reset_advanced_clicked() {
        if (InstanceSettingsBridge.enable_instance_specific_settings) overlay.reset_advanced_options()
    }
    function reset_advanced_options() { InstanceSettingsBridge.reset_advanced_options() }
    function delete_row_clicked() { InstanceSettingsBridge.request_delete() }
    function reset_row_clicked() { InstanceSettingsBridge.request_reset() }

    // A field's text, stored and saved as if typed (also an unchanged text).
    function field_edited(member, text) {
        InstanceSettingsBridge[member] = text
        InstanceSettingsBridge.field_changed()
    }
    // The field a member's text stands in: its row, then the box in that row.
    function field_of(member) {
        const place = ({
            "width": ["window_size", "widthBox"],
            "height": ["window_size", "heightBox"],
            "max_memory": ["max_memory", "numberBox"]
        })[member] || [member, "textField"]
        const row = overlay.named(rowList, "row_" + place[0])
        return row ? overlay.named(row, place[1]) : null
    }
    function named(item, name) {
        if (item.objectName === name) return item
        for (let i = 0; i < item.children.length; ++i) {
            const found = overlay.named(item.children[i], name)
            if (found) return found
        }
        return null
    }
    function select_field(member, start, end) {
        const field = overlay.field_of(member)
        if (field) field.select_bytes(start, end)
    }

    function set_width_text(text) { field_edited("width", text) }
    function set_height_text(text) { field_edited("height", text) }
    function set_max_memory_text(text) { field_edited("max_memory", text) }
    function set_extra_jvm_args_text(text) { field_edited("extra_jvm_args", text) }
    function set_extra_mc_args_text(text) { field_edited("extra_mc_args", text) }
    function set_extra_class_paths_text(text) { field_edited("extra_class_paths", text) }
    function set_execute_before_launch_text(text) { field_edited("execute_before_launch", text) }
    function set_wrap_command_text(text) { field_edited("wrap_command", text) }
    function set_execute_after_launch_text(text) { field_edited("execute_after_launch", text) }
    function select_width(start, end) { select_field("width", start, end) }
    function select_height(start, end) { select_field("height", start, end) }
    function select_max_memory(start, end) { select_field("max_memory", start, end) }
    function select_extra_jvm_args(start, end) { select_field("extra_jvm_args", start, end) }
    function select_extra_mc_args(start, end) { select_field("extra_mc_args", start, end) }
    function select_extra_class_paths(start, end) { select_field("extra_class_paths", start, end) }
    function select_execute_before_launch(start, end) { select_field("execute_before_launch", start, end) }
    function select_wrap_command(start, end) { select_field("wrap_command", start, end) }
    function select_execute_after_launch(start, end) { select_field("execute_after_launch", start, end) }

    SmoothScroller {
        id: scroller
        objectName: "scroller"
        view_height: overlay.height
        content_height: overlay.content_height
        track_length: Math.max(overlay.height - 16, 0)
        popup_open: DropdownPopupState.open
        consume_idle_wheel: true
        onThumb_pressed: InteractionCounter.bump()
    }

    // A field that takes the focus out of sight (Tab) scrolls into view.
    FocusInView {
        viewport: overlay
        position: scroller.position
        max_position: scroller.max_position
        onReveal: (position) => scroller.jump_to(position)
    }

    Item {
        objectName: "outerClip"
        anchors.fill: parent
        clip: true

        Item {
            objectName: "innerClip"
            // One region to a reader: the rows it scrolls are its children.
            Accessible.role: Accessible.Pane
            anchors.fill: parent
            clip: true

            MouseArea {
                objectName: "backdrop"
                anchors.fill: parent
                onClicked: {
                    InteractionCounter.bump()
                    overlay.backdrop_clicked()
                }
                onWheel: wheel => {
                    const delta = wheel.pixelDelta.y !== 0 ? wheel.pixelDelta.y : wheel.angleDelta.y / 120 * 40
                    scroller.wheel(delta, ClockBridge.recent_input())
                    wheel.accepted = true
                }

                Item {
                    id: panel
                    objectName: "panel"
                    y: -overlay.scroll_y
                    width: overlay.width
                    height: overlay.content_height

                    Column {
                        id: panelColumn
                        width: panel.width

                        Rectangle {
                            objectName: "titleBar"
                            width: panel.width
                            height: 52
                            color: Theme.mantle

                            Row {
                                x: 32
                                spacing: Theme.spacing_normal
                                anchors.verticalCenter: parent.verticalCenter
                                Icon {
                                    name: "settings"
                                    size: 20
                                    anchors.verticalCenter: parent.verticalCenter
                                }
                                Text {
                                    objectName: "panelTitle"
                                    text: qsTr("Instance settings")
                                    font.pixelSize: Theme.font_size_title
                                    color: Theme.faded(Theme.foreground, 10)
                                    anchors.verticalCenter: parent.verticalCenter
                                    Accessible.role: Accessible.Heading
                                    Accessible.name: text
                                }
                            }
                        }
                        Item { width: 1; height: 16 }
                        Item { width: 1; height: 4 }
                        InstanceSettingsHeaderCard {
                            x: 16
                            width: panel.width - 32
                            height: 60
                            overlay: overlay
                        }
                        Item { width: 1; height: 12 }
                        OptionRowList {
                            id: rowList
                            objectName: "sections"
                            x: 24
                            width: panel.width - 48
                            form: InstanceSettingsBridge
                            list: overlay.row_list
                            controls: ({ "slider": darknessControl, "text_field": textControl })
                            onAdvanced_expandedChanged: overlay.advanced_expanded = advanced_expanded
                            Binding on advanced_expanded { value: overlay.advanced_expanded }
                        }
                        Item { width: 1; height: 16 }
                    }
                }
            }
        }
        Item {
            objectName: "scrollBarBox"
            width: 0
            height: 0
            clip: !(overlay.max_scroll > 0.5)

            Item {
                objectName: "scrollTrack"
                x: overlay.width - 14
                y: 8
                width: 6
                height: scroller.track_length
                ScrollThumb { scroller: scroller }
            }
        }
    }

    Component {
        id: darknessControl
        PercentSlider {
            id: darknessSlider
            // The row it stands in, which names it.
            property var source
            Accessible.name: source ? source.title : ""
            value: InstanceSettingsBridge.background_darkness
            enabled: InstanceSettingsBridge.has_background
            onMoved: value => InstanceSettingsBridge.background_darkness = value
            onChanged: InstanceSettingsBridge.field_changed()
            Component.onCompleted: host.darkness_slider = darknessSlider
        }
    }
    Component {
        id: textControl
        InstanceSettingsTextField {}
    }
}
