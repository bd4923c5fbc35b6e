#include "ui/main_window.hpp"

#include <QtQml/qqml.h>
#include <QtQml/qqmlextensionplugin.h>
#include <QCoreApplication>
#include <QEasingCurve>
#include <QFont>
#include <QGuiApplication>
#include <QHash>
#include <QIcon>
#include <QIconEngine>
#include <QImage>
#include <QImageReader>
#include <QJSEngine>
#include <QPainter>
#include <QPixmap>
#include <QQmlComponent>
#include <QUrl>

#include <future>
#include <utility>

#include "support/runtime/runtime.hpp"
#include "ui/globals/ui_globals.hpp"
#include "ui/text/catalogue.hpp"
#include "ui/text/language_font.hpp"
#include "window/window.hpp"

Q_IMPORT_QML_PLUGIN(PelmoPlugin)

namespace ui {

namespace {

MainWindow* g_instance = nullptr;

constexpr int kFadeMs = 300;

theme::Argb mix(theme::Argb a, theme::Argb b, double t) {
  theme::Argb out = 0;
  for (int shift = 0; shift < 32; shift += 8) {
    const double from = (a >> shift) & 0xFF;
    const double to = (b >> shift) & 0xFF;
    const auto channel = static_cast<theme::Argb>(std::lround(from + (to - from) * t));
    out |= (channel & 0xFF) << shift;
  }
  return out;
}

theme::Roles blend(const theme::Roles& a, const theme::Roles& b, double t) {
  theme::Roles out = b;  // the radii are not animated
#define PELMO_BLEND_ROLE(name) out.name = mix(a.name, b.name, t);
  PELMO_THEME_COLOUR_ROLES(PELMO_BLEND_ROLE)
#undef PELMO_BLEND_ROLE
  return out;
}

// The window's icon picture, decoded ahead on a blocking thread when the
// markup is prefetched.
std::future<QImage>& icon_decoding() {
  static std::future<QImage> decoding;
  return decoding;
}

QImage decode_icon() {
  // Named as PNG and never sniffed: sniffing loads every image plug-in and
  // the libraries behind them while the window's markup is being read.
  QImageReader reader(QStringLiteral(":/qt/qml/Pelmo/assets/icon.png"), "png");
  reader.setAutoDetectImageFormat(false);
  return reader.read();
}

// The window's icon, drawn from the embedded picture whenever the window
// system asks for it and kept by no one: the window hands the picture over
// once, and a 512-pixel pixmap held for the life of the window would weigh a
// megabyte.
class PictureIconEngine final : public QIconEngine {
 public:
  explicit PictureIconEngine(QImage first) : first_(std::move(first)) {}

  QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override {
    QImage image = first_.isNull() ? decode_icon() : std::exchange(first_, QImage());
    if (!image.isNull() && image.size() != size && size.isValid()) {
      image = image.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    return QPixmap::fromImage(std::move(image));
  }
  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
  }
  QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
    return kIconSize.scaled(size.boundedTo(kIconSize), Qt::KeepAspectRatio);
  }
  QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override { return {kIconSize}; }
  QIconEngine* clone() const override { return new PictureIconEngine(QImage()); }

 private:
  static constexpr QSize kIconSize{512, 512};
  QImage first_;  // the picture decoded ahead, until it is first asked for
};

// One icon per process, not one per window (kept to the end, past the
// application object).
const QIcon& window_icon() {
  static const auto* icon = [] {
    auto& decoding = icon_decoding();
    return new QIcon(new PictureIconEngine(decoding.valid() ? decoding.get() : QImage()));
  }();
  return *icon;
}

void register_singleton() {
  static const bool done = [] {
    qmlRegisterSingletonType<MainWindow>(
        "Pelmo", 1, 0, "MainWindow", [](QQmlEngine*, QJSEngine*) -> QObject* {
          QJSEngine::setObjectOwnership(g_instance, QJSEngine::CppOwnership);
          return g_instance;
        });
    return true;
  }();
  (void)done;
}

}  // namespace

void register_main_window_type() {
  register_singleton();
}

QUrl view_markup_url(const QString& view) {
  static const QHash<QString, QString> files{
      {QStringLiteral("game"), QStringLiteral("views/game/GameView.qml")},
      {QStringLiteral("settings"), QStringLiteral("views/settings/SettingsView.qml")},
      {QStringLiteral("launch"), QStringLiteral("views/launch/LaunchView.qml")},
      {QStringLiteral("setup"), QStringLiteral("views/setup/SetupView.qml")},
  };
  const auto file = files.constFind(view);
  if (file == files.constEnd()) return {};
  return QUrl(QString::fromLatin1(kMainWindowUrl)).resolved(QUrl(*file));
}

