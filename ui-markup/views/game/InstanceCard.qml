import QtQuick
import QtQuick.Shapes
import Pelmo
import "../../widgets"
import "frame_path.js" as FramePath

// The face of an instance row: an outline frame, the banner from the
// instance's background, its name, the loader badge and the last-played date.
// The selected card grows a little and moves 20 px to the left.
Item {
    id: card

    property string key: ""
    property string name: ""
    property string version_label: ""
    property string loader: ""
    property string date_text: ""
    property var image
    property bool has_background: false
    property bool selected: false
    // An instance whose instance.toml does not load: a red badge and its
    // reason in place of the loader and the last-played date.
    property bool broken: false
    property string problem: ""
    property real shift: 200
    // Where the window cuts the card, from the entry's left edge: the card
    // runs past the window's edge, and a last-played line too long for what
    // shows of it wraps its date under its label.
    property real visible_right: 100000

    signal clicked()

    property real selection_shift: selected ? -20 : 0
    Behavior on selection_shift { NumberAnimation { duration: Theme.duration_normal; easing.type: Easing.Bezier; easing.bezierCurve: Theme.ease_standard } }

    objectName: "card_" + key
    x: shift + selection_shift
    y: 2
    width: 480
    height: 56
    transformOrigin: Item.Center
    scale: selected ? 1.03 : area.pressed ? 0.99 : 1
    Behavior on scale { NumberAnimation { duration: Theme.duration_fast } }
    // A scaled card is drawn at its own size and then scaled as a picture:
    // text drawn straight at 1.03 leaves seams beside its glyphs.
    layer.enabled: scale !== 1 && !picture_dropped
    layer.smooth: true
    // A language switch makes that picture anew: the software renderer can
    // keep showing the old texts in it.
    property bool picture_dropped: false
    readonly property string language: TextFormat.language
    onLanguageChanged: {
        card.picture_dropped = true
        card.picture_dropped = false
    }

    Accessible.role: Accessible.Button
    Accessible.name: broken ? name + ", " + problem : name
    // The tile's other texts, read after its name as the eye reads them: a
    // reader says a button's name and description together, not its parts.
    Accessible.description: broken ? badgeText.text
        : badgeText.text + ", " + lastPlayedLabel.text + card.date_text
    // The chosen instance of the list: a reader hears it as selected.
    Accessible.selectable: true
    Accessible.selected: card.selected
    Accessible.onPressAction: card.clicked()
    readonly property bool reader_enabled: card.enabled

    VectorShape {
        anchors.fill: parent
        ShapePath {
            readonly property color base: card.selected ? Theme.lavender : Theme.surface1
            fillColor: Qt.rgba(base.r, base.g, base.b, 0.85)
            strokeWidth: -1
            fillRule: ShapePath.OddEvenFill
            PathSvg { path: FramePath.rounded(0, 0, 480, 56, 8) + FramePath.rounded(16, 1, 461, 54, 6) }
        }
    }
    Rectangle {
        id: background
        x: 16
        y: 1
        width: 461
        height: 54
        radius: Theme.radius_compact
        clip: true
        color: Qt.rgba(Theme.surface0.r, Theme.surface0.g, Theme.surface0.b,
                       area.pressed && !card.selected ? 1 : area.containsMouse && !card.selected ? 0.8 : 0.4)
        // Made only for a card that shows a banner.
        Loader {
            x: 100
            active: card.has_background && !WidgetRules.image_empty(card.image)
            sourceComponent: Item {
                id: banner
                width: 361
                height: 54
                clip: true
                readonly property rect cover: DialogRules.cover(card.image, width, height)
                ImageItem {
                    x: banner.cover.x
                    y: banner.cover.y
                    width: banner.cover.width
                    height: banner.cover.height
                    image: card.image
                }
            }
        }
    }
    // Cut short before the list's scroll bar (14 px before what shows of the
    // card ends, 6 wide), the whole name in the tooltip while the pointer is
    // on the card.
    TooltipText {
        hover_area: area
        x: 32
        y: 8
        width: Math.max(0, Math.min(432, card.visible_right - card.x - 32 - 20))
        height: label.height
        text: card.name
        label.objectName: "cardName"
        label.font.pointSize: 15.2 * 0.75
        label.color: Theme.faded(Theme.text, 10)
    }
    // The loader badge, then its reason or the last-played line, placed as a
    // row with the usual spacing (items at fixed places, no positioner).
    readonly property real after_badge: 32 + badge.width + Theme.spacing_normal
    Rectangle {
        id: badge
        objectName: "loaderBadge"
        x: 32
        y: 27
        width: badgeText.implicitWidth + 12
        height: 13
        radius: height / 2
        color: Theme[GameViewRules.accent_for(card.loader)]
        Text {
            id: badgeText
            anchors.centerIn: parent
            text: card.broken ? qsTranslate("GameView", "Unreadable") : card.version_label
            textFormat: Text.PlainText
            font.pixelSize: Theme.font_size_caption
            font.weight: Font.Bold
            color: Theme.on_accent
        }
    }
    // Made only for a card whose instance does not load.
    Loader {
        x: card.after_badge
        y: 27
        visible: card.broken
        active: card.broken
        sourceComponent: Text {
            objectName: "problemText"
            // What shows of the card right of the badge; the whole reason is in the details.
            width: Math.max(0, Math.min(432 - badge.width - 8, card.visible_right - card.x - 32 - badge.width - 8 - 8))
            text: card.problem
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font.pixelSize: Theme.font_size_caption
            color: Qt.rgba(Theme.text.r, Theme.text.g, Theme.text.b, 0.9)
        }
    }
    // The label and its date on one line, the date under the label when
    // the line does not fit.
    Item {
        objectName: "lastPlayed"
        x: card.after_badge
        y: 27
        visible: !card.broken
        readonly property real whole: lastPlayedLabel.implicitWidth + lastPlayedDate.implicitWidth
        // What shows of the card right of the loader badge, less a margin to the edge.
        readonly property real room: card.visible_right - card.x - 32 - badge.width - 8 - 8
        readonly property bool wraps: lastPlayedLabel.width + lastPlayedDate.width > width
        width: Math.max(Math.min(whole, room), Math.max(lastPlayedLabel.implicitWidth,
                                                        lastPlayedDate.implicitWidth))
        height: wraps ? lastPlayedLabel.height + lastPlayedDate.height
                      : Math.max(lastPlayedLabel.height, lastPlayedDate.height)
        Text {
            id: lastPlayedLabel
            text: qsTr("Last played: ")
            font.pixelSize: Theme.font_size_caption
            font.weight: Font.Light
            color: Qt.rgba(Theme.text.r, Theme.text.g, Theme.text.b, 0.509)
        }
        Text {
            id: lastPlayedDate
            x: parent.wraps ? 0 : lastPlayedLabel.width
            y: parent.wraps ? lastPlayedLabel.height : 0
            text: card.date_text
            textFormat: Text.PlainText
            font.pixelSize: Theme.font_size_caption
            font.weight: Font.Medium
            color: Qt.rgba(Theme.text.r, Theme.text.g, Theme.text.b, 0.9)
        }
    }
    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        onClicked: card.clicked()
    }
}
