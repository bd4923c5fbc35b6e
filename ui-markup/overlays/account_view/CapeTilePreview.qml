import QtQuick
import Pelmo

// A cape's front with rounded corners.
RoundedImage {
    property var cape

    objectName: "capePreview"
    width: 40
    height: 68
    image: AvatarImageBridge.round_corners(cape, 6, 40)
    Accessible.role: Accessible.Graphic
}