MarkupPrefetch::MarkupPrefetch(QQmlEngine& engine) {
  register_singleton();
  // Decoding the picture takes milliseconds, which the UI thread would spend
  // just after the first frame, as the first view makes its entrance.
  if (auto& decoding = icon_decoding(); !decoding.valid()) {
    decoding = support::runtime::spawn_blocking(decode_icon);
  }
  window_ = std::make_unique<QQmlComponent>(&engine, QUrl(QString::fromLatin1(kMainWindowUrl)),
                                            QQmlComponent::Asynchronous);
}

MarkupPrefetch::~MarkupPrefetch() {
  // The picture is read from the program's resources, which must outlive it.
  if (auto& decoding = icon_decoding(); decoding.valid()) decoding.wait();
}

MainWindow::MainWindow() {
  g_instance = this;
  // The hint is computed here, not bound in the markup: it follows a switch of language.
  text::on_language_change(this, [this] { emit search_hintChanged(); });
  fade_.setDuration(kFadeMs);
  QEasingCurve curve(QEasingCurve::BezierSpline);
  curve.addCubicBezierSegment(QPointF(0.25, 0.1), QPointF(0.25, 1), QPointF(1, 1));
  fade_.setEasingCurve(curve);
  fade_.setStartValue(0.0);
  fade_.setEndValue(1.0);
  connect(&fade_, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
    if (auto* globals = globals::UiGlobals::maybe()) {
      globals->theme().apply(blend(fade_from_, fade_to_, value.toDouble()));
    }
  });
  // After the last step, so that markup held back while hidden takes the final colours.
  connect(&fade_, &QVariantAnimation::finished, this, [] {
    if (auto* globals = globals::UiGlobals::maybe()) globals->theme().set_fading(false);
  });

  auto& theme = globals::UiGlobals::require().theme();
  theme.set_role_writer([this](const theme::Roles& to) { fade_theme(to); });
  connect(&theme, &globals::Theme::palette_nameChanged, this,
          [this, dark = palette_is_dark()]() mutable {
            if (palette_is_dark() == dark) return;
            dark = palette_is_dark();
            emit palette_is_darkChanged();
          });
  connect(this, &MainWindow::palette_is_darkChanged, this,
          [this] { dark_mode_changed(palette_is_dark()); });
}

MainWindow::~MainWindow() {
  if (auto* globals = globals::UiGlobals::maybe()) {
    globals->theme().set_role_writer({});
    globals->theme().set_fading(false);
  }
  if (g_instance == this) {
    g_instance = nullptr;
    QGuiApplication::setFont(font_before_);
    QQuickWindow::setDefaultAlphaBuffer(alpha_buffer_before_);
  }
}

MainWindow* MainWindow::instance() {
  return g_instance;
}

std::expected<std::unique_ptr<MainWindow>, std::string> MainWindow::create(
    QQmlApplicationEngine& engine, const Platform& platform) {
  if (g_instance != nullptr) return std::unexpected(std::string("the main window exists already"));
  if (globals::UiGlobals::maybe() == nullptr) {
    return std::unexpected(std::string("the UI globals do not exist"));
  }
  std::unique_ptr<MainWindow> main(new MainWindow());
  main->set_is_linux(platform.is_linux);
  main->set_is_macos(platform.is_macos);
  main->set_is_windows(platform.is_windows);
  main->set_shortcut_label(platform.shortcut_label);
  text::register_ui_faces();
  register_singleton();
  main->font_before_ = QGuiApplication::font();
  main->alpha_buffer_before_ = QQuickWindow::hasDefaultAlphaBuffer();
  // The window's default font, for every text that picks no other.
  QFont font(QString::fromLatin1(text::kUiFace));
  font.setPixelSize(16);
  font.setWeight(QFont::Normal);
  QGuiApplication::setFont(font);
  // A language chosen before the window existed brings its CJK face now.
  text::apply_language_font(text::installed_catalogue());
  // The frameless window is transparent around its rounded frame, which needs a
  // surface with an alpha channel from its creation on.
  QQuickWindow::setDefaultAlphaBuffer(true);

  QStringList warnings;
  auto connection = QObject::connect(&engine, &QQmlApplicationEngine::warnings, &engine,
                                     [&warnings](const QList<QQmlError>& errors) {
                                       for (const auto& e : errors) warnings << e.toString();
                                     });
  const qsizetype before = engine.rootObjects().size();
  // The window's markup first (read already when prefetched); the loader
  // thread then reads the first view's, the top bar's and the background's,
  // in the order the window makes them, while this thread builds the window around them, and
  // their slots find them read or nearly so.
  const QUrl url(QString::fromLatin1(kMainWindowUrl));
  QQmlComponent window_markup(&engine, url);
  std::unique_ptr<QQmlComponent> view_markup;
  if (const QUrl view =
          view_markup_url(globals::UiGlobals::require().navigation_state().current_view());
      !view.isEmpty()) {
    view_markup = std::make_unique<QQmlComponent>(&engine, view, QQmlComponent::Asynchronous);
  }
  const QQmlComponent bar_markup(&engine, url.resolved(QUrl(QStringLiteral("WindowBar.qml"))),
                                 QQmlComponent::Asynchronous);
  const QQmlComponent background_markup(
      &engine, url.resolved(QUrl(QStringLiteral("components/background/BackgroundLayers.qml"))),
      QQmlComponent::Asynchronous);
  engine.load(url);
  QObject::disconnect(connection);
  if (engine.rootObjects().size() == before) {
    return std::unexpected("the main window markup did not load: " +
                           warnings.join(QStringLiteral("; ")).toStdString());
  }
  auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().constLast());
  if (window == nullptr) return std::unexpected(std::string("the main window is not a window"));
  main->window_ = window;
  // The render thread reports the frame; the flag changes on this thread.
  QObject::connect(
      window, &QQuickWindow::frameSwapped, main.get(),
      [owner = main.get()] {
        if (owner->first_frame_shown_) return;
        owner->first_frame_shown_ = true;
        // An X window converts the icon to its pixels as it is set; the first
        // frame does not wait for that.
        if (owner->window_) owner->window_->setIcon(window_icon());
        emit owner->first_frame_shownChanged();
      },
      Qt::QueuedConnection);
  // Hiding the last window ends the event loop, whoever hides it.
  QObject::connect(window, &QWindow::visibleChanged, main.get(), [](bool visible) {
    if (!visible) QCoreApplication::exit(0);
  });
  return main;
}

