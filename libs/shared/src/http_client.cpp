#include "shared/http_client.hpp"

#include <curl/curl.h>
#include <fmt/format.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <map>
#include <mutex>
#include <thread>
#include <unordered_map>

#include "logging/log.hpp"
#include "shared/text.hpp"
#include "shared/url.hpp"
#include "shared/utf8.hpp"

namespace shared {

// ---------------------------------------------------------------- values

HttpError HttpError::from_status(long status, std::string url) {
  return HttpError{Kind::Status, std::move(url), status};
}

HttpError HttpError::from_reply(long status, std::string url, std::string_view body) {
  HttpError error = from_status(status, std::move(url));
  const auto parsed = nlohmann::json::parse(body, nullptr, false);
  if (!parsed.is_object()) return error;
  for (const char* key : {"description", "error", "message"}) {
    const auto found = parsed.find(key);
    if (found == parsed.end() || !found->is_string()) continue;
    const auto said = text::trim(found->get_ref<const std::string&>());
    if (said.empty()) continue;
    error.server_message = std::string(said);
    break;
  }
  return error;
}

HttpError HttpError::too_large(std::string_view url, std::uint64_t limit) {
  return HttpError{Kind::TooLarge, fmt::format("{} sent more than {} bytes", url, limit)};
}

std::string HttpError::message() const {
  auto with = [this](std::string_view what) {
    return detail.empty() ? std::string(what) : fmt::format("{}: {}", what, detail);
  };
  switch (kind) {
    case Kind::InvalidUrl:
      return with("Invalid URL");
    case Kind::Connect:
      return with("Connection failed");
    case Kind::Tls:
      return with("TLS failure");
    case Kind::Proxy:
      return with("Proxy failure");
    case Kind::Timeout:
      return with("Request timed out");
    case Kind::NoAnswer:
      return with("The server stopped answering");
    case Kind::TooManyRedirects:
      return with("Too many redirects");
    case Kind::Transfer:
      return with("Transfer failed");
    case Kind::Status:
      return server_message.empty()
                 ? fmt::format("HTTP status {} for {}", status, detail)
                 : fmt::format("HTTP status {} for {}: {}", status, detail, server_message);
    case Kind::Decode:
      return with("Invalid JSON body");
    case Kind::Aborted:
      return with("Transfer aborted");
    case Kind::Cancelled:
      return with("Request cancelled");
    case Kind::TooLarge:
      return with("Response body too large");
    case Kind::TooSlow:
      return with("The reply took too long");
    case Kind::Cut:
      return with("The connection was cut");
  }
  return with("HTTP error");
}

Wait Wait::within(std::chrono::milliseconds limit, std::stop_token stop) {
  return Wait{std::move(stop), std::chrono::steady_clock::now() + limit};
}

HttpRequest HttpRequest::get(std::string url) {
  return HttpRequest{"GET", std::move(url)};
}
HttpRequest HttpRequest::post(std::string url) {
  return HttpRequest{"POST", std::move(url)};
}
HttpRequest HttpRequest::put(std::string url) {
  return HttpRequest{"PUT", std::move(url)};
}
HttpRequest HttpRequest::del(std::string url) {
  return HttpRequest{"DELETE", std::move(url)};
}

HttpRequest& HttpRequest::header(std::string name, std::string value) {
  headers.emplace_back(std::move(name), std::move(value));
  return *this;
}

HttpRequest& HttpRequest::json(const nlohmann::json& value) {
  body = value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  if (!has_header("Content-Type")) header("Content-Type", "application/json");
  return *this;
}

HttpRequest& HttpRequest::form(std::string encoded) {
  body = std::move(encoded);
  if (!has_header("Content-Type")) header("Content-Type", "application/x-www-form-urlencoded");
  return *this;
}

bool HttpRequest::has_header(std::string_view name) const {
  return std::any_of(headers.begin(), headers.end(),
                     [&](const auto& h) { return text::iequals(h.first, name); });
}

std::optional<std::string> HttpHead::header(std::string_view name) const {
  for (const auto& [key, value] : headers) {
    if (text::iequals(key, name)) return value;
  }
  return std::nullopt;
}

std::optional<std::uint64_t> HttpHead::content_length() const {
  auto value = header("Content-Length");
  if (!value) return std::nullopt;
  std::uint64_t length = 0;
  auto [end, ec] = std::from_chars(value->data(), value->data() + value->size(), length);
  if (ec != std::errc() || end != value->data() + value->size()) return std::nullopt;
  return length;
}

std::string HttpResponse::text() const {
  return utf8::lossy(body);
}

std::expected<nlohmann::json, HttpError> HttpResponse::json() const {
  try {
    return nlohmann::json::parse(body);
  } catch (const nlohmann::json::exception& e) {
    return std::unexpected(HttpError{HttpError::Kind::Decode, e.what()});
  }
}

// ---------------------------------------------------------------- transfers

namespace {

// Reading stops (the transfer is paused) while this much body waits for the caller.
constexpr std::size_t kPauseAtBytes = 4 * 1024 * 1024;
// What one read from a connection takes at most. Larger than the library's own
// 16 KiB: a file arrives in a few pieces, each a wake-up of its caller, rather
// than in many.
constexpr long kReceiveBuffer = 128 * 1024;

// Transfer handles kept for the next request once theirs has ended: a handle
// keeps its receive buffer, so a run of many small files does not build and
// tear down a handle for each. Any thread may give one back.
class EasyPool {
 public:
  static constexpr std::size_t kKept = 64;

