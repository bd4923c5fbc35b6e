import QtQuick
import Qt5Compat.GraphicalEffects

// The soft shadow under the action bar's buttons: black at 20 %, 10 px of
// blur, no offset, following the button's 8 px corners.
RectangularGlow {
    anchors.fill: parent
    glowRadius: 10
    spread: 0
    cornerRadius: 8 + glowRadius
    color: "#33000000"
    cached: true
}
