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
#include <functional>
#include <mutex>
#include <set>
#include <thread>
#include <unordered_set>

#include "download/mirror.hpp"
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
// transfers and take the pieces as they arrive.)
constexpr std::size_t kBodyBatch = 256 * 1024;

// ---------------------------------------------------------------- existing files

// Whether the target is already in place. Anything that cannot be read as a
// regular file (a directory, a read error) is fetched again rather than trusted.
bool already_present(const DownloadItem& item, const Progress& progress) {
  // Looked at before it is opened: a missing file then takes no descriptor,
  // which threads checking many files at once would queue for. A file put in
  // its place meanwhile is read as it is, and anything but a file fails to read.
  struct stat st {};
  if (::stat(item.path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
  shared::UniqueFd fd(::open(item.path.c_str(), O_RDONLY | O_CLOEXEC));
  if (fd.get() < 0) return false;
  progress.completed_files->fetch_add(1);
  if (item.checksum.kind == Checksum::Kind::None) return true;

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
  return valid;
}

// ---------------------------------------------------------------- one transfer

struct Hooks {
  std::function<void(const shared::HttpHead&)> on_head;  // after a good status
  std::function<bool()> hold;                            // the next chunk waits (speed limit)
  std::function<void(std::size_t)> on_bytes;             // after each chunk is written
};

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
// digest, and only then moves the file into place. `http` is the client, or
// a run's lane. `folder_known`: the run has made or found the target's folder
// before, so it is not looked for again unless it has gone since.
template <class Http>
std::expected<void, Error> fetch_into(Http& http, const std::string& url, const DownloadItem& item,
                                      const Hooks& hooks, Durability durability,
                                      std::stop_token stop, bool folder_known = false) {
  auto make_folder = [&]() -> std::expected<void, Error> {
    auto parent = item.path.parent_path();
    if (parent.empty()) return {};
    std::error_code ec;
    fs::create_directories(parent, ec);
    if (ec) return std::unexpected(Error::io_error(parent, ec));
    return {};
  };
  if (!folder_known) {
    if (auto made = make_folder(); !made) return made;
  }

  // Opened before the request: a folder that cannot be written fails before
  // anything is fetched for it.
  auto file = shared::AtomicFile::create(item.path);
  if (!file && folder_known && file.error() == std::errc::no_such_file_or_directory) {
    if (auto made = make_folder(); !made) return made;
    file = shared::AtomicFile::create(item.path);
  }
  if (!file) return std::unexpected(Error::io_error(item.path, file.error()));
  std::optional<Error> failure;
  checksum::Hasher hasher(item.checksum.kind);

  // A body longer than the declared size is wrong whatever its digest; it ends
  // at once rather than after it has filled the disk.
  std::uint64_t received = 0;
  std::uint64_t unsent = 0;  // written since the last writeback step
  auto over_size = [&](std::uint64_t bytes) {
    if (!item.size || bytes <= *item.size) return false;
    failure = Error::too_large(url, *item.size);
    return true;
  };
  shared::StreamHandler handler{
      [&](const shared::HttpHead& head) {
        if (head.status >= 400 && head.status <= 599) {
          failure = Error::request(shared::HttpError::from_status(head.status, url));
          return false;
        }
        if (auto length = head.content_length(); length && over_size(*length)) return false;
        if (hooks.on_head) hooks.on_head(head);
        return true;
      },
      [&](std::string_view chunk) {
        received += chunk.size();
        if (over_size(received)) return false;
        // The transfer's next pieces wait in the client while this thread
        // holds back.
        if (hooks.hold) {
          while (hooks.hold() && !stop.stop_requested()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
          }
          if (stop.stop_requested()) {
            failure = Error::cancelled();
            return false;
          }
        }
        if (auto written = file->write(chunk); !written) {
          failure = Error::io_error(file->temp_path(), written.error());
          return false;
        }
        hasher.update(chunk);
        unsent += chunk.size();
        if (durability == Durability::Deferred && unsent >= kWritebackStep) {
          file->start_writeback();
          unsent = 0;
        }
        if (hooks.on_bytes) hooks.on_bytes(chunk.size());
        return true;
      },
      kBodyBatch};
  auto head = http.stream(shared::HttpRequest::get(url), handler, stop);
  if (failure) return std::unexpected(*failure);
  if (!head) {
    if (head.error().kind == shared::HttpError::Kind::Cancelled)
      return std::unexpected(Error::cancelled());
    return std::unexpected(Error::request(head.error()));
  }

  if (auto verified = verify_digest(hasher, item.checksum, url); !verified) return verified;
  // A file that grew past a writeback step sends its tail on too.
  if (durability == Durability::Deferred && received >= kWritebackStep) file->start_writeback();
  if (auto committed = file->commit(durability == Durability::Now); !committed) {
    return std::unexpected(Error::io_error(item.path, committed.error()));
  }
  return {};
}

// ---------------------------------------------------------------- a concurrent run

struct Run {
  const DownloadSettings& settings;
  Progress progress;
  mirror::MirrorSet mirrors;
  Counter bytes_counter;
  std::vector<DownloadItem> items;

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
    return Hooks{nullptr, [this] { return settings.over_speed_limit(progress.speed->load()); },
                 [this](std::size_t n) {
                   bytes_counter->fetch_add(n);
                   progress.downloaded_bytes->fetch_add(n);
                 }};
  }

  // Mirrors of the item's class first, least busy first and each at most once;
  // then the item's own address for the remaining attempts.
  template <class Http>
  std::expected<void, Error> download_item(const DownloadItem& item, Http& http) {
    std::vector<std::string> excluded;
    const std::string dir = item.path.parent_path().native();
    auto official = mirror::official_base(item.mirror_class, settings.endpoints);
    for (int attempt = 1;; ++attempt) {
      std::string url = item.url;
      std::optional<mirror::MirrorSet::Selection> chosen;
      if (official) chosen = mirrors.select(item.mirror_class, excluded);
      if (chosen) {
        url = mirror::rewrite_address(item.url, *official, chosen->base);
        logging::trace(kTarget, "Assigned mirror {} for {}", chosen->base, url);
      }
      logging::debug(kTarget, "Download attempt {}: {}", attempt, url);
      logging::debug(kTarget, "Using sequential download for {}", url);
      // A digest proves a file on the next run's check, so its sync can wait
      // for the end of the run; a file without one must be whole when it appears.
      auto durability =
          item.checksum.kind == Checksum::Kind::None ? Durability::Now : Durability::Deferred;
      auto result =
          fetch_into(http, url, item, hooks(), durability, stop.get_token(), folder_known(dir));
      if (chosen) chosen->active->fetch_sub(1);
      if (result) {
        {
          std::lock_guard lock(mutex);
          known_dirs.insert(dir);
          if (durability == Durability::Deferred) deferred_dirs.insert(dir);
        }
        progress.completed_files->fetch_add(1);
        logging::info(kTarget, "Download succeeded: {}", item.url);
        return {};
      }
      if (stop.stop_requested()) return std::unexpected(Error::cancelled());
      logging::warn(kTarget, "Download failed: {}, retried: {}", url, attempt);
      if (chosen) excluded.push_back(chosen->base);
      if (attempt >= kMaxAttempts) return result;
    }
  }

  // Each slot drives its own transfers: the pieces of a body are written and
  // hashed as they arrive, on the thread that received them. A run of one
  // file goes through the client, whose pool may hold a connection to its host.
  void slot() {
    if (items.size() == 1) return take_items(*settings.http);
    auto lane = settings.http->lane();
    take_items(lane);
  }

  template <class Http>
  void take_items(Http& http) {
    for (;;) {
      const DownloadItem* item = nullptr;
      {
        std::lock_guard lock(mutex);
        if (failure || stop.stop_requested() || next == items.size()) return;
        item = &items[next++];
      }
      if (auto result = download_item(*item, http); !result) {
        std::lock_guard lock(mutex);
        if (!failure) failure = result.error();
        stop.request_stop();  // the items still in flight are cancelled where they stand
        return;
      }
    }
  }

  std::size_t slot_count() const { return std::max<std::size_t>(settings.concurrency_limit, 1); }

  std::expected<void, Error> drive() {
    std::size_t slots = std::min(slot_count(), items.size());
    {
      std::vector<std::jthread> workers;
      for (std::size_t i = 0; i < slots; ++i) workers.emplace_back([this] { slot(); });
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
                                                const Progress& progress) {
  progress.set_downloading(false);
  progress.total_files->store(0);
  std::vector<char> present(items.size(), 0);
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
          present[order[k]] = already_present(items[order[k]], progress);
      },
      tbb::simple_partitioner{});

  std::vector<DownloadItem> remaining;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (!present[i]) remaining.push_back(std::move(items[i]));
  }
  std::size_t skipped = items.size() - remaining.size();
  logging::debug(kTarget, "Checked {} existing file(s): {} already verified, {} to download",
                 items.size(), skipped, remaining.size());
  if (skipped > 0)
    logging::trace(kTarget, "Skipped files: {}, remaining tasks: {}", skipped, remaining.size());
  return remaining;
}