  EasyPool() = default;
  EasyPool(const EasyPool&) = delete;
  EasyPool& operator=(const EasyPool&) = delete;
  ~EasyPool() {
    for (CURL* easy : idle_) curl_easy_cleanup(easy);
  }

  CURL* take() {
    {
      std::lock_guard lock(mutex_);
      if (!idle_.empty()) {
        CURL* easy = idle_.back();
        idle_.pop_back();
        return easy;
      }
    }
    return curl_easy_init();
  }

  // `easy` must be out of the transfer handle; its options start afresh.
  void give(CURL* easy) {
    curl_easy_reset(easy);
    {
      std::lock_guard lock(mutex_);
      if (idle_.size() < kKept) {
        idle_.push_back(easy);
        return;
      }
    }
    curl_easy_cleanup(easy);
  }

 private:
  std::mutex mutex_;
  std::vector<CURL*> idle_;
};

// One request in flight. The caller's thread and the client's thread share it;
// `mutex` guards everything below it.
struct Transfer {
  std::shared_ptr<EasyPool> pool;
  CURL* easy = nullptr;
  curl_slist* header_list = nullptr;
  std::string request_body;
  char error_buffer[CURL_ERROR_SIZE] = {};
  HeaderList incoming_headers;  // client thread only

  std::mutex mutex;
  std::condition_variable changed;
  HttpHead head;
  bool head_ready = false;
  std::deque<std::string> chunks;
  std::size_t buffered = 0;
  std::size_t wake_at = 1;  // the caller is woken once this much body waits
  // ... or once the first waiting piece has waited for a while: the caller
  // is woken for that piece too, to time its wait from it.
  bool wake_at_first = false;
  std::chrono::steady_clock::time_point first_waiting;
  bool paused = false;
  bool body_began = false;  // its first body bytes came
  bool cancel_requested = false;
  bool done = false;
  CURLcode result = CURLE_OK;
  bool request_sent = false;  // the connection stood and the request went out

  // A handler called by the thread that drives the transfer (a lane's), and
  // what it said; that thread only, until `done`.
  const StreamHandler* direct = nullptr;
  bool head_delivered = false;
  bool ended_at_head = false;  // its `on_head` said false
  bool aborted = false;        // its `on_chunk` said false
  // Paused by its `pace` until then; the lane resumes it.
  std::optional<std::chrono::steady_clock::time_point> held_until;

