import QtQuick
import Pelmo

// The instance list's entries near the part of the list in view, at their
// places in the whole list. The game view makes them after the window's
// first frame: they enter from transparent with the rest of the view.
Item {
    id: root
    objectName: "listContent"

    property real position: 0
    property real view_height: 0
    property real scroll_at_intro: 0

    property string tab_row: ""

    signal instance_clicked(string id)
    signal group_clicked(string id)
    signal row_focused(string row_key, real top, real height)

    // Gives the keys to the row `row_key`; false while it is not made or shown.
    function take_keys(row_key) {
        for (let i = 0; i < root.children.length; ++i) {
            const entry = root.children[i];
            if (entry.row_key === row_key && entry.take_keys !== undefined)
                return entry.take_keys();
        }
        return false;
    }

    Repeater {
        model: RowWindow {
            source: GameViewBridge.instances
            position: root.position
            extent: root.view_height
        }
        delegate: InstanceListEntry {
            view_height: root.view_height
            list_scroll: root.position
            scroll_at_intro: root.scroll_at_intro
            onInstance_clicked: id => root.instance_clicked(id)
            onGroup_clicked: id => root.group_clicked(id)
            tab_row: root.tab_row
            onRow_focused: (row_key, top, height) => root.row_focused(row_key, top, height)
        }
    }
}