std::expected<void, Error> download_all(std::vector<DownloadItem> items,
                                        const DownloadSettings& settings, const Progress& progress,
                                        std::stop_token stop) {
  auto remaining = verify_existing_files(std::move(items), progress);
  auto classified = mirror::classify_items(std::move(remaining), settings.endpoints);
  if (!classified) return std::unexpected(classified.error());
  std::uint64_t total = declared_total_size(*classified);
  logging::info(kTarget, "Starting concurrent download of {} task(s), total {} byte(s)",
                classified->size(), total);

  Run run{settings, progress, mirror::MirrorSet::from_settings(settings), make_counter(),
          std::move(*classified)};
  auto sampler = spawn_speed_sampler(run.bytes_counter, progress.speed);
  progress.completed_files->store(0);
  progress.total_files->store(run.items.size());
  progress.downloaded_bytes->store(0);
  progress.total_bytes->store(total);
  progress.set_downloading(true);

  // Each slot holds one connection to a host at a time, so the run opens no
  // more than the concurrency limit.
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
  logging::info(kTarget, "Downloading: {} -> {}", item.url, item.path.string());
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
      }};
  if (auto fetched = fetch_into(http, item.url, item, hooks, Durability::Now, stop); !fetched) {
    return fetched;
  }
  progress.downloaded_bytes->store(progress.total_bytes->load());
  progress.completed_files->store(1);
  logging::info(kTarget, "Download finished: {}", item.url);
  return {};
}

}  // namespace download
