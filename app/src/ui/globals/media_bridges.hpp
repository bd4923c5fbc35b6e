/*
 * Gives QML three singletons that hold the state of multiplayer, music and background, and carry
 * user actions back to C++. Controllers write the properties and lists, and views follow their
 * change signals; in the other direction, QML calls a callback member and its registered handler
 * runs. A callback changes no property by itself, so a view sees the result of an action only once
 * a handler writes it here. The instances belong to UiGlobals, which has to exist before the QML
 * engine first asks for one.
 */
#pragma once
// The multiplayer dialog, the music player and the animated background.

#include "global.hpp"

namespace ui::globals {

// Starts on the page `downloadDescription`, at stage `prepare` and in session state `waiting`,
// before a controller has written anything. Until `on_create_room(...)` has been called,
// `create_room()` from QML returns without effect, and the other callbacks behave alike. A handler
// must not replace itself: calling `on_close(...)` from within the running `close` handler ends in
// a function that does not return.
class MultiplayerBridge : public Global {
  Q_OBJECT
  PELMO_GLOBAL(MultiplayerBridge, Multiplayer)
  PELMO_PROPERTY(MultiplayerBridge, QString, close_button_label, QString())
  PELMO_PROPERTY(MultiplayerBridge, bool, code_copied, false)
  PELMO_PROPERTY(MultiplayerBridge, QString, invite_code, QString())
  PELMO_PROPERTY(MultiplayerBridge, bool, guest_code_input, false)
  PELMO_PROPERTY(MultiplayerBridge, QString, page, QStringLiteral("downloadDescription"))
  PELMO_PROPERTY(MultiplayerBridge, bool, download_indeterminate, true)
  PELMO_PROPERTY(MultiplayerBridge, qreal, download_progress, 0.0)
  PELMO_PROPERTY(MultiplayerBridge, QString, download_stage, QStringLiteral("prepare"))
  PELMO_PROPERTY(MultiplayerBridge, QString, download_status_text, QString())
  // Why the last download failed (stage "failed"); empty otherwise.
  PELMO_PROPERTY(MultiplayerBridge, QString, download_error, QString())
  // False in a build that has no plug-in digest: no plug-in is ever accepted.
  PELMO_PROPERTY(MultiplayerBridge, bool, rooms_available, true)
  PELMO_PROPERTY(MultiplayerBridge, qreal, download_total, 0.0)
  PELMO_PROPERTY(MultiplayerBridge, bool, busy, false)
  PELMO_PROPERTY(MultiplayerBridge, bool, session_flag, false)
  PELMO_PROPERTY(MultiplayerBridge, int, nat_type, -1)
  PELMO_PROPERTY(MultiplayerBridge, QString, nat_type_text, QString())
  PELMO_LIST(PeerRow, peers)
  PELMO_PROPERTY(MultiplayerBridge, QString, room_code, QString())
  PELMO_PROPERTY(MultiplayerBridge, QString, session_view, QString())
  PELMO_PROPERTY(MultiplayerBridge, QString, slide_direction, QString())
  PELMO_PROPERTY(MultiplayerBridge, bool, download_has_progress, false)
  PELMO_PROPERTY(MultiplayerBridge, bool, session_flag_view, false)
  PELMO_PROPERTY(MultiplayerBridge, QString, session_state, QStringLiteral("waiting"))
  PELMO_PROPERTY(MultiplayerBridge, bool, dialog_open, false)
  PELMO_PROPERTY(MultiplayerBridge, bool, invite_code_flag, false)
  PELMO_PROPERTY(MultiplayerBridge, QString, download_received_text, QString())
  PELMO_PROPERTY(MultiplayerBridge, QString, download_total_text, QString())
  PELMO_PROPERTY(MultiplayerBridge, QString, url, QString())
  PELMO_PROPERTY(MultiplayerBridge, bool, has_local_peer, false)
  PELMO_PROPERTY(MultiplayerBridge, bool, has_error, false)
  PELMO_PROPERTY(MultiplayerBridge, int, error_code, 0)
  PELMO_PROPERTY(MultiplayerBridge, QString, error_message, QString())
  PELMO_PROPERTY(MultiplayerBridge, int, scan_seconds, 60)
  PELMO_LIST(SessionRowA, session_list)
  PELMO_CALLBACK0(void, show_download_page)
  PELMO_CALLBACK0(void, close)
  PELMO_CALLBACK0(void, invite_code_edited)
  PELMO_CALLBACK0(void, copy_room_code)
  PELMO_CALLBACK0(void, create_room)
  PELMO_CALLBACK0(void, join_room)
  PELMO_CALLBACK0(void, reset_to_waiting)
  PELMO_CALLBACK0(void, open_requested)
  PELMO_CALLBACK0(void, read_session_state)
  PELMO_CALLBACK0(void, start_download)
  PELMO_CALLBACK0(void, stop_download)

