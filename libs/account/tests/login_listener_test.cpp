/*
 * Drives the loopback listener of a browser sign-in over real sockets, with the test playing the
 * browser. The first group checks the HTTP pieces alone: decoding, query parameters, and reading a
 * request head within its limits. The later tests mostly start a session through Serving, which
 * runs it on its own thread, send it callbacks or misbehaving connections, and take the final
 * result from a future. A session ends with an outcome, by a stop or at its time limit; an
 * unwanted request is answered or dropped and leaves it running.
 */
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <thread>

#include "account/login_listener.hpp"
#include "account/login_page.hpp"
#include "shared/url.hpp"
#include "testing/log_capture.hpp"

namespace login_listener = account::login_listener;
using namespace std::chrono_literals;

namespace {

// Plays the browser: one connection, the given bytes, everything the server
// answers until it closes. Empty when the connection was refused.
std::string exchange(int family, std::uint16_t port, std::string_view bytes,
                     bool half_close = false) {
  int fd = ::socket(family, SOCK_STREAM | SOCK_CLOEXEC, 0);
  // Large enough and suitably aligned for either address family. connect is given the size of the
  // one actually filled in.
  sockaddr_storage address{};
  socklen_t length = 0;
  if (family == AF_INET6) {
    auto& v6 = reinterpret_cast<sockaddr_in6&>(address);
    v6.sin6_family = AF_INET6;
    v6.sin6_addr = in6addr_loopback;
    v6.sin6_port = htons(port);
    length = sizeof v6;
  } else {
    auto& v4 = reinterpret_cast<sockaddr_in&>(address);
    v4.sin_family = AF_INET;
    v4.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    v4.sin_port = htons(port);
    length = sizeof v4;
  }
  if (::connect(fd, reinterpret_cast<sockaddr*>(&address), length) != 0) {
    ::close(fd);
    return {};
  }
  // The server may already have closed the connection. MSG_NOSIGNAL turns the SIGPIPE that would
  // end the test process into an error, which can be ignored because the reply shows what
  // happened.
  if (!bytes.empty()) ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
  // Ends the sending direction and leaves the other open, so the server sees the end of input and
  // the answer can still be read.
  if (half_close) ::shutdown(fd, SHUT_WR);
  std::string reply;
  char buffer[4096];
  // Reads until the server closes (0) or the connection fails (-1), and keeps what came before. A
  // server that left the connection open would block this.
  ssize_t got = 0;
  while ((got = ::recv(fd, buffer, sizeof buffer, 0)) > 0) reply.append(buffer, got);
  ::close(fd);
  return reply;
}

// Tries the IPv4 loopback and counts any failed connect as refused. Used after a session has
// ended, to show that its port is closed.
bool refused(std::uint16_t port) {
  int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in v4{};
  v4.sin_family = AF_INET;
  v4.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  v4.sin_port = htons(port);
  bool failed = ::connect(fd, reinterpret_cast<sockaddr*>(&v4), sizeof v4) != 0;
  ::close(fd);
  return failed;
}

std::string get(std::uint16_t port, std::string_view target, int family = AF_INET) {
  return exchange(family, port,
                  "GET " + std::string(target) + " HTTP/1.1\r\nHost: localhost\r\n\r\n");
}

struct Reply {
  int status = 0;
  std::string head;
  std::string body;
};

// Splits a raw answer at the blank line. An answer without one, such as the empty text of a
// dropped connection, keeps status 0, so a check for a real status fails.
Reply parse(const std::string& raw) {
  Reply reply;
  auto split = raw.find("\r\n\r\n");
  if (split == std::string::npos) return reply;
  // Keeps the line end of the last header, so a search for "\r\nName: value\r\n" finds a header in
  // any position.
  reply.head = raw.substr(0, split + 2);
  reply.body = raw.substr(split + 4);
  // "HTTP/1.1 " takes nine characters, so the three digits of the status start at index 9.
  reply.status = std::stoi(raw.substr(9, 3));
  return reply;
}

// Reads which screen a page shows from the attribute on its body: data-screen="success" gives
// "success". Empty when the page has no such mark.
std::string screen_of(const Reply& reply) {
  const std::string_view marker = "<body data-screen=\"";
  auto at = reply.body.find(marker);
  if (at == std::string::npos) return {};
  at += marker.size();
  return reply.body.substr(at, reply.body.find('"', at) - at);
}

// A prepared browser sign-in served on its own thread.
struct Serving {
  explicit Serving(login_listener::ServeLimits limits = {}) {
    auto prepared = login_listener::prepare_browser_login("https://login.example", "client-1",
                                                          login_listener::PageLook::defaults());
    EXPECT_TRUE(prepared.has_value());
    login = std::move(*prepared);
    // Port and IPv6 flag are copied before the thread starts, because the thread moves the
    // listeners out of `login`.
    port = login.listeners.port();
    ipv6 = login.listeners.has_ipv6();
    std::promise<login_listener::SessionResult> promise;
    result = promise.get_future();
    // The lambda is mutable so that it can move the listeners and set its own promise. jthread
    // passes in the stop token that request_stop() triggers.
    thread =
        std::jthread([this, limits, promise = std::move(promise)](std::stop_token stop) mutable {
          // Ownership of the sockets passes to serve_session, while the session stays reachable
          // through `login`, where tests read its state. The promise is set after the call has
          // returned.
          promise.set_value(login_listener::serve_session(std::move(login.listeners), login.session,
                                                          stop, limits));
        });
  }

