#include "download/engine.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <tbb/blocked_range.h>
#include <tbb/parallel_for.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <deque>
#include <functional>
#include <mutex>
#include <set>
#include <thread>
#include <unordered_set>

#include "download/mirror.hpp"
#include "download/speed_limit.hpp"
#include "download/verified.hpp"
#include "logging/log.hpp"
#include "shared/atomic_file.hpp"
#include "shared/fd.hpp"
#include "shared/http_client.hpp"

namespace download {
namespace fs = std::filesystem;

namespace {

constexpr std::string_view kTarget = "download";
constexpr int kMaxAttempts = 5;
constexpr std::size_t kReadBuffer = 64 * 1024;
// A file of this size or more whose sync waits for the end of the run goes to
// storage in steps of this many bytes as it arrives, so the final sync finds
// little left to write; smaller ones are left for that sync, which writes them
// together.
constexpr std::uint64_t kWritebackStep = 1024 * 1024;
// Body taken from the client at a time by a single download: most files are
// smaller, and arrive in one hand-over. (A run's threads each drive their own
// transfers and take the pieces as they arrive.) A slow body is taken at least
// this often, so that its progress shows.
constexpr std::size_t kBodyBatch = 256 * 1024;
constexpr std::chrono::milliseconds kBodyBatchWait{500};
// The longest sleep of a single download held by the speed limit between two
// looks at its stop.
constexpr std::chrono::milliseconds kHoldStep{100};
// Transfers one thread drives at once. One each would leave every thread
// asleep for each reply; more than this many and the digests of large files
// wait behind each other.
constexpr std::size_t kTransfersPerLane = 4;

// ---------------------------------------------------------------- existing files

// Whether the target is already in place. Anything that cannot be read as a
// regular file (a directory, a read error) is fetched again rather than trusted.
// A file `verified` vouches for, as it stands now, is not read again; one read
// here and found good is added to it.
bool already_present(const DownloadItem& item, const Progress& progress, VerifiedFiles* verified) {
  // Looked at before it is opened: a missing file then takes no descriptor,
  // which threads checking many files at once would queue for. A file put in
  // its place meanwhile is read as it is, and anything but a file fails to read.
  struct stat st {};
  if (::stat(item.path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
  const bool digest = item.checksum.kind != Checksum::Kind::None;
  if (digest && verified != nullptr &&
      verified->vouches_for(item.path, item.checksum, FileIdentity::of(st))) {
    progress.completed_files->fetch_add(1);
    return true;
  }
  shared::UniqueFd fd(::open(item.path.c_str(), O_RDONLY | O_CLOEXEC));
  if (fd.get() < 0) return false;
  progress.completed_files->fetch_add(1);
  if (!digest) return true;

  // The identity of what is read: a file changed while it is read is not
  // vouched for, as its times or size differ afterwards.
  struct stat before {};
  const bool known = verified != nullptr && ::fstat(fd.get(), &before) == 0;
  if (verified != nullptr) verified->count_hash();
  checksum::Hasher hasher(item.checksum.kind);
  std::array<char, kReadBuffer> buffer;
  for (;;) {
    ssize_t n = ::read(fd.get(), buffer.data(), buffer.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) break;
    hasher.update(std::string_view(buffer.data(), static_cast<std::size_t>(n)));
  }
  bool valid = hasher.verify(item.checksum);
  logging::trace(kTarget, "Verified existing file checksum: valid={}, expected={}", valid,
                 item.checksum.debug());
  struct stat after {};
  if (valid && known && ::fstat(fd.get(), &after) == 0 &&
      FileIdentity::of(before) == FileIdentity::of(after)) {
    verified->record(item.path, item.checksum, FileIdentity::of(after));
  }
  return valid;
}

// ---------------------------------------------------------------- one transfer

struct Hooks {
  std::function<void(const shared::HttpHead&)> on_head;  // after a good status
  // How long a piece of this size waits before it is taken (the speed limit).
  std::function<std::chrono::steady_clock::duration(std::size_t)> pace;
  std::function<void(std::size_t)> on_bytes;  // after each chunk is written
  StallFloor floor;
  VerifiedFiles* verified = nullptr;  // told of each file put in place with a digest
};

// A GET whose body must keep moving: slower than the floor for its window, the
// transfer ends and the attempt fails.
shared::HttpRequest request_for(const std::string& url, const StallFloor& floor) {
  auto request = shared::HttpRequest::get(url);
  request.stall = shared::HttpRequest::StallGuard{floor.bytes_per_second, floor.window};
  return request;
}

// How a finished file reaches storage before it is moved into place.
enum class Durability {
  Now,       // synced on its own
  Deferred,  // writeback started; the caller syncs the file system later
};

// The digest of what arrived from `url`, compared with the expected one.
std::expected<void, Error> verify_digest(checksum::Hasher& hasher, const Checksum& expected,
                                         const std::string& url) {
  if (!hasher.verify(expected)) {
    logging::error(kTarget, "Checksum verification failed for {}: expected {}", url,
                   expected.debug());
    return std::unexpected(Error::checksum_mismatch(url));
  }
  logging::debug(kTarget, "Checksum verified for {}", url);
  return {};
}

// Fetches `url` into a temporary file beside the item's target, checks the
// digest, and only then moves the file into place: `open`, then a request
// with `handler`, then `finish` with its end.
class Fetch {
 public:
  Fetch(std::string url, const DownloadItem& item, Hooks hooks, Durability durability,
        std::stop_token stop)
      : url_(std::move(url)),
        item_(item),
        hooks_(std::move(hooks)),
        durability_(durability),
        stop_(std::move(stop)),
        hasher_(item.checksum.kind) {}
  Fetch(const Fetch&) = delete;
  Fetch& operator=(const Fetch&) = delete;

  const std::string& url() const { return url_; }

  // Opened before the request: a folder that cannot be written fails before
  // anything is fetched for it. `folder_known`: the run has made or found the
  // target's folder before, so it is not looked for again unless it has gone since.
  std::expected<void, Error> open(bool folder_known) {
    if (!folder_known) {
      if (auto made = make_folder(); !made) return made;
    }
    // Unnamed: the target is missing or wrong, and a killed run leaves no part.
    auto create = [&] {
      return shared::AtomicFile::create(item_.path, std::nullopt,
                                        shared::AtomicFile::Temporary::Unnamed);
    };
    auto file = create();
    if (!file && folder_known && file.error() == std::errc::no_such_file_or_directory) {
      if (auto made = make_folder(); !made) return made;
      file = create();
    }
    if (!file) return std::unexpected(Error::io_error(item_.path, file.error()));
    file_.emplace(std::move(*file));
    return {};
  }

  // Refers to this fetch, which must outlive the request. On a lane, a piece
  // held by the speed limit pauses its transfer while the lane goes on with
  // the others; on the client's own thread, this one thread waits.
  shared::StreamHandler handler(bool on_lane) {
    shared::StreamHandler handler{[this](const shared::HttpHead& head) { return on_head(head); },
                                  [this](std::string_view chunk) { return on_chunk(chunk); },
                                  kBodyBatch, kBodyBatchWait};
    if (on_lane) {
      handler.pace = hooks_.pace;
    } else {
      waits_here_ = static_cast<bool>(hooks_.pace);
    }
    return handler;
  }

  shared::HttpRequest request() const { return request_for(url_, hooks_.floor); }

  std::expected<void, Error> finish(
      const std::expected<shared::HttpHead, shared::HttpError>& head) {
    if (failure_) return std::unexpected(*failure_);
    if (!head) {
      if (head.error().kind == shared::HttpError::Kind::Cancelled)
        return std::unexpected(Error::cancelled());
      // A download has no deadline: its time ran out at the floor.
      if (head.error().kind == shared::HttpError::Kind::NoAnswer) {
        return std::unexpected(
            Error::stalled(url_, hooks_.floor.bytes_per_second, hooks_.floor.window.count()));
      }
      return std::unexpected(Error::request(head.error()));
    }
    if (auto verified = verify_digest(hasher_, item_.checksum, url_); !verified) return verified;
    // A file that grew past a writeback step sends its tail on too.
    if (durability_ == Durability::Deferred && received_ >= kWritebackStep)
      file_->start_writeback();
    struct stat placed {};
    if (auto committed = file_->commit(durability_ == Durability::Now, &placed); !committed) {
      return std::unexpected(Error::io_error(item_.path, committed.error()));
    }
    if (hooks_.verified != nullptr)
      hooks_.verified->record(item_.path, item_.checksum, FileIdentity::of(placed));
    return {};
  }

 private:
  std::expected<void, Error> make_folder() {
    auto parent = fs::path(item_.path).parent_path();
    if (parent.empty()) return {};
    std::error_code ec;
    fs::create_directories(parent, ec);
    if (ec) return std::unexpected(Error::io_error(parent, ec));
    return {};
  }

  // A body longer than the declared size is wrong whatever its digest; it ends
  // at once rather than after it has filled the disk.
  bool over_size(std::uint64_t bytes) {
    if (!item_.size || bytes <= *item_.size) return false;
    failure_ = Error::too_large(url_, *item_.size);
    return true;
  }

  bool on_head(const shared::HttpHead& head) {
    if (head.status >= 400 && head.status <= 599) {
      failure_ = Error::request(shared::HttpError::from_status(head.status, url_));
      return false;
    }
    if (auto length = head.content_length(); length && over_size(*length)) return false;
    if (hooks_.on_head) hooks_.on_head(head);
    return true;
  }

  bool on_chunk(std::string_view chunk) {
    received_ += chunk.size();
    if (over_size(received_)) return false;
    // The transfer's next pieces wait while this thread holds back.
    if (waits_here_) {
      for (auto wait = hooks_.pace(chunk.size());
           wait > std::chrono::steady_clock::duration::zero() && !stop_.stop_requested();
           wait = hooks_.pace(chunk.size())) {
        std::this_thread::sleep_for(std::min<std::chrono::steady_clock::duration>(wait, kHoldStep));
      }
      if (stop_.stop_requested()) {
        failure_ = Error::cancelled();
        return false;
      }
    }
    if (auto written = file_->write(chunk); !written) {
      failure_ = Error::io_error(
          file_->temp_path().empty() ? fs::path(item_.path) : file_->temp_path(), written.error());
      return false;
    }
    hasher_.update(chunk);
    unsent_ += chunk.size();
    if (durability_ == Durability::Deferred && unsent_ >= kWritebackStep) {
      file_->start_writeback();
      unsent_ = 0;
    }
    if (hooks_.on_bytes) hooks_.on_bytes(chunk.size());
    return true;
  }

  std::string url_;
  const DownloadItem& item_;
  Hooks hooks_;
  Durability durability_;
  std::stop_token stop_;
  std::optional<shared::AtomicFile> file_;
  std::optional<Error> failure_;
  checksum::Hasher hasher_;
  std::uint64_t received_ = 0;
  std::uint64_t unsent_ = 0;  // written since the last writeback step
  bool waits_here_ = false;   // the speed limit holds this thread
};

// One fetch made with `http`, the client or a lane, from start to end.
template <class Http>
std::expected<void, Error> fetch_into(Http& http, const std::string& url, const DownloadItem& item,
                                      const Hooks& hooks, Durability durability,
                                      std::stop_token stop, bool folder_known = false) {
  Fetch fetch(url, item, hooks, durability, stop);
  if (auto opened = fetch.open(folder_known); !opened) return opened;
  auto head = http.stream(fetch.request(), fetch.handler(false), stop);
  return fetch.finish(head);
}

// ---------------------------------------------------------------- a concurrent run

struct Run {
  const DownloadSettings& settings;
  Progress progress;
  mirror::MirrorSet mirrors;
  Counter bytes_counter;
  std::vector<DownloadItem> items;
  std::optional<SpeedLimit> speed_limit;

  std::stop_source stop;
  std::mutex mutex;
  std::size_t next = 0;
  std::optional<Error> failure;
  // Folders as text: a run of many files compares them often, and a path
  // compares part by part. Those that hold files of the run, and those of
  // them whose files' sync waits for the end of the run.
  std::unordered_set<std::string> known_dirs;
  std::unordered_set<std::string> deferred_dirs;

  bool folder_known(const std::string& dir) {
    std::lock_guard lock(mutex);
    return known_dirs.contains(dir);
  }

  Hooks hooks() {
    Hooks hooks{nullptr, nullptr,
                [this](std::size_t n) {
                  bytes_counter->fetch_add(n);
                  progress.downloaded_bytes->fetch_add(n);
                },
                settings.stall_floor, settings.verified.get()};
    if (speed_limit) {
      // Each transfer keeps its own count of what it has reserved.
      hooks.pace = [paced = std::make_shared<PacedTransfer>(*speed_limit)](std::size_t n) {
        return paced->wait(n, std::chrono::steady_clock::now());
      };
    }
    return hooks;
  }

  // An item through its attempts: mirrors of its class first, least busy
  // first and each at most once; then the item's own address for the
  // remaining attempts.
  struct Attempts {
    const DownloadItem* item;
    std::string dir;
    int attempt = 0;
    std::vector<std::string> excluded;
    std::optional<mirror::MirrorSet::Selection> chosen;
    bool official_failed = false;  // its own address failed an attempt
  };

  static Attempts attempts_of(const DownloadItem& item) {
    return Attempts{&item, fs::path(item.path).parent_path().native()};
  }

  // A digest proves a file on the next run's check, so its sync can wait for
  // the end of the run; a file without one must be whole when it appears.
  static Durability durability_of(const DownloadItem& item) {
    return item.checksum.kind == Checksum::Kind::None ? Durability::Now : Durability::Deferred;
  }

  // The address of the next attempt.
  std::string begin_attempt(Attempts& a) {
    ++a.attempt;
    std::string url = a.item->url;
    a.chosen.reset();
    if (auto official = mirror::official_base(a.item->mirror_class, settings.endpoints)) {
      a.chosen = mirrors.select(a.item->mirror_class, a.excluded, a.official_failed);
      if (a.chosen) {
        url = mirror::rewrite_address(a.item->url, *official, a.chosen->base);
        logging::trace(kTarget, "Assigned mirror {} for {}", a.chosen->base, url);
      }
    }
    logging::debug(kTarget, "Download attempt {}: {}", a.attempt, url);
    logging::debug(kTarget, "Using sequential download for {}", url);
    return url;
  }

  // The item's outcome after an attempt, or none when it is tried again.
  std::optional<std::expected<void, Error>> end_attempt(Attempts& a, const std::string& url,
                                                        std::expected<void, Error> result) {
    if (a.chosen) a.chosen->active->fetch_sub(1);
    if (result) {
      {
        std::lock_guard lock(mutex);
        known_dirs.insert(a.dir);
        if (durability_of(*a.item) == Durability::Deferred) deferred_dirs.insert(a.dir);
      }
      progress.completed_files->fetch_add(1);
      logging::info(kTarget, "Download succeeded: {}", a.item->url);
      return result;
    }
    if (stop.stop_requested()) return std::unexpected(Error::cancelled());
    logging::warn(kTarget, "Download failed: {}, retried: {}", url, a.attempt);
    if (a.chosen) {
      a.excluded.push_back(a.chosen->base);
      mirrors.record_failure(a.chosen->base);
    } else {
      a.official_failed = true;
    }
    if (a.attempt >= kMaxAttempts) return result;
    // The item's own server let it stand still for the floor's whole window:
    // asking it again would make the player wait as long once more for each
    // attempt. A mirror that did so gives way to the next source.
    if (!a.chosen && result.error().kind == Error::Kind::Stalled) return result;
    return std::nullopt;
  }

  // An item's failure ends the run: the items still in flight are cancelled
  // where they stand.
  void fail(const Error& error) {
    std::lock_guard lock(mutex);
    if (!failure) failure = error;
    stop.request_stop();
  }

  // The next item of the run, if the run goes on.
  const DownloadItem* take_item() {
    std::lock_guard lock(mutex);
    if (failure || stop.stop_requested() || next == items.size()) return nullptr;
    return &items[next++];
  }

  // A run of one file goes through the client, whose pool may hold a
  // connection to its host.
  void only_item() {
    const DownloadItem* item = take_item();
    if (item == nullptr) return;
    auto a = attempts_of(*item);
    for (;;) {
      auto url = begin_attempt(a);
      auto result = fetch_into(*settings.http, url, *item, hooks(), durability_of(*item),
                               stop.get_token(), folder_known(a.dir));
      if (auto end = end_attempt(a, url, std::move(result))) {
        if (!*end) fail(end->error());
        return;
      }
    }
  }

  // Each lane drives `width` transfers on its own thread: the pieces of a
  // body are written and hashed as they arrive, on the thread that received
  // them, and a thread that waits for one reply has the others to go on with.
  void lane(std::size_t width) {
    auto http = settings.http->lane();
    std::deque<std::shared_ptr<Attempts>> again;  // this lane's items to try again
    auto next = [&]() -> std::optional<shared::LaneTransfer> {
      for (;;) {
        std::shared_ptr<Attempts> a;
        if (!again.empty() && !stop.stop_requested()) {
          a = std::move(again.front());
          again.pop_front();
        } else if (const DownloadItem* item = take_item()) {
          a = std::make_shared<Attempts>(attempts_of(*item));
        } else {
          return std::nullopt;
        }
        auto url = begin_attempt(*a);
        auto fetch = std::make_shared<Fetch>(url, *a->item, hooks(), durability_of(*a->item),
                                             stop.get_token());
        auto ended = [this, &again, a, fetch](std::expected<void, Error> result) {
          auto end = end_attempt(*a, fetch->url(), std::move(result));
          if (!end) {
            again.push_back(a);
          } else if (!*end) {
            fail(end->error());
          }
        };
        if (auto opened = fetch->open(folder_known(a->dir)); !opened) {
          ended(std::move(opened));
          continue;
        }
        return shared::LaneTransfer{
            fetch->request(), fetch->handler(true),
            [fetch, ended](std::expected<shared::HttpHead, shared::HttpError> head) {
              ended(fetch->finish(head));
            }};
      }
    };
    // Its transfers ended with the library's failure; those it would have
    // tried again are not fetched, so the run has not succeeded.
    if (auto ran = http.run(width, next, stop.get_token()); !ran) {
      fail(Error::request(ran.error()));
    }
  }

  std::size_t transfer_limit() const {
    const std::size_t wanted = std::max<std::size_t>(settings.concurrency_limit, 1);
    if (!speed_limit) return wanted;
    return paced_transfers(settings.max_download_speed, settings.stall_floor.bytes_per_second,
                           wanted);
  }

  std::expected<void, Error> drive() {
    const std::size_t slots = std::min(transfer_limit(), items.size());
    if (items.size() == 1) {
      only_item();
    } else {
      // Transfers spread evenly over the fewest lanes that hold them.
      const std::size_t lanes = (slots + kTransfersPerLane - 1) / kTransfersPerLane;
      std::vector<std::jthread> workers;
      for (std::size_t i = 0; i < lanes; ++i) {
        const std::size_t width = slots / lanes + (i < slots % lanes ? 1 : 0);
        workers.emplace_back([this, width] { lane(width); });
      }
    }
    if (failure) return std::unexpected(*failure);
    if (stop.stop_requested()) return std::unexpected(Error::cancelled());
    return sync_file_systems();
  }

  // One sync per file system holding deferred files, instead of one per file.
  std::expected<void, Error> sync_file_systems() {
    std::set<dev_t> done;
    for (const auto& dir : deferred_dirs) {
      shared::UniqueFd fd(
          ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
      struct stat st {};
      if (fd.get() < 0 || ::fstat(fd.get(), &st) != 0) {
        return std::unexpected(Error::io_error(dir, shared::last_error()));
      }
      if (!done.insert(st.st_dev).second) continue;
      if (::syncfs(fd.get()) != 0) {
        return std::unexpected(Error::io_error(dir, shared::last_error()));
      }
    }
    return {};
  }
};

}  // namespace

std::vector<DownloadItem> verify_existing_files(std::vector<DownloadItem> items,
                                                const Progress& progress, VerifiedFiles* verified) {
  progress.set_downloading(false);
  progress.total_files->store(0);
  std::vector<char> present(items.size(), 0);
  const std::size_t hashed_before = verified != nullptr ? verified->hashes() : 0;
  // Largest first and one file at a time, so the few long files of a list
  // (which come together at its end) spread over the threads and the short
  // ones fill the gaps, instead of one thread reading them all in a row.
  std::vector<std::size_t> order(items.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::ranges::stable_sort(order, std::greater<>{},
                           [&](std::size_t i) { return items[i].size.value_or(0); });
  tbb::parallel_for(
      tbb::blocked_range<std::size_t>(0, order.size(), 1),
      [&](const auto& range) {
        for (std::size_t k = range.begin(); k != range.end(); ++k)
          present[order[k]] = already_present(items[order[k]], progress, verified);
      },
      tbb::simple_partitioner{});

  // A long list is held once: kept as it is when nothing is in place yet (a
  // first install), else moved into a list of its exact length.
  const auto skipped = static_cast<std::size_t>(std::ranges::count(present, 1));
  std::vector<DownloadItem> remaining;
  if (skipped == 0) {
    remaining = std::move(items);
  } else {
    remaining.reserve(items.size() - skipped);
    for (std::size_t i = 0; i < items.size(); ++i) {
      if (!present[i]) remaining.push_back(std::move(items[i]));
    }
    std::vector<DownloadItem>().swap(items);
  }
  const std::size_t checked = remaining.size() + skipped;
  logging::debug(kTarget, "Checked {} existing file(s): {} already verified, {} to download",
                 checked, skipped, remaining.size());
  if (verified != nullptr) {
    logging::debug(kTarget,
                   "Read {} existing file(s) for their digests; the others were proved "
                   "earlier in this run or have none",
                   verified->hashes() - hashed_before);
  }
  if (skipped > 0)
    logging::trace(kTarget, "Skipped files: {}, remaining tasks: {}", skipped, remaining.size());
  return remaining;
}

std::expected<void, Error> download_all(std::vector<DownloadItem> items,
                                        const DownloadSettings& settings, const Progress& progress,
                                        std::stop_token stop) {
  auto remaining = verify_existing_files(std::move(items), progress, settings.verified.get());
  auto classified = mirror::classify_items(std::move(remaining), settings.endpoints);
  if (!classified) return std::unexpected(classified.error());
  std::uint64_t total = declared_total_size(*classified);
  logging::info(kTarget, "Starting concurrent download of {} task(s), total {} byte(s)",
                classified->size(), total);

  Run run{settings, progress, mirror::MirrorSet::from_settings(settings), make_counter(),
          std::move(*classified)};
  if (settings.limits_speed())
    run.speed_limit.emplace(settings.max_download_speed, std::chrono::steady_clock::now());
  auto sampler = spawn_speed_sampler(run.bytes_counter, progress.speed);
  progress.completed_files->store(0);
  progress.total_files->store(run.items.size());
  progress.downloaded_bytes->store(0);
  progress.total_bytes->store(total);
  progress.set_downloading(true);

  // Each lane opens no more connections than the transfers it runs at once,
  // so the run opens no more than the concurrency limit.
  std::stop_callback forward(stop, [&run] { run.stop.request_stop(); });
  auto result = run.drive();
  if (result) logging::info(kTarget, "Concurrent download finished");
  return result;
}

std::expected<void, Error> verify_body(std::string_view body, const std::string& url,
                                       const Checksum& checksum,
                                       std::optional<std::uint64_t> size) {
  if (size && body.size() > *size) {
    logging::error(kTarget, "Download larger than its declared {} bytes: {}", *size, url);
    return std::unexpected(Error::too_large(url, *size));
  }
  checksum::Hasher hasher(checksum.kind);
  hasher.update(body);
  return verify_digest(hasher, checksum, url);
}

std::expected<void, Error> download_file(shared::HttpClient& http, const DownloadItem& item,
                                         const Progress& progress, std::stop_token stop) {
  logging::info(kTarget, "Downloading: {} -> {}", item.url, item.path);
  progress.reset();
  progress.total_files->store(1);
  progress.completed_files->store(0);
  Counter bytes = make_counter();
  auto sampler = spawn_speed_sampler(bytes, progress.speed);

  Hooks hooks{
      [&](const shared::HttpHead& head) {
        auto length = head.content_length();
        std::uint64_t total = 0;
        if (item.size && !length) {
          logging::debug(kTarget, "No Content-Length header, using declared size: {} bytes for {}",
                         *item.size, item.url);
          total = *item.size;
        } else if (!item.size && length) {
          logging::debug(kTarget, "No declared size, using Content-Length header: {} bytes for {}",
                         *length, item.url);
          total = *length;
        } else if (item.size && length) {
          if (*item.size != *length) {
            logging::debug(kTarget,
                           "Content-Length header ({} bytes) does not match declared size ({} "
                           "bytes) for {}",
                           *length, *item.size, item.url);
          }
          total = *item.size;
        }
        progress.total_bytes->store(total);
      },
      nullptr,
      [&](std::size_t n) {
        progress.downloaded_bytes->fetch_add(n);
        bytes->fetch_add(n);
      },
      StallFloor{}};
  if (auto fetched = fetch_into(http, item.url, item, hooks, Durability::Now, stop); !fetched) {
    return fetched;
  }
  progress.downloaded_bytes->store(progress.total_bytes->load());
  progress.completed_files->store(1);
  logging::info(kTarget, "Download finished: {}", item.url);
  return {};
}

}  // namespace download
