#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <limits>

#include "account/login_listener.hpp"
#include "shared/url.hpp"
#include "shared/utf8.hpp"

namespace account::login_listener::http {
namespace {

constexpr std::size_t kReadSize = 1024;
constexpr std::size_t kHeadLimit = 8192;

bool is_space(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\f' || c == '\r';
}

ReadError fail(ReadError::Kind kind, std::string message) {
  return {kind, std::move(message)};
}

// Waits until the socket can be read, the wake descriptor fires or the deadline passes.
std::expected<void, ReadError> wait_readable(int fd, int wake_fd,
                                             std::chrono::steady_clock::time_point deadline) {
  pollfd fds[2] = {{fd, POLLIN, 0}, {wake_fd, POLLIN, 0}};
  const nfds_t count = wake_fd >= 0 ? 2 : 1;
  while (true) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    left = std::clamp(left, std::chrono::milliseconds(0),
                      std::chrono::milliseconds(std::numeric_limits<int>::max()));
    int ready = ::poll(fds, count, static_cast<int>(left.count()));
    if (ready < 0) {
      if (errno == EINTR) continue;
      return std::unexpected(fail(ReadError::Kind::Io, std::strerror(errno)));
    }
    if (ready == 0) {
      return std::unexpected(
          fail(ReadError::Kind::TimedOut, "the client sent no request within the deadline"));
    }
    if (count == 2 && fds[1].revents != 0) {
      return std::unexpected(fail(ReadError::Kind::Stopped, "the sign-in listener has stopped"));
    }
    return {};
  }
}

}  // namespace

std::string percent_decode(std::string_view text) {
  return shared::utf8::lossy(shared::percent_decode(text));
}

std::optional<std::string> query_param(std::string_view query, std::string_view name,
                                       bool plus_is_space) {
  std::size_t start = 0;
  while (start <= query.size()) {
    std::size_t end = query.find('&', start);
    if (end == std::string_view::npos) end = query.size();
    std::string_view piece = query.substr(start, end - start);
    start = end + 1;
    std::size_t eq = piece.find('=');
    if (eq == std::string_view::npos) continue;
    if (percent_decode(piece.substr(0, eq)) != name) continue;
    std::string value(piece.substr(eq + 1));
    if (plus_is_space) {
      for (char& c : value) {
        if (c == '+') c = ' ';
      }
    }
    return percent_decode(value);
  }
  return std::nullopt;
}

std::chrono::steady_clock::time_point deadline_after(std::chrono::milliseconds limit) {
  const auto now = std::chrono::steady_clock::now();
  const auto room = std::chrono::duration_cast<std::chrono::milliseconds>(
      std::chrono::steady_clock::time_point::max() - now);
  return limit < room ? now + limit : std::chrono::steady_clock::time_point::max();
}

std::expected<Request, ReadError> read_request(int fd, std::chrono::milliseconds read_timeout,
                                               int wake_fd) {
  return read_request_until(fd, deadline_after(read_timeout), wake_fd);
}

std::expected<Request, ReadError> read_request_until(int fd,
                                                     std::chrono::steady_clock::time_point deadline,
                                                     int wake_fd) {
  // One limit for the whole head: a client that trickles a byte at a time must
  // not hold its connection for long.
  std::string head;
  head.reserve(kHeadLimit);
  char buffer[kReadSize];
  while (true) {
    if (auto ready = wait_readable(fd, wake_fd, deadline); !ready) {
      return std::unexpected(ready.error());
    }
    std::size_t room = std::min(kReadSize, kHeadLimit - head.size());
    ssize_t got = ::recv(fd, buffer, room, 0);
    if (got < 0) {
      if (errno == EINTR || errno == EAGAIN) continue;
      return std::unexpected(fail(ReadError::Kind::Io, std::strerror(errno)));
    }
    if (got == 0) {
      return std::unexpected(fail(ReadError::Kind::UnexpectedEof,
                                  "the connection closed before the request was complete"));
    }
    head.append(buffer, static_cast<std::size_t>(got));
    if (head.find("\r\n\r\n") != std::string::npos) break;
    if (head.size() >= kHeadLimit) {
      return std::unexpected(fail(ReadError::Kind::InvalidData,
                                  "the request headers did not end within the read limit"));
    }
  }

  std::string line = shared::utf8::lossy(std::string_view(head).substr(0, head.find('\n')));
  std::string_view rest = line;
  auto next_word = [&rest]() -> std::optional<std::string_view> {
    std::size_t begin = 0;
    while (begin < rest.size() && is_space(rest[begin])) ++begin;
    if (begin == rest.size()) return std::nullopt;
    std::size_t end = begin;
    while (end < rest.size() && !is_space(rest[end])) ++end;
    auto word = rest.substr(begin, end - begin);
    rest.remove_prefix(end);
    return word;
  };
  auto method = next_word();
  auto target = method ? next_word() : std::nullopt;
  if (!target) {
    return std::unexpected(
        fail(ReadError::Kind::InvalidData, "the request line is not `METHOD TARGET VERSION`"));
  }

  std::string_view t = *target;
  if (t.starts_with("http://")) {
    std::size_t slash = t.find('/', 7);
    t = slash == std::string_view::npos ? std::string_view("/") : t.substr(slash);
  }
  Request request;
  request.method = std::string(*method);
  std::size_t question = t.find('?');
  request.path = percent_decode(t.substr(0, question));
  if (question != std::string_view::npos) request.query = std::string(t.substr(question + 1));
  return request;
}

}  // namespace account::login_listener::http