  std::string callback(std::string_view query) {
    return get(port, "/callback?" + std::string(query));
  }

  login_listener::BrowserLogin login;
  std::uint16_t port = 0;
  bool ipv6 = false;
  std::future<login_listener::SessionResult> result;
  // Declared last so that it is destroyed first: its destructor asks for a stop and joins while
  // the members the thread uses still exist. A test that leaves early therefore ends its session
  // too.
  std::jthread thread;
};

}  // namespace

// A percent sign without two hex digits after it stays as it is. %FF decodes to a byte that is not
// valid UTF-8 and comes out as U+FFFD, and a plus sign is not turned into a space.
TEST(LoginHttp, PercentDecodingKeepsWhatIsNotAnEscape) {
  const std::pair<std::string, std::string> cases[] = {
      {"%41", "A"},
      {"%zz", "%zz"},
      {"ab%4", "ab%4"},
      {"%C3%A9", "\xC3\xA9"},
      {"%FF", "\xEF\xBF\xBD"},
      {"%2f%2F", "//"},
      {"a+b", "a+b"},
      {"%", "%"},
  };
  for (const auto& [in, out] : cases)
    EXPECT_EQ(login_listener::http::percent_decode(in), out) << in;
  EXPECT_EQ(shared::percent_encode("http://localhost:1/callback"),
            "http%3A%2F%2Flocalhost%3A1%2Fcallback");
  EXPECT_EQ(shared::percent_encode("aZ09-._~ \xC3\xA9"), "aZ09-._~%20%C3%A9");
}

TEST(LoginHttp, QueryParametersTakeTheFirstPieceWithAnEqualsSign) {
  using login_listener::http::query_param;
  // The last argument decides whether a plus sign means a space. An escaped one, %2B, comes out as
  // a plus here.
  EXPECT_EQ(query_param("state=a%2Bb&code=x+y", "state", false), "a+b");
  EXPECT_EQ(query_param("state=a%2Bb&code=x+y", "code", false), "x+y");
  EXPECT_EQ(query_param("error=access_denied&error_description=The+user+has+denied+access",
                        "error_description", true),
            "The user has denied access");
  // A piece without an equals sign is passed over, so the value comes from the second one.
  EXPECT_EQ(query_param("code&code=abc", "code", false), "abc");
  EXPECT_EQ(query_param("code=1&code=2", "code", false), "1");
  // Names are decoded before they are compared: %61 is "a".
  EXPECT_EQ(query_param("st%61te=1", "state", false), "1");
  EXPECT_EQ(query_param("a=b=c", "a", false), "b=c");
  // Present but empty gives an empty string; a name that does not occur gives nullopt. Callers can
  // tell the two apart.
  EXPECT_EQ(query_param("&&code=", "code", false), "");
  EXPECT_EQ(query_param("codes=1", "code", false), std::nullopt);
  EXPECT_EQ(query_param("", "code", false), std::nullopt);
}

