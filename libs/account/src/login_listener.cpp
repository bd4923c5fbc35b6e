#include "account/login_listener.hpp"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <limits>
#include <thread>
#include <vector>

#include "account/login_page.hpp"
#include "logging/log.hpp"
#include "shared/base64.hpp"
#include "shared/fd.hpp"
#include "shared/url.hpp"

namespace account::login_listener {
namespace {

constexpr std::string_view kTarget = "account::authcode";
constexpr std::string_view kAuthorizePath = "/consumers/oauth2/v2.0/authorize";

using shared::last_error;

void close_fd(int& fd) {
  if (fd >= 0) ::close(fd);
  fd = -1;
}

// The URL-safe alphabet without padding (RFC 4648, section 5).
std::string base64url(const unsigned char* bytes, std::size_t size) {
  return shared::base64::encode(std::string_view(reinterpret_cast<const char*>(bytes), size),
                                shared::base64::Padding::None, shared::base64::Alphabet::UrlSafe);
}

std::string random_token() {
  std::array<unsigned char, 32> bytes{};
  if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1) {
    // Without a working random source a sign-in must not start with a guessable value.
    std::abort();
  }
  return base64url(bytes.data(), bytes.size());
}

// An event descriptor that, once signalled, stays readable: it wakes the accept
// loop and every connection still waiting for its request.
class Waker {
 public:
  Waker() : fd_(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {}
  ~Waker() { close_fd(fd_); }
  Waker(const Waker&) = delete;
  Waker& operator=(const Waker&) = delete;

  bool ok() const { return fd_ >= 0; }
  int fd() const { return fd_; }
  void signal() const {
    std::uint64_t one = 1;
    [[maybe_unused]] auto written = ::write(fd_, &one, sizeof one);
  }

 private:
  int fd_;
};

// Waits on the waker alone; true when it fired.
bool wait_for_wake(int wake_fd, std::chrono::milliseconds timeout) {
  pollfd fd{wake_fd, POLLIN, 0};
  return ::poll(&fd, 1, static_cast<int>(timeout.count())) > 0;
}

// The connection handlers of one session, each on its own thread, at most
// `limit` at a time: a flood of idle connections costs no more than that, and
// a connection beyond the limit is closed at once rather than queued behind
// them (a queue would let a few idle clients keep the browser out for good).
class Connections {
 public:
  explicit Connections(std::size_t limit) : limit_(std::max<std::size_t>(limit, 1)) {}
  ~Connections() { join_all(); }

  void end() {
    std::lock_guard lock(mutex_);
    ending_ = true;
  }

  // Starts `work` unless `limit` connections are being served; false when full
  // or once the session ends.
  template <class F>
  bool spawn(F work) {
    std::lock_guard lock(mutex_);
    reap();
    if (ending_ || running_ >= limit_) return false;
    threads_.reserve(threads_.size() + 1);  // nothing may throw once the thread runs
    auto finished = std::make_shared<std::atomic<bool>>(false);
    threads_.push_back({std::thread([this, work = std::move(work), finished]() mutable {
                          try {
                            work();
                          } catch (const std::exception& e) {
                            logging::warn(kTarget, "a callback connection failed: {}", e.what());
                          }
                          {
                            std::lock_guard done(mutex_);
                            --running_;
                          }
                          finished->store(true);  // last: reap may join it from now on
                        }),
                        finished});
    ++running_;
    return true;
  }

  void join_all() {
    std::vector<Entry> threads;
    {
      std::lock_guard lock(mutex_);
      threads.swap(threads_);
    }
    for (auto& entry : threads) entry.thread.join();
  }

 private:
  struct Entry {
    std::thread thread;
    std::shared_ptr<std::atomic<bool>> finished;
  };

  void reap() {
    std::erase_if(threads_, [](Entry& entry) {
      if (!entry.finished->load()) return false;
      entry.thread.join();
      return true;
    });
  }

