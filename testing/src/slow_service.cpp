/*
 * An HTTP server on loopback that answers each path in a chosen manner: whole, slowly, not at all,
 * stuck after the head or cut off by a reset. One thread accepts connections and gives each its
 * own thread, which reads a request, copies the reply set by answer() and acts it out. The test's
 * thread meets them in the maps of Impl, guarded by one mutex, to set replies and read counts.
 * Waits for the peer are cut into short polls, so the destructor can stop and join the threads.
 */
#include "testing/slow_service.hpp"

#include "testing/fixtures.hpp"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <charconv>
#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <thread>
#include <vector>

namespace pelmo_testing {

namespace {

constexpr std::chrono::milliseconds kLook{20};  // how often a waiting thread looks up

// A send may take only part of the bytes, so it repeats with the rest. MSG_NOSIGNAL turns writing
// to a closed connection into an error; otherwise SIGPIPE would end the test process.
bool send_all(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t sent = ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (sent <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(sent));
  }
  return true;
}

// Whether the peer closed its side (or the connection broke) within `time`.
bool peer_closed_within(int fd, std::chrono::milliseconds time) {
  // The poll doubles as the caller's pause: with a quiet peer it takes the full `time` and gives
  // false. A peer that only shut down its sending side counts as closed too.
  pollfd watched{fd, POLLIN | POLLRDHUP, 0};
  if (::poll(&watched, 1, static_cast<int>(time.count())) <= 0) return false;
  if ((watched.revents & (POLLRDHUP | POLLHUP | POLLERR)) != 0) return true;
  char byte = 0;
  // Peeking leaves data in place for a later read; a result of 0 is the end of the stream.
  return ::recv(fd, &byte, 1, MSG_PEEK | MSG_DONTWAIT) <= 0;
}

// `lower_name` must be in lower case, as only the header's side is converted. The search starts
// after the first line break, so the request line is never taken for a header. The result is a
// view into `head` and is valid only as long as it; a missing header gives an empty view.
std::string_view header_value(std::string_view head, std::string_view lower_name) {
  std::size_t at = 0;
  while ((at = head.find("\r\n", at)) != std::string_view::npos) {
    at += 2;
    const auto end = head.find("\r\n", at);
    const auto line = head.substr(at, end == std::string_view::npos ? end : end - at);
    const auto colon = line.find(':');
    if (colon == std::string_view::npos || colon != lower_name.size()) continue;
    bool same = true;
    for (std::size_t i = 0; i < colon && same; ++i)
      same = static_cast<char>(std::tolower(static_cast<unsigned char>(line[i]))) == lower_name[i];
    if (!same) continue;
    auto value = line.substr(colon + 1);
    while (!value.empty() && value.front() == ' ') value.remove_prefix(1);
    return value;
  }
  return {};
}

}  // namespace

struct SlowService::Impl {
  int listener = -1;
  int port = 0;
  std::atomic<bool> stopping = false;
  std::thread acceptor;
  std::vector<std::thread> connections;  // the acceptor's only

  // Guards the four maps below. `changed` is signalled when a request arrives and when a peer
  // leaves.
  mutable std::mutex mutex;
  mutable std::condition_variable changed;
  std::map<std::string, Reply> replies;
  std::map<std::string, std::size_t> asked;
  std::map<std::string, std::size_t> left;
  std::map<std::string, std::size_t> sent;

  // Counts a piece once the kernel has taken all of it, which does not mean that the peer has read
  // it. Heads are not counted.
  bool send_body(int fd, const std::string& path, std::string_view bytes) {
    if (!send_all(fd, bytes)) return false;
    std::lock_guard lock(mutex);
    sent[path] += bytes.size();
    return true;
  }

  void accept_loop() {
    while (!stopping) {
      pollfd watched{listener, POLLIN, 0};
      // The timeout lets the loop see `stopping` even when nobody connects.
      if (::poll(&watched, 1, static_cast<int>(kLook.count())) <= 0) continue;
      const int fd = ::accept(listener, nullptr, nullptr);
      if (fd < 0) continue;
      connections.emplace_back([this, fd] {
        serve(fd);
        ::close(fd);
      });
    }
  }