TEST(LoginHttp, RequestHeadsAreReadWithinTheirLimits) {
  struct Case {
    std::string sent;
    std::optional<login_listener::http::ReadError::Kind> error;
    std::string method, path, query;
  };
  using Kind = login_listener::http::ReadError::Kind;
  // The absolute form is cut down to path and query, with "/" when it has no path. A tab also
  // separates the words, and the version may be missing. One word alone, or 8192 bytes without an
  // end, is invalid data; a client that stops before the blank line gives an early end.
  const Case cases[] = {
      {"GET /callback?code=1 HTTP/1.1\r\n\r\n", {}, "GET", "/callback", "code=1"},
      {"GET http://localhost:5/callback?state=s HTTP/1.1\r\n\r\n",
       {},
       "GET",
       "/callback",
       "state=s"},
      {"GET http://localhost:5 HTTP/1.1\r\n\r\n", {}, "GET", "/", ""},
      {"HEAD\t/%63allback\r\n\r\n", {}, "HEAD", "/callback", ""},
      {"GET\r\n\r\n", Kind::InvalidData},
      {std::string(8192, 'a'), Kind::InvalidData},
      {"GET / HTTP/1.1\r\n", Kind::UnexpectedEof},
  };
  for (const auto& c : cases) {
    int pair[2];
    ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, pair), 0);
    // Sends from a second thread, so a long head cannot block the test before the reader has
    // started. The shutdown gives the reader its end of input.
    std::thread writer([&] {
      ::send(pair[1], c.sent.data(), c.sent.size(), MSG_NOSIGNAL);
      ::shutdown(pair[1], SHUT_WR);
    });
    auto request = login_listener::http::read_request(pair[0], 5s);
    // The writer has to be finished before the descriptors are closed, or it could send on a
    // closed or reused number.
    writer.join();
    ::close(pair[0]);
    ::close(pair[1]);
    if (c.error) {
      ASSERT_FALSE(request.has_value()) << c.sent;
      EXPECT_EQ(request.error().kind, *c.error) << c.sent;
    } else {
      ASSERT_TRUE(request.has_value()) << c.sent << request.error().message;
      EXPECT_EQ(request->method, c.method);
      EXPECT_EQ(request->path, c.path);
      EXPECT_EQ(request->query, c.query);
    }
  }
}

TEST(LoginHttp, AnIdleClientTimesOutWithTheDeadlineMessage) {
  int pair[2];
  ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, pair), 0);
  // The other end stays open and silent, so the deadline ends this read and not an end of input.
  auto request = login_listener::http::read_request(pair[0], 50ms);
  ASSERT_FALSE(request.has_value());
  EXPECT_EQ(request.error().message, "the client sent no request within the deadline");
  ::close(pair[0]);
  ::close(pair[1]);
}

TEST(LoginHttp, TheReadLimitCoversTheWholeRequest) {
  // A byte at a time, each well within the limit, the whole far beyond it.
  const std::string sent = "GET /callback HTTP/1.1\r\nX-Slow: " + std::string(40, 'a') + "\r\n\r\n";
  int pair[2];
  ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, pair), 0);
  // Lets the writer stop once the reader has given up. Atomic, because the two threads share it.
  std::atomic<bool> reader_done{false};
  std::thread writer([&] {
    for (char c : sent) {
      if (reader_done) break;
      ::send(pair[1], &c, 1, MSG_NOSIGNAL);
      std::this_thread::sleep_for(25ms);
    }
  });
  auto request = login_listener::http::read_request(pair[0], 300ms);
  reader_done = true;
  writer.join();
  ::close(pair[0]);
  ::close(pair[1]);
  ASSERT_FALSE(request.has_value());
  EXPECT_EQ(request.error().kind, login_listener::http::ReadError::Kind::TimedOut);
}