 public:
  // Global keeps just the address of `owner`, so `owner` has to outlive the bridge. The callback
  // members add themselves to Global's list as they are constructed, so their order in the class
  // is the order in which `missing_handlers()` names them.
  explicit MultiplayerBridge(UiGlobals& owner);
  // Replaces the empty version of the base. Setting the text properties below re-evaluates the
  // bindings that read them, whereas writing a shown member through its setter would remove its
  // binding and cut it off from later language switches.
  void retranslate() override;

 private:
  // Translated texts the bindings choose from; set again on a language switch.
  QProperty<QString> close_text_;
  // A QProperty and not a plain QString, because a binding that reads it then depends on it. It
  // has no accessor or signal, so QML cannot see it, and writes to it are not noted with an area.
  QProperty<QString> hide_text_;
  QProperty<QString> done_text_;
  QProperty<QString> downloading_text_;
  QProperty<QString> preparing_text_;
  QProperty<QString> failed_text_;
};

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
  // The arguments of `seek`, `play_track` and `set_visualizer_bars` reach their handlers as QML
  // passed them, so a range check, such as an index against `tracks`, is up to the handler.
  explicit MusicPlayerBridge(UiGlobals& owner);
};

// The image setters drop a binding first and then compare cache keys. A copy that still shares its
// data with the stored image emits nothing, while an image built anew with the same pixels has
// another key and does notify.
class BackgroundBridge : public Global {
  Q_OBJECT
  PELMO_GLOBAL(BackgroundBridge, Background)
  // Follow the palette: the colour behind the scene and whether it is dark.
  PELMO_PROPERTY(BackgroundBridge, QColor, base_color, QColor(Qt::transparent))
  PELMO_PROPERTY(BackgroundBridge, bool, dark, false)
  // Written by the background controller and the OpenGL renderer.
  PELMO_PROPERTY(BackgroundBridge, bool, camera_moving, false)
  PELMO_PROPERTY(BackgroundBridge, bool, sky_only, false)
  PELMO_PROPERTY(BackgroundBridge, bool, gpu_enabled, true)
  PELMO_IMAGE_PROPERTY(BackgroundBridge, sky_image)
  // The world: a CPU frame (QImage) or the OpenGL display texture (WorldTexture).
  Q_PROPERTY(QVariant world_frame READ world_frame WRITE set_world_frame NOTIFY world_frameChanged)

 public:
  // Invalid until the first frame is set. Returning by value copies no pixels of a QImage, since
  // its data is shared.
  QVariant world_frame() const { return world_frame_; }
  // Frames compare by identity (cache key, texture serial), never pixel by pixel.
  void set_world_frame(const QVariant& value);
  // Goes through the QVariant overload, so that both kinds of frame share one comparison. A null
  // image still arrives as a variant holding a QImage, not as an invalid one.
  void set_world_frame(const QImage& image) { set_world_frame(QVariant::fromValue(image)); }
  // The property is not bindable, so QML bindings on `world_frame` re-evaluate on this signal
  // alone; changing `world_frame_` without emitting it leaves views on the old frame.
  Q_SIGNAL void world_frameChanged();

 private:
  // The macros below open their own `public:` section and end in `private:`, so this specifier
  // does not hide their accessors.
  QVariant world_frame_;
  // False while an opaque picture covers the whole scene.
  PELMO_PROPERTY(BackgroundBridge, bool, scene_visible, true)
  PELMO_IMAGE_PROPERTY(BackgroundBridge, image_a)
  PELMO_PROPERTY(BackgroundBridge, qreal, image_a_opacity, 0.0)
  PELMO_IMAGE_PROPERTY(BackgroundBridge, image_b)
  PELMO_PROPERTY(BackgroundBridge, qreal, image_b_opacity, 0.0)
  PELMO_PROPERTY(BackgroundBridge, qreal, image_darkness, 0.0)
  PELMO_PROPERTY(BackgroundBridge, qreal, parallax_x, 0.0)
  PELMO_PROPERTY(BackgroundBridge, qreal, parallax_y, 0.0)
  PELMO_CALLBACK0(void, viewport_changed)

 public:
  explicit BackgroundBridge(UiGlobals& owner);
};

}  // namespace ui::globals
