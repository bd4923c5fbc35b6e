import QtQuick
import Pelmo

// A click area over a whole option row. As a shield it lies over controls that do
// not apply and takes their pointer input without doing anything. A row that acts
// on a click gives it its `label`: a reader then meets the row as a button of
// that name, which its press action activates as a click does.
MouseArea {
    id: root

    property bool shield: false
    property string label: ""
    // A row that opens and folds a body: a reader hears whether it is open.
    property bool expandable: false
    property bool expanded: false
    signal activated()

    function activate() {
        InteractionCounter.bump()
        root.activated()
    }

    hoverEnabled: true
    cursorShape: root.shield ? Qt.ArrowCursor : Qt.PointingHandCursor
    acceptedButtons: root.shield ? Qt.AllButtons : Qt.LeftButton
    Accessible.role: Accessible.Button
    Accessible.name: root.label
    Accessible.ignored: root.shield || root.label.length === 0
    Accessible.onPressAction: root.activate()
    readonly property bool reader_enabled: root.enabled && !root.shield
    readonly property bool reader_expandable: root.expandable
    readonly property bool reader_expanded: root.expanded
    onClicked: {
        if (root.shield)
            return
        root.activate()
    }
}