TEST(LoginListener, AuthorizeUrlCarriesTheRedirectStateAndChallenge) {
  auto request =
      login_listener::authorize_url("https://login.example", "cid", 50123, "st-1", "ch_2");
  // The address is returned in plain form and appears percent-encoded inside the URL below, where
  // its colons and slashes would otherwise stand bare in the query.
  EXPECT_EQ(request.redirect_uri, "http://localhost:50123/callback");
  EXPECT_EQ(request.authorize_url,
            "https://login.example/consumers/oauth2/v2.0/authorize?client_id=cid"
            "&response_type=code&redirect_uri=http%3A%2F%2Flocalhost%3A50123%2Fcallback"
            "&response_mode=query&prompt=select_account&scope=XboxLive.signin%20offline_access"
            "&state=st-1&code_challenge=ch_2&code_challenge_method=S256");
}

TEST(LoginListener, PkceAndStateAreFreshAndUnguessable) {
  // base64url(SHA-256(verifier)) without padding, worked out with another tool.
  EXPECT_EQ(login_listener::pkce_challenge("dBjftJeZ4CVP-mJ92IF0SCp3Xp5ngbO2NaWtSXRKotQ"),
            "DCcj5WotdbWIQkA0KlSqsGd6a9vksGYvi7tp5daEvUQ");
  auto a = login_listener::make_pkce();
  auto b = login_listener::make_pkce();
  // 32 random bytes are 256 bits; at 6 bits a character, without padding, that makes 43
  // characters.
  EXPECT_EQ(a.verifier.size(), 43u);  // 256 bits
  EXPECT_NE(a.verifier, b.verifier);
  EXPECT_EQ(a.challenge, login_listener::pkce_challenge(a.verifier));
  auto state = login_listener::make_state();
  EXPECT_EQ(state.size(), 43u);
  EXPECT_NE(state, login_listener::make_state());
  // The state consists of characters that need no escape, so it can go into the URL as it is and
  // come back unchanged.
  EXPECT_EQ(shared::percent_encode(state), state);
}

TEST(LoginListener, WrongStateIsRefusedAndTheRightCallbackStillSucceeds) {
  pelmo_testing::LogCapture log;
  Serving serving;
  const std::string state = serving.login.session->state();
  EXPECT_NE(serving.login.authorize_url.find("&state=" + state + "&"), std::string::npos);

  // A newly made state has the right form but belongs to no session here, so the refusal rests on
  // the comparison and not on the form.
  auto wrong = parse(serving.callback("code=abc&state=" + login_listener::make_state()));
  EXPECT_EQ(wrong.status, 400);
  EXPECT_EQ(screen_of(wrong), "failure");
  auto missing = parse(serving.callback("code=abc"));
  EXPECT_EQ(missing.status, 400);
  // An empty code counts as no code, even with the right state.
  auto no_code = parse(serving.callback("code=&state=" + state));
  EXPECT_EQ(no_code.status, 400);
  // None of the three refused callbacks may have ended the session, so the future is still
  // pending.
  EXPECT_EQ(serving.result.wait_for(0s), std::future_status::timeout);

  auto right = parse(serving.callback("code=abc&state=" + state));
  EXPECT_EQ(right.status, 200);
  EXPECT_EQ(screen_of(right), "success");
  auto result = serving.result.get();
  EXPECT_EQ(result.end, login_listener::SessionResult::End::Outcome);
  EXPECT_EQ(result.outcome,
            (login_listener::CallbackOutcome{login_listener::CallbackOutcome::Code{"abc"}}));
  // The result arrives after serve_session has returned, and by then the port has to be closed.
  EXPECT_TRUE(refused(serving.port));

  EXPECT_TRUE(log.contains("a callback arrived with a state that is not ours; ignoring it"));
  EXPECT_TRUE(log.contains("a callback carried our state but no code"));
  EXPECT_TRUE(log.contains("the browser came back with an authorization code"));
  // The authorization code is a secret, so no log line may contain it, including those about the
  // refused callbacks.
  for (const auto& line : log.lines()) EXPECT_EQ(line.find("abc"), std::string::npos) << line;
}