  ~Transfer() {
    if (easy != nullptr) pool->give(easy);
    curl_slist_free_all(header_list);
  }
};

void trim_line_end(std::string_view& line) {
  while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.remove_suffix(1);
}

// Called with the transfer's mutex held, on the client's thread.
void fill_head(Transfer& t) {
  if (t.head_ready) return;
  long status = 0;
  curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
  const char* effective = nullptr;
  curl_easy_getinfo(t.easy, CURLINFO_EFFECTIVE_URL, &effective);
  const char* redirect = nullptr;
  curl_easy_getinfo(t.easy, CURLINFO_REDIRECT_URL, &redirect);
  t.head.status = status;
  t.head.url = effective != nullptr ? effective : "";
  t.head.redirect_url = redirect != nullptr ? redirect : "";
  t.head.headers = std::move(t.incoming_headers);
  t.head_ready = true;
}

// Records the end of a transfer that is out of its transfer handle.
void settle(Transfer& t, CURLcode result) {
  {
    std::lock_guard lock(t.mutex);
    fill_head(t);
  }
  // A reply without a body shows its head at its end.
  if (t.direct != nullptr && !t.head_delivered && result == CURLE_OK) {
    t.head_delivered = true;
    if (t.direct->on_head && !t.direct->on_head(t.head)) t.ended_at_head = true;
  }
  std::lock_guard lock(t.mutex);
  curl_off_t pretransfer = 0;
  curl_easy_getinfo(t.easy, CURLINFO_PRETRANSFER_TIME_T, &pretransfer);
  t.request_sent = pretransfer > 0;
  t.result = result;
  t.done = true;
}

size_t on_header(char* data, size_t size, size_t count, void* user) {
  auto& t = *static_cast<Transfer*>(user);
  std::string_view line(data, size * count);
  trim_line_end(line);
  if (line.starts_with("HTTP/")) {
    t.incoming_headers.clear();  // a new response (redirect or interim) begins
  } else if (auto colon = line.find(':'); colon != std::string_view::npos) {
    t.incoming_headers.emplace_back(
        std::string(text::trim(line.substr(0, colon), text::kSpaceTab)),
        std::string(text::trim(line.substr(colon + 1), text::kSpaceTab)));
  }
  return size * count;
}

// Hands a piece of the body to a handler on the thread that drives the transfer.
size_t deliver(Transfer& t, char* data, size_t size) {
  const StreamHandler& handler = *t.direct;
  if (!t.head_delivered) {
    {
      std::lock_guard lock(t.mutex);
      if (t.cancel_requested) return 0;
      fill_head(t);
    }
    // The caller reads the head only once the transfer is done.
    t.head_delivered = true;
    if (handler.on_head && !handler.on_head(t.head)) {
      t.ended_at_head = true;
      return 0;
    }
  }
  if (handler.pace) {
    const auto wait = handler.pace(size);
    if (wait > std::chrono::steady_clock::duration::zero()) {
      // Not consumed: the library hands the same bytes over again after resuming.
      t.held_until = std::chrono::steady_clock::now() + wait;
      return CURL_WRITEFUNC_PAUSE;
    }
  }
  if (handler.on_chunk && !handler.on_chunk(std::string_view(data, size))) {
    t.aborted = true;
    return 0;
  }
  return size;
}

size_t on_body(char* data, size_t size, size_t count, void* user) {
  auto& t = *static_cast<Transfer*>(user);
  if (t.direct != nullptr) return deliver(t, data, size * count);
  std::lock_guard lock(t.mutex);
  if (t.cancel_requested) return 0;
  fill_head(t);
  if (t.buffered >= kPauseAtBytes) {
    // Not consumed: the library hands the same bytes over again after resuming.
    t.paused = true;
    return CURL_WRITEFUNC_PAUSE;
  }
  const bool first = t.buffered == 0;
  if (!t.body_began) {
    t.body_began = true;
    t.changed.notify_all();
  }
  t.chunks.emplace_back(data, size * count);
  t.buffered += size * count;
  if (first) t.first_waiting = std::chrono::steady_clock::now();
  if (t.buffered >= t.wake_at || (first && t.wake_at_first)) t.changed.notify_all();
  return size * count;
}

int on_socket_options(void*, curl_socket_t fd, curlsocktype purpose) {
  if (purpose != CURLSOCKTYPE_IPCXN) return CURL_SOCKOPT_OK;
  // Dead peers are noticed: three unanswered keep-alive probes, or data left
  // unacknowledged for 30 s, drop the connection.
  int probes = 3;
  unsigned int user_timeout_ms = 30'000;
  setsockopt(fd, IPPROTO_TCP, TCP_KEEPCNT, &probes, sizeof probes);
  setsockopt(fd, IPPROTO_TCP, TCP_USER_TIMEOUT, &user_timeout_ms, sizeof user_timeout_ms);
  return CURL_SOCKOPT_OK;
}

// The time left before a deadline, at least a millisecond (0 would mean none).
std::chrono::milliseconds left_before(std::chrono::steady_clock::time_point deadline) {
  return std::max(std::chrono::milliseconds(1), std::chrono::ceil<std::chrono::milliseconds>(
                                                    deadline - std::chrono::steady_clock::now()));
}

// The library's whole-transfer limit: the request's timeout, cut to what is
// left before its deadline, or past it by the bound of a moving reply when the
// caller watches the deadline of the first bytes itself.
std::optional<std::chrono::milliseconds> time_limit(const HttpRequest& request,
                                                    bool judged_by_movement) {
  std::optional<std::chrono::milliseconds> limit = request.timeout;
  if (request.deadline) {
    auto left = left_before(*request.deadline);
    if (judged_by_movement) left += kMovingReplyBound;
    limit = limit ? std::min(*limit, left) : left;
  }
  return limit;
}

// The floor a reply with a deadline keeps once its first bytes came: over the
// time it had for them, within 1 to 30 seconds, and never laxer than the
// client's idle guard. Under it past the deadline, the reply took too long;
// idle before it, the server stopped answering.
HttpRequest::StallGuard moving_floor(const HttpRequest& request,
                                     const HttpClient::Options& options) {
  const auto window = std::chrono::ceil<std::chrono::seconds>(left_before(*request.deadline));
  const auto longest =
      std::clamp(options.idle_time, std::chrono::seconds(1), std::chrono::seconds(30));
  return {std::max(kMovingReplyFloor, options.idle_bytes_per_second),
          std::clamp(window, std::chrono::seconds(1), longest)};
}

// The library's timer and ours differ by a little: a time-out within this of
// the deadline is the deadline's.
constexpr std::chrono::milliseconds kDeadlineSlack{50};

bool past_deadline(const HttpRequest& request) {
  return request.deadline && std::chrono::steady_clock::now() + kDeadlineSlack >= *request.deadline;
}

CURLM* make_multi(long kept_connections) {
  CURLM* made = curl_multi_init();
  if (made == nullptr) {
    std::fprintf(stderr, "Failed to build HTTP client: cannot create a transfer handle\n");
    std::abort();
  }
  curl_multi_setopt(made, CURLMOPT_MAXCONNECTS, kept_connections);
  return made;
}

HttpError error_of(CURLcode code, const char* buffer, bool request_sent) {
  std::string detail = buffer != nullptr && buffer[0] != '\0' ? buffer : curl_easy_strerror(code);
  using K = HttpError::Kind;
  K kind = K::Transfer;
  switch (code) {
    case CURLE_URL_MALFORMAT:
    case CURLE_UNSUPPORTED_PROTOCOL:
      kind = K::InvalidUrl;
      break;
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_CONNECT:
      kind = K::Connect;
      break;
    case CURLE_COULDNT_RESOLVE_PROXY:
      kind = K::Proxy;
      break;
    case CURLE_OPERATION_TIMEDOUT:
      // Once the server has the request, the wait is for its answer.
      kind = request_sent ? K::NoAnswer : K::Timeout;
      break;
    case CURLE_TOO_MANY_REDIRECTS:
      kind = K::TooManyRedirects;
      break;
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_CACERT_BADFILE:
      kind = K::Tls;
      break;
    default:
      break;
  }
  if (kind == K::Transfer && (code == CURLE_RECV_ERROR || code == CURLE_SEND_ERROR) &&
      detail.find("proxy") != std::string::npos) {
    kind = K::Proxy;
  }
  // The server was reached: a reset or an early close is a cut, not an
  // unreachable server.
  if (kind == K::Transfer && request_sent &&
      (code == CURLE_RECV_ERROR || code == CURLE_SEND_ERROR || code == CURLE_PARTIAL_FILE ||
       code == CURLE_GOT_NOTHING)) {
    kind = K::Cut;
  }
  return HttpError{kind, std::move(detail)};
}

void set_method(CURL* easy, const HttpRequest& request, Transfer& t) {
  if (request.method == "GET") {
    curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
  } else if (request.method == "HEAD") {
    curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);
  } else if (request.method == "POST") {
    curl_easy_setopt(easy, CURLOPT_POST, 1L);
  } else {
    curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, request.method.c_str());
  }
  if (request.body || request.method == "POST") {
    t.request_body = request.body.value_or("");
    curl_easy_setopt(easy, CURLOPT_POSTFIELDS, t.request_body.data());
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE,
                     static_cast<curl_off_t>(t.request_body.size()));
  }
}