  const std::size_t limit_;
  std::mutex mutex_;
  std::size_t running_ = 0;
  bool ending_ = false;
  std::vector<Entry> threads_;
};

std::string peer_text(const sockaddr_storage& address) {
  char host[INET6_ADDRSTRLEN] = {};
  if (address.ss_family == AF_INET6) {
    const auto& v6 = reinterpret_cast<const sockaddr_in6&>(address);
    ::inet_ntop(AF_INET6, &v6.sin6_addr, host, sizeof host);
    return fmt::format("[{}]:{}", host, ntohs(v6.sin6_port));
  }
  const auto& v4 = reinterpret_cast<const sockaddr_in&>(address);
  ::inet_ntop(AF_INET, &v4.sin_addr, host, sizeof host);
  return fmt::format("{}:{}", host, ntohs(v4.sin_port));
}

struct Answer {
  int status;
  std::string_view reason;
  Screen screen;
};

constexpr Answer kOk{200, "OK", Screen::Waiting};
constexpr Answer kBadRequest{400, "Bad Request", Screen::Failure};
constexpr Answer kNotFound{404, "Not Found", Screen::Failure};
constexpr Answer kMethodNotAllowed{405, "Method Not Allowed", Screen::Failure};

Answer answer_callback(std::string_view query, CallbackSession& session) {
  auto state = http::query_param(query, "state", false);
  if (!state || *state != session.state()) {
    logging::warn(kTarget, "a callback arrived with a state that is not ours; ignoring it");
    return kBadRequest;
  }
  if (auto error = http::query_param(query, "error", false)) {
    auto description = http::query_param(query, "error_description", true);
    logging::info(kTarget, "the browser reported '{}': {}", *error, description.value_or(*error));
    session.deliver({CallbackOutcome::Refused{description.value_or(*error)}});
    return {200, "OK", Screen::Failure};
  }
  if (auto code = http::query_param(query, "code", false); code && !code->empty()) {
    logging::info(kTarget, "the browser came back with an authorization code");
    session.deliver({CallbackOutcome::Code{std::move(*code)}});
    return {200, "OK", Screen::Success};
  }
  logging::warn(kTarget, "a callback carried our state but no code");
  return kBadRequest;
}

Answer choose_answer(const http::Request& request, CallbackSession& session) {
  if (request.method != "GET" && request.method != "HEAD") return kMethodNotAllowed;
  if (request.path == "/callback") return answer_callback(request.query, session);
  if (request.path == "/" || request.path == "/favicon.ico") return kOk;
  return kNotFound;
}

bool send_all(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t sent = ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (sent < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(sent));
  }
  return true;
}

// Serves one connection: one request, one answer, then the connection closes.
void serve_connection(int fd, const std::string& peer, CallbackSession& session,
                      std::chrono::steady_clock::time_point deadline,
                      std::chrono::milliseconds read_timeout, int wake_fd) {
  auto request = http::read_request_until(fd, deadline, wake_fd);
  if (!request) {
    logging::debug(kTarget, "the callback connection from {} failed: {}", peer,
                   request.error().message);
    ::close(fd);
    return;
  }
  const Answer answer = choose_answer(*request, session);
  const std::string page = login_page::render(answer.screen, session.look());
  std::string head = fmt::format(
      "HTTP/1.1 {} {}\r\n"
      "Content-Type: text/html; charset=utf-8\r\n"
      "Content-Length: {}\r\n"
      "Cache-Control: no-store\r\n"
      "X-Content-Type-Options: nosniff\r\n"
      "Referrer-Policy: no-referrer\r\n",
      answer.status, answer.reason, page.size());
  if (answer.status == 405) head += "Allow: GET\r\n";
  head += "Connection: close\r\n\r\n";

  // A browser that stops reading must not hold the handler forever.
  timeval send_timeout{static_cast<time_t>(read_timeout.count() / 1000),
                       static_cast<suseconds_t>(read_timeout.count() % 1000 * 1000)};
  ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &send_timeout, sizeof send_timeout);
  bool written = send_all(fd, head) && (request->method == "HEAD" || send_all(fd, page));
  if (!written) {
    logging::debug(kTarget, "the callback connection from {} failed: {}", peer,
                   last_error().message());
  }
  ::shutdown(fd, SHUT_WR);
  // Bytes of the request left unread (a body) would make the close reset the
  // connection before the browser has read the answer; drop what has arrived.
  char sink[1024];
  while (::recv(fd, sink, sizeof sink, MSG_DONTWAIT) > 0) {
  }
  ::close(fd);
}