  struct Asked {
    std::string path;
    bool takes_gzip = false;
  };

  // The request's path and whether it takes gzip, or nothing when it broke off.
  std::optional<Asked> read_request(int fd) {
    std::string data;
    char buffer[4096];
    std::size_t head_end = std::string::npos;
    std::size_t wanted = 0;
    while (!stopping) {
      // The body is read as well, though nobody uses it: closing a socket with unread data would
      // send a reset instead of a normal end. With the head ending at 50 and a Content-Length of
      // 12, this waits for 66 bytes. Without a readable length `wanted` stays 0.
      if (head_end != std::string::npos && data.size() >= head_end + 4 + wanted) break;
      pollfd watched{fd, POLLIN, 0};
      if (::poll(&watched, 1, static_cast<int>(kLook.count())) <= 0) continue;
      const ssize_t got = ::recv(fd, buffer, sizeof buffer, 0);
      if (got <= 0) return std::nullopt;
      data.append(buffer, static_cast<std::size_t>(got));
      if (head_end == std::string::npos &&
          (head_end = data.find("\r\n\r\n")) != std::string::npos) {
        const auto length =
            header_value(std::string_view(data).substr(0, head_end), "content-length");
        std::from_chars(length.data(), length.data() + length.size(), wanted);
      }
    }
    if (stopping) return std::nullopt;
    const auto first_space = data.find(' ');
    const auto second_space = data.find(' ', first_space + 1);
    if (first_space == std::string::npos || second_space == std::string::npos) return std::nullopt;
    std::string target = data.substr(first_space + 1, second_space - first_space - 1);
    const auto codings =
        header_value(std::string_view(data).substr(0, head_end), "accept-encoding");
    // The query is cut off, so "/a?b=1" is answered and counted as "/a".
    return Asked{target.substr(0, target.find('?')),
                 codings.substr(0, codings.find("\r\n")).find("gzip") != std::string_view::npos};
  }

  void abandoned(const std::string& path) {
    std::lock_guard lock(mutex);
    ++left[path];
    changed.notify_all();
  }