constexpr std::string_view kTarget = "shared";

bool is_https(std::string_view url) {
  return text::iequals(url.substr(0, 8), "https://");
}

bool carries_secret(const HttpRequest& request) {
  return request.carries_secret || request.has_header("Authorization");
}

// "https://host:port" of an address, for a log line that must not show the
// path or query (they may hold a code or a token).
std::string origin_text(const std::string& url) {
  std::unique_ptr<CURLU, void (*)(CURLU*)> handle(curl_url(), curl_url_cleanup);
  char* scheme = nullptr;
  char* host = nullptr;
  char* port = nullptr;
  std::string text = "an address that does not parse";
  if (curl_url_set(handle.get(), CURLUPART_URL, url.c_str(), 0) == CURLUE_OK &&
      curl_url_get(handle.get(), CURLUPART_SCHEME, &scheme, 0) == CURLUE_OK &&
      curl_url_get(handle.get(), CURLUPART_HOST, &host, 0) == CURLUE_OK &&
      curl_url_get(handle.get(), CURLUPART_PORT, &port, CURLU_DEFAULT_PORT) == CURLUE_OK) {
    text = fmt::format("{}://{}:{}", scheme, host, port);
  }
  curl_free(scheme);
  curl_free(host);
  curl_free(port);
  return text;
}

std::chrono::milliseconds time_left(std::chrono::steady_clock::time_point deadline) {
  auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
      deadline - std::chrono::steady_clock::now());
  return std::max(left, std::chrono::milliseconds(1));
}

// The request a followed redirect makes, as the library makes it: 303 turns
// anything but HEAD into a GET, 301 and 302 turn a POST into a GET, 307 and 308
// send the same request again.
void to_next_hop(HttpRequest& hop, long status, std::string url) {
  hop.url = std::move(url);
  const bool to_get = (status == 303 && hop.method != "HEAD") ||
                      ((status == 301 || status == 302) && hop.method == "POST");
  if (!to_get) return;
  hop.method = "GET";
  hop.body.reset();
}

}  // namespace

bool may_follow_redirect(std::string_view from, std::string_view to, bool carries_secret) {
  if (is_https(from) && !is_https(to)) return false;
  return !carries_secret || same_origin(from, to);
}

// ---------------------------------------------------------------- the client

struct HttpClient::Impl {
  Options options;
  CURLM* multi = nullptr;
  std::thread thread;

  std::mutex mutex;  // guards the command queues and `stopping`
  std::vector<std::shared_ptr<Transfer>> to_add;
  std::vector<std::shared_ptr<Transfer>> to_resume;
  std::vector<std::shared_ptr<Transfer>> to_cancel;
  bool stopping = false;
  bool polling = false;  // the client's thread waits in the transfer handle

  std::map<CURL*, std::shared_ptr<Transfer>> active;  // client thread only
  std::shared_ptr<EasyPool> easy_pool = std::make_shared<EasyPool>();

  // The transfer handle, made by the client's thread for the first transfer:
  // until then the thread waits on `posted`, and nothing waits in the handle.
  std::condition_variable posted;
  CURLM* current_multi() {
    std::lock_guard lock(mutex);
    return multi;
  }
  void wake() {
    posted.notify_one();
    if (CURLM* m = current_multi()) curl_multi_wakeup(m);
  }

  // A command for the client's thread, which is woken only when it waits:
  // otherwise it finds the command before it waits next.
  void post(std::vector<std::shared_ptr<Transfer>>& queue, std::shared_ptr<Transfer> t) {
    bool waiting = false;
    {
      std::lock_guard lock(mutex);
      queue.push_back(std::move(t));
      waiting = polling || multi == nullptr;
    }
    if (waiting) wake();
  }

  // Whether the client's thread may wait for its sockets: nothing was posted
  // since it ran the commands. From then until it is awake again, a post wakes it.
  bool begin_wait() {
    std::lock_guard lock(mutex);
    polling = to_add.empty() && to_resume.empty() && to_cancel.empty() && !stopping;
    return polling;
  }
  void end_wait() {
    std::lock_guard lock(mutex);
    polling = false;
  }

