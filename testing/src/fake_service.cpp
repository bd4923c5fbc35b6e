#include "testing/fake_service.hpp"

#include "testing/fixtures.hpp"
#include "testing/gate.hpp"

#include <httplib.h>
#include <sys/socket.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <stdexcept>
#include <thread>
#include <unordered_map>
#include <utility>

namespace pelmo_testing {

std::string RecordedRequest::header(const std::string& lower_name) const {
  auto it = headers.find(lower_name);
  return it == headers.end() ? std::string{} : it->second;
}

Response trickling_reply() {
  Response response;
  response.content_type = "application/json";
  response.chunks = [first = true](std::string& piece) mutable {
    // The fake's own pace, not a wait of the test.
    if (!std::exchange(first, false)) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    piece = " ";
    return true;
  };
  return response;
}

namespace {

bool takes_gzip(const httplib::Request& req) {
  return req.get_header_value("Accept-Encoding").find("gzip") != std::string::npos;
}

// The types a file host compresses for a client that asks.
bool compressible(std::string_view type) {
  return type.starts_with("text/") || type == "application/json" ||
         type == "application/javascript" || type == "application/xml" || type == "image/svg+xml";
}

}  // namespace

struct FakeService::Impl {
  httplib::Server server;
  std::thread thread;
  int port = 0;

  mutable std::mutex mutex;
  std::map<std::pair<std::string, std::string>, Handler> routes;  // (method, path)
  std::map<std::string, Fault> faults;
  std::vector<RecordedRequest> recorded;
  std::size_t in_flight = 0;
  std::size_t peak_in_flight = 0;
  // Per client port: its first request's arrival and its last one's answer.
  std::map<int,
           std::pair<std::chrono::steady_clock::time_point, std::chrono::steady_clock::time_point>>
      spans;
  // A host keeps its compressed replies rather than compressing each one
  // again (left to the HTTP library, every JSON reply was compressed anew at
  // its slowest setting, a tenth of a second for a large index).
  std::unordered_map<std::string, std::string> compressed;

  // `body` as gzip, made once.
  std::string gzipped(const std::string& body) {
    {
      std::lock_guard lock(mutex);
      if (auto found = compressed.find(body); found != compressed.end()) return found->second;
    }
    std::string zipped = pelmo_testing::gzip(body);
    std::lock_guard lock(mutex);
    if (compressed.size() >= 256) compressed.clear();
    compressed.emplace(body, zipped);
    return zipped;
  }

  struct InFlight {
    Impl& impl;
    int port;
    InFlight(Impl& i, int remote_port) : impl(i), port(remote_port) {
      std::lock_guard lock(impl.mutex);
      impl.peak_in_flight = std::max(impl.peak_in_flight, ++impl.in_flight);
      const auto now = std::chrono::steady_clock::now();
      impl.spans.try_emplace(port, now, now);
    }
    ~InFlight() {
      std::lock_guard lock(impl.mutex);
      --impl.in_flight;
      if (auto span = impl.spans.find(port); span != impl.spans.end())
        span->second.second = std::chrono::steady_clock::now();
    }
  };

