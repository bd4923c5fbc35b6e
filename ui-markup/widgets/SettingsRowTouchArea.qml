import QtQuick
import Pelmo

// A click area over a whole option row.
MouseArea {
    id: root

    signal activated()

    hoverEnabled: true
    cursorShape: Qt.PointingHandCursor
    onClicked: {
        InteractionCounter.bump()
        root.activated()
    }
}
