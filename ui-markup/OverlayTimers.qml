import QtQuick
import Pelmo

// The two timers of an overlay machine; they run while their state holds, so
// each fires at most once per visit of it.
Item {
    id: timers

    required property OverlayMachine machine

    Timer {
        repeat: true
        interval: 16
        running: timers.machine.state === "starting"
        onTriggered: timers.machine.start_elapsed()
    }
    Timer {
        repeat: true
        interval: timers.machine.leave_time
        running: timers.machine.state === "leaving"
        onTriggered: timers.machine.leave_elapsed()
    }
}
