import QtQuick
import Pelmo

// A click area over a whole option row. As a shield it lies over controls that do
// not apply and takes their pointer input without doing anything.
MouseArea {
    id: root

    property bool shield: false
    signal activated()

    hoverEnabled: true
    cursorShape: root.shield ? Qt.ArrowCursor : Qt.PointingHandCursor
    acceptedButtons: root.shield ? Qt.AllButtons : Qt.LeftButton
    onClicked: {
        if (root.shield)
            return
        InteractionCounter.bump()
        root.activated()
    }
}
