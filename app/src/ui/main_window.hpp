#pragma once
// The main window: the root markup (Main.qml) and the object it reaches as the
// singleton `MainWindow`: the platform flags, the shortcut label, the window
// callbacks the shell handles, and the theme fade.

#include <QFont>
#include <QObject>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickWindow>
#include <QVariantAnimation>

#include <expected>
#include <functional>
#include <memory>
#include <string>

#include "ui/globals/theme_palette.hpp"

namespace ui {

inline constexpr const char* kMainWindowUrl = "qrc:/qt/qml/Pelmo/Main.qml";

// The markup file of the view `view` names ("game", "settings", ...), or an
// empty URL for a name the window has no view of.
QUrl view_markup_url(const QString& view);

// Makes MainWindow known to the markup. The first markup an engine loads
// closes the "Pelmo" module to new types, so a window shown before the main
// one (a notice at start-up) needs this first.
void register_main_window_type();

// Reads the window's markup on the engine's loader thread (and decodes the
// window's icon on a blocking thread) and returns at once, so that both are
// ready by the time the window is made; the main thread does other work
// meanwhile. What was read stays in the engine while this object lives.
class MarkupPrefetch {
 public:
  explicit MarkupPrefetch(QQmlEngine& engine);
  ~MarkupPrefetch();
  MarkupPrefetch(const MarkupPrefetch&) = delete;
  MarkupPrefetch& operator=(const MarkupPrefetch&) = delete;

 private:
  std::unique_ptr<QQmlComponent> window_;
};

// The platform facts the window's markup reads (is_linux, ..., shortcut_label).
struct WindowPlatform {
  bool is_linux = false;
  bool is_macos = false;
  bool is_windows = false;
  QString shortcut_label;
};

class MainWindow : public QObject {
  Q_OBJECT
  Q_PROPERTY(bool is_linux READ is_linux WRITE set_is_linux NOTIFY is_linuxChanged)
  Q_PROPERTY(bool is_macos READ is_macos WRITE set_is_macos NOTIFY is_macosChanged)
  Q_PROPERTY(bool is_windows READ is_windows WRITE set_is_windows NOTIFY is_windowsChanged)
  Q_PROPERTY(QString shortcut_label READ shortcut_label WRITE set_shortcut_label NOTIFY
                 shortcut_labelChanged)
  Q_PROPERTY(QString search_hint READ search_hint NOTIFY search_hintChanged)
  Q_PROPERTY(qreal title_bar_height READ title_bar_height CONSTANT)
  Q_PROPERTY(bool exiting READ exiting WRITE set_exiting NOTIFY exitingChanged)
  Q_PROPERTY(bool palette_is_dark READ palette_is_dark NOTIFY palette_is_darkChanged)
  // Set once the window's first frame has been drawn; the parts not on show
  // at start are made after it.
  Q_PROPERTY(bool first_frame_shown READ first_frame_shown NOTIFY first_frame_shownChanged)
  // The small text bubble over the window's content: shown while bubble_visible,
  // centred in a band bubble_band_height high, placed from bubble_area_width.
  Q_PROPERTY(
      bool bubble_visible READ bubble_visible WRITE set_bubble_visible NOTIFY bubble_visibleChanged)
  Q_PROPERTY(QString bubble_text READ bubble_text WRITE set_bubble_text NOTIFY bubble_textChanged)
  Q_PROPERTY(qreal bubble_band_height READ bubble_band_height WRITE set_bubble_band_height NOTIFY
                 bubble_band_heightChanged)
  Q_PROPERTY(qreal bubble_area_width READ bubble_area_width WRITE set_bubble_area_width NOTIFY
                 bubble_area_widthChanged)

 public:
  ~MainWindow() override;

  using Platform = WindowPlatform;

  // Loads Main.qml into `engine` (the globals must exist) and registers the
  // singleton first; the platform facts are in place before the markup
  // loads, so no binding is evaluated twice for them. The error text names
  // what failed.
  [[nodiscard]] static std::expected<std::unique_ptr<MainWindow>, std::string> create(
      QQmlApplicationEngine& engine, const Platform& platform = {});
  // The one window of the process, or null.
  static MainWindow* instance();

