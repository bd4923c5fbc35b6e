import QtQuick
import Pelmo

// The content details page as the game view shows it in a 1000 wide window.
Rectangle {
    width: 850
    height: 420
    color: Theme.base
    ContentDetailsPage {}
}