std::expected<void, std::string> MainWindow::run() {
  if (!window_) return std::unexpected(std::string("the main window is gone"));
  window_->show();
  const int status = QCoreApplication::exec();
  hide();
  if (status != 0)
    return std::unexpected("the event loop ended with status " + std::to_string(status));
  return {};
}

void MainWindow::hide() {
  if (window_) window_->hide();
  QCoreApplication::exit(0);
}

QString MainWindow::search_hint() const {
  return QCoreApplication::translate("Main", "Search or type a command…");
}

bool MainWindow::palette_is_dark() const {
  auto* globals = globals::UiGlobals::maybe();
  return globals == nullptr || globals->theme().palette_name() != QLatin1String("Latte");
}

#define PELMO_MAIN_WINDOW_SETTER(name, type) \
  void MainWindow::set_##name(type value) {  \
    if (name##_ == value) return;            \
    name##_ = value;                         \
    emit name##Changed();                    \
  }
PELMO_MAIN_WINDOW_SETTER(is_linux, bool)
PELMO_MAIN_WINDOW_SETTER(is_macos, bool)
PELMO_MAIN_WINDOW_SETTER(is_windows, bool)
PELMO_MAIN_WINDOW_SETTER(shortcut_label, const QString&)
PELMO_MAIN_WINDOW_SETTER(exiting, bool)
PELMO_MAIN_WINDOW_SETTER(bubble_visible, bool)
PELMO_MAIN_WINDOW_SETTER(bubble_text, const QString&)
PELMO_MAIN_WINDOW_SETTER(bubble_band_height, qreal)
PELMO_MAIN_WINDOW_SETTER(bubble_area_width, qreal)
#undef PELMO_MAIN_WINDOW_SETTER

void MainWindow::toggle_music_panel() {
  if (toggle_music_panel_) toggle_music_panel_();
}
void MainWindow::restart_requested() {
  if (restart_requested_) restart_requested_();
}
void MainWindow::dark_mode_changed(bool dark) {
  if (dark_mode_changed_) dark_mode_changed_(dark);
}

void MainWindow::start_drag() {
  emit drag_started();
  if (window_) window::start_drag(*window_);
}

bool MainWindow::is_palette_shortcut(int key, int modifiers) {
  const auto mods = Qt::KeyboardModifiers(modifiers);
  return key == Qt::Key_Slash && mods.testFlag(Qt::ControlModifier) &&
         !mods.testFlag(Qt::AltModifier) && !mods.testFlag(Qt::MetaModifier);
}

void MainWindow::fade_theme(const theme::Roles& to) {
  auto& theme = globals::UiGlobals::require().theme();
  if (!theme.palette_picked()) {
    fade_.stop();
    theme.apply(to);
    theme.set_fading(false);
    return;
  }
  // From whatever is on screen, also in the middle of another fade.
  fade_from_ = theme.shown_roles();
  fade_to_ = to;
  fade_.stop();
  theme.set_fading(true);
  fade_.start();
}

std::expected<QQuickWindow*, std::string> load_main_window(QQmlApplicationEngine& engine,
                                                           const MainWindow::Platform& platform) {
  auto main = MainWindow::create(engine, platform);
  if (!main) return std::unexpected(main.error());
  QQuickWindow* window = (*main)->window();
  (*main)->setParent(&engine);
  main->release();
  return window;
}

}  // namespace ui
