#pragma once
// The UI clock every view reads (ClockBridge): milliseconds since the clock
// was first read, and whether the last wheel step came from a precise device.

namespace ui::shell {

// Registers the two ClockBridge handlers.
void register_clock();

}  // namespace ui::shell
