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
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "account/login_listener.hpp"
#include "account/login_task.hpp"
#include "account/records.hpp"
#include "shared/endpoints.hpp"
#include "shared/http_client.hpp"
#include "shared/service_times.hpp"
#include "ui/area_wiring.hpp"
#include "ui/services/selection.hpp"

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
  // Accounts were stored: the current account follows a copy stored in its
  // place, and the views that list accounts reload (the game view, the account view).
  std::function<void(const std::vector<account::Account>& stored)> accounts_changed;
  // The device-code polling's clock (tests step it).
  account::login_task::PollClock* poll_clock = &account::login_task::steady_poll_clock();
  account::login_listener::ServeLimits listener_limits;
  // The language tag of the browser's landing page ("de-DE"); empty: the UI
  // language in effect when the sign-in starts.
  std::string page_language;
  // How long a whole password sign-in (with its profiles) or a server's
  // look-up, all its requests together, may take before the dialog gives up
  // on it.
  std::chrono::milliseconds whole_sign_in_time = shared::kServiceTimes.password_sign_in_whole;

  // The real services; the added accounts are announced on `selection` (none: only
  // the dialog closes).
  static Services defaults(const Wiring& wiring, services::Selection* selection = nullptr);
};

struct ControllerState;

// The dialog's controller: registers the handlers of AccountAddBridge while it
// lives; they and the dialog's jobs hold its state weakly, and the jobs hold
// `window` weakly.
class AccountAddController {
 public:
  // The program's dialog, with the real services.
  AccountAddController(const Wiring& wiring, services::Selection& selection);
  AccountAddController(QPointer<QObject> window, Services services);
  ~AccountAddController();
  AccountAddController(const AccountAddController&) = delete;
  AccountAddController& operator=(const AccountAddController&) = delete;

 private:
  std::shared_ptr<ControllerState> state_;
  QObject language_watch_;  // ends the language hook with this controller
};

}  // namespace ui::overlays::dialogs::account_add
