/*
 * Holds what the music panel shows and the callbacks it raises, all declared through the PELMO
 * macros. State flows in from the controller, which copies the player's values here after each
 * action and while something moves; requests flow out through the callbacks that it handles. The
 * title is derived rather than copied: it comes from the track list and the current index, whose
 * starting value of -1 stands for no track.
 */
#pragma once
// The music player.

#include "ui/globals/global.hpp"

namespace ui::globals {

// `tracks` rows are {title, path}.
class MusicPlayerBridge : public Global {
  Q_OBJECT
  PELMO_GLOBAL(MusicPlayerBridge, MusicPlayer)
  PELMO_PROPERTY(MusicPlayerBridge, int, current_index, -1)
  PELMO_PROPERTY(MusicPlayerBridge, QString, current_title, QString())
  PELMO_PROPERTY(MusicPlayerBridge, qreal, position, 0.0)
  PELMO_PROPERTY(MusicPlayerBridge, QString, position_text, QStringLiteral("00:00"))
  PELMO_PROPERTY(MusicPlayerBridge, qreal, duration, 0.0)
  PELMO_PROPERTY(MusicPlayerBridge, QString, duration_text, QStringLiteral("00:00"))
  PELMO_PROPERTY(MusicPlayerBridge, bool, playing, false)
  // A track is loading or a command is on its way; the output ran dry.
  PELMO_PROPERTY(MusicPlayerBridge, bool, loading, false)
  PELMO_LIST(VisualizerLevel, visualizer_levels)
  PELMO_PROPERTY(MusicPlayerBridge, bool, track_playing, false)
  PELMO_PROPERTY(MusicPlayerBridge, bool, panel_open, false)
  PELMO_PROPERTY(MusicPlayerBridge, bool, playlist_open, false)
  PELMO_PROPERTY(MusicPlayerBridge, qreal, progress, 0.0)
  PELMO_PROPERTY(MusicPlayerBridge, bool, repeat, false)
  PELMO_PROPERTY(MusicPlayerBridge, bool, shuffle, false)
  PELMO_LIST(MusicTrackRow, tracks)
  PELMO_CALLBACK0(void, close_panel)
  PELMO_CALLBACK0(void, toggle_repeat)
  PELMO_CALLBACK0(void, next)
  PELMO_CALLBACK0(void, open_music_folder)
  PELMO_CALLBACK0(void, pause)
  PELMO_CALLBACK1(void, play_track, int)
  PELMO_CALLBACK0(void, previous)
  PELMO_CALLBACK1(void, set_visualizer_bars, int)
  PELMO_CALLBACK0(void, play)
  PELMO_CALLBACK1(void, seek, double)
  PELMO_CALLBACK0(void, toggle_play)
  PELMO_CALLBACK0(void, toggle_playlist)
  PELMO_CALLBACK0(void, toggle_shuffle)

 public:
  // Binds current_title to the row of `tracks` at current_index, so a change of either recomputes
  // it; an index without a row gives an empty title.
  explicit MusicPlayerBridge(UiGlobals& owner);
};

}  // namespace ui::globals
