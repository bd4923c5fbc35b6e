#pragma once
// A server on 127.0.0.1 that answers badly on purpose, one manner a path:
// the head of its reply (status, type, the body's whole Content-Length) goes
// out at once, then the body comes whole, trickles in at so many bytes a
// second, never comes (a stall), or is cut by a reset after a few bytes. It
// tells when a client closed a connection before the reply was whole, so a
// test sees that leaving a page ended its request on the wire.
//
// A mute path reads the request and sends nothing at all, not even a head. A
// reply may be compressed (gzip, its Content-Length the compressed size) for
// a client that asks for it. A path with no manner answers 404; each
// connection serves one request.

#include <chrono>
#include <cstddef>
#include <memory>
#include <string>

namespace pelmo_testing {

class SlowService {
 public:
  enum class Manner { Whole, Trickle, Stall, Reset, Mute };

  struct Reply {
    Manner manner = Manner::Whole;
    std::string body;
    std::string content_type = "application/json";
    int status = 200;
    std::size_t bytes_per_second = 20;  // Trickle, in pieces of a fiftieth of it
    std::size_t reset_after = 0;        // Reset: body bytes sent before the reset
    // Sent as gzip to a request whose Accept-Encoding names it.
    bool gzip = false;
  };

  SlowService();
  ~SlowService();
  SlowService(const SlowService&) = delete;
  SlowService& operator=(const SlowService&) = delete;

  // "http://127.0.0.1:<port>", no trailing slash.
  std::string base_url() const;
  std::string url(const std::string& path) const { return base_url() + path; }

  // Any method on this exact path (the query is not part of it).
  void answer(const std::string& path, Reply reply);

  // Requests made to the path so far.
  std::size_t requests(const std::string& path) const;
  // Body bytes sent on the path so far, as they went on the wire.
  std::size_t bytes_sent(const std::string& path) const;
  // Connections of the path the client closed before its reply was whole.
  std::size_t abandoned(const std::string& path) const;
  // Waits until `count` connections of the path were abandoned; false when
  // the patience ran out first.
  bool wait_abandoned(const std::string& path, std::size_t count = 1,
                      std::chrono::milliseconds patience = std::chrono::seconds(30)) const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace pelmo_testing