TEST(LoginListener, ABrowserErrorEndsTheSessionWithItsDescription) {
  pelmo_testing::LogCapture log;
  Serving serving;
  auto reply = parse(serving.callback("state=" + serving.login.session->state() +
                                      "&error=access_denied&error_description=The+user+declined"));
  // The page was delivered, so the status is 200; the refusal shows in the screen and in the
  // outcome. The plus signs of the description have become spaces.
  EXPECT_EQ(reply.status, 200);
  EXPECT_EQ(screen_of(reply), "failure");
  auto result = serving.result.get();
  EXPECT_EQ(result.outcome, (login_listener::CallbackOutcome{
                                login_listener::CallbackOutcome::Refused{"The user declined"}}));
  EXPECT_TRUE(log.contains("the browser reported 'access_denied': The user declined"));
}

TEST(LoginListener, RoutesMethodsAndHeadRequests) {
  Serving serving;
  // Code and state would be accepted in a GET. The method is refused first, and the session goes
  // on, as the requests below show.
  auto post = exchange(AF_INET, serving.port,
                       "POST /callback?code=x&state=" + serving.login.session->state() +
                           " HTTP/1.1\r\nContent-Length: 5000\r\n\r\n" + std::string(5000, 'b'));
  auto post_reply = parse(post);
  EXPECT_EQ(post_reply.status, 405);
  EXPECT_NE(post_reply.head.find("\r\nAllow: GET\r\n"), std::string::npos);
  EXPECT_EQ(screen_of(post_reply), "failure");

  auto full = parse(get(serving.port, "/"));
  EXPECT_EQ(full.status, 200);
  EXPECT_EQ(screen_of(full), "waiting");
  auto head = parse(exchange(AF_INET, serving.port, "HEAD / HTTP/1.1\r\n\r\n"));
  EXPECT_EQ(head.status, 200);
  EXPECT_TRUE(head.body.empty());
  // HEAD announces the length of the page that GET returned above, though it sends no body.
  EXPECT_NE(head.head.find("Content-Length: " + std::to_string(full.body.size()) + "\r\n"),
            std::string::npos);
  // Compares the complete head, so a header that is added, lost or moved fails here.
  EXPECT_EQ(head.head,
            "HTTP/1.1 200 OK\r\nContent-Type: text/html; charset=utf-8\r\nContent-Length: " +
                std::to_string(full.body.size()) +
                "\r\nCache-Control: no-store\r\nX-Content-Type-Options: nosniff\r\n"
                "Referrer-Policy: no-referrer\r\nConnection: close\r\n");

  auto favicon = parse(get(serving.port, "/favicon.ico"));
  EXPECT_EQ(favicon.status, 200);
  EXPECT_NE(favicon.head.find("Content-Type: text/html; charset=utf-8"), std::string::npos);
  EXPECT_EQ(parse(get(serving.port, "/elsewhere")).status, 404);
  // %63 is "c": the path is decoded before it is matched, so this reaches the callback and fails
  // on its state with 400, where an unknown path gives 404.
  EXPECT_EQ(parse(get(serving.port, "/%63allback?state=wrong")).status, 400);
  auto no_version = parse(exchange(AF_INET, serving.port, "GET /\r\n\r\n"));
  EXPECT_EQ(no_version.status, 200);

  // Dropped without an answer: a one-word request line, an oversized head.
  EXPECT_EQ(exchange(AF_INET, serving.port, "GET\r\n\r\n"), "");
  // More than the head limit, which the 8192-byte case above already reaches.
  EXPECT_EQ(exchange(AF_INET, serving.port, std::string(9000, 'x')), "");

  // The absolute form reaches the callback too.
  auto absolute = parse(exchange(AF_INET, serving.port,
                                 "GET http://localhost:" + std::to_string(serving.port) +
                                     "/callback?code=abs&state=" + serving.login.session->state() +
                                     " HTTP/1.1\r\n\r\n"));
  EXPECT_EQ(absolute.status, 200);
  // The outcome carries the code of the last request, so nothing sent before it ended the session.
  EXPECT_EQ(serving.result.get().outcome,
            (login_listener::CallbackOutcome{login_listener::CallbackOutcome::Code{"abs"}}));
}

