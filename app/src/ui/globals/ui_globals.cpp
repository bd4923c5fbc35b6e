#include "ui_globals.hpp"

#include <QCoreApplication>
#include <QEvent>

namespace ui::globals {

namespace {

UiGlobals* g_instance = nullptr;

// Texts computed in C++ follow a language switch (installing a translator
// sends LanguageChange to the application object).
class LanguageWatch : public QObject {
 public:
  explicit LanguageWatch(UiGlobals& globals) : globals_(globals) {
    if (QCoreApplication* app = QCoreApplication::instance()) app->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::LanguageChange && watched == QCoreApplication::instance()) {
      globals_.retranslate();
    }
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

void CallbackSlot::handler_replaced_while_running() const {
  qFatal("a handler of callback %s was registered while that callback runs", name_);
}

UiGlobals::UiGlobals() : UiGlobals(Options{}) {}

template <class T, class... Args>
std::unique_ptr<T> UiGlobals::make(Args&&... args) {
  auto global = std::make_unique<T>(*this, std::forward<Args>(args)...);
  all_.push_back(global.get());
  return global;
}

UiGlobals::UiGlobals(Options options) {
  if (g_instance != nullptr) qFatal("the UI globals exist already");
  g_instance = this;
  // Slot order: a global's bindings may read only globals created before it.
  settings_bridge_ = make<SettingsBridge>();
  system_theme_ = make<SystemTheme>(options.watch_desktop);
  theme_ = make<Theme>();
  avatar_image_bridge_ = make<AvatarImageBridge>();
  dialog_flags_ = make<DialogFlags>();
  navigation_state_ = make<NavigationState>();
  clock_bridge_ = make<ClockBridge>();
  setup_wizard_bridge_ = make<SetupWizardBridge>();
  window_chrome_bridge_ = make<WindowChromeBridge>();
  dropdown_popup_state_ = make<DropdownPopupState>();
  interaction_counter_ = make<InteractionCounter>();
  entry_animation_state_ = make<EntryAnimationState>();
  popup_anchor_ = make<PopupAnchor>();
  common_texts_ = make<CommonTexts>();
  language_watch_ = std::make_unique<LanguageWatch>(*this);
}

UiGlobals::~UiGlobals() {
  language_watch_.reset();
  // Bindings of later globals read earlier ones: tear down in reverse slot order.
  common_texts_.reset();
  popup_anchor_.reset();
  entry_animation_state_.reset();
  interaction_counter_.reset();
  dropdown_popup_state_.reset();
  window_chrome_bridge_.reset();
  setup_wizard_bridge_.reset();
  clock_bridge_.reset();
  navigation_state_.reset();
  dialog_flags_.reset();
  avatar_image_bridge_.reset();
  theme_.reset();
  system_theme_.reset();
  settings_bridge_.reset();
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

PELMO_DEFINE_GET(SettingsBridge, settings_bridge)
PELMO_DEFINE_GET(SystemTheme, system_theme)
PELMO_DEFINE_GET(Theme, theme)
PELMO_DEFINE_GET(AvatarImageBridge, avatar_image_bridge)
PELMO_DEFINE_GET(DialogFlags, dialog_flags)
PELMO_DEFINE_GET(NavigationState, navigation_state)
PELMO_DEFINE_GET(ClockBridge, clock_bridge)
PELMO_DEFINE_GET(SetupWizardBridge, setup_wizard_bridge)
PELMO_DEFINE_GET(WindowChromeBridge, window_chrome_bridge)
PELMO_DEFINE_GET(DropdownPopupState, dropdown_popup_state)
PELMO_DEFINE_GET(InteractionCounter, interaction_counter)
PELMO_DEFINE_GET(EntryAnimationState, entry_animation_state)
PELMO_DEFINE_GET(PopupAnchor, popup_anchor)
PELMO_DEFINE_GET(CommonTexts, common_texts)

}  // namespace ui::globals
