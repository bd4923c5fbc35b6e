import QtQuick
import Pelmo

// Holds a view's place until the view itself exists: its name, and the view's
// entrance and exit phase from the navigation state.
Item {
    id: view

    required property string view_id
    readonly property string phase: NavigationState.view_phase(view_id)

    Text {
        anchors.centerIn: parent
        text: view.view_id
        textFormat: Text.PlainText
        font.pixelSize: 20
        color: Theme.faded(Theme.text, 60)
    }
}