  void finish(const std::shared_ptr<Transfer>& t, CURLcode result) {
    curl_multi_remove_handle(multi, t->easy);
    active.erase(t->easy);
    settle(*t, result);
    // Outside the lock, so that the woken caller finds it free.
    t->changed.notify_all();
  }

  void run_commands() {
    std::vector<std::shared_ptr<Transfer>> add, resume, cancel;
    {
      std::lock_guard lock(mutex);
      add.swap(to_add);
      resume.swap(to_resume);
      cancel.swap(to_cancel);
    }
    for (auto& t : add) {
      active.emplace(t->easy, t);
      curl_multi_add_handle(multi, t->easy);
    }
    for (auto& t : cancel) {
      if (active.contains(t->easy)) finish(t, CURLE_ABORTED_BY_CALLBACK);
    }
    for (auto& t : resume) {
      if (active.contains(t->easy)) curl_easy_pause(t->easy, CURLPAUSE_CONT);
    }
  }

  // Whether the first transfer came before the end; the library loads with
  // its first call, here, off the caller's thread.
  bool start() {
    {
      std::unique_lock lock(mutex);
      posted.wait(lock, [&] { return stopping || !to_add.empty(); });
      if (stopping) return false;
    }
    CURLM* made = make_multi(200);
    std::lock_guard lock(mutex);
    multi = made;
    return true;
  }

  void loop() {
    if (!start()) return;
    for (;;) {
      {
        std::lock_guard lock(mutex);
        if (stopping) break;
      }
      run_commands();
      int running = 0;
      curl_multi_perform(multi, &running);
      int left = 0;
      while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        auto it = active.find(msg->easy_handle);
        if (it != active.end()) finish(std::shared_ptr<Transfer>(it->second), msg->data.result);
      }
      if (begin_wait()) {
        curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
        end_wait();
      }
    }
    for (auto& [easy, t] : std::map(active)) finish(t, CURLE_ABORTED_BY_CALLBACK);
  }

  // `judged_by_movement`: the caller ends the wait for the first bytes at the
  // request's deadline itself, and the library ends a reply that slows under
  // its floor.
  // `decoded`: a compressed reply is asked for and decoded.
  std::shared_ptr<Transfer> prepare(const HttpRequest& request, bool judged_by_movement,
                                    bool decoded = false) {
    auto t = std::make_shared<Transfer>();
    t->pool = easy_pool;
    CURL* easy = easy_pool->take();
    t->easy = easy;
    curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PRIVATE, t.get());
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, t->error_buffer);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // A redirect never takes an https request down to plain http.
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR,
                     is_https(request.url) ? "https" : "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, request.follow_redirects ? 1L : 0L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, static_cast<long>(kMaxRedirects));
    curl_easy_setopt(easy, CURLOPT_HTTP_VERSION, static_cast<long>(CURL_HTTP_VERSION_1_1));
    curl_easy_setopt(easy, CURLOPT_BUFFERSIZE, kReceiveBuffer);
    curl_easy_setopt(easy, CURLOPT_USERAGENT, options.user_agent.c_str());
    curl_easy_setopt(easy, CURLOPT_TCP_KEEPALIVE, 1L);
    curl_easy_setopt(easy, CURLOPT_TCP_KEEPIDLE, 15L);
    curl_easy_setopt(easy, CURLOPT_TCP_KEEPINTVL, 15L);
    curl_easy_setopt(easy, CURLOPT_SOCKOPTFUNCTION, &on_socket_options);
    curl_easy_setopt(easy, CURLOPT_MAXAGE_CONN, 60L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!options.use_proxy)
      curl_easy_setopt(easy, CURLOPT_PROXY, "");  // also ignores the environment
    if (auto limit = time_limit(request, judged_by_movement)) {
      curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(limit->count()));
    }
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS,
                     static_cast<long>(options.connect_timeout.count()));
    // "" asks for every coding the library can decode, and has it decoded.
    curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, decoded ? "" : nullptr);
    const auto stall = request.stall.value_or(
        judged_by_movement && request.deadline
            ? moving_floor(request, options)
            : HttpRequest::StallGuard{options.idle_bytes_per_second, options.idle_time});
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, stall.bytes_per_second);
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, static_cast<long>(stall.time.count()));
    set_method(easy, request, *t);

    if (!request.has_header("Accept"))
      t->header_list = curl_slist_append(t->header_list, "Accept: */*");
    // Bodies go out at once instead of waiting for a "100 Continue".
    t->header_list = curl_slist_append(t->header_list, "Expect:");
    for (const auto& [name, value] : request.headers) {
      std::string line = value.empty() ? name + ";" : name + ": " + value;
      t->header_list = curl_slist_append(t->header_list, line.c_str());
    }
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, t->header_list);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &on_header);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, t.get());
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &on_body);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, t.get());
    return t;
  }

  void cancel(const std::shared_ptr<Transfer>& t) {
    {
      std::lock_guard lock(t->mutex);
      if (t->done || t->cancel_requested) return;
      t->cancel_requested = true;
    }
    post(to_cancel, t);
  }

  void wait_done(Transfer& t) {
    std::unique_lock lock(t.mutex);
    t.changed.wait(lock, [&] { return t.done; });
  }

  // One transfer, redirects followed by the library as the request says.
  std::expected<HttpHead, HttpError> run(const HttpRequest& request, const StreamHandler& handler,
                                         std::stop_token stop, bool decoded = false) {
    if (stop.stop_requested()) return std::unexpected(HttpError{HttpError::Kind::Cancelled});
    if (past_deadline(request)) return std::unexpected(HttpError{HttpError::Kind::TooSlow});
    auto t = prepare(request, true, decoded);
    // Never above the pause: a paused transfer must wake its caller.
    t->wake_at = std::clamp<std::size_t>(handler.batch_bytes, 1, kPauseAtBytes);
    t->wake_at_first = handler.batch_wait.has_value();
    post(to_add, t);
    std::stop_callback on_stop(stop, [&] { cancel(t); });
    if (request.deadline) {
      // Until its first bytes, the clock; then its movement (the library's floor).
      std::unique_lock lock(t->mutex);
      if (!t->changed.wait_until(lock, *request.deadline,
                                 [&] { return t->done || t->body_began; })) {
        lock.unlock();
        cancel(t);
        wait_done(*t);
        return std::unexpected(
            HttpError{HttpError::Kind::TooSlow, "no answer before the deadline"});
      }
    }

    bool head_delivered = false;
    // A transfer that failed before its body has no head worth showing; one
    // whose body began (and was then cut short) shows it before the body,
    // even when its end arrived before this thread looked.
    auto head_pending = [&] {
      return t->head_ready && !head_delivered &&
             (!t->chunks.empty() || !(t->done && t->result != CURLE_OK));
    };
    for (;;) {
      std::unique_lock lock(t->mutex);
      // The head comes with the first piece of the body, or with the end.
      auto batch_ready = [&] { return t->done || t->buffered >= t->wake_at; };
      if (handler.batch_wait) {
        // A piece that waits past the batch's time goes with what came after it.
        t->changed.wait(lock, [&] { return batch_ready() || t->buffered > 0; });
        if (!batch_ready())
          t->changed.wait_until(lock, t->first_waiting + *handler.batch_wait, batch_ready);
      } else {
        t->changed.wait(lock, batch_ready);
      }
      if (head_pending()) {
        head_delivered = true;
        HttpHead head = t->head;
        lock.unlock();
        if (handler.on_head && !handler.on_head(head)) {
          cancel(t);
          wait_done(*t);
          return head;
        }
        continue;
      }
      std::deque<std::string> chunks;
      chunks.swap(t->chunks);
      t->buffered = 0;
      bool resume = std::exchange(t->paused, false);
      bool done = t->done;
      lock.unlock();
      if (resume) post(to_resume, t);
      for (const auto& chunk : chunks) {
        if (handler.on_chunk && !handler.on_chunk(chunk)) {
          cancel(t);
          wait_done(*t);
          return std::unexpected(HttpError{HttpError::Kind::Aborted});
        }
      }
      if (!done) continue;

      std::lock_guard final_lock(t->mutex);
      return outcome(request, *t, stop);
    }
  }

  // What an ended transfer gives its caller, which takes its head; with its
  // mutex held.
  static std::expected<HttpHead, HttpError> outcome(const HttpRequest& request, Transfer& t,
                                                    const std::stop_token& stop) {
    if (stop.stop_requested()) return std::unexpected(HttpError{HttpError::Kind::Cancelled});
    // A reply with a deadline that kept under its floor past it, or outlasted its bound.
    if (t.result == CURLE_OPERATION_TIMEDOUT && past_deadline(request))
      return std::unexpected(HttpError{HttpError::Kind::TooSlow, t.error_buffer});
    if (t.result != CURLE_OK)
      return std::unexpected(error_of(t.result, t.error_buffer, t.request_sent));
    return std::move(t.head);
  }
};

