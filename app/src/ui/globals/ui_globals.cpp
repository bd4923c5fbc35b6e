/*
 * Creates the UI globals in slot order, publishes their owner through one process-wide pointer,
 * and takes both down again. A global's `get()` goes through `require()`, which aborts without an
 * owner, while `maybe()` returns null instead. A language change sent to the application object
 * reaches each global through `retranslate()`. The `Global` methods inspect or drop callback
 * handlers by area and keep a mutex-guarded list of which area wrote which member.
 */
#include "ui_globals.hpp"

#include <QCoreApplication>
#include <QEvent>

#include <cstring>

#include "ui/widgets/control_access.hpp"
#include "ui/widgets/item_access.hpp"
#include "ui/widgets/text_field_access.hpp"
#include "ui/widgets/window_access.hpp"

namespace ui::globals {

namespace {

UiGlobals* g_instance = nullptr;

// Texts computed in C++ follow a language switch (installing a translator
// sends LanguageChange to the application object).
class LanguageWatch : public QObject {
 public:
  explicit LanguageWatch(UiGlobals& globals) : globals_(globals) {
    // Without an application object at this point no filter is installed, and language changes
    // then go unnoticed.
    if (QCoreApplication* app = QCoreApplication::instance()) app->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::LanguageChange && watched == QCoreApplication::instance()) {
      // The globals' own texts are nobody's writes, whoever switched the language.
      const support::runtime::OriginScope nobody(nullptr);
      globals_.retranslate();
    }
    // False lets the event travel on, so the application still handles the change itself.
    return false;
  }

 private:
  UiGlobals& globals_;
};

}  // namespace

QStringList Global::missing_handlers() const {
  QStringList out;
  for (const CallbackSlot* slot : callbacks_) {
    if (!slot->has_handler()) out << QString::fromLatin1(slot->name());
  }
  return out;
}

QStringList Global::callback_names() const {
  QStringList out;
  for (const CallbackSlot* slot : callbacks_) out << QString::fromLatin1(slot->name());
  return out;
}

namespace {

// Compares the text, not the pointers. Null matches nothing, not even another null, so
// `drop_handlers_of(nullptr)` drops no handler.
bool same_area(const char* a, const char* b) {
  return a != nullptr && b != nullptr && std::strcmp(a, b) == 0;
}

}  // namespace

// A pair already listed is not added again, so the list grows with distinct pairs and not with the
// number of writes.
void Global::record_write(const char* member, const char* area) {
  std::lock_guard lock(writes_mutex_);
  for (const Write& write : writes_) {
    if (write.member == member && write.area == area) return;
  }
  writes_.push_back({member, area});
}

// Returns a copy made under the lock, so the caller can walk it while other writes are recorded.
std::vector<Global::Write> Global::writes() const {
  std::lock_guard lock(writes_mutex_);
  return writes_;
}

void Global::forget_writes() {
  std::lock_guard lock(writes_mutex_);
  writes_.clear();
}

const char* Global::handler_area(const QString& callback) const {
  for (const CallbackSlot* slot : callbacks_) {
    if (callback == QLatin1String(slot->name())) return slot->area();
  }
  return nullptr;
}

void Global::drop_handlers_of(const char* area) {
  for (CallbackSlot* slot : callbacks_) {
    if (slot->has_handler() && same_area(slot->area(), area)) slot->drop_handler();
  }
}

void CallbackSlot::handler_replaced_while_running() const {
  qFatal("a handler of callback %s was registered while that callback runs", name_);
}

UiGlobals::UiGlobals() : UiGlobals(Options{}) {}

namespace {

// Every global takes the owner; SystemTheme also whether to ask the desktop.
template <class T>
std::unique_ptr<T> create_global(UiGlobals& owner, const UiGlobals::Options&) {
  return std::make_unique<T>(owner);
}

// Must be declared before the constructor below expands the slot list, which would otherwise
// instantiate the general template for SystemTheme.
template <>
std::unique_ptr<SystemTheme> create_global<SystemTheme>(UiGlobals& owner,
                                                        const UiGlobals::Options& options) {
  return std::make_unique<SystemTheme>(owner, options.watch_desktop, options.desktop_in_background);
}

}  // namespace

UiGlobals::UiGlobals(Options options) {
  if (g_instance != nullptr) qFatal("the UI globals exist already");
  // Set before the first global is made, so a global's constructor can already call `get()`, but
  // only for an earlier slot: Theme can reach SystemTheme, the slot before it, while later
  // accessors still hold null.
  g_instance = this;
#define PELMO_UI_GLOBAL_CREATE(Class, accessor)       \
  accessor##_ = create_global<Class>(*this, options); \
  all_.push_back(accessor##_.get());
  PELMO_UI_GLOBALS(PELMO_UI_GLOBAL_CREATE)
#undef PELMO_UI_GLOBAL_CREATE
  language_watch_ = std::make_unique<LanguageWatch>(*this);
  // The layer asks the factory installed last first: the nodes of every
  // other item come after the controls, the text fields and the windows.
  widgets::install_item_access();
  widgets::install_text_field_access();
  widgets::install_control_access();
  widgets::install_window_access();
}

UiGlobals::~UiGlobals() {
  widgets::remove_window_access();
  widgets::remove_control_access();
  widgets::remove_text_field_access();
  widgets::remove_item_access();
  // The watch refers to this object and would call `retranslate()`, so it goes before the list and
  // the globals do.
  language_watch_.reset();
  // The members go in reverse slot order; `all_` must not point at them meanwhile.
  all_.clear();
  // The members are destroyed after this body, so during their destructors `maybe()` gives null
  // and `get()` aborts.
  g_instance = nullptr;
}

UiGlobals& UiGlobals::require() {
  if (g_instance == nullptr) qFatal("a UI global was used before the UI globals were created");
  return *g_instance;
}

UiGlobals* UiGlobals::maybe() {
  return g_instance;
}

void UiGlobals::retranslate() {
  for (Global* global : all_) global->retranslate();
}

#define PELMO_DEFINE_GET(Class, accessor)   \
  Class& Class::get() {                     \
    return UiGlobals::require().accessor(); \
  }
PELMO_UI_GLOBALS(PELMO_DEFINE_GET)
#undef PELMO_DEFINE_GET

}  // namespace ui::globals
