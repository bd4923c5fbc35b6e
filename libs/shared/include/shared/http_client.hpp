#pragma once
// The HTTP client. The launcher builds one (`make_http_client`) and hands it to
// everything that makes requests, so all of them share one connection pool, one
// proxy choice and one User-Agent. Requests are blocking calls that may be made
// from any thread; one background thread drives every transfer, except those of
// a lane (below), which its own thread drives.
//
//   auto reply = http->send(shared::HttpRequest::get(url));
//   if (reply && reply->status == 200) use(reply->json());
//
// The client never turns an HTTP status into an error by itself.

#include <nlohmann/json.hpp>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <expected>
#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "shared/kinded_error.hpp"

namespace shared {

struct HttpError {
  enum class Kind {
    InvalidUrl,        // the address does not parse or names another scheme
    Connect,           // name resolution or the connection failed
    Tls,               // handshake or certificate verification failed
    Proxy,             // the proxy could not be used
    Timeout,           // the time ran out before the request could be sent
    NoAnswer,          // the server took the request, then its answer stopped coming
    TooManyRedirects,  // more than 10 redirects in a row
    Transfer,          // sending, or receiving the reply, failed
    Status,            // set by callers that treat a status as a failure
    Decode,            // the body is not the expected JSON
    Aborted,           // the caller's body handler stopped the transfer
    Cancelled,         // the caller's stop token was triggered
    TooLarge,          // the body is longer than the request allows in memory
    TooSlow,           // the reply had not ended by the request's deadline
    Cut,               // the server had the request, then the connection broke or closed early
  };

  Kind kind = Kind::Transfer;
  std::string detail;  // the library's own explanation, or the address for Status
  long status = 0;     // Status only
  // Status only: what the server's error reply said, when it said something.
  std::string server_message;

  static HttpError from_status(long status, std::string url);
  // The status of a reply outside 2xx, with the message of its body when the
  // body is a JSON error object ("description", else "error", else "message").
  static HttpError from_reply(long status, std::string url, std::string_view body);
  static HttpError too_large(std::string_view url, std::uint64_t limit);
  std::string message() const;
  bool operator==(const HttpError&) const = default;
};

// An error of a kind (kinded_error.hpp) that keeps the client's failure when
// one caused it, so callers can tell an unreachable server from an error
// status or an unreadable reply.
template <class KindEnum, KindText (*TextOf)(KindEnum)>
class HttpKindedError : public KindedError<KindEnum, TextOf> {
 public:
  using KindedError<KindEnum, TextOf>::KindedError;
  // The client's failure, with its message as the cause.
  HttpKindedError(KindEnum kind, const HttpError& cause)
      : KindedError<KindEnum, TextOf>(kind, cause.message()), http_cause_(cause) {}

  const std::optional<HttpError>& http_cause() const { return http_cause_; }

  bool operator==(const HttpKindedError&) const = default;

 private:
  std::optional<HttpError> http_cause_;
};

using HeaderList = std::vector<std::pair<std::string, std::string>>;

// What bounds a caller's wait for a few requests together (a search): its
// stop request (a newer search, a page left) and its deadline. The platform
// clients take one and hand it to each request they make.
struct Wait {
  std::stop_token stop;
  std::optional<std::chrono::steady_clock::time_point> deadline;