HttpClient::HttpClient(Options options) : impl_(std::make_unique<Impl>()) {
  impl_->options = std::move(options);
  impl_->thread = std::thread([impl = impl_.get()] { impl->loop(); });
}

HttpClient::~HttpClient() {
  {
    std::lock_guard lock(impl_->mutex);
    impl_->stopping = true;
  }
  impl_->wake();
  impl_->thread.join();
  if (impl_->multi != nullptr) curl_multi_cleanup(impl_->multi);
}

namespace {

// A request made with `impl.run` (one transfer, redirects followed by the
// library as the request says), except that the library would take a secret along to
// wherever a redirect points: every hop of such a request is looked at here
// before it is followed.
template <class Impl>
std::expected<HttpHead, HttpError> stream_with(Impl& impl, const HttpRequest& request,
                                               const StreamHandler& handler, std::stop_token stop,
                                               bool decoded = false) {
  if (!request.follow_redirects || !carries_secret(request))
    return impl.run(request, handler, stop, decoded);
  HttpRequest hop = request;
  hop.follow_redirects = false;
  const auto deadline = request.timeout
                            ? std::optional(std::chrono::steady_clock::now() + *request.timeout)
                            : std::nullopt;
  for (int followed = 0;; ++followed) {
    if (deadline) hop.timeout = time_left(*deadline);
    std::optional<HttpHead> redirect;
    const StreamHandler watch{[&](const HttpHead& head) {
                                if (is_redirect(head.status) && !head.redirect_url.empty()) {
                                  redirect = head;
                                  return false;
                                }
                                return !handler.on_head || handler.on_head(head);
                              },
                              handler.on_chunk, handler.batch_bytes};
    auto head = impl.run(hop, watch, stop, decoded);
    if (!head || !redirect) return head;
    if (!may_follow_redirect(hop.url, redirect->redirect_url, true)) {
      logging::warn(kTarget, "not following a redirect from {} to {}: the request carries a secret",
                    origin_text(hop.url), origin_text(redirect->redirect_url));
      if (handler.on_head) (void)handler.on_head(*redirect);
      return *redirect;
    }
    if (followed == kMaxRedirects) {
      return std::unexpected(
          HttpError{HttpError::Kind::TooManyRedirects,
                    fmt::format("Maximum ({}) redirects followed", kMaxRedirects)});
    }
    to_next_hop(hop, redirect->status, redirect->redirect_url);
  }
}

}  // namespace