  QQuickWindow* window() const { return window_; }
  // Shows the window, runs the event loop until it ends, hides the window.
  [[nodiscard]] std::expected<void, std::string> run();
  // Hides the window; this also ends the event loop.
  void hide();

  bool is_linux() const { return is_linux_; }
  bool is_macos() const { return is_macos_; }
  bool is_windows() const { return is_windows_; }
  QString shortcut_label() const { return shortcut_label_; }
  QString search_hint() const;
  qreal title_bar_height() const { return 44; }
  bool exiting() const { return exiting_; }
  bool palette_is_dark() const;
  bool first_frame_shown() const { return first_frame_shown_; }
  void set_is_linux(bool value);
  void set_is_macos(bool value);
  void set_is_windows(bool value);
  void set_shortcut_label(const QString& value);
  void set_exiting(bool value);
  bool bubble_visible() const { return bubble_visible_; }
  QString bubble_text() const { return bubble_text_; }
  qreal bubble_band_height() const { return bubble_band_height_; }
  qreal bubble_area_width() const { return bubble_area_width_; }
  void set_bubble_visible(bool value);
  void set_bubble_text(const QString& value);
  void set_bubble_band_height(qreal value);
  void set_bubble_area_width(qreal value);

  // Handlers of the window callbacks, installed once by the shell. Raising a
  // callback without a handler does nothing.
  void on_toggle_music_panel(std::function<void()> handler) {
    toggle_music_panel_ = std::move(handler);
  }
  void on_restart_requested(std::function<void()> handler) {
    restart_requested_ = std::move(handler);
  }
  void on_dark_mode_changed(std::function<void(bool)> handler) {
    dark_mode_changed_ = std::move(handler);
  }

  Q_INVOKABLE void toggle_music_panel();
  Q_INVOKABLE void restart_requested();
  Q_INVOKABLE void dark_mode_changed(bool dark);
  // The bar's drag area passed its threshold: hand the move to the window system.
  Q_INVOKABLE void start_drag();
  // Control + "/" as the window sees it: the key whose symbol is "/" with Control
  // (Shift allowed, for layouts where "/" needs it), never with Alt or Meta.
  Q_INVOKABLE static bool is_palette_shortcut(int key, int modifiers);

 signals:
  void is_linuxChanged();
  void is_macosChanged();
  void is_windowsChanged();
  void shortcut_labelChanged();
  void search_hintChanged();
  void exitingChanged();
  void palette_is_darkChanged();
  void first_frame_shownChanged();
  void bubble_visibleChanged();
  void bubble_textChanged();
  void bubble_band_heightChanged();
  void bubble_area_widthChanged();
  // The bar handed a window move to the window system.
  void drag_started();

 private:
  MainWindow();
  // A palette change while the user has picked a palette fades from what is
  // shown towards the new roles over 300 ms.
  void fade_theme(const theme::Roles& to);

  QPointer<QQuickWindow> window_;
  bool is_linux_ = false;
  bool is_macos_ = false;
  bool is_windows_ = false;
  bool exiting_ = false;
  bool first_frame_shown_ = false;
  QString shortcut_label_;
  bool bubble_visible_ = false;
  QString bubble_text_;
  qreal bubble_band_height_ = 0;
  qreal bubble_area_width_ = 0;
  std::function<void()> toggle_music_panel_;
  std::function<void()> restart_requested_;
  std::function<void(bool)> dark_mode_changed_;
  QVariantAnimation fade_;
  theme::Roles fade_from_;
  theme::Roles fade_to_;
  // What the window set for the whole application, put back when it goes.
  QFont font_before_;
  bool alpha_buffer_before_ = false;
};

// For the program entry, which reaches the window through its root members
// (is_linux, shortcut_label, the minimize signal, ...; the markup mirrors them
// into MainWindow): the MainWindow lives as long as `engine`.
[[nodiscard]] std::expected<QQuickWindow*, std::string> load_main_window(
    QQmlApplicationEngine& engine, const MainWindow::Platform& platform = {});

}  // namespace ui
