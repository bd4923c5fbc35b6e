import QtQuick
import QtQuick.Layouts
import Pelmo
import "../../widgets"

// The year's launches: weekday labels on the left, the heat map scrolling
// sideways beside them, and the total with the colour legend below.
Rectangle {
    id: band
    objectName: "activityBand"

    property Item host
    readonly property real row_width: width - 64

    height: 16 + 112 + 4 + 12 + 4 + legend.implicitHeight + 16
    color: AccountViewRules.mix(Theme.base, Theme.lavender, 0.93)

    function level_color(level) {
        return band.host ? band.host.activity_color(level)
                         : AccountViewRules.activity_color(level, Theme.overlay0, Theme.green)
    }

    Item {
        objectName: "chartRow"
        x: 32
        y: 16
        width: band.row_width
        height: 112
        Item {
            objectName: "weekdayColumn"
            width: 26
            height: 112
            Repeater {
                model: [1, 3, 5]
                delegate: WeekdayLabel {}
            }
        }
        HorizontalStrip {
            id: chart
            objectName: "chartStrip"
            x: 30
            width: Math.max(0, band.row_width - 30)
            height: 112
            inset: 8
            // Below the last row of days (16 + 6 × 13 + 11 = 105), also when
            // the thumb lifts 2 px under the pointer: never over a cell.
            track_y: 108
            content_width: canvas.width
            Item {
                id: canvas
                objectName: "chartCanvas"
                width: Math.max(chart.width, AccountViewBridge.activity_weeks * 13)
                height: 112
                Repeater {
                    model: AccountViewBridge.activity_months
                    delegate: MonthLabel {}
                }
                Repeater {
                    model: AccountViewBridge.activity_cells
                    delegate: ActivityCell { palette_source: band }
                }
            }
        }
    }

    RowLayout {
        id: legend
        objectName: "legendRow"
        x: 32
        y: 16 + 112 + 4 + 12 + 4
        width: band.row_width
        spacing: Theme.spacing_small
        ElidedLabel {
            objectName: "totalText"
            Layout.fillWidth: true
            Layout.minimumWidth: 0
            Layout.alignment: Qt.AlignVCenter
            text: qsTr("Launched this account %n times in the past year", "", AccountViewBridge.activity_total)
            font.pixelSize: Theme.font_size_label
            color: WidgetRules.with_alpha(Theme.foreground, 0.65)
            verticalAlignment: Text.AlignVCenter
        }
        Text {
            objectName: "lessText"
            Layout.alignment: Qt.AlignVCenter
            text: qsTr("Less")
            font.pixelSize: Theme.font_size_caption
            color: WidgetRules.with_alpha(Theme.foreground, 0.45)
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        Repeater {
            model: [0, 1, 2, 3, 4]
            delegate: LegendSwatch { palette_source: band }
        }
        Text {
            objectName: "moreText"
            Layout.alignment: Qt.AlignVCenter
            text: qsTr("More")
            font.pixelSize: Theme.font_size_caption
            color: WidgetRules.with_alpha(Theme.foreground, 0.45)
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
    }
}