void accept_loop(const Listeners& listeners, int wake_fd,
                 const std::shared_ptr<CallbackSession>& session, Connections& connections,
                 const ServeLimits& limits) {
  std::vector<pollfd> fds;
  for (int fd : {listeners.ipv4_fd(), listeners.ipv6_fd()}) {
    if (fd >= 0) fds.push_back({fd, POLLIN, 0});
  }
  fds.push_back({wake_fd, POLLIN, 0});
  while (!session->done()) {
    if (::poll(fds.data(), fds.size(), -1) < 0 && errno != EINTR) {
      logging::warn(kTarget, "failed to accept a callback connection: {}", last_error().message());
      if (wait_for_wake(wake_fd, limits.accept_retry)) return;
      continue;
    }
    if (session->done() || fds.back().revents != 0) return;
    for (std::size_t i = 0; i + 1 < fds.size(); ++i) {
      if (fds[i].revents == 0) continue;
      sockaddr_storage address{};
      socklen_t length = sizeof address;
      int connection =
          ::accept4(fds[i].fd, reinterpret_cast<sockaddr*>(&address), &length, SOCK_CLOEXEC);
      if (session->done()) {
        if (connection >= 0) ::close(connection);
        return;
      }
      if (connection < 0) {
        if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR) continue;
        logging::warn(kTarget, "failed to accept a callback connection: {}",
                      last_error().message());
        if (wait_for_wake(wake_fd, limits.accept_retry)) return;
        continue;
      }
      // The head's time limit runs from the accept, however the bytes trickle in.
      const auto deadline = http::deadline_after(limits.read_timeout);
      bool served = false;
      try {
        served = connections.spawn([connection, peer = peer_text(address), session, wake_fd,
                                    deadline, timeout = limits.read_timeout] {
          serve_connection(connection, peer, *session, deadline, timeout, wake_fd);
        });
        if (!served) {
          logging::debug(kTarget, "too many callback connections at once; closing {}",
                         peer_text(address));
        }
      } catch (const std::exception& e) {
        logging::warn(kTarget, "failed to serve a callback connection: {}", e.what());
      }
      if (!served) ::close(connection);
    }
  }
}

}  // namespace

PageColor PageColor::from_rgba8(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
  return {static_cast<float>(a) / 255.0F, r, g, b};
}

PageLook PageLook::defaults() {
  PageLook look;
  look.theme.font_family = "system-ui, \"Segoe UI\", Roboto, sans-serif";
  look.theme.window = PageColor::from_rgba8(0xf3, 0xf3, 0xf3, 0xff);
  look.theme.card = PageColor::from_rgba8(0xff, 0xff, 0xff, 0xff);
  look.theme.card_border = PageColor::from_rgba8(0x00, 0x00, 0x00, 0x1a);
  look.theme.title = PageColor::from_rgba8(0x1a, 0x1a, 0x1a, 0xff);
  look.theme.body = PageColor::from_rgba8(0x00, 0x00, 0x00, 0xa3);
  look.theme.success = PageColor::from_rgba8(0x0f, 0x7b, 0x0f, 0xff);
  look.theme.danger = PageColor::from_rgba8(0xc4, 0x2b, 0x1c, 0xff);
  look.waiting = {
      "Waiting for the sign-in",
      "Finish signing in in your browser \u2014 this page will change when it is done."};
  look.success = {"Signed in", "You can close this tab and go back to Pelmo Launcher."};
  look.failure = {"Sign-in failed",
                  "Pelmo Launcher did not receive a valid sign-in. Close this tab and try again."};
  look.lang = "en-US";
  return look;
}

std::string page_language(std::string_view stored_language, std::string_view system_locale) {
  std::string lang(stored_language.empty() ? system_locale : stored_language);
  std::replace(lang.begin(), lang.end(), '_', '-');
  return lang;
}

bool CallbackSession::deliver(CallbackOutcome outcome) {
  std::lock_guard lock(mutex_);
  if (taken_) return false;
  taken_ = true;
  outcome_ = std::move(outcome);
  done_.store(true);
  delivered_.notify_all();
  return true;
}

std::optional<CallbackOutcome> CallbackSession::wait(std::chrono::steady_clock::time_point deadline,
                                                     std::stop_token stop) {
  std::unique_lock lock(mutex_);
  delivered_.wait_until(lock, stop, deadline, [this] { return outcome_.has_value(); });
  return outcome_;
}

std::string ListenError::message() const {
  return "failed to bind the loopback callback listener: " + code.message();
}

Listeners::Listeners(Listeners&& other) noexcept
    : v4_(std::exchange(other.v4_, -1)), v6_(std::exchange(other.v6_, -1)), port_(other.port_) {}

Listeners& Listeners::operator=(Listeners&& other) noexcept {
  if (this != &other) {
    close();
    v4_ = std::exchange(other.v4_, -1);
    v6_ = std::exchange(other.v6_, -1);
    port_ = other.port_;
  }
  return *this;
}

Listeners::~Listeners() {
  close();
}

void Listeners::close() {
  close_fd(v4_);
  close_fd(v6_);
}

