import QtQuick
import Pelmo
import "../../widgets"

// The project's source-code link.
IconTextWidget {
    objectName: "sourceLinkRow"
    icon: ContentOverlayBridge.detail_source_is_github ? "github" : "code-slash-outline"
    text: ContentOverlayBridge.detail_source_label
    clickable: true
    divider: false
    onClicked: ContentOverlayBridge.open_url(ContentOverlayBridge.detail_source_url)
}
