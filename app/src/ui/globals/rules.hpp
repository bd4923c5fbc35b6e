#pragma once
// Pure rules behind the computed members of the bridges.

#include <QString>

namespace ui::globals::rules {

// "Unknown", "OpenInternet", … for 0 to 9; "NAT" and the number otherwise.
QString nat_type_text(int nat_type);
// The panel the multiplayer dialog shows for the session state.
QString session_view(bool guest_code_input, const QString& session_state);
// Six search results per page, rounded up.
int page_count(int results);
// The played fraction of a track, within 0..1; 0 without a duration.
double track_progress(double position, double duration);
// The counting word shown after numbers in the UI language.
QString measure_word(const QString& language);
// The proposed name of a new instance: the version (or `unnamed`), then
// "-", the loader in lower case and its version unless the loader is "none".
QString instance_display_name(const QString& game_version, const QString& loader,
                              const QString& loader_version, const QString& unnamed);

}  // namespace ui::globals::rules