std::expected<Listeners, ListenError> bind_listeners() {
  Listeners listeners;
  listeners.v4_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (listeners.v4_ < 0) return std::unexpected(ListenError{last_error()});
  sockaddr_in v4{};
  v4.sin_family = AF_INET;
  v4.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  v4.sin_port = 0;
  socklen_t length = sizeof v4;
  if (::bind(listeners.v4_, reinterpret_cast<sockaddr*>(&v4), sizeof v4) != 0 ||
      ::listen(listeners.v4_, SOMAXCONN) != 0 ||
      ::getsockname(listeners.v4_, reinterpret_cast<sockaddr*>(&v4), &length) != 0) {
    return std::unexpected(ListenError{last_error()});
  }
  listeners.port_ = ntohs(v4.sin_port);

  int v6 = ::socket(AF_INET6, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  sockaddr_in6 address{};
  address.sin6_family = AF_INET6;
  address.sin6_addr = in6addr_loopback;
  address.sin6_port = htons(listeners.port_);
  int only = 1;
  if (v6 >= 0 && ::setsockopt(v6, IPPROTO_IPV6, IPV6_V6ONLY, &only, sizeof only) == 0 &&
      ::bind(v6, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
      ::listen(v6, SOMAXCONN) == 0) {
    listeners.v6_ = v6;
  } else {
    logging::debug(kTarget, "port {} is not free on the IPv6 loopback: {}", listeners.port_,
                   last_error().message());
    close_fd(v6);
  }
  return listeners;
}

std::string pkce_challenge(std::string_view verifier) {
  std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
  unsigned int size = 0;
  EVP_Digest(verifier.data(), verifier.size(), digest.data(), &size, EVP_sha256(), nullptr);
  return base64url(digest.data(), size);
}

Pkce make_pkce() {
  Pkce pkce;
  pkce.verifier = random_token();
  pkce.challenge = pkce_challenge(pkce.verifier);
  return pkce;
}

std::string make_state() {
  return random_token();
}

AuthorizeRequest authorize_url(std::string_view login_base, std::string_view client_id,
                               std::uint16_t port, std::string_view state,
                               std::string_view code_challenge) {
  AuthorizeRequest request;
  request.redirect_uri = fmt::format("http://localhost:{}/callback", port);
  request.authorize_url = fmt::format(
      "{}{}?client_id={}&response_type=code&redirect_uri={}"
      "&response_mode=query&prompt=select_account&scope=XboxLive.signin%20offline_access"
      "&state={}&code_challenge={}&code_challenge_method=S256",
      login_base, kAuthorizePath, client_id, shared::percent_encode(request.redirect_uri),
      shared::percent_encode(state), shared::percent_encode(code_challenge));
  return request;
}

std::expected<BrowserLogin, ListenError> prepare_browser_login(std::string_view login_base,
                                                               std::string_view client_id,
                                                               PageLook look) {
  auto listeners = bind_listeners();
  if (!listeners) return std::unexpected(listeners.error());
  logging::info(kTarget, "listening for the Microsoft sign-in callback on port {}",
                listeners->port());
  std::string state = make_state();
  Pkce pkce = make_pkce();
  auto request = authorize_url(login_base, client_id, listeners->port(), state, pkce.challenge);
  BrowserLogin login;
  login.listeners = std::move(*listeners);
  login.session = std::make_shared<CallbackSession>(std::move(state), std::move(look));
  login.redirect_uri = std::move(request.redirect_uri);
  login.authorize_url = std::move(request.authorize_url);
  login.code_verifier = std::move(pkce.verifier);
  return login;
}

SessionResult serve_session(Listeners listeners, std::shared_ptr<CallbackSession> session,
                            std::stop_token stop, const ServeLimits& limits) {
  SessionResult result;
  Waker waker;
  if (!waker.ok()) {
    logging::warn(kTarget, "failed to serve the callback listener: {}", last_error().message());
    session->set_done();
    return result;
  }
  Connections connections(limits.max_connections);
  std::thread acceptor([&] { accept_loop(listeners, waker.fd(), session, connections, limits); });

  using Clock = std::chrono::steady_clock;
  const auto now = Clock::now();
  // A wait beyond the clock's range means no time limit.
  const auto room =
      std::chrono::duration_cast<std::chrono::milliseconds>(Clock::time_point::max() - now);
  const auto deadline = limits.wait < room ? now + limits.wait : Clock::time_point::max();
  auto outcome = session->wait(deadline, stop);

  session->set_done();
  waker.signal();
  connections.end();
  acceptor.join();
  listeners.close();
  connections.join_all();

  if (stop.stop_requested()) {
    result.end = SessionResult::End::Stopped;
  } else if (outcome) {
    result.end = SessionResult::End::Outcome;
    result.outcome = std::move(outcome);
  }
  return result;
}

}  // namespace account::login_listener
