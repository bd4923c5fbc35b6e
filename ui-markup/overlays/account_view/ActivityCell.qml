import QtQuick

// One day of the heat map, coloured by its launch-count level.
Rectangle {
    required property int week
    required property int weekday
    required property int level
    property Item palette_source

    objectName: "activityCell"
    x: 13 * week
    y: 16 + 13 * weekday
    width: 11
    height: 11
    radius: 2
    color: palette_source ? palette_source.level_color(level) : "transparent"
}