  void serve(int fd) {
    const auto asked_for = read_request(fd);
    if (!asked_for) return;
    const auto* path = &asked_for->path;
    // A copy taken under the lock: the answer can run for long without holding it, and a new
    // answer() for the path affects later requests only. The request is counted even when no reply
    // is set.
    std::optional<Reply> reply;
    {
      std::lock_guard lock(mutex);
      ++asked[*path];
      if (auto found = replies.find(*path); found != replies.end()) reply = found->second;
      changed.notify_all();
    }
    if (!reply) {
      send_all(fd, "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
      return;
    }
    if (reply->manner == Manner::Mute) {
      while (!stopping) {
        if (peer_closed_within(fd, kLook)) return abandoned(*path);
      }
      return;
    }
    const bool zipped = reply->gzip && asked_for->takes_gzip;
    // Only this request's copy is packed. The length in the head, the trickle rate and the reset
    // point then all count packed bytes.
    if (zipped) reply->body = gzip(reply->body);
    const std::string head = "HTTP/1.1 " + std::to_string(reply->status) +
                             " Answer\r\nContent-Type: " + reply->content_type +
                             (zipped ? "\r\nContent-Encoding: gzip" : "") +
                             "\r\nContent-Length: " + std::to_string(reply->body.size()) +
                             "\r\nConnection: close\r\n\r\n";
    if (!send_all(fd, head)) return abandoned(*path);
    switch (reply->manner) {
      case Manner::Whole:
        send_body(fd, *path, reply->body);
        ::shutdown(fd, SHUT_WR);
        return;
      case Manner::Trickle: {
        // A fiftieth of the rate every 20 ms, a byte at a time for slow ones.
        const std::size_t rate = std::max<std::size_t>(reply->bytes_per_second, 1);
        // At 1000 bytes a second this is 20 bytes every 20 ms; at 10 it is one byte every 100 ms.
        // The minimum rate of 1 avoids a division by zero and keeps one pause to a second at most,
        // which also bounds how long the destructor waits here.
        const std::size_t piece = std::max<std::size_t>(rate / 50, 1);
        const auto every = std::chrono::milliseconds(1000 * piece / rate);
        for (std::size_t at = 0; at < reply->body.size(); at += piece) {
          // The server's own pace, not a wait of the test.
          if (stopping) return;
          if (peer_closed_within(fd, every) ||
              !send_body(fd, *path, std::string_view(reply->body).substr(at, piece)))
            return abandoned(*path);
        }
        ::shutdown(fd, SHUT_WR);
        return;
      }
      // The head has promised a body that never comes, so the client is left waiting until it
      // gives up.
      case Manner::Stall:
        while (!stopping) {
          if (peer_closed_within(fd, kLook)) return abandoned(*path);
        }
        return;
      case Manner::Mute:
        return;
      case Manner::Reset: {
        // Sent around send_body, so these bytes do not appear in bytes_sent. The reset itself goes
        // out when the connection's thread closes the socket after serve() returns.
        send_all(fd, std::string_view(reply->body).substr(0, reply->reset_after));
        // A close with nothing to linger on sends a reset instead of an end.
        linger now{1, 0};
        ::setsockopt(fd, SOL_SOCKET, SO_LINGER, &now, sizeof now);
        return;
      }
    }
  }
};

SlowService::SlowService() : impl_(std::make_unique<Impl>()) {
  impl_->listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (impl_->listener < 0) throw std::runtime_error("slow service: no socket");
  // The port stays 0, so the system picks a free one and servers running side by side do not
  // collide; getsockname then reads which it was.
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t size = sizeof address;
  if (::bind(impl_->listener, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
      ::listen(impl_->listener, 128) != 0 ||
      ::getsockname(impl_->listener, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
    ::close(impl_->listener);
    throw std::runtime_error("slow service: cannot listen on loopback");
  }
  impl_->port = ntohs(address.sin_port);
  // Started last, when the listener is ready. The thread holds a plain pointer to Impl, which the
  // destructor keeps alive until it has joined.
  impl_->acceptor = std::thread([impl = impl_.get()] { impl->accept_loop(); });
}

SlowService::~SlowService() {
  impl_->stopping = true;
  // The acceptor is joined first, because only it adds to `connections`; after that the list can
  // be walked without a lock.
  impl_->acceptor.join();
  for (auto& connection : impl_->connections) connection.join();
  ::close(impl_->listener);
}

std::string SlowService::base_url() const {
  return "http://127.0.0.1:" + std::to_string(impl_->port);
}

// `path` starts with a slash and has no query, as it is compared with the path of the request. A
// second call replaces the reply.
void SlowService::answer(const std::string& path, Reply reply) {
  std::lock_guard lock(impl_->mutex);
  impl_->replies[path] = std::move(reply);
}

std::size_t SlowService::requests(const std::string& path) const {
  std::lock_guard lock(impl_->mutex);
  auto found = impl_->asked.find(path);
  return found == impl_->asked.end() ? 0 : found->second;
}

std::size_t SlowService::bytes_sent(const std::string& path) const {
  std::lock_guard lock(impl_->mutex);
  auto found = impl_->sent.find(path);
  return found == impl_->sent.end() ? 0 : found->second;
}

std::size_t SlowService::abandoned(const std::string& path) const {
  std::lock_guard lock(impl_->mutex);
  auto found = impl_->left.find(path);
  return found == impl_->left.end() ? 0 : found->second;
}

// Counts from the start of the server, not from this call, so a peer that left earlier is not
// missed. The condition is tested again at each wake-up, as new requests signal `changed` too.
// False means that `patience` ran out.
bool SlowService::wait_abandoned(const std::string& path, std::size_t count,
                                 std::chrono::milliseconds patience) const {
  std::unique_lock lock(impl_->mutex);
  return impl_->changed.wait_for(lock, patience, [&] {
    auto found = impl_->left.find(path);
    return found != impl_->left.end() && found->second >= count;
  });
}

}  // namespace pelmo_testing
