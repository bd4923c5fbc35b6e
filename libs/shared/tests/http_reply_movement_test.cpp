// A reply with a deadline: until its first bytes the clock decides, then its
// movement. And documents come compressed when the server can, their limit
// counted on what they decode to.
#include <gtest/gtest.h>

#include <chrono>
#include <stop_token>
#include <string>
#include <thread>

#include "shared/http_client.hpp"
#include "testing/fixtures.hpp"
#include "testing/http.hpp"
#include "testing/slow_service.hpp"

namespace {

using pelmo_testing::SlowService;
using shared::HttpError;
using shared::HttpRequest;
using Clock = std::chrono::steady_clock;

HttpRequest with_deadline(const std::string& url, std::chrono::milliseconds time) {
  auto request = HttpRequest::get(url);
  request.deadline = Clock::now() + time;
  return request;
}

// A body of many different bytes: a compressed copy would not shrink it to nothing.
std::string varied(std::size_t size) {
  std::string text;
  text.reserve(size);
  for (std::size_t i = 0; text.size() < size; ++i) text += std::to_string(i * 7919 % 100003) + ",";
  text.resize(size);
  return text;
}

// A reply that keeps coming at a steady 64 KiB a second runs past its
// deadline to its end; the same deadline ends a trickle, a stall after the
// head and a server that never answers, each as too slow and soon.
TEST(HttpReplyMovement, AMovingReplyOutlivesItsDeadlineWhileSlowOnesEndAtIt) {
  SlowService slow;
  const std::string body = varied(256 * 1024);  // 4 s at 64 KiB/s
  slow.answer(
      "/steady",
      {.manner = SlowService::Manner::Trickle, .body = body, .bytes_per_second = 64 * 1024});
  slow.answer("/trickle", {.manner = SlowService::Manner::Trickle,
                           .body = std::string(100'000, 'x'),
                           .bytes_per_second = 20});
  slow.answer("/stall", {.manner = SlowService::Manner::Stall, .body = std::string(100, 'x')});
  slow.answer("/mute", {.manner = SlowService::Manner::Mute});
  const auto deadline = std::chrono::seconds(2);

  const auto started = Clock::now();
  auto steady = pelmo_testing::http()->send(with_deadline(slow.url("/steady"), deadline));
  ASSERT_TRUE(steady) << steady.error().message();
  EXPECT_EQ(steady->body, body);
  EXPECT_GT(Clock::now() - started, deadline);

  for (const char* path : {"/trickle", "/stall", "/mute"}) {
    SCOPED_TRACE(path);
    const auto asked = Clock::now();
    auto reply = pelmo_testing::http()->send(with_deadline(slow.url(path), deadline));
    ASSERT_FALSE(reply);
    EXPECT_EQ(reply.error().kind, HttpError::Kind::TooSlow) << reply.error().message();
    // The floor's window is the time the request had: about the deadline again.
    EXPECT_LT(Clock::now() - asked, std::chrono::seconds(20));
    EXPECT_TRUE(slow.wait_abandoned(path));
  }
}

// A stop ends a reply that is still moving, past its deadline or not.
TEST(HttpReplyMovement, AStopEndsAMovingReply) {
  SlowService slow;
  slow.answer("/steady", {.manner = SlowService::Manner::Trickle,
                          .body = varied(1024 * 1024),
                          .bytes_per_second = 64 * 1024});
  std::stop_source stop;
  std::jthread stopper([&] {
    // Once the reply is under way.
    while (slow.bytes_sent("/steady") == 0) std::this_thread::yield();
    stop.request_stop();
  });
  auto reply = pelmo_testing::http()->send(
      with_deadline(slow.url("/steady"), std::chrono::seconds(30)), stop.get_token());
  ASSERT_FALSE(reply);
  EXPECT_EQ(reply.error().kind, HttpError::Kind::Cancelled);
}

// `send` asks for a compressed reply and hands over what it decodes to; its
// limit is counted on the decoded body, whatever came over the wire. A
// stream takes the bytes as they are stored.
TEST(HttpReplyMovement, ACompressedDocumentIsDecodedAndItsLimitCountsTheDecodedBody) {
  SlowService slow;
  const std::string body = std::string(200'000, 'a') + varied(1000);
  slow.answer("/doc", {.body = body, .gzip = true});

  auto whole = pelmo_testing::http()->send(HttpRequest::get(slow.url("/doc")));
  ASSERT_TRUE(whole) << whole.error().message();
  EXPECT_EQ(whole->body, body);
  EXPECT_EQ(whole->header("Content-Encoding"), "gzip");
  EXPECT_LT(slow.bytes_sent("/doc"), body.size() / 10);

  auto limited = HttpRequest::get(slow.url("/doc"));
  limited.max_body_bytes = 100'000;  // far above the compressed size, under the decoded one
  auto refused = pelmo_testing::http()->send(limited);
  ASSERT_FALSE(refused);
  EXPECT_EQ(refused.error().kind, HttpError::Kind::TooLarge);

  std::string streamed;
  auto head = pelmo_testing::http()->stream(HttpRequest::get(slow.url("/doc")),
                                            {nullptr, [&](std::string_view piece) {
                                               streamed.append(piece);
                                               return true;
                                             }});
  ASSERT_TRUE(head) << head.error().message();
  EXPECT_FALSE(head->header("Content-Encoding"));
  EXPECT_EQ(streamed, body);
}

}  // namespace
