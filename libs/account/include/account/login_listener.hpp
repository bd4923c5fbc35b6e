#pragma once
// The browser sign-in's loopback listener: a tiny HTTP/1.1 server on 127.0.0.1
// (and ::1 on the same port) that the identity platform redirects the browser
// to. It checks the state, hands the authorization code (or the browser's
// error) to whoever waits for it, and answers every request with the landing
// page (account/login_page.hpp).
//
//   auto login = prepare_browser_login(endpoints.microsoft_login, client_id, look);
//   show(login->authorize_url);
//   auto result = serve_session(std::move(login->listeners), login->session, stop);
//   if (result.outcome) redeem(code, login->redirect_uri, login->code_verifier);
//
// The sign-in uses PKCE (S256) and a state of 256 random bits; a callback with
// another state is refused and the listener keeps waiting for the right one.
//
// Written by hand rather than on cpp-httplib (which the test fakes use): the
// redirect address names one port that must answer on both 127.0.0.1 and ::1,
// so both sockets are bound together before the address is handed out, and
// the listener enforces strict limits of its own (one deadline for a whole
// request head from its accept, a small head size, a cap on connections served
// at once, a stop that ends every wait) that the library's per-read timeouts do not give.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <expected>
#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>
#include <system_error>
#include <variant>

namespace account::login_listener {

// A colour of the launcher's theme as the page writes it.
struct PageColor {
  float alpha = 1.0F;  // 0 to 1
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;

  // From 8-bit channels, the alpha byte divided by 255.
  static PageColor from_rgba8(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a);
  bool operator==(const PageColor&) const = default;
};

struct PageTheme {
  std::string font_family;  // a CSS font-family list, written into the page as it is
  PageColor window;
  PageColor card;
  PageColor card_border;
  PageColor title;
  PageColor body;
  PageColor success;
  PageColor danger;
  bool dark = false;
};

struct ScreenTexts {
  std::string title;
  std::string body;
};

enum class Screen { Waiting, Success, Failure };

// What the page shows: the theme, the three screens' texts and the language tag.
struct PageLook {
  PageTheme theme;
  ScreenTexts waiting;
  ScreenTexts success;
  ScreenTexts failure;
  std::string lang;

  // The English texts with a light theme; the dialog gives translated ones.
  static PageLook defaults();
};

// The page's language tag: the UI language the launcher stored, else the
// system's UI locale, with "_" written as "-" ("zh_CN" gives "zh-CN").
std::string page_language(std::string_view stored_language, std::string_view system_locale);

// What a callback with our state brought back.
struct CallbackOutcome {
  struct Code {
    std::string code;
    bool operator==(const Code&) const = default;
  };
  struct Refused {
    std::string text;  // the browser's error_description, else its error
    bool operator==(const Refused&) const = default;
  };
  std::variant<Code, Refused> value;

  bool operator==(const CallbackOutcome&) const = default;
};

// One browser sign-in, shared by the serving call and the connection handlers.
// The first valid callback delivers; later ones change nothing.
class CallbackSession {
 public:
  CallbackSession(std::string state, PageLook look)
      : state_(std::move(state)), look_(std::move(look)) {}

  const std::string& state() const { return state_; }
  const PageLook& look() const { return look_; }

  // Delivers the outcome unless one was delivered before; true when this one was.
  bool deliver(CallbackOutcome outcome);
  // Waits for the outcome until the deadline or a stop; nothing on either.
  std::optional<CallbackOutcome> wait(std::chrono::steady_clock::time_point deadline,
                                      std::stop_token stop);

  bool done() const { return done_.load(); }
  void set_done() { done_.store(true); }

 private:
  std::string state_;
  PageLook look_;
  std::mutex mutex_;
  std::condition_variable_any delivered_;
  bool taken_ = false;  // the one-shot sender has been used
  std::optional<CallbackOutcome> outcome_;
  std::atomic<bool> done_{false};
};

struct ListenError {
  std::error_code code;
  // "failed to bind the loopback callback listener: " and the system's text.
  std::string message() const;
};

// The bound listening sockets, 127.0.0.1 and, when the port is free there, ::1.
class Listeners {
 public:
  Listeners() = default;
  Listeners(Listeners&& other) noexcept;
  Listeners& operator=(Listeners&& other) noexcept;
  Listeners(const Listeners&) = delete;
  Listeners& operator=(const Listeners&) = delete;
  ~Listeners();

