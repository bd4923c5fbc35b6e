#include "ui/text/catalogue.hpp"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QPointer>
#include <QQmlEngine>
#include <QTranslator>

#include <memory>
#include <utility>
#include <vector>

#include "support/runtime/origin.hpp"
#include "ui/text/language_font.hpp"
#include "ui/text/languages.hpp"

namespace ui::text {

namespace {

QString catalogue_path(const QString& name) {
  return QStringLiteral(":/i18n/%1.qm").arg(name);
}

struct Installed {
  std::unique_ptr<QTranslator> translator;
  QString name;
};

Installed& installed() {
  // UI thread only. Never destroyed: removing the catalogue at exit would send
  // a LanguageChange to callbacks whose controllers' statics are already gone.
  static auto* state = new Installed;
  return *state;
}

// One filter on the application turns its LanguageChange events into calls
// of every registered callback (a filter on the application sees every event,
// so there is only one).
class LanguageWatcher final : public QObject {
 public:
  static LanguageWatcher& instance() {
    static QPointer<LanguageWatcher> watcher;  // one per application object
    if (watcher.isNull()) watcher = new LanguageWatcher(QCoreApplication::instance());
    return *watcher;
  }

  void add(QObject* context, std::function<void()> recompute) {
    QPointer<QObject> guard(context);
    callbacks_.push_back({guard, std::move(recompute)});
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == parent() && event->type() == QEvent::LanguageChange) {
      std::erase_if(callbacks_, [](const auto& c) { return c.first.isNull(); });
      auto callbacks = callbacks_;  // a callback may register another
      for (auto& [context, recompute] : callbacks) {
        if (!context.isNull()) recompute();
      }
    }
    return false;
  }

 private:
  explicit LanguageWatcher(QObject* app) : QObject(app) { app->installEventFilter(this); }
  std::vector<std::pair<QPointer<QObject>, std::function<void()>>> callbacks_;
};

}  // namespace

QString translated(const char* context, const char* source, const char* disambiguation) {
  return QCoreApplication::translate(context, source, disambiguation);
}

QStringList catalogue_names() {
  QStringList names;
  for (const auto& entry : kLocaleTable) {
    if (!entry.name.empty())
      names << QString::fromLatin1(entry.name.data(), static_cast<qsizetype>(entry.name.size()));
  }
  return names;
}

bool install_catalogue(QQmlEngine* engine, const QString& name) {
  auto& state = installed();
  std::unique_ptr<QTranslator> next;
  if (!name.isEmpty() && name != QLatin1String("en")) {
    if (!catalogue_names().contains(name)) return false;
    next = std::make_unique<QTranslator>();
    if (!next->load(catalogue_path(name))) return false;
  }
  // Installing and removing each send LanguageChange to the application; the
  // new catalogue goes in first, so every such event already sees it.
  std::unique_ptr<QTranslator> old = std::move(state.translator);
  state.translator = std::move(next);
  state.name = state.translator ? name : QString();
  if (state.translator) QCoreApplication::installTranslator(state.translator.get());
  if (old) QCoreApplication::removeTranslator(old.get());
  // Before the texts are laid out again, so they take the language's glyphs.
  apply_language_font(state.name);
  if (engine != nullptr) engine->retranslate();
  return true;
}

QString installed_catalogue() {
  return installed().name;
}

void on_language_change(QObject* context, std::function<void()> recompute) {
  // Recomputed as the code that asked for it, not as the one that switched the language.
  LanguageWatcher::instance().add(context, support::runtime::with_origin(std::move(recompute)));
}

}  // namespace ui::text
