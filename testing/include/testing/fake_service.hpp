#pragma once
// A fake remote service: an HTTP server on 127.0.0.1 with an ephemeral port
// that serves fixed routes, records every request and injects failures.

#include <nlohmann/json.hpp>

#include <chrono>
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace pelmo_testing {

class Gate;

struct RecordedRequest {
  std::string method;
  std::string path;    // percent-decoded
  std::string target;  // the path and query as sent, before decoding
  std::map<std::string, std::string> query;
  std::multimap<std::string, std::string> headers;  // names in lower case
  std::string body;
  int remote_port = 0;  // tells the client's connections apart

  std::string header(const std::string& lower_name) const;
};

struct Response {
  int status = 200;
  std::string body;
  std::string content_type = "application/octet-stream";
  std::multimap<std::string, std::string> headers;
  // When set, the body is made piece by piece and sent chunked, with no length
  // announced: each call fills the next piece and returns false after the last.
  std::function<bool(std::string& piece)> chunks;
};

// A JSON reply that never ends: a space every 50 ms (20 bytes a second), just
// fast enough for a client's stall guard.
Response trickling_reply();

// Injected failures, applied to the next `times` requests of a route (-1: always).
struct Fault {
  std::optional<int> status;  // answer with this status instead
  std::optional<std::size_t>
      truncate_after;                  // announce the full length, send this many bytes, drop
  std::chrono::milliseconds delay{0};  // wait before answering
  // Wait before answering until the test releases this gate; the gate is
  // declared before the service, so that it outlives every handler.
  Gate* hold = nullptr;
  bool corrupt = false;  // flip the last byte of the body
  int times = -1;
};

class FakeService {
 public:
  using Handler = std::function<Response(const RecordedRequest&)>;

  FakeService();
  ~FakeService();
  FakeService(const FakeService&) = delete;
  FakeService& operator=(const FakeService&) = delete;

  // "http://127.0.0.1:<port>", no trailing slash.
  std::string base_url() const;
  std::string url(const std::string& path) const { return base_url() + path; }
  int port() const;

  void serve(const std::string& path, std::string body,
             std::string content_type = "application/octet-stream");
  void serve_json(const std::string& path, const nlohmann::json& body, int status = 200);
  // Any method ("GET", "POST", "PUT", "DELETE", or "*" for all) on an exact path.
  void handle(const std::string& method, const std::string& path, Handler handler);
  void inject(const std::string& path, Fault fault);
  void clear_faults();

  std::vector<RecordedRequest> requests() const;
  std::size_t count(const std::string& path) const;
  // Distinct client connections that sent at least one request.
  std::size_t connections() const;
  // The most requests that were being answered at the same moment.
  std::size_t max_in_flight() const;
  // The most client connections busy at the same moment since the last
  // `forget_connections`: each counts from its first request's arrival to its
  // last request's answer.
  std::size_t connections_at_once() const;
  void forget_connections();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace pelmo_testing
