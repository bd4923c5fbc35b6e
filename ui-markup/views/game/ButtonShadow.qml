import QtQuick
import Pelmo

// The soft shadow under the action bar's buttons: black at 20 %, 10 px of
// blur, no offset, following the button's 8 px corners.
SoftShadow {
    anchors.fill: parent
    radius: 8
    blur: 10
    color: "#33000000"
}
