import QtQuick
import QtQuick.Layouts
import Pelmo

// One 30 x 30 slot of a result pager: a gap mark ("…") or a page button.
Item {
    id: slot

    property string label: ""
    property int page: -1
    signal page_requested(int page)

    readonly property bool show_gap: page < 0
    readonly property bool show_button: page >= 0

    width: 30
    height: 30
    Layout.minimumWidth: 30
    Layout.maximumWidth: 30
    Layout.preferredHeight: 30

    Text {
        objectName: "pageGap"
        visible: slot.show_gap
        width: 30
        height: 30
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        textFormat: Text.PlainText
        font.pixelSize: Theme.font_size_label
        color: Theme.subtext0
        text: slot.label
        Accessible.name: text
    }
    Loader {
        active: slot.show_button
        sourceComponent: ContentPageButton {
            objectName: "pageButton"
            text: slot.label
            selected: slot.page === ContentSearchBridge.result_page
            onClicked: slot.page_requested(slot.page)
        }
    }
}