  std::uint16_t port() const { return port_; }
  bool has_ipv6() const { return v6_ >= 0; }
  int ipv4_fd() const { return v4_; }
  int ipv6_fd() const { return v6_; }
  void close();

 private:
  friend std::expected<Listeners, ListenError> bind_listeners();
  int v4_ = -1;
  int v6_ = -1;
  std::uint16_t port_ = 0;
};

// 127.0.0.1 on a port the system picks, then ::1 on the same port (a debug log
// and IPv4 alone when that fails).
[[nodiscard]] std::expected<Listeners, ListenError> bind_listeners();

// PKCE: a 256-bit verifier and its S256 challenge, both base64url without padding.
struct Pkce {
  std::string verifier;
  std::string challenge;
};
Pkce make_pkce();
// S256: base64url of the SHA-256 of the verifier, without padding.
std::string pkce_challenge(std::string_view verifier);
// 256 random bits, base64url (needs no escaping in a URL).
std::string make_state();

struct AuthorizeRequest {
  std::string redirect_uri;   // "http://localhost:<port>/callback"
  std::string authorize_url;  // the identity platform's sign-in page for this sign-in
};
AuthorizeRequest authorize_url(std::string_view login_base, std::string_view client_id,
                               std::uint16_t port, std::string_view state,
                               std::string_view code_challenge);

// Everything a started browser sign-in holds until the listener is served.
struct BrowserLogin {
  Listeners listeners;
  std::shared_ptr<CallbackSession> session;
  std::string redirect_uri;
  std::string authorize_url;
  std::string code_verifier;  // sent with the code when it is redeemed
};

// Binds the listeners, makes the state, PKCE pair and URL and the session.
[[nodiscard]] std::expected<BrowserLogin, ListenError> prepare_browser_login(
    std::string_view login_base, std::string_view client_id, PageLook look);

struct ServeLimits {
  std::chrono::milliseconds wait{std::chrono::seconds(600)};  // for the outcome
  // For a whole request head, counted from the accept.
  std::chrono::milliseconds read_timeout{std::chrono::seconds(10)};
  std::chrono::milliseconds accept_retry{50};  // after a failed accept
  std::size_t max_connections = 8;             // served at once; more are closed when accepted
};

struct SessionResult {
  enum class End {
    Outcome,   // a callback delivered
    TimedOut,  // nobody came back within the wait
    Stopped,   // the caller's stop token fired
  };
  End end = End::TimedOut;
  std::optional<CallbackOutcome> outcome;  // End::Outcome only
};

// Serves the listeners until an outcome, the time limit or a stop. On the way
// out the accept loop ends, the listening sockets are closed (so the port is
// free when this returns) and connections still reading are dropped; answers
// already being written are finished first.
SessionResult serve_session(Listeners listeners, std::shared_ptr<CallbackSession> session,
                            std::stop_token stop, const ServeLimits& limits = {});

namespace http {

// Every "%" with two hexadecimal digits becomes that byte; everything else is
// kept. The bytes are then read as UTF-8, invalid sequences replaced.
std::string percent_decode(std::string_view text);
// The first "name=value" piece of the query whose decoded name is `name`; with
// `plus_is_space` every "+" of the value is a space before it is decoded.
std::optional<std::string> query_param(std::string_view query, std::string_view name,
                                       bool plus_is_space);

struct Request {
  std::string method;
  std::string path;   // percent-decoded
  std::string query;  // raw, empty when there is none
};

struct ReadError {
  enum class Kind { TimedOut, UnexpectedEof, InvalidData, Io, Stopped };
  Kind kind;
  std::string message;
};

// Reads one request head from a connected socket: reads of at most 1024 bytes,
// up to 8192 bytes in all, the whole head within `read_timeout`. `wake_fd`, when it
// becomes readable, abandons the read (Stopped). Nothing after the head is read.
[[nodiscard]] std::expected<Request, ReadError> read_request(int fd,
                                                             std::chrono::milliseconds read_timeout,
                                                             int wake_fd = -1);
// The same with the head's deadline given: the listener counts it from the accept.
[[nodiscard]] std::expected<Request, ReadError> read_request_until(
    int fd, std::chrono::steady_clock::time_point deadline, int wake_fd = -1);

// Now plus `limit`; a limit beyond the clock's range gives no deadline.
std::chrono::steady_clock::time_point deadline_after(std::chrono::milliseconds limit);

}  // namespace http

}  // namespace account::login_listener