std::expected<HttpHead, HttpError> HttpClient::stream(const HttpRequest& request,
                                                      const StreamHandler& handler,
                                                      std::stop_token stop) {
  return stream_with(*impl_, request, handler, std::move(stop));
}

// ---------------------------------------------------------------- lanes

struct HttpLane::Impl {
  HttpClient::Impl& client;
  CURLM* multi = nullptr;  // made for the first request

  explicit Impl(HttpClient::Impl& owner) : client(owner) {}
  Impl(const Impl&) = delete;
  Impl& operator=(const Impl&) = delete;
  ~Impl() {
    if (multi != nullptr) curl_multi_cleanup(multi);
  }

  // Why a request cannot start, before a transfer is made for it.
  static std::optional<HttpError> refused(const HttpRequest& request, const std::stop_token& stop) {
    if (stop.stop_requested()) return HttpError{HttpError::Kind::Cancelled};
    if (past_deadline(request)) return HttpError{HttpError::Kind::TooSlow};
    return std::nullopt;
  }

  // Starts `request` in the lane's handle; none when the library refuses it.
  std::shared_ptr<Transfer> start(const HttpRequest& request, const StreamHandler& handler) {
    auto t = client.prepare(request, false);
    t->direct = &handler;
    if (curl_multi_add_handle(multi, t->easy) != CURLM_OK) return nullptr;
    return t;
  }

  // The end of a transfer taken out of the lane's handle.
  std::expected<HttpHead, HttpError> ended(const HttpRequest& request, Transfer& t, CURLcode result,
                                           const std::stop_token& stop) {
    curl_multi_remove_handle(multi, t.easy);
    settle(t, result);
    if (t.ended_at_head) return std::move(t.head);
    if (t.aborted) return std::unexpected(HttpError{HttpError::Kind::Aborted});
    std::lock_guard lock(t.mutex);
    return HttpClient::Impl::outcome(request, t, stop);
  }

  // One transfer, as the client's `run` makes it: what a request that carries
  // a secret is walked with, hop by hop.
  std::expected<HttpHead, HttpError> run(const HttpRequest& request, const StreamHandler& handler,
                                         std::stop_token stop,
                                         bool /*decoded: lanes fetch files*/ = false) {
    std::optional<std::expected<HttpHead, HttpError>> end;
    bool given = false;
    auto ran = run_many(
        1,
        [&]() -> std::optional<LaneTransfer> {
          if (std::exchange(given, true)) return std::nullopt;
          return LaneTransfer{request, handler, [&](auto head) { end = std::move(head); }};
        },
        stop);
    if (!end) return std::unexpected(ran ? HttpError{HttpError::Kind::Cancelled} : ran.error());
    return std::move(*end);
  }

  // A step of the library's own (not of one transfer) that failed.
  CURLMcode step(int& still) {
    if (client.options.lane_step_fails && client.options.lane_step_fails())
      return CURLM_OUT_OF_MEMORY;
    return curl_multi_perform(multi, &still);
  }

  static HttpError library_failure(CURLMcode code) {
    return HttpError{HttpError::Kind::Transfer,
                     fmt::format("the HTTP library failed: {}", curl_multi_strerror(code))};
  }

