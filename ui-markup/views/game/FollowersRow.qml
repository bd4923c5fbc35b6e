import QtQuick
import Pelmo
import "../../widgets"

// The project's follower count, after a divider.
IconTextWidget {
    objectName: "followersRow"
    icon: "heart-outline"
    text: ContentOverlayBridge.detail_followers
    clickable: false
    divider: true
}
