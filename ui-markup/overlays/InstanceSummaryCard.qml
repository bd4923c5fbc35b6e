import QtQuick
import QtQuick.Shapes
import Pelmo
import "../widgets"

// The 60 px card that names an instance: an accent band along the left edge
// and a thin line round the rest, the background picture filling the tile from
// x 100, the name, and a row with the loader badge, the game version and what
// the user of the card adds (the delete dialog's play time).
Item {
    id: card

    property string name: ""
    property string loader: ""
    property string game_version: ""
    property var image
    property bool has_image: false
    // The picture is read as an image (the settings' card); the dialog keeps it out.
    property bool image_accessible: false
    // The badge of an instance without a loader.
    property string vanilla_text: "Vanilla"
    property string badge_text: loader.length > 0 ? loader : vanilla_text
    property string badge_role: DialogRules.badge_role(loader)
    property bool version_shown: true
    property bool name_shown: true
    // The name line carries an edit icon and starts a rename when clicked.
    property bool editable: false
    default property alias details: detailsRow.data
    // The preferred width of what the card's user adds to the detail line.
    property real extra_wanted: 0
    readonly property real share: detailsRow.rows_wanted > detailsRow.rows_room
                                  ? Math.max(0, detailsRow.rows_room) / detailsRow.rows_wanted : 1
    signal name_clicked()


    // A rounded rectangle as an SVG path, clockwise or not.
    function rounded(x, y, w, h, r, reverse) {
        const right = x + w, bottom = y + h
        if (!reverse)
            return "M " + (x + r) + " " + y + " L " + (right - r) + " " + y
                + " A " + r + " " + r + " 0 0 1 " + right + " " + (y + r)
                + " L " + right + " " + (bottom - r)
                + " A " + r + " " + r + " 0 0 1 " + (right - r) + " " + bottom
                + " L " + (x + r) + " " + bottom
                + " A " + r + " " + r + " 0 0 1 " + x + " " + (bottom - r)
                + " L " + x + " " + (y + r)
                + " A " + r + " " + r + " 0 0 1 " + (x + r) + " " + y + " Z "
        return "M " + (x + r) + " " + y + " A " + r + " " + r + " 0 0 0 " + x + " " + (y + r)
            + " L " + x + " " + (bottom - r)
            + " A " + r + " " + r + " 0 0 0 " + (x + r) + " " + bottom
            + " L " + (right - r) + " " + bottom
            + " A " + r + " " + r + " 0 0 0 " + right + " " + (bottom - r)
            + " L " + right + " " + (y + r)
            + " A " + r + " " + r + " 0 0 0 " + (right - r) + " " + y + " Z "
    }

    objectName: "instanceCard"
    height: 60

    // The outline with the tile cut out of it: the inner outline runs the
    // other way round, so the non-zero rule leaves a hole.
    VectorShape {
        objectName: "accentFrame"
        anchors.fill: parent
        ShapePath {
            fillRule: ShapePath.WindingFill
            strokeWidth: -1
            fillColor: WidgetRules.with_alpha(Theme.lavender, 0.8)
            PathSvg {
                path: card.rounded(0, 0, card.width, 60, 8, false)
                      + card.rounded(16, 1, card.width - 17, 58, 6, true)
            }
        }
    }
    Rectangle {
        id: tile
        objectName: "instanceTile"
        x: 16
        y: 1
        width: card.width - 17
        height: 58
        radius: Theme.radius_compact
        Tint.color: "surface0"
        Tint.color_alpha: 0.4
        clip: true

        Item {
            objectName: "instanceImageBox"
            visible: card.has_image && DialogRules.has_pixels(card.image)
            x: 100
            width: tile.width - 100
            height: 58
            clip: true

            ImageItem {
                readonly property rect area: DialogRules.cover(card.image, parent.width, parent.height)
                objectName: "instanceImage"
                image: card.image
                Accessible.role: Accessible.Graphic
                Accessible.ignored: !card.image_accessible || !visible
                x: area.x
                y: area.y
                width: area.width
                height: area.height
            }
        }
    }
    Item {
        objectName: "nameLine"
        visible: card.name_shown
        x: 32
        y: 9
        width: card.width - 49
        height: 16

        // A name of any length is cut before the pencil, and shown whole in the tooltip.
        ElidedLabel {
            id: nameText
            objectName: "instanceName"
            height: 16
            width: Math.min(implicitWidth, card.width - 79)
            text: card.name
            font.pixelSize: Theme.font_size_title
            font.weight: 400
            color: Theme.faded(Theme.foreground, 10)
            verticalAlignment: Text.AlignVCenter
            // The rename area over the name keeps its own hover.
            area_tells: card.editable
            pointer_on: nameArea.containsMouse
        }
        Icon {
            objectName: "editIcon"
            visible: card.editable
            name: "create-outline"
            size: 16
            x: nameText.width + 4
            y: 0
            Tint.color: "foreground"
            Tint.color_fade: 10
            scale: nameArea.pressed ? 0.97 : nameArea.containsMouse ? 1.02 : 1
            Behavior on scale { NumberAnimation { duration: Theme.duration_fast } }
        }
        MouseArea {
            id: nameArea
            width: card.editable ? nameText.width + 20 : nameText.width
            height: 16
            hoverEnabled: card.editable
            // Where the name can be edited, a reader meets a button that starts it.
            Accessible.role: Accessible.Button
            Accessible.name: qsTr("Rename")
            Accessible.ignored: !card.editable
            Accessible.onPressAction: nameArea.activate()
            readonly property bool reader_enabled: card.editable
            function activate() {
                InteractionCounter.bump()
                card.name_clicked()
            }
            onClicked: nameArea.activate()
        }
    }
    Item {
        objectName: "instanceDetails"
        x: 32
        y: 31
        width: card.width - 49
        height: 13
        clip: true

        // Cells at their preferred widths from the left; when they do not fit,
        // the version and what the card's user adds share the shortfall in
        // proportion to their widths.
        Row {
            id: detailsRow
            objectName: "detailLine"
            width: parent.width
            spacing: Theme.spacing_normal
            height: 13

            readonly property real rows_room: width - loaderBadge.width - 8 - (card.extra_wanted > 0 ? 8 : 0)
            readonly property real rows_wanted: (card.version_shown ? gameVersion.implicitWidth : 0)
                                                + card.extra_wanted

            Rectangle {
                id: loaderBadge
                objectName: "loaderBadge"
                height: 13
                width: badgeText.implicitWidth + 12
                radius: 100
                Tint.color: card.badge_role
                Text {
                    id: badgeText
                    objectName: "loaderBadgeText"
                    anchors.centerIn: parent
                    text: card.badge_text
                    textFormat: Text.PlainText
                    font.pixelSize: Theme.font_size_small
                    font.weight: 500
                    Tint.color: "on_accent"
                    Accessible.name: text
                }
            }
            InstanceDetailRow {
                id: gameVersion
                objectName: "gameVersion"
                visible: card.version_shown
                width: implicitWidth * card.share
                height: implicitHeight
                y: (13 - height) / 2
                // The same in every language.
                label: "Minecraft: "
                value: card.game_version
            }
        }
    }
}