TEST(LoginListener, ServesTheIpv6LoopbackOnTheSamePort) {
  Serving serving;
  // Skipping returns from the test, and the destructor of `serving` then stops the session.
  if (!serving.ipv6) GTEST_SKIP() << "no IPv6 loopback here";
  auto reply = parse(
      get(serving.port, "/callback?code=six&state=" + serving.login.session->state(), AF_INET6));
  EXPECT_EQ(reply.status, 200);
  EXPECT_EQ(serving.result.get().outcome,
            (login_listener::CallbackOutcome{login_listener::CallbackOutcome::Code{"six"}}));
}

TEST(LoginListener, AnIdleConnectionIsClosedAfterTheReadLimit) {
  EXPECT_EQ(login_listener::ServeLimits{}.read_timeout, 10s);
  EXPECT_EQ(login_listener::ServeLimits{}.wait, 600s);
  pelmo_testing::LogCapture log;
  login_listener::ServeLimits limits;
  limits.read_timeout = 100ms;
  Serving serving(limits);
  // Connects and sends nothing; the call returns once the server has closed the connection at its
  // 100 ms limit.
  EXPECT_EQ(exchange(AF_INET, serving.port, ""), "");
  EXPECT_TRUE(log.contains("failed: the client sent no request within the deadline"));
  EXPECT_EQ(parse(get(serving.port, "/")).status, 200);  // the session goes on
}

TEST(LoginListener, SlowAndSurplusConnectionsCannotKeepTheBrowserOut) {
  EXPECT_EQ(login_listener::ServeLimits{}.max_connections, 8u);
  login_listener::ServeLimits limits;
  limits.read_timeout = 500ms;
  limits.max_connections = 2;
  Serving serving(limits);
  auto connect_v4 = [&] {
    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in v4{};
    v4.sin_family = AF_INET;
    v4.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    v4.sin_port = htons(serving.port);
    EXPECT_EQ(::connect(fd, reinterpret_cast<sockaddr*>(&v4), sizeof v4), 0);
    return fd;
  };
  // True when the peer closes or resets the connection within the limit. A byte of data makes it
  // false, and so does silence until the limit.
  auto closed_within = [](int fd, std::chrono::milliseconds limit) {
    pollfd p{fd, POLLIN, 0};
    if (::poll(&p, 1, static_cast<int>(limit.count())) <= 0) return false;
    char byte;
    return ::recv(fd, &byte, 1, 0) <= 0;
  };

  // A head trickled a byte every 100 ms is dropped once 500 ms have passed
  // since the accept, though no single read ever waits that long.
  int trickle = connect_v4();
  int idle = connect_v4();
  const std::string head = "GET / HTTP/1.1\r\nHost: localhost\r\n\r\n";
  // Both places are taken (connections are accepted in turn): a third one is
  // closed without being read, so its whole request gets no answer.
  int third = connect_v4();
  ::send(third, head.data(), head.size(), MSG_NOSIGNAL);
  EXPECT_TRUE(closed_within(third, 10s));
  ::close(third);
  bool dropped = false;
  // Up to 20 bytes with a wait of 100 ms after each, about 2 seconds against a limit of 500 ms.
  // The head has 35 bytes, so it is never completed and cannot earn an answer.
  for (std::size_t i = 0; i < 20 && !dropped; ++i) {
    if (::send(trickle, head.data() + (i % head.size()), 1, MSG_NOSIGNAL) != 1) dropped = true;
    pollfd p{trickle, POLLIN, 0};
    // No answer is due to an unfinished head, so a readable socket means that the server has
    // closed it.
    if (::poll(&p, 1, 100) > 0) dropped = true;
  }
  EXPECT_TRUE(dropped);
  ::close(trickle);
  EXPECT_TRUE(closed_within(idle, 10s));
  ::close(idle);

  // The browser's callback still gets through, once the listener has noticed
  // the closed connections and freed their places (on a busy machine that may
  // take a moment: until then a new connection is closed unread).
  const auto deadline = std::chrono::steady_clock::now() + 20s;
  std::string answer;
  // An empty answer means the connection was closed unread, so the same callback can be sent
  // again. The time limit keeps a listener that never frees its places from hanging the test.
  while (answer.empty() && std::chrono::steady_clock::now() < deadline) {
    answer = serving.callback("state=" + serving.login.session->state() + "&code=c");
    if (answer.empty()) std::this_thread::sleep_for(50ms);
  }
  EXPECT_FALSE(answer.empty());
  ASSERT_EQ(serving.result.wait_for(20s), std::future_status::ready);
  EXPECT_EQ(serving.result.get().end, login_listener::SessionResult::End::Outcome);
}

