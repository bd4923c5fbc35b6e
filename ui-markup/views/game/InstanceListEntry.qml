import QtQuick
import Pelmo
import "press_keys.js" as PressKeys
import "../../widgets"

// One row of the instance list: placed at the y the controller gave it,
// fading and rising in when it is new or when the view enters, dimmed when its
// group is folded. Hosts the group header or the instance card face.
Item {
    id: entry

    required property int index
    // The row's fields (key, kind, y, height, dim, visible, ...); `y`, `height`
    // and `visible` are data here, not this item's own geometry.
    required property var model

    readonly property string key: model.key
    readonly property string kind: model.kind
    readonly property bool long_move: model.long_move
    readonly property string row_key: model.row_key

    // Set by the view.
    property real view_height: 0
    property real list_scroll: 0
    property real scroll_at_intro: 0
    property bool entered: EntryAnimationState.entered

    // The list is one stop of the Tab chain: the row `tab_row` (a row key).
    property string tab_row: ""

    signal instance_clicked(string id)
    signal group_clicked(string id)
    // The row took the keys (Tab, or the arrows): where it lies in the list.
    signal row_focused(string row_key, real top, real height)

    readonly property real row_y: model.y
    readonly property real row_height: model.height
    readonly property real stagger: GameViewRules.stagger_index(row_y, scroll_at_intro, view_height)

    property real presence: model.visible ? 1 : 0
    property real reveal: entered ? 1 : 0
    // The slides run with their fades (the same time and easing), so they
    // follow them instead of animating on their own.
    readonly property real presence_offset: 24 * (1 - presence)
    readonly property real reveal_offset: 40 * (1 - reveal)
    property real dim_factor: model.dim
    property real row_top: row_y
    // Entries exist only near the viewport; one made for a row that is
    // sliding in starts where the row came from.
    property bool settled: false
    Component.onCompleted: {
        const from = entry.model.from_y;
        if (from !== undefined && from !== row_y)
            row_top = from;
        settled = true;
        row_top = Qt.binding(() => entry.row_y);
    }

    Behavior on presence { NumberAnimation { duration: Theme.duration_long; easing.type: Easing.Bezier; easing.bezierCurve: Theme.ease_out_quint } }
    Behavior on reveal {
        SequentialAnimation {
            PauseAnimation { duration: GameViewRules.stagger_delay(entry.stagger) }
            NumberAnimation { duration: Theme.duration_long; easing.type: Easing.Bezier; easing.bezierCurve: Theme.ease_out_quart }
        }
    }
    Behavior on dim_factor { NumberAnimation { duration: Theme.duration_long; easing.type: Easing.Bezier; easing.bezierCurve: Theme.ease_out_soft } }
    Behavior on row_top {
        enabled: entry.settled
        NumberAnimation {
            duration: entry.long_move ? Theme.duration_slow : Theme.duration_long
            easing.type: Easing.Bezier
            easing.bezierCurve: entry.long_move ? Theme.ease_out_quint : Theme.ease_out_soft
        }
    }

    objectName: "entry_" + kind + "_" + key
    y: row_top + presence_offset + reveal_offset
    height: row_height
    visible: opacity > 0.01
    width: 680
    opacity: presence * reveal * dim_factor
    enabled: opacity > 0.01

    // Whether any of the face lies in the list's viewport (the face's own box,
    // grown or shrunk by its scale about its centre). The software renderer
    // paints a shape that lies wholly outside its clip without the clip (over
    // the title bar, once scrolled past the top) and leaves it there: a face
    // wholly out of the viewport is not drawn.
    readonly property Item face_item: face.item
    readonly property real face_top: face_item ? face_item.y + face_item.height * (1 - face_item.scale) / 2 : 0
    readonly property real face_bottom: face_item ? face_item.y + face_item.height * (1 + face_item.scale) / 2 : 0
    readonly property bool in_view: y + face_bottom > list_scroll && y + face_top < list_scroll + view_height

    // Gives the keys to the row's face; false while it is not made or shown.
    function take_keys() {
        if (face.item === null || !face.visible || !entry.enabled)
            return false;
        face.item.forceActiveFocus(Qt.OtherFocusReason);
        return face.item.activeFocus;
    }
    function face_focused(item) {
        if (item.activeFocus)
            entry.row_focused(entry.row_key, entry.row_y, entry.row_height);
    }

    // One slot for the row's face, the header or the card its kind asks for.
    Loader {
        id: face
        visible: entry.in_view
        sourceComponent: entry.kind === "group" ? groupFace : entry.kind === "instance" ? cardFace : null
    }
    Component {
        id: groupFace
        InstanceGroupHeader {
            key: entry.key
            title_key: entry.model.title_key
            title: entry.model.title
            count: entry.model.count
            collapsed: entry.model.collapsed
            shift: 160 + GameViewRules.curve_offset(entry.row_top + 21 - entry.list_scroll, entry.view_height)
            onClicked: entry.group_clicked(entry.key)
            // Tab reaches it; a click leaves the keys where they are.
            activeFocusOnTab: entry.row_key === entry.tab_row
            Keys.onPressed: event => PressKeys.press(event, WidgetRules, () => entry.group_clicked(entry.key))
            onActiveFocusChanged: entry.face_focused(this)
            FocusRing { shown: parent.activeFocus; anchors.margins: 1 }
        }
    }
    Component {
        id: cardFace
        InstanceCard {
            key: entry.key
            name: entry.model.name
            version_label: entry.model.version_label
            loader: entry.model.loader
            date_text: TextFormat.relative_date(entry.model.last_played_kind, entry.model.last_played_hours,
                                                entry.model.last_played_month, entry.model.last_played_day,
                                                entry.model.last_played_year, TextFormat.language)
            image: entry.model.icon
            has_background: entry.model.has_background
            selected: entry.model.selected
            broken: entry.model.broken
            problem: entry.model.problem
            // The view shows the list side's first 360 px (it sits at its width - 360).
            visible_right: 360
            shift: 200 + GameViewRules.curve_offset(entry.row_top + entry.row_height / 2 - entry.list_scroll,
                                                    entry.view_height)
            onClicked: entry.instance_clicked(entry.key)
            activeFocusOnTab: entry.row_key === entry.tab_row
            Keys.onPressed: event => PressKeys.press(event, WidgetRules, () => entry.instance_clicked(entry.key))
            onActiveFocusChanged: entry.face_focused(this)
            // Inside the card: a chosen card is drawn as one picture of its own box.
            FocusRing { shown: parent.activeFocus; anchors.margins: 1 }
        }
    }
}
