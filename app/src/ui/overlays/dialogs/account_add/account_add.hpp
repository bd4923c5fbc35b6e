#pragma once
// The add-account dialog's controller: the handlers of AccountAddBridge for
// the Microsoft sign-in (browser or device code), the Yggdrasil sign-in with
// its profile choice, and offline profiles; and the step after an account was
// added.

#include <QObject>
#include <QPointer>

#include <chrono>
#include <expected>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "account/login_listener.hpp"
#include "account/login_task.hpp"
#include "shared/endpoints.hpp"
#include "shared/http_client.hpp"
#include "ui/services/selection.hpp"
#include "ui/wiring.hpp"

namespace ui::overlays::dialogs::account_add {

inline constexpr std::string_view kWiringTarget =
    "pelmo_launcher::ui::overlays::dialogs::account_add::wiring";
inline constexpr std::string_view kLoginTarget =
    "pelmo_launcher::ui::overlays::dialogs::account_add::login";

// What the controller reaches outside the UI; `defaults` gives the real ones.
struct Services {
  shared::Endpoints endpoints;
  shared::HttpClientHandle http;
  std::filesystem::path accounts_dir;
  std::string client_id;  // of the Microsoft application registration
  std::function<std::expected<void, std::string>(std::string_view text)> copy_text;
  // Absolute http(s) links only, handed to the opener as one argument.
  std::function<std::expected<void, std::string>(std::string_view url)> open_url;
  // The views that list accounts reload (the game view, the account view).
  std::function<void()> accounts_changed;
  // The device-code polling's clock (tests step it).
  account::login_task::PollClock* poll_clock = &account::login_task::steady_poll_clock();
  account::login_listener::ServeLimits listener_limits;
  // The language tag of the browser's landing page ("de-DE").
  std::string page_language;
  // How long a password sign-in or a server look-up may take before the
  // dialog gives up on it.
  std::chrono::milliseconds request_time_limit{std::chrono::seconds(60)};

  // The real services; the added accounts are announced on `selection` (none: only
  // the dialog closes).
  static Services defaults(const Wiring& wiring, services::Selection* selection = nullptr);
};

// Registers the handlers of AccountAddBridge; the dialog's jobs hold `window` weakly.
void install(QPointer<QObject> window, Services services);

// The program's dialog controller: installed while this lives.
class AccountAddController {
 public:
  AccountAddController(const Wiring& wiring, services::Selection& selection);
  ~AccountAddController();
  AccountAddController(const AccountAddController&) = delete;
  AccountAddController& operator=(const AccountAddController&) = delete;
};

}  // namespace ui::overlays::dialogs::account_add
