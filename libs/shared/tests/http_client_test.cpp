#include <gtest/gtest.h>

#include <atomic>
#include <deque>
#include <set>
#include <thread>

#include "shared/http_client.hpp"
#include "testing/fake_service.hpp"
#include "testing/fixtures.hpp"
#include "testing/gate.hpp"
#include "testing/http.hpp"
#include "testing/log_capture.hpp"
#include "testing/slow_service.hpp"

using pelmo_testing::FakeService;
using pelmo_testing::Gate;
using pelmo_testing::RecordedRequest;
using pelmo_testing::Response;
using shared::HttpError;
using shared::HttpRequest;

namespace {

// A body whose bytes are not all alike.
std::string patterned(std::size_t size) {
  std::string bytes(size, '\0');
  for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>(i * 131 % 251);
  return bytes;
}

// "/cut" announces 4,096 bytes and sends 100.
void serve_cut(FakeService& fake) {
  fake.serve("/cut", std::string(4096, 'x'));
  fake.inject("/cut", {.truncate_after = 100});
}

// A service whose "/held" answers only once the test lets its gate go, and
// whose "/refused" has a body for a handler to refuse.
struct HeldReplies {
  Gate gate;  // outlives the fake, whose threads may still hold it
  FakeService fake;
  HeldReplies() {
    fake.handle("GET", "/held", [this](const RecordedRequest&) {
      gate.hold();
      return Response{200, "late"};
    });
    fake.serve("/refused", "never read");
  }
};

// A stop while the server holds the reply ends the transfer as cancelled.
template <class Http>
void expect_a_stop_ends_a_held_transfer(Http& http, HeldReplies& service) {
  std::stop_source stop;
  std::jthread canceller([&] {
    service.gate.wait_arrivals(1);
    stop.request_stop();
  });
  auto cancelled = http.stream(HttpRequest::get(service.fake.url("/held")), {}, stop.get_token());
  ASSERT_FALSE(cancelled);
  EXPECT_EQ(cancelled.error().kind, HttpError::Kind::Cancelled);
}

// A handler that refuses the head gets no body and the head as the answer;
// one that refuses a piece ends the transfer as aborted. `url` serves a body.
template <class Http>
void expect_handler_refusals_end_transfers(Http& http, const std::string& url) {
  auto declined = http.stream(HttpRequest::get(url), {[](const shared::HttpHead&) { return false; },
                                                      [](std::string_view) {
                                                        ADD_FAILURE() << "body after refusal";
                                                        return true;
                                                      }});
  ASSERT_TRUE(declined);
  EXPECT_EQ(declined->status, 200);
  auto aborted =
      http.stream(HttpRequest::get(url), {nullptr, [](std::string_view) { return false; }});
  ASSERT_FALSE(aborted);
  EXPECT_EQ(aborted.error().kind, HttpError::Kind::Aborted);
}

// A lane's requests one at a time, each answered as the client's `stream` answers.
struct OneAtATime {
  shared::HttpLane& lane;
  std::expected<shared::HttpHead, HttpError> stream(const HttpRequest& request,
                                                    const shared::StreamHandler& handler,
                                                    std::stop_token stop = {}) {
    std::optional<std::expected<shared::HttpHead, HttpError>> end;
    bool given = false;
    EXPECT_TRUE(lane.run(
        1,
        [&]() -> std::optional<shared::LaneTransfer> {
          if (std::exchange(given, true)) return std::nullopt;
          return shared::LaneTransfer{request, handler, [&](auto head) { end = std::move(head); }};
        },
        stop));
    EXPECT_TRUE(end) << "the transfer never ended";
    if (!end) return std::unexpected(HttpError{HttpError::Kind::Transfer});
    return std::move(*end);
  }
};

}  // namespace