  // A wait that ends `limit` from now, or at `stop`.
  static Wait within(std::chrono::milliseconds limit, std::stop_token stop = {});
};

// What a reply past its deadline must keep moving at (bytes a second), and
// how long after its deadline it may still be coming at all.
inline constexpr long kMovingReplyFloor = 1024;
inline constexpr std::chrono::minutes kMovingReplyBound{10};

// Redirects followed in a row, by the client or by a caller that checks each hop.
inline constexpr int kMaxRedirects = 10;

// The most `send` reads into memory unless a request says otherwise: JSON and
// text documents, the largest real ones (the loaders' version lists) a few MiB.
// A broken or hostile server must not be able to exhaust the memory.
inline constexpr std::uint64_t kMaxDocumentBytes = 32 * 1024 * 1024;

// Whether a status sends the client to the address in its Location header.
constexpr bool is_redirect(long status) {
  return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

// Whether a redirect from `from` to `to` may be followed: never from https to
// plain http, and for a request that carries a secret never to another origin
// (scheme, host and port).
bool may_follow_redirect(std::string_view from, std::string_view to, bool carries_secret);

struct HttpRequest {
  std::string method = "GET";
  std::string url;
  HeaderList headers;
  std::optional<std::string> body;
  std::optional<std::chrono::milliseconds> timeout;  // whole request; none by default
  // The time by which the reply's head and first body bytes must have come
  // (for the caller's exchange: this request and those before it). From then
  // on the reply is judged by its movement rather than the clock: it ends as
  // TooSlow once it moves under `kMovingReplyFloor` bytes a second over the
  // time the request had for its first bytes (1 to 30 s), or when it is still
  // coming `kMovingReplyBound` after the deadline. So a large reply that keeps
  // coming on a slow link completes, and a trickle ends about when a mute
  // server does. None by default. On a lane the deadline ends the whole reply.
  std::optional<std::chrono::steady_clock::time_point> deadline;
  bool follow_redirects = true;  // at most kMaxRedirects in a row
  // The request carries a password, a token or a key (in its body or a header):
  // a redirect to another origin is not followed, its head is the answer. A
  // request with an Authorization header counts as one whatever this says.
  bool carries_secret = false;
  // `send` fails with TooLarge rather than read a longer body; `stream` leaves
  // the limit to its handler.
  std::uint64_t max_body_bytes = kMaxDocumentBytes;
  // The request's own floor in place of the client's idle guard (`Options`):
  // a transfer that moves fewer than `bytes_per_second` for `time` on end ends
  // as NoAnswer. For a large file, which may take long but must keep moving
  // (the engine's stall floor).
  struct StallGuard {
    long bytes_per_second = 0;
    std::chrono::seconds time{0};
  };
  std::optional<StallGuard> stall;

  static HttpRequest get(std::string url);
  static HttpRequest post(std::string url);
  static HttpRequest put(std::string url);
  static HttpRequest del(std::string url);

  HttpRequest& header(std::string name, std::string value);
  // Compact JSON body; Content-Type: application/json unless one is set already.
  HttpRequest& json(const nlohmann::json& value);
  // A form body (already encoded), with the form Content-Type unless one is set.
  HttpRequest& form(std::string encoded);
  bool has_header(std::string_view name) const;
};

struct HttpHead {
  long status = 0;
  HeaderList headers;        // of the final response, names as the server sent them
  std::string url;           // the address that answered, after redirects
  std::string redirect_url;  // the resolved Location of a redirect that was not followed

  // The first header of that name, compared without regard to ASCII case.
  std::optional<std::string> header(std::string_view name) const;
  std::optional<std::uint64_t> content_length() const;
};

struct HttpResponse : HttpHead {
  std::string body;  // decoded, when the server compressed it

  std::string text() const;  // invalid UTF-8 replaced by U+FFFD
  [[nodiscard]] std::expected<nlohmann::json, HttpError> json() const;
};

// Callbacks of a streamed request. They run on the calling thread.
struct StreamHandler {
  // Sees the final response's status and headers before any body byte; false
  // ends the transfer there and `stream` returns the head.
  std::function<bool(const HttpHead&)> on_head;
  // Each piece of the body as it arrives; false aborts the transfer.
  std::function<bool(std::string_view)> on_chunk;
  // The pieces are handed over once this many bytes of them wait, or at the
  // body's end, rather than each as it arrives: a caller that only stores
  // them is woken once for a small body instead of once a piece.
  std::size_t batch_bytes = 0;
  // ... or once the first of them has waited this long, so that a slow body
  // still shows its progress. None: only by size.
  std::optional<std::chrono::milliseconds> batch_wait;
  // On a lane: asked before each piece with its size. A wait it returns pauses
  // this transfer for that long (the piece comes again then) while the lane
  // goes on with the others; zero takes the piece now.
  std::function<std::chrono::steady_clock::duration(std::size_t)> pace;
};

class HttpClient;

// One of the transfers a lane runs side by side: its request, its handler, and
// what is done with its end (the head, or why it failed), on the lane's thread.
struct LaneTransfer {
  HttpRequest request;
  StreamHandler handler;
  std::function<void(std::expected<HttpHead, HttpError>)> done;
};

// Requests made on one thread, which drives its own transfers: the callbacks
// run there as the pieces arrive, with no hand-over between threads. For a
// caller that keeps a few threads busy fetching many files. A lane keeps its
// connections (one to each host per transfer it runs at once) for its next
// requests and closes them when it goes; it must not outlive its client, and
// only one thread at a time may use it.
class HttpLane {
 public:
  HttpLane(HttpLane&&) noexcept;
  HttpLane& operator=(HttpLane&&) noexcept;
  ~HttpLane();

  // Runs up to `width` transfers at once, each taken from `next`, which is
  // asked again whenever one ends (its `done` may have given it more to hand
  // out); returns once `next` has none and none runs. Each is made as
  // `HttpClient::stream` makes it, except that its body comes in the pieces
  // that arrive (`batch_bytes` does not apply); they use `width` connections
  // at most in all. A stop ends the running ones as cancelled and takes no
  // more. While one transfer's callback runs, the others wait. If the library
  // itself fails (not one transfer), the running ones end with that error,
  // none is taken after, and it is returned.
  [[nodiscard]] std::expected<void, HttpError> run(
      std::size_t width, const std::function<std::optional<LaneTransfer>()>& next,
      std::stop_token stop = {});

 private:
  friend class HttpClient;
  struct Impl;
  explicit HttpLane(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

class HttpClient {
 public:
  struct Options {
    bool use_proxy = true;  // false: direct connections, proxy variables ignored
    std::string user_agent;
    // Every transfer ends as timed out when its connection takes longer than
    // this to open, or when it idles: moves fewer than `idle_bytes_per_second`
    // for `idle_time` on end (a server that accepts and never answers), so
    // that no wait lasts for ever. A paused transfer (the caller reads slowly)
    // does not count as idle. (The download engine's "stall floor" is another
    // bound, of game files: download/settings.hpp.)
    std::chrono::milliseconds connect_timeout{std::chrono::seconds(20)};
    std::chrono::seconds idle_time{30};
    long idle_bytes_per_second = 10;
    // Tests only: asked before each step of a lane's transfers; true fails
    // that step as a failure of the library itself would.
    std::function<bool()> lane_step_fails;
  };

  explicit HttpClient(Options options);
  ~HttpClient();
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  // Sends the request and reads the whole reply, up to its `max_body_bytes`.
  // It asks for a compressed reply (every coding the library decodes) and
  // gives the decoded body, to which the limit applies.
  [[nodiscard]] std::expected<HttpResponse, HttpError> send(const HttpRequest& request,
                                                            std::stop_token stop = {});

  // Sends the request and hands the body over piece by piece, as it is
  // stored (a file checked by its digest and length): no compressed reply is
  // asked for.
  [[nodiscard]] std::expected<HttpHead, HttpError> stream(const HttpRequest& request,
                                                          const StreamHandler& handler,
                                                          std::stop_token stop = {});

  // A lane of this client's options (proxy, User-Agent, time limits).
  HttpLane lane();

 private:
  friend class HttpLane;
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

using HttpClientHandle = std::shared_ptr<HttpClient>;

// The launcher's client: "PelmoApps/<version>" as User-Agent, and the system's
// proxy settings unless `use_system_proxy` is false (the choice is logged).
HttpClientHandle make_http_client(std::string_view version, bool use_system_proxy);

}  // namespace shared
