import QtQuick
import Pelmo
import "../widgets"

// One option row from a row of OptionRowsModel: the strip, the shared row widget
// with the row's icon, title and description, and the control of the row's kind.
// Paddings 14 left, 16 right and 10 above and below; the title block takes the
// width the control leaves. Where that room is narrower than the title line, the
// control moves under the text block, still ending at the right padding, so that
// nothing is drawn over the title or the description.
Item {
    id: root

    property var source
    property var rows
    // Covered from outside: a section that does not apply, or a folded body.
    property bool locked: false
    property bool first: root.source.first_in_card
    property bool last: root.source.last_in_card
    // 1 open, 0 folded away with its section's body.
    property real fold: 1
    readonly property bool shielded: root.source.shielded || root.locked
    // Controls a host puts in place of the built-in ones, by kind ("slider": a
    // Component). The control gets the row's `source` and `rows` when it has them.
    property var controls: ({})
    // The header of a folding body: a chevron that turns while the body is open.
    property bool expander: false
    // The bottom corners fold over 200 ms (a header that opens a body).
    property bool fold_corners: root.expander
    property bool expanded: false
    // A reader hears the row open or folded: an expander, or a header whose
    // host draws its own chevron.
    property bool expandable: root.expander
    // A click the host answers (the expander of the advanced options).
    signal host_activated()
    // Room kept free at the right end for something the host draws there (a
    // section header's chevron).
    property real end_room: 0

    // The room the title block has beside the control; the control moves down
    // when the title's text would not fit in it (the hidden busy cell may be cut).
    readonly property real title_room: root.width - 30 - root.end_room - trailing.width
                                       - root.control_overhang - (body.has_slot ? 48 : 0)
    // A slider's knob reaches half its width before the track at 0 %; the
    // title block keeps clear of it.
    readonly property real control_overhang: root.source.kind === "slider" ? 6 : 0
    readonly property bool stacked: trailing.width > 0
                                    && root.title_room < Math.ceil(titleMetrics.advanceWidth)
    readonly property real stack_gap: 8

    implicitHeight: (root.stacked ? body.implicitHeight + root.stack_gap + trailing.height
                                  : Math.max(body.implicitHeight, trailing.height)) + 20
    height: implicitHeight
    // Dimming is at once; only folding moves.
    opacity: (root.source.dimmed ? 0.6 : 1) * root.fold

    OptionRowStrip {
        objectName: "strip"
        anchors.fill: parent
        first: root.first
        last: root.last
        fold_corners: root.fold_corners
        hovered: touch.containsMouse || body.help_hovered
        pressed: touch.pressed || body.help_pressed
        tinted: root.source.activatable || root.source.kind === "navigation"
    }
    // After the bump: the row's callback, or the host's answer.
    function activate_row() {
        if (root.source.activatable && !root.rows.activate(root.source.row_index))
            root.host_activated()
    }

    SettingsRowTouchArea {
        id: touch
        objectName: "rowTouch"
        anchors.fill: parent
        // A row that acts on a click is a button of its title for a reader.
        label: root.source.activatable ? root.source.title : ""
        expandable: root.expandable
        expanded: root.expanded
        onActivated: root.activate_row()
        // A row that acts is a stop of the Tab chain wherever its page has
        // scrolled; Space or Enter acts as a click does.
        activeFocusOnTab: touch.label.length > 0
        // The window's ring marks it in a view; a page over the game view rings it itself.
        readonly property bool ringed_by_window: true
        Keys.onPressed: event => {
            if (event.accepted || !WidgetRules.activates(event.key, event.modifiers))
                return
            event.accepted = true
            if (!event.isAutoRepeat)
                touch.activate()
        }
    }
    // The title line's text as the row widget sets it.
    TextMetrics {
        id: titleMetrics
        font.pixelSize: Theme.font_size_body
        text: root.source.title
    }
    SettingsRow {
        id: body
        objectName: "rowBody"
        x: 14
        y: 10
        width: root.width - 30 - root.end_room
               - (root.stacked ? 0 : trailing.width + root.control_overhang)
        height: root.stacked ? body.implicitHeight : root.height - 20
        trailing_spacing: 0
        title: root.source.title
        description: root.source.description
        one_line: root.source.one_line === true
        // The storage rows' path line is a fixed 18 px strip.
        help_height: body.one_line ? 18 : 0
        icon: root.source.icon
        image: root.source.image ? root.source.image : ""
        // Pictures of option rows (the credits) keep their square.
        image_radius: 0
        title_action_visible: root.source.marker
        onTitle_action: root.rows.act(root.source.row_index)
        // The path line of a row acts as the row does.
        onHelp_activated: root.activate_row()
    }
    // The row's control (and an expander's chevron): beside the text block, or
    // under it while stacked.
    Row {
        id: trailing
        objectName: "trailing"
        // A control wider than the row keeps its start in view.
        x: root.stacked ? Math.max(14, root.width - 16 - trailing.width) : root.width - 16 - trailing.width
        y: root.stacked ? 10 + body.implicitHeight + root.stack_gap
                        : 10 + (root.height - 20 - trailing.height) / 2
        spacing: Theme.spacing_normal
        Loader {
            id: control
            objectName: "control"
            enabled: !root.shielded
            sourceComponent: {
                const own = root.controls[root.source.kind]
                if (own) return own
                switch (root.source.kind) {
                case "switch": return switchKind
                case "slider": return sliderKind
                case "window_size": return windowSizeKind
                case "number_unit": return numberUnitKind
                case "segments": return segmentsKind
                case "text_field": return textFieldKind
                case "navigation": return navigationKind
                case "image": return imageKind
                case "dropdown": return dropdownKind
                }
                return null
            }
            onLoaded: {
                if ("source" in item) item.source = Qt.binding(function () { return root.source })
                if ("rows" in item) item.rows = Qt.binding(function () { return root.rows })
            }
        }
        Loader {
            objectName: "expanderChevron"
            active: root.expander
            sourceComponent: Item {
                width: 17
                height: 17
                Icon {
                    objectName: "chevron"
                    name: "chevron-down"
                    size: 17
                    Tint.color: "foreground"
                    Tint.color_fade: 10
                    rotation: root.expanded ? 180 : 0
                    Behavior on rotation {
                        NumberAnimation { duration: Theme.duration_normal; easing.type: Easing.Bezier; easing.bezierCurve: Theme.ease_in_out }
                    }
                }
            }
        }
    }
    SettingsRowTouchArea {
        objectName: "rowShield"
        visible: root.shielded
        enabled: visible
        shield: true
        anchors.fill: parent
    }

    Component { id: switchKind; OptionSwitch { source: root.source; rows: root.rows } }
    Component { id: sliderKind; OptionSlider { source: root.source; rows: root.rows } }
    Component { id: windowSizeKind; OptionWindowSize { source: root.source; rows: root.rows } }
    Component { id: numberUnitKind; OptionNumberUnit { source: root.source; rows: root.rows } }
    Component { id: segmentsKind; OptionSegments { source: root.source; rows: root.rows } }
    Component { id: textFieldKind; OptionTextField { source: root.source; rows: root.rows } }
    Component { id: navigationKind; OptionNavigation { source: root.source } }
    Component { id: imageKind; OptionImage { source: root.source; rows: root.rows } }
    Component { id: dropdownKind; OptionDropdown { source: root.source; rows: root.rows } }
}