  std::expected<void, HttpError> run_many(std::size_t width,
                                          const std::function<std::optional<LaneTransfer>()>& next,
                                          const std::stop_token& stop) {
    width = std::max<std::size_t>(width, 1);
    // A few hosts at a time (mirrors and the official one), `width`
    // connections at a time in all.
    if (multi == nullptr) multi = make_multi(8);
    curl_multi_setopt(multi, CURLMOPT_MAX_TOTAL_CONNECTIONS, static_cast<long>(width));
    struct Running {
      LaneTransfer job;
      std::shared_ptr<Transfer> t;
    };
    // Node-based: a running transfer's handler keeps its address.
    std::unordered_map<CURL*, std::unique_ptr<Running>> running;
    std::atomic<bool> stopped = false;
    std::stop_callback on_stop(stop, [&] {
      stopped = true;
      curl_multi_wakeup(multi);
    });
    auto fill = [&] {
      while (!stopped && running.size() < width) {
        auto job = next();
        if (!job) return;
        if (auto why = refused(job->request, stop)) {
          job->done(std::unexpected(*why));
          continue;
        }
        if (job->request.follow_redirects && carries_secret(job->request)) {
          // Its hops are looked at one by one, on a handle of its own.
          Impl alone(client);
          job->done(stream_with(alone, job->request, job->handler, stop));
          continue;
        }
        auto entry = std::make_unique<Running>(Running{std::move(*job), nullptr});
        entry->t = start(entry->job.request, entry->job.handler);
        if (!entry->t) {
          entry->job.done(
              std::unexpected(HttpError{HttpError::Kind::Transfer, "cannot start the transfer"}));
          continue;
        }
        CURL* easy = entry->t->easy;
        running.emplace(easy, std::move(entry));
      }
    };
    auto finish = [&](CURL* easy, CURLcode result) {
      auto it = running.find(easy);
      if (it == running.end()) return;
      auto entry = std::move(it->second);
      running.erase(it);
      entry->job.done(ended(entry->job.request, *entry->t, result, stop));
    };
    // In practice memory ran out: none of them can go on, and the caller
    // must not take their end for theirs alone.
    auto fail_all = [&](CURLMcode code) -> std::expected<void, HttpError> {
      const HttpError error = library_failure(code);
      while (!running.empty()) {
        auto entry = std::move(running.begin()->second);
        running.erase(running.begin());
        curl_multi_remove_handle(multi, entry->t->easy);
        entry->job.done(std::unexpected(error));
      }
      return std::unexpected(error);
    };
    // Resumes the transfers whose pause is over; the soonest end of those
    // still paused. Whether one of them ended meanwhile.
    auto resume = [&](bool& ended_one) {
      std::optional<std::chrono::steady_clock::time_point> soonest;
      std::vector<CURL*> due;
      const auto now = std::chrono::steady_clock::now();
      for (const auto& [easy, entry] : running) {
        const auto& held = entry->t->held_until;
        if (held && *held <= now) due.push_back(easy);
      }
      for (CURL* easy : due) {
        running.at(easy)->t->held_until.reset();
        // The held piece may be handed over, and held again, in this call.
        if (const CURLcode code = curl_easy_pause(easy, CURLPAUSE_CONT); code != CURLE_OK) {
          finish(easy, code);
          ended_one = true;
        }
      }
      for (const auto& [easy, entry] : running) {
        const auto& held = entry->t->held_until;
        if (held && (!soonest || *held < *soonest)) soonest = held;
      }
      return soonest;
    };
    fill();
    while (!running.empty() && !stopped) {
      int still = 0;
      if (const CURLMcode code = step(still); code != CURLM_OK) return fail_all(code);
      bool ended_one = false;
      int left = 0;
      while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        finish(msg->easy_handle, msg->data.result);
        ended_one = true;
      }
      const auto paused_until = resume(ended_one);
      if (ended_one) fill();
      if (ended_one || running.empty()) continue;
      std::chrono::milliseconds wait{1000};
      if (paused_until) {
        wait = std::clamp(std::chrono::ceil<std::chrono::milliseconds>(
                              *paused_until - std::chrono::steady_clock::now()),
                          std::chrono::milliseconds(0), wait);
      }
      if (const CURLMcode code =
              curl_multi_poll(multi, nullptr, 0, static_cast<int>(wait.count()), nullptr);
          code != CURLM_OK) {
        return fail_all(code);
      }
    }
    while (!running.empty()) finish(running.begin()->first, CURLE_ABORTED_BY_CALLBACK);
    return {};
  }
};

HttpLane::HttpLane(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
HttpLane::HttpLane(HttpLane&&) noexcept = default;
HttpLane& HttpLane::operator=(HttpLane&&) noexcept = default;
HttpLane::~HttpLane() = default;

std::expected<void, HttpError> HttpLane::run(
    std::size_t width, const std::function<std::optional<LaneTransfer>()>& next,
    std::stop_token stop) {
  return impl_->run_many(width, next, stop);
}

HttpLane HttpClient::lane() {
  return HttpLane(std::make_unique<HttpLane::Impl>(*impl_));
}

std::expected<HttpResponse, HttpError> HttpClient::send(const HttpRequest& request,
                                                        std::stop_token stop) {
  HttpResponse response;
  const std::uint64_t limit = request.max_body_bytes;
  bool too_large = false;
  // An announced length over the limit ends the transfer before any body byte
  // (the answer to HEAD announces a body that never comes).
  const bool body_follows = request.method != "HEAD";
  auto head = stream_with(*impl_, request,
                          StreamHandler{[&](const HttpHead& h) {
                                          auto length = h.content_length();
                                          too_large = body_follows && length && *length > limit;
                                          return !too_large;
                                        },
                                        [&](std::string_view chunk) {
                                          too_large = chunk.size() > limit - response.body.size();
                                          if (!too_large) response.body.append(chunk);
                                          return !too_large;
                                        }},
                          stop, true);
  if (too_large) return std::unexpected(HttpError::too_large(request.url, limit));
  if (!head) return std::unexpected(head.error());
  static_cast<HttpHead&>(response) = std::move(*head);
  return response;
}

HttpClientHandle make_http_client(std::string_view version, bool use_system_proxy) {
  if (use_system_proxy) {
    logging::info(kTarget, "Using system proxy");
  } else {
    logging::info(kTarget, "Shouldn't use system proxy");
  }
  return std::make_shared<HttpClient>(
      HttpClient::Options{use_system_proxy, "PelmoApps/" + std::string(version)});
}

}  // namespace shared