TEST(HttpClient, IdentifiesItselfAndNeverTurnsStatusIntoError) {
  pelmo_testing::TempHome home;
  auto client = shared::make_http_client("0.1.0-alpha.3", true);

  FakeService fake;
  fake.handle("GET", "/thing", [](const RecordedRequest&) {
    return Response{404, "missing", "text/plain", {{"X-Extra", "yes"}}};
  });
  auto reply = client->send(HttpRequest::get(fake.url("/thing")));
  ASSERT_TRUE(reply) << reply.error().message();
  EXPECT_EQ(reply->status, 404);
  EXPECT_EQ(reply->body, "missing");
  EXPECT_EQ(reply->header("x-extra"), "yes");

  auto request = fake.requests().at(0);
  EXPECT_EQ(request.header("user-agent"), "PelmoApps/0.1.0-alpha.3");
  EXPECT_EQ(request.header("accept"), "*/*");
  // A document may come compressed; a streamed body comes as it is stored.
  EXPECT_NE(request.header("accept-encoding"), "");
  EXPECT_EQ(request.headers.count("cookie"), 0u);
  auto streamed = client->stream(HttpRequest::get(fake.url("/thing")), {});
  ASSERT_TRUE(streamed) << streamed.error().message();
  EXPECT_EQ(streamed->content_length(), 7u);
  EXPECT_EQ(fake.requests().at(1).headers.count("accept-encoding"), 0u);
}

TEST(HttpClient, ProxyIsUsedOnlyWhenAllowed) {
  FakeService proxy;
  FakeService origin;
  origin.serve("/direct", "from origin");
  pelmo_testing::ScopedEnv env("http_proxy", proxy.base_url());

  // A client that may use the proxy sends the request to it in absolute form.
  shared::HttpClient proxied({true, "test"});
  auto via_proxy = proxied.send(HttpRequest::get(origin.url("/direct")));
  ASSERT_TRUE(via_proxy) << via_proxy.error().message();
  EXPECT_EQ(proxy.count(origin.url("/direct")), 1u);
  EXPECT_EQ(origin.count("/direct"), 0u);

  // The launcher's client without the system proxy connects directly.
  pelmo_testing::LogCapture logs;
  auto direct =
      shared::make_http_client("test", false)->send(HttpRequest::get(origin.url("/direct")));
  ASSERT_TRUE(direct);
  EXPECT_EQ(direct->body, "from origin");
  EXPECT_EQ(origin.count("/direct"), 1u);
  EXPECT_EQ(proxy.requests().size(), 1u);
  EXPECT_TRUE(logs.contains("shared", "Shouldn't use system proxy"));
  EXPECT_FALSE(logs.contains("shared", "Using system proxy"));
  (void)shared::make_http_client("test", true);
  EXPECT_TRUE(logs.contains("shared", "Using system proxy"));
}

TEST(HttpClient, FollowsTenRedirectsButNotElevenNorOtherSchemes) {
  FakeService fake;
  for (int i = 0; i < 11; ++i) {
    fake.handle("GET", "/hop" + std::to_string(i), [i](const RecordedRequest&) {
      return Response{302, "", "text/plain", {{"Location", "/hop" + std::to_string(i + 1)}}};
    });
  }
  fake.serve("/hop11", "arrived");
  fake.handle("GET", "/to-file", [](const RecordedRequest&) {
    return Response{302, "", "text/plain", {{"Location", "file:///etc/hostname"}}};
  });

  auto client = pelmo_testing::http();
  auto ten = client->send(HttpRequest::get(fake.url("/hop1")));
  ASSERT_TRUE(ten) << ten.error().message();
  EXPECT_EQ(ten->body, "arrived");
  EXPECT_EQ(ten->url, fake.url("/hop11"));

  auto eleven = client->send(HttpRequest::get(fake.url("/hop0")));
  ASSERT_FALSE(eleven);
  EXPECT_EQ(eleven.error().kind, HttpError::Kind::TooManyRedirects);

  EXPECT_FALSE(client->send(HttpRequest::get(fake.url("/to-file"))));
  auto ftp = client->send(HttpRequest::get("ftp://127.0.0.1/"));
  ASSERT_FALSE(ftp);
  EXPECT_EQ(ftp.error().kind, HttpError::Kind::InvalidUrl);

  auto manual = HttpRequest::get(fake.url("/hop3"));
  manual.follow_redirects = false;
  auto one = client->send(manual);
  ASSERT_TRUE(one);
  EXPECT_EQ(one->status, 302);
  EXPECT_EQ(one->redirect_url, fake.url("/hop4"));
}

