import QtQuick

// A timer on the animation clock: it fires after `interval` ms of animation
// time, so whatever drives the animations (a test's driver too) moves it along
// with them. Like Timer it runs while `running` holds, counting from 0 at each
// start, and fires once or, with `repeat`, after every interval. It animates a
// value of its own: a bare pause would be timed apart from the animations.
SequentialAnimation {
    id: timer

    property int interval: 1000
    property bool repeat: false
    property real progress: 0
    signal triggered()

    loops: repeat ? Animation.Infinite : 1

    NumberAnimation {
        target: timer
        property: "progress"
        from: 0
        to: 1
        duration: timer.interval
    }
    ScriptAction {
        script: timer.triggered()
    }
}
