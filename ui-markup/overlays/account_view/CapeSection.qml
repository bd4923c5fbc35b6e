import QtQuick
import Pelmo
import "../../widgets"

// "Select cape": the capes as tiles in a strip that scrolls sideways, with a
// busy badge while a change runs.
Column {
    id: section
    objectName: "capeSection"

    readonly property bool has_capes: AccountViewBridge.capes.count > 0

    spacing: Theme.spacing_relaxed

    Text {
        objectName: "capeTitle"
        width: section.width
        text: qsTr("Select cape")
        font.pointSize: 13.5 * 0.75
        color: Theme.faded(Theme.foreground, 10)
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
    Rectangle {
        id: card
        objectName: "capeCard"
        width: section.width
        height: 16 + tiles.implicitHeight + 16
        radius: Theme.radius_normal
        color: AccountViewRules.mix(Theme.layer1, Theme.lavender, 0.9)

        HorizontalStrip {
            id: strip
            objectName: "capeStrip"
            width: card.width
            height: card.height
            inset: 16
            track_y: card.height - 10
            content_width: tiles.implicitWidth + 32
            Row {
                id: tiles
                objectName: "capeTiles"
                x: 16
                y: 16
                spacing: Theme.spacing_large
                Loader {
                    objectName: "noCapesSlot"
                    // An unloaded slot takes no room in the column.
                    visible: active
                    active: !section.has_capes
                    sourceComponent: NoCapesText {}
                }
                Repeater {
                    model: AccountViewBridge.capes
                    delegate: CapeTile {}
                }
            }
        }

        Item {
            objectName: "capeBusy"
            x: (card.width - 40) / 2
            y: (card.height - 40) / 2
            width: 40
            height: 40
            opacity: AccountViewBridge.cape_busy ? 1 : 0
            scale: AccountViewBridge.cape_busy ? 1 : 0.6
            visible: opacity > 0
            Behavior on opacity {
                NumberAnimation {
                    duration: AccountViewBridge.cape_busy ? 220 : Theme.duration_slide
                    easing.type: Easing.Bezier
                    easing.bezierCurve: AccountViewBridge.cape_busy ? Theme.ease_out_back
                                                                    : Theme.ease_out_quart
                }
            }
            Behavior on scale {
                NumberAnimation {
                    duration: AccountViewBridge.cape_busy ? 220 : Theme.duration_slide
                    easing.type: Easing.Bezier
                    easing.bezierCurve: AccountViewBridge.cape_busy ? Theme.ease_out_back
                                                                    : Theme.ease_out_quart
                }
            }
            Rectangle {
                width: 40
                height: 40
                radius: Theme.radius_relaxed
                color: Theme.crust
                ProgressRing {
                    x: 11
                    y: 11
                    size: 18
                    color: Theme.text
                }
            }
        }
    }
    Text {
        objectName: "capeError"
        visible: AccountViewBridge.cape_error.length > 0
        width: section.width
        text: qsTr("The cape could not be changed: %1").arg(AccountViewBridge.cape_error)
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font.pixelSize: Theme.font_size_label
        color: Theme.red
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
}