// A request that carries a password, a token or a key follows redirects on its
// own origin only: a 307 to another port would send the password along.
TEST(HttpClient, ASecretStaysOnItsOrigin) {
  pelmo_testing::LogCapture logs;
  FakeService elsewhere;
  elsewhere.handle("*", "/steal", [](const RecordedRequest&) { return Response{200, "stolen"}; });
  FakeService origin;
  const auto redirect = [](int status, std::string to) {
    return [status, to](const RecordedRequest&) {
      return Response{status, "", "text/plain", {{"Location", to}}};
    };
  };
  origin.handle("POST", "/away", redirect(307, elsewhere.url("/steal?code=42")));
  origin.handle("POST", "/here", redirect(307, "/echo"));
  origin.handle("POST", "/see-other", redirect(303, "/echo"));
  origin.handle("*", "/echo", [](const RecordedRequest& r) {
    return Response{200, r.method + " " + r.body};
  });
  for (int i = 0; i < 11; ++i) {
    origin.handle("GET", "/hop" + std::to_string(i),
                  redirect(302, origin.url("/hop" + std::to_string(i + 1))));
  }
  origin.serve("/hop11", "arrived");
  auto client = pelmo_testing::http();
  const auto secret_post = [&](const std::string& path) {
    auto request = HttpRequest::post(origin.url(path));
    request.body = R"({"password":"hunter2"})";
    request.carries_secret = true;
    return request;
  };

  auto refused = client->send(secret_post("/away"));
  ASSERT_TRUE(refused) << refused.error().message();
  EXPECT_EQ(refused->status, 307);
  EXPECT_EQ(refused->redirect_url, elsewhere.url("/steal?code=42"));
  auto bearer = HttpRequest::post(origin.url("/away"));
  bearer.header("Authorization", "Bearer token");  // counts as a secret by itself
  EXPECT_EQ(client->send(bearer)->status, 307);
  EXPECT_EQ(elsewhere.requests().size(), 0u);
  const std::string line = "not following a redirect from " + origin.base_url() + " to " +
                           elsewhere.base_url() + ": the request carries a secret";
  EXPECT_EQ(logs.count("shared", line), 2u) << logs.text();
  EXPECT_FALSE(logs.contains("code=42"));

  // On its own origin a 307 sends the request again, a 303 turns it into a GET.
  EXPECT_EQ(client->send(secret_post("/here"))->body, R"(POST {"password":"hunter2"})");
  EXPECT_EQ(client->send(secret_post("/see-other"))->body, "GET ");
  auto hops = [&](const std::string& path) {
    auto request = HttpRequest::get(origin.url(path));
    request.carries_secret = true;
    return client->send(request);
  };
  auto ten = hops("/hop1");
  ASSERT_TRUE(ten) << ten.error().message();
  EXPECT_EQ(ten->body, "arrived");
  EXPECT_EQ(ten->url, origin.url("/hop11"));
  auto eleven = hops("/hop0");
  ASSERT_FALSE(eleven);
  EXPECT_EQ(eleven.error().kind, HttpError::Kind::TooManyRedirects);

  // Without a secret the client follows anywhere, as before.
  auto plain = HttpRequest::post(origin.url("/away"));
  plain.body = "{}";
  EXPECT_EQ(client->send(plain)->body, "stolen");
}

