import QtQuick
import Pelmo

// The background music's spectrum as a strip of thin bars on its bottom edge,
// one per 10 px of width; flat dashes while nothing plays.
Item {
    id: strip

    // The width of the view the strip spans; negative when it cannot be read.
    property real view_width: -1
    readonly property bool width_known: view_width >= 0
    readonly property real strip_width: width_known ? view_width : 0
    readonly property int bar_count: MusicRules.bar_count(view_width, width_known)
    readonly property real bar_width: MusicRules.bar_width(view_width, width_known)
    signal bar_count_changed(int count)
    // The count last told, so that a binding that re-evaluates to the same
    // count tells nothing.
    property int told: -1
    function tell() {
        if (bar_count !== told) {
            told = bar_count
            bar_count_changed(bar_count)
        }
    }

    objectName: "spectrumVisualizer"
    width: strip_width
    height: 56
    onBar_countChanged: tell()
    onBar_count_changed: (count) => MusicPlayerBridge.set_visualizer_bars(count)
    Component.onCompleted: tell()
    // No strip, no bars: the player stops analysing the music.
    Component.onDestruction: MusicPlayerBridge.set_visualizer_bars(0)

    Item {
        width: strip.strip_width
        height: 56
        opacity: 0.3

        // Depends on the animation clock, so the window keeps drawing frames
        // while live bars are shown.
        Loader {
            active: MusicPlayerBridge.track_playing
            sourceComponent: Item {
                objectName: "frameClock"
                property real clock: 0
                NumberAnimation on clock { from: 0; to: 1000; duration: 1000000; loops: Animation.Infinite }
                x: clock / 1000
                y: 28
                width: 0
                height: 0
            }
        }
        Item {
            objectName: "spectrumBars"
            visible: MusicPlayerBridge.track_playing
            width: strip.strip_width
            height: 56
            Repeater {
                model: MusicPlayerBridge.track_playing ? MusicPlayerBridge.visualizer_levels : null
                delegate: Rectangle {
                    required property int index
                    required property real level
                    objectName: "spectrumBar"
                    readonly property real bar_height: MusicRules.bar_height(level)
                    x: MusicRules.bar_x(strip.bar_width, index)
                    y: 56 - bar_height
                    width: MusicRules.bar_span(strip.bar_width)
                    height: bar_height
                    gradient: Gradient {
                        GradientStop { position: 0; color: MusicRules.mix(Theme.highlight, Theme.accent, level) }
                        GradientStop { position: 1; color: Theme.highlight }
                    }
                }
            }
        }
        Item {
            objectName: "spectrumDashes"
            visible: !MusicPlayerBridge.track_playing
            width: strip.strip_width
            height: 56
            Repeater {
                model: MusicPlayerBridge.track_playing ? 0 : strip.bar_count
                delegate: Rectangle {
                    required property int index
                    objectName: "spectrumDash"
                    x: MusicRules.bar_x(strip.bar_width, index)
                    y: 54
                    width: MusicRules.bar_span(strip.bar_width)
                    height: 2
                    color: Theme.surface2
                }
            }
        }
    }
}
