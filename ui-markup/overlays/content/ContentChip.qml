import QtQuick
import QtQuick.Layouts
import Pelmo
import "../../widgets"

// A pill-shaped filter chip: a loader, a game version, a category or the
// favourites. A click toggles its value; it reports its width whenever that
// changes, since the search lays the chips out from their widths.
Rectangle {
    id: chip

    // The chip's FilterValue.
    property var filter_value: ({})
    signal width_reported(real width)

    readonly property bool selected: filter_value.selected === true
    readonly property string label: filter_value.label_from_key
        ? ContentLabels.filter_value_label(ContentOverlayBridge.kind, ContentOverlayBridge.source,
                                           filter_value.label_key || "", ContentLabels.language)
        : (filter_value.text || "")
    readonly property real chip_width: labelText.implicitWidth + 16
    readonly property string fill: ContentRules.filter_chip_fill(filter_value.accent || "", selected,
                                                                 area.pressed, area.containsMouse)

    width: chip_width
    height: 20
    implicitWidth: chip_width
    implicitHeight: 20
    Layout.minimumWidth: chip_width
    Layout.maximumWidth: chip_width
    Layout.minimumHeight: 20
    Layout.maximumHeight: 20
    radius: Theme.radius_relaxed
    // A filter that is on or off: a check box named by its label.
    Accessible.role: Accessible.CheckBox
    Accessible.name: chip.label
    Accessible.checked: chip.selected
    Accessible.onPressAction: chip.toggle()
    readonly property bool reader_enabled: true
    function toggle() {
        ContentSearchBridge.toggle_filter(chip.filter_value.value || "")
    }
    color: fill !== "" ? Theme[fill] : Qt.rgba(0, 0, 0, 0)
    // The hover highlight shows at once and fades out.
    ColorFade on color { duration: area.containsMouse && !area.pressed && !chip.selected ? 0 : Theme.duration_quick; curve: Theme.ease_out }

    onChip_widthChanged: width_reported(chip_width)
    Component.onCompleted: width_reported(chip_width)

    Text {
        id: labelText
        objectName: "chipText"
        x: 8
        y: (20 - height) / 2
        text: chip.label
        textFormat: Text.PlainText
        font.pixelSize: Theme.font_size_label
        color: chip.selected ? Theme.on_accent : Theme.faded(Theme.foreground, 10)
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        onClicked: chip.toggle()
    }
}