// The live client only reaches plain-http fakes: the https cases go through the
// rule the client applies to every hop it checks (and to the library's own
// following: an https request may be redirected to https only).
TEST(HttpClient, RedirectRule) {
  struct Case {
    const char* from;
    const char* to;
    bool secret;
    bool followed;
  };
  const Case cases[] = {
      {"https://auth.example/a", "http://auth.example/b", false, false},
      {"https://auth.example/a", "http://auth.example/b", true, false},
      {"https://auth.example/a", "https://cdn.example/b", false, true},
      {"https://auth.example/a", "https://cdn.example/b", true, false},
      {"https://auth.example/a", "https://AUTH.example:443/b?c", true, true},
      {"https://auth.example/a", "https://auth.example:8443/b", true, false},
      {"http://auth.example/a", "https://auth.example/b", true, false},  // another scheme
      {"http://auth.example/a", "http://auth.example:80/b", true, true},
      {"http://auth.example/a", "https://auth.example/b", false, true},
      {"https://auth.example/a", "not a url", true, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(shared::may_follow_redirect(c.from, c.to, c.secret), c.followed)
        << c.from << " -> " << c.to << (c.secret ? " with a secret" : "");
  }
}

TEST(HttpClient, SendsMethodsBodiesAndDecodesReplies) {
  FakeService fake;
  fake.handle("*", "/echo", [](const RecordedRequest& r) {
    return Response{200, r.method + " " + r.header("content-type") + " " + r.body};
  });
  fake.serve("/json", R"({"id":7})");
  fake.serve("/latin1", std::string("caf\xe9 ok"));
  auto client = pelmo_testing::http();

  auto posted = client->send(HttpRequest::post(fake.url("/echo")).json({{"a", 1}}));
  ASSERT_TRUE(posted);
  EXPECT_EQ(posted->body, R"(POST application/json {"a":1})");
  auto form = client->send(HttpRequest::put(fake.url("/echo")).form("x=1&y=2"));
  EXPECT_EQ(form->body, "PUT application/x-www-form-urlencoded x=1&y=2");
  EXPECT_EQ(client->send(HttpRequest::del(fake.url("/echo")))->body, "DELETE  ");

  EXPECT_EQ(client->send(HttpRequest::get(fake.url("/json")))->json().value()["id"], 7);
  auto not_json = client->send(HttpRequest::get(fake.url("/latin1")));
  EXPECT_EQ(not_json->text(), "caf\xef\xbf\xbd ok");
  ASSERT_FALSE(not_json->json());
  EXPECT_EQ(not_json->json().error().kind, HttpError::Kind::Decode);
}

TEST(HttpClient, ReusesItsConnectionAndStreamsLargeBodiesIntact) {
  FakeService fake;
  const std::string big = patterned(20 * 1024 * 1024);
  fake.serve("/big", big);
  fake.serve("/small", "s");

  // Requests one after another share one kept-alive connection.
  for (int i = 0; i < 30; ++i) {
    ASSERT_TRUE(pelmo_testing::http()->send(HttpRequest::get(fake.url("/small"))));
  }
  EXPECT_EQ(fake.connections(), 1u);

  std::string received;
  bool slow_start = true;
  auto head = pelmo_testing::http()->stream(
      HttpRequest::get(fake.url("/big")),
      {[](const shared::HttpHead& h) { return h.status == 200; },
       [&](std::string_view chunk) {
         // A slow reader lets the body pile up, so reading pauses and resumes.
         if (std::exchange(slow_start, false))
           std::this_thread::sleep_for(std::chrono::milliseconds(200));
         received.append(chunk);
         return true;
       }});
  ASSERT_TRUE(head) << head.error().message();
  EXPECT_EQ(pelmo_testing::sha1_hex(received), pelmo_testing::sha1_hex(big));
}

// A caller may take the body in batches: whatever the batch, every byte
// comes, after the head, even when the batch is larger than the client holds
// before it stops reading (a slow reader), and a body cut short still fails.
TEST(HttpClient, HandsTheBodyOverInBatchesOfAnySize) {
  FakeService fake;
  const std::string big = patterned(9 * 1024 * 1024);
  fake.serve("/big", big);
  fake.serve("/small", "s");
  serve_cut(fake);
  for (std::size_t batch : {std::size_t{0}, std::size_t{256 * 1024}, std::size_t{64 << 20}}) {
    SCOPED_TRACE("batch " + std::to_string(batch));
    for (const std::string path : {"/big", "/small", "/cut"}) {
      std::string received;
      bool head_first = false;
      bool slow_start = true;
      auto head = pelmo_testing::http()->stream(
          HttpRequest::get(fake.url(path)),
          {[&](const shared::HttpHead&) {
             head_first = received.empty();
             return true;
           },
           [&](std::string_view chunk) {
             if (std::exchange(slow_start, false))
               std::this_thread::sleep_for(std::chrono::milliseconds(200));
             received.append(chunk);
             return true;
           },
           batch});
      EXPECT_TRUE(head_first) << path;
      if (path == "/cut") {
        EXPECT_FALSE(head);
        continue;
      }
      ASSERT_TRUE(head) << path << ": " << head.error().message();
      EXPECT_EQ(received, path == "/big" ? big : "s") << path;
    }
  }
}

// A lane's callbacks run on the thread that uses it: the head before the
// body, every byte, an empty body's head at its end, and a body cut short
// still fails. Its requests share one kept-alive connection.
TEST(HttpLane, RunsItsTransfersOnTheCallingThread) {
  FakeService fake;
  const std::string big = patterned(3 * 1024 * 1024);
  fake.serve("/big", big);
  fake.serve("/empty", "");
  serve_cut(fake);
  auto client = pelmo_testing::http();
  auto lane_itself = client->lane();
  OneAtATime lane{lane_itself};
  for (const std::string path : {"/big", "/empty", "/big", "/cut"}) {
    SCOPED_TRACE(path);
    std::string received;
    bool head_first = false;
    std::set<std::thread::id> threads;
    auto head =
        lane.stream(HttpRequest::get(fake.url(path)), {[&](const shared::HttpHead&) {
                                                         head_first = received.empty();
                                                         threads.insert(std::this_thread::get_id());
                                                         return true;
                                                       },
                                                       [&](std::string_view chunk) {
                                                         received.append(chunk);
                                                         threads.insert(std::this_thread::get_id());
                                                         return true;
                                                       }});
    EXPECT_TRUE(head_first);
    EXPECT_EQ(threads, std::set{std::this_thread::get_id()});
    if (path == "/cut") {
      EXPECT_FALSE(head);
      continue;
    }
    ASSERT_TRUE(head) << head.error().message();
    EXPECT_EQ(head->status, 200);
    EXPECT_EQ(received, path == "/big" ? big : "");
    EXPECT_EQ(fake.connections(), 1u);
  }
}

// A lane ends a transfer when its caller stops it, when its handler refuses
// the head or a piece, and when the server cannot be reached; a secret does
// not follow a redirect to another origin.
TEST(HttpLane, StopsAsTheClientDoes) {
  HeldReplies service;
  FakeService& fake = service.fake;
  FakeService elsewhere;
  elsewhere.serve("/token", "stolen");
  fake.handle("GET", "/away", [&](const RecordedRequest&) {
    Response moved{302, ""};
    moved.headers.emplace("Location", elsewhere.url("/token"));
    return moved;
  });
  auto client = pelmo_testing::http();
  auto lane_itself = client->lane();
  OneAtATime lane{lane_itself};
  expect_a_stop_ends_a_held_transfer(lane, service);
  service.gate.release();

  expect_handler_refusals_end_transfers(lane, fake.url("/refused"));

  auto with_secret = HttpRequest::get(fake.url("/away"));
  with_secret.header("Authorization", "Bearer secret");
  auto kept = lane.stream(with_secret, {});
  ASSERT_TRUE(kept) << kept.error().message();
  EXPECT_EQ(kept->status, 302);
  EXPECT_TRUE(elsewhere.requests().empty());

  std::string closed;
  {
    FakeService gone;
    closed = gone.url("/x");
  }
  auto refused = lane.stream(HttpRequest::get(closed), {});
  ASSERT_FALSE(refused);
  EXPECT_EQ(refused.error().kind, HttpError::Kind::Connect);
}

// A lane runs up to its width of transfers at once, all on the calling
// thread, over no more connections than its width; it asks for more as each
// ends, also for what an end gave it. A stop ends the running ones as
// cancelled and asks for no more.
TEST(HttpLane, RunsUpToItsWidthAtOnce) {
  struct Job {
    std::string path;
    std::optional<std::expected<shared::HttpHead, HttpError>> end;
    std::string body;
    std::set<std::thread::id> threads;
  };
  // Hands out `jobs` in order, and those pushed onto it meanwhile.
  auto run = [](shared::HttpLane& lane, std::size_t width, std::deque<Job>& jobs,
                const std::string& base, std::function<void(Job&)> on_end,
                std::stop_token stop = {}) {
    std::size_t handed = 0;
    EXPECT_TRUE(lane.run(
        width,
        [&]() -> std::optional<shared::LaneTransfer> {
          if (handed == jobs.size()) return std::nullopt;
          Job& job = jobs[handed++];
          return shared::LaneTransfer{HttpRequest::get(base + job.path),
                                      {nullptr,
                                       [&job](std::string_view piece) {
                                         job.body.append(piece);
                                         job.threads.insert(std::this_thread::get_id());
                                         return true;
                                       }},
                                      [&job, on_end](auto head) {
                                        job.threads.insert(std::this_thread::get_id());
                                        job.end = std::move(head);
                                        on_end(job);
                                      }};
        },
        stop));
    return handed;
  };

  HeldReplies service;
  service.fake.serve("/a", "alpha");
  auto client = pelmo_testing::http();
  auto lane = client->lane();
  std::deque<Job> jobs;
  for (const char* path : {"/held", "/held", "/held", "/a", "/a", "/a", "/a"})
    jobs.push_back({path});
  // The three held replies are only let go once all three were asked for at once.
  std::jthread releaser([&] {
    EXPECT_TRUE(service.gate.wait_arrivals(3));
    service.gate.release();
  });
  bool followed = false;
  const std::size_t handed = run(lane, 3, jobs, service.fake.url(""), [&](Job& job) {
    if (job.path == "/a" && !std::exchange(followed, true)) jobs.push_back({"/a"});
  });
  EXPECT_EQ(handed, 8u);
  for (const auto& job : jobs) {
    SCOPED_TRACE(job.path);
    ASSERT_TRUE(job.end && *job.end) << (job.end ? job.end->error().message() : "not ended");
    EXPECT_EQ((*job.end)->status, 200);
    EXPECT_EQ(job.body, job.path == "/a" ? "alpha" : "late");
    EXPECT_EQ(job.threads, std::set{std::this_thread::get_id()});
  }
  EXPECT_LE(service.fake.connections(), 3u);

  HeldReplies stopped_service;
  std::deque<Job> held;
  for (int i = 0; i < 4; ++i) held.push_back({"/held"});
  std::stop_source stop;
  std::jthread canceller([&] {
    EXPECT_TRUE(stopped_service.gate.wait_arrivals(2));
    stop.request_stop();
  });
  EXPECT_EQ(run(
                lane, 2, held, stopped_service.fake.url(""), [](Job&) {}, stop.get_token()),
            2u);
  for (std::size_t i = 0; i < 2; ++i) {
    ASSERT_TRUE(held[i].end);
    ASSERT_FALSE(*held[i].end);
    EXPECT_EQ(held[i].end->error().kind, HttpError::Kind::Cancelled);
  }
  canceller.join();
  stopped_service.gate.release();
}

// A transfer its pace holds is paused while the lane goes on with the others:
// the second file ends while the first still waits for its next piece.
TEST(HttpLane, APacedTransferWaitsWithoutHoldingTheOthers) {
  FakeService fake;
  fake.serve("/slow", std::string(64 * 1024, 's'));
  fake.serve("/fast", "fast");
  auto lane = pelmo_testing::http()->lane();
  std::stop_source stop;
  std::size_t slow_bytes = 0;
  std::optional<std::expected<shared::HttpHead, HttpError>> slow_end, fast_end;
  std::vector<shared::LaneTransfer> jobs;
  shared::StreamHandler held{nullptr, [&](std::string_view piece) {
                               slow_bytes += piece.size();
                               return true;
                             }};
  held.pace = [&](std::size_t) {
    return std::chrono::steady_clock::duration(std::chrono::hours(1));
  };
  jobs.push_back({HttpRequest::get(fake.url("/slow")), held, [&](auto end) { slow_end = end; }});
  jobs.push_back({HttpRequest::get(fake.url("/fast")), {}, [&](auto end) {
                    fast_end = end;
                    stop.request_stop();  // the slow one would wait an hour
                  }});
  std::size_t handed = 0;
  ASSERT_TRUE(lane.run(
      2,
      [&]() -> std::optional<shared::LaneTransfer> {
        if (handed == jobs.size()) return std::nullopt;
        return jobs[handed++];
      },
      stop.get_token()));
  ASSERT_TRUE(fast_end && *fast_end);
  EXPECT_EQ((*fast_end)->status, 200);
  EXPECT_EQ(slow_bytes, 0u);
  ASSERT_TRUE(slow_end);
  ASSERT_FALSE(*slow_end);
  EXPECT_EQ(slow_end->error().kind, HttpError::Kind::Cancelled);
}

// When the library's own step fails, the lane ends its running transfers with
// that failure, takes no more and says so.
TEST(HttpLane, AFailureOfTheLibraryEndsTheRunWithItsReason) {
  HeldReplies service;
  std::atomic<bool> fail = false;
  shared::HttpClient::Options options{true, "PelmoApps/test"};
  options.lane_step_fails = [&] { return fail.load(); };
  shared::HttpClient client(options);
  auto lane = client.lane();
  std::jthread failer([&] {
    EXPECT_TRUE(service.gate.wait_arrivals(2));
    fail = true;
    service.gate.release();
  });
  std::vector<std::optional<std::expected<shared::HttpHead, HttpError>>> ends(3);
  std::size_t handed = 0;
  auto ran = lane.run(2, [&]() -> std::optional<shared::LaneTransfer> {
    if (handed == ends.size()) return std::nullopt;
    auto& end = ends[handed++];
    return shared::LaneTransfer{HttpRequest::get(service.fake.url("/held")), {}, [&end](auto head) {
                                  end = std::move(head);
                                }};
  });
  ASSERT_FALSE(ran);
  EXPECT_EQ(ran.error().kind, HttpError::Kind::Transfer);
  EXPECT_NE(ran.error().message().find("the HTTP library failed"), std::string::npos);
  EXPECT_EQ(handed, 2u);
  for (std::size_t i = 0; i < 2; ++i) {
    ASSERT_TRUE(ends[i]);
    ASSERT_FALSE(*ends[i]);
    EXPECT_EQ(ends[i]->error(), ran.error());
  }
}

// A body cut short may arrive, with the transfer's end, before the reader
// looks: its head still comes first, and the transfer ends as a failure.
TEST(HttpClient, ABodyCutShortComesAfterItsHead) {
  FakeService fake;
  serve_cut(fake);
  for (int i = 0; i < 20; ++i) {
    bool head_seen = false;
    std::size_t before_head = 0;
    auto head = pelmo_testing::http()->stream(HttpRequest::get(fake.url("/cut")),
                                              {[&](const shared::HttpHead&) {
                                                 head_seen = true;
                                                 return true;
                                               },
                                               [&](std::string_view chunk) {
                                                 if (!head_seen) before_head += chunk.size();
                                                 return true;
                                               }});
    EXPECT_FALSE(head);
    EXPECT_TRUE(head_seen);
    EXPECT_EQ(before_head, 0u) << "round " << i;
  }
}

TEST(HttpClient, SendReadsNoBodyLongerThanItsLimit) {
  constexpr int kPieces = 1024;   // 64 MiB, far beyond what the client may read
  std::atomic<int> produced = 0;  // outlives the fake, whose threads may still count
  FakeService fake;
  fake.serve("/announced", std::string(1000, 'a'));
  // A server that never stops: chunked, with no length announced.
  fake.handle("GET", "/endless", [&](const RecordedRequest&) {
    Response response;
    response.chunks = [&](std::string& piece) {
      piece.assign(64 * 1024, 'e');
      return ++produced < kPieces;
    };
    return response;
  });

  struct Case {
    const char* path;
    std::uint64_t limit;
    bool fits;
  };
  for (const auto& c : {Case{"/announced", 1000, true}, Case{"/announced", 999, false},
                        Case{"/endless", 1024 * 1024, false}}) {
    SCOPED_TRACE(std::string(c.path) + " within " + std::to_string(c.limit));
    auto request = HttpRequest::get(fake.url(c.path));
    request.max_body_bytes = c.limit;
    auto reply = pelmo_testing::http()->send(request);
    if (c.fits) {
      ASSERT_TRUE(reply) << reply.error().message();
      EXPECT_EQ(reply->body.size(), c.limit);
      continue;
    }
    ASSERT_FALSE(reply);
    EXPECT_EQ(reply.error().kind, HttpError::Kind::TooLarge);
    EXPECT_EQ(reply.error().message(), "Response body too large: " + fake.url(c.path) +
                                           " sent more than " + std::to_string(c.limit) + " bytes");
  }
  // The transfer ended early: the server could not send the rest.
  EXPECT_LT(produced.load(), kPieces);
}

TEST(HttpClient, StopsOnCancellationTimeoutAndHandlerRefusal) {
  HeldReplies service;
  FakeService& fake = service.fake;
  auto client = pelmo_testing::http();
  expect_a_stop_ends_a_held_transfer(*client, service);

  auto timed = HttpRequest::get(fake.url("/held"));
  timed.timeout = std::chrono::milliseconds(100);
  auto timeout = client->send(timed);
  ASSERT_FALSE(timeout);
  // The server had the request: its answer did not come.
  EXPECT_EQ(timeout.error().kind, HttpError::Kind::NoAnswer);
  service.gate.release();

  expect_handler_refusals_end_transfers(*client, fake.url("/refused"));

  // A closed port is a connection failure.
  std::string closed;
  {
    FakeService gone;
    closed = gone.url("/x");
  }
  auto refused = client->send(HttpRequest::get(closed));
  ASSERT_FALSE(refused);
  EXPECT_EQ(refused.error().kind, HttpError::Kind::Connect);
  EXPECT_FALSE(refused.error().message().empty());
}

// A server that accepts and never answers, and one that stops halfway through
// the body: each transfer ends as the server's silence instead of waiting for
// ever.
TEST(HttpClient, AStalledTransferEndsAsNoAnswer) {
  Gate gate;  // outlives the fake, whose threads may still hold it
  FakeService fake;
  fake.handle("GET", "/silent", [&](const RecordedRequest&) {
    gate.hold();
    return Response{200, "late"};
  });
  fake.handle("GET", "/halfway", [&](const RecordedRequest&) {
    Response halfway;
    halfway.chunks = [&, sent = false](std::string& piece) mutable {
      if (sent) {
        gate.hold();
        return false;
      }
      piece = "the first part";
      sent = true;
      return true;
    };
    return halfway;
  });
  shared::HttpClient::Options options{false, "PelmoApps/test"};
  options.idle_time = std::chrono::seconds(1);
  shared::HttpClient client(options);
  for (const char* path : {"/silent", "/halfway"}) {
    auto reply = client.send(HttpRequest::get(fake.url(path)));
    ASSERT_FALSE(reply) << path;
    EXPECT_EQ(reply.error().kind, HttpError::Kind::NoAnswer) << path;
    EXPECT_TRUE(reply.error().message().starts_with("The server stopped answering"))
        << reply.error().message();
  }
  gate.release();
}

// A server that was reached and then reset the connection, or closed it before
// the body it announced was whole, cut the reply: that is no unreachable server.
TEST(HttpClient, AConnectionBrokenMidBodyIsACut) {
  pelmo_testing::SlowService slow;
  slow.answer("/reset", {.manner = pelmo_testing::SlowService::Manner::Reset,
                         .body = std::string(4096, 'x'),
                         .reset_after = 100});
  FakeService fake;
  serve_cut(fake);
  for (const auto& url : {slow.url("/reset"), fake.url("/cut")}) {
    SCOPED_TRACE(url);
    auto reply = pelmo_testing::http()->send(HttpRequest::get(url));
    ASSERT_FALSE(reply);
    EXPECT_EQ(reply.error().kind, HttpError::Kind::Cut);
    EXPECT_TRUE(reply.error().message().starts_with("The connection was cut: "))
        << reply.error().message();
  }
}