  void dispatch(const httplib::Request& req, httplib::Response& res) {
    RecordedRequest rec;
    rec.method = req.method;
    rec.path = req.path;
    rec.target = req.target;
    rec.body = req.body;
    rec.remote_port = req.remote_port;
    for (const auto& [k, v] : req.params) rec.query[k] = v;
    for (const auto& [k, v] : req.headers) {
      std::string lower = k;
      std::transform(lower.begin(), lower.end(), lower.begin(),
                     [](unsigned char c) { return std::tolower(c); });
      rec.headers.emplace(lower, v);
    }

    InFlight counted(*this, req.remote_port);
    Handler handler;
    std::optional<Fault> fault;
    {
      std::lock_guard lock(mutex);
      recorded.push_back(rec);
      auto it = routes.find({req.method, req.path});
      if (it == routes.end()) it = routes.find({"*", req.path});
      if (it != routes.end()) handler = it->second;
      if (auto f = faults.find(req.path); f != faults.end()) {
        fault = f->second;
        if (f->second.times > 0 && --f->second.times == 0) faults.erase(f);
      }
    }

    if (fault && fault->delay.count() > 0) std::this_thread::sleep_for(fault->delay);
    if (fault && fault->hold != nullptr) fault->hold->hold();
    if (fault && fault->status) {
      res.status = *fault->status;
      res.set_content("injected failure", "text/plain");
      return;
    }
    if (!handler) {
      res.status = 404;
      res.set_content("not found", "text/plain");
      return;
    }
    Response out = handler(rec);
    if (fault && fault->corrupt && !out.body.empty()) out.body.back() ^= 0x01;
    res.status = out.status;
    for (const auto& [k, v] : out.headers) res.set_header(k, v);
    if (out.chunks) {
      res.set_chunked_content_provider(out.content_type, [produce = std::move(out.chunks)](
                                                             std::size_t, httplib::DataSink& sink) {
        std::string piece;
        const bool more = produce(piece);
        if (!piece.empty() && !sink.write(piece.data(), piece.size())) return false;
        if (!more) sink.done();
        return true;
      });
      return;
    }
    if (fault && fault->truncate_after) {
      auto body = std::make_shared<std::string>(std::move(out.body));
      std::size_t cut = std::min(*fault->truncate_after, body->size());
      res.set_content_provider(
          body->size(), out.content_type,
          [body, cut](std::size_t offset, std::size_t, httplib::DataSink& sink) {
            if (offset < cut) sink.write(body->data() + offset, cut - offset);
            return false;  // drop the connection mid-body
          });
      return;
    }
    if (!out.body.empty() && compressible(out.content_type) && takes_gzip(req) &&
        !res.has_header("Content-Encoding")) {
      res.set_header("Content-Encoding", "gzip");
      // With its character set named, the library leaves the reply as it is.
      res.set_content(gzipped(out.body), out.content_type + "; charset=utf-8");
      return;
    }
    res.set_content(out.body, out.content_type);
  }
};

FakeService::FakeService() : impl_(std::make_unique<Impl>()) {
  auto dispatch = [this](const httplib::Request& req, httplib::Response& res) {
    impl_->dispatch(req, res);
  };
  impl_->server.Get(".*", dispatch);
  impl_->server.Post(".*", dispatch);
  impl_->server.Put(".*", dispatch);
  impl_->server.Delete(".*", dispatch);
  impl_->server.Patch(".*", dispatch);
  // Like a real file host: connections stay open for many requests, and several
  // clients (or a client's idle pool) do not starve each other of threads.
  impl_->server.set_keep_alive_max_count(1'000'000);
  // An idle kept-alive connection holds a server thread, and stopping waits for
  // it: one second keeps a test's teardown short.
  impl_->server.set_keep_alive_timeout(1);
  // Headers and body go out in separate writes; without this, small replies
  // wait for the client's delayed acknowledgement.
  impl_->server.set_tcp_nodelay(true);
  impl_->server.new_task_queue = [] { return new httplib::ThreadPool(64); };
  // A real server's queue of connections not yet accepted, not the library's
  // 5: a client that opens several connections at once has none of them
  // dropped and tried again a second later. Listening again sets the queue.
  socket_t listening = -1;
  impl_->server.set_socket_options([&](socket_t sock) {
    httplib::default_socket_options(sock);
    listening = sock;
  });
  impl_->port = impl_->server.bind_to_any_port("127.0.0.1");
  if (impl_->port <= 0) throw std::runtime_error("fake service: cannot bind a loopback port");
  if (::listen(listening, 128) != 0) throw std::runtime_error("fake service: cannot listen");
  impl_->thread = std::thread([this] { impl_->server.listen_after_bind(); });
  while (!impl_->server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

FakeService::~FakeService() {
  impl_->server.stop();
  if (impl_->thread.joinable()) impl_->thread.join();
}

std::string FakeService::base_url() const {
  return "http://127.0.0.1:" + std::to_string(impl_->port);
}
int FakeService::port() const {
  return impl_->port;
}

void FakeService::serve(const std::string& path, std::string body, std::string content_type) {
  handle("GET", path,
         [body = std::move(body), content_type = std::move(content_type)](const RecordedRequest&) {
           return Response{200, body, content_type, {}};
         });
}

void FakeService::serve_json(const std::string& path, const nlohmann::json& body, int status) {
  std::string text = body.dump();
  handle("*", path, [text, status](const RecordedRequest&) {
    return Response{status, text, "application/json", {}};
  });
}

void FakeService::handle(const std::string& method, const std::string& path, Handler handler) {
  std::lock_guard lock(impl_->mutex);
  impl_->routes[{method, path}] = std::move(handler);
}

void FakeService::inject(const std::string& path, Fault fault) {
  std::lock_guard lock(impl_->mutex);
  impl_->faults[path] = fault;
}

void FakeService::clear_faults() {
  std::lock_guard lock(impl_->mutex);
  impl_->faults.clear();
}

std::vector<RecordedRequest> FakeService::requests() const {
  std::lock_guard lock(impl_->mutex);
  return impl_->recorded;
}

std::size_t FakeService::count(const std::string& path) const {
  std::lock_guard lock(impl_->mutex);
  return static_cast<std::size_t>(std::count_if(impl_->recorded.begin(), impl_->recorded.end(),
                                                [&](const auto& r) { return r.path == path; }));
}

std::size_t FakeService::connections() const {
  std::lock_guard lock(impl_->mutex);
  std::set<int> ports;
  for (const auto& r : impl_->recorded) ports.insert(r.remote_port);
  return ports.size();
}

std::size_t FakeService::connections_at_once() const {
  std::lock_guard lock(impl_->mutex);
  // Openings before closings at the same moment: touching spans overlap.
  std::vector<std::pair<std::chrono::steady_clock::time_point, int>> edges;
  for (const auto& [port, span] : impl_->spans) {
    edges.emplace_back(span.first, -1);
    edges.emplace_back(span.second, 1);
  }
  std::ranges::sort(edges);
  std::size_t open = 0, most = 0;
  for (const auto& [when, edge] : edges) {
    if (edge < 0) {
      most = std::max(most, ++open);
    } else {
      --open;
    }
  }
  return most;
}

void FakeService::forget_connections() {
  std::lock_guard lock(impl_->mutex);
  impl_->spans.clear();
}

std::size_t FakeService::max_in_flight() const {
  std::lock_guard lock(impl_->mutex);
  return impl_->peak_in_flight;
}

}  // namespace pelmo_testing