TEST(LoginListener, StopClosesTheSocketsAtOnceEvenWithAnIdleConnection) {
  login_listener::ServeLimits limits;
  limits.read_timeout = std::chrono::hours(1);  // only the stop can end the idle read
  Serving serving(limits);
  int idle = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in v4{};
  v4.sin_family = AF_INET;
  v4.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  v4.sin_port = htons(serving.port);
  ASSERT_EQ(::connect(idle, reinterpret_cast<sockaddr*>(&v4), sizeof v4), 0);
  // Connections are accepted in turn, so an answer to this later one shows that the idle one has
  // been accepted.
  EXPECT_EQ(parse(get(serving.port, "/")).status, 200);  // the idle one is being served

  serving.thread.request_stop();
  // If the stop did not interrupt the idle read, this would wait for the hour set above.
  auto result = serving.result.get();
  EXPECT_EQ(result.end, login_listener::SessionResult::End::Stopped);
  EXPECT_FALSE(result.outcome.has_value());
  EXPECT_TRUE(refused(serving.port));
  char byte;
  // 0 is an orderly close; a reset would give -1 and an answer would give 1.
  EXPECT_EQ(::recv(idle, &byte, 1, 0), 0);  // dropped without an answer
  ::close(idle);
}

TEST(LoginListener, NoBrowserWithinTheWaitEndsWithoutOutcome) {
  login_listener::ServeLimits limits;
  limits.wait = 50ms;
  Serving serving(limits);
  // Nothing connects, so the 50 ms limit on the whole wait ends the session, not the read limit of
  // a connection.
  auto result = serving.result.get();
  EXPECT_EQ(result.end, login_listener::SessionResult::End::TimedOut);
  EXPECT_TRUE(refused(serving.port));
}

TEST(LoginListener, OnlyTheFirstDeliveryCounts) {
  login_listener::CallbackSession session("s", login_listener::PageLook::defaults());
  EXPECT_TRUE(session.deliver({login_listener::CallbackOutcome::Code{"one"}}));
  // The second delivery is of another kind, a refusal after a code, and still must not replace the
  // first.
  EXPECT_FALSE(session.deliver({login_listener::CallbackOutcome::Refused{"two"}}));
  EXPECT_TRUE(session.done());
  // The deadline is already reached, so the delivered outcome has to be returned ahead of any
  // timeout. The empty stop token can never ask for a stop.
  auto outcome = session.wait(std::chrono::steady_clock::now(), {});
  EXPECT_EQ(outcome,
            (login_listener::CallbackOutcome{login_listener::CallbackOutcome::Code{"one"}}));
}

TEST(LoginListener, BindErrorNamesTheListener) {
  // The error is built directly, so no port has to be occupied. Its message is a fixed beginning
  // followed by the system's text for the code.
  login_listener::ListenError error{std::make_error_code(std::errc::address_in_use)};
  EXPECT_EQ(error.message(),
            "failed to bind the loopback callback listener: Address already in use");
}
