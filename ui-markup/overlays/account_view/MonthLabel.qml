import QtQuick
import Pelmo

// The number of a month above the week column where it starts.
Text {
    required property int week
    required property int month

    objectName: "monthLabel"
    x: 13 * week
    y: 0
    //: A month above the heat map; %1 is its number (3 for March).
    text: qsTr("%1月").arg(month)
    font.pixelSize: Theme.font_size_caption
    color: WidgetRules.with_alpha(Theme.foreground, 0.45)
    Accessible.role: Accessible.StaticText
    Accessible.name: text
}
