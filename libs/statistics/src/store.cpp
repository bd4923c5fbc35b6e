/*
 * Reads, replaces and extends the statistics file, either on the caller's thread or through a
 * queue with one writer thread. Both ways of recording a launch end in append, which changes the
 * list inside the file store's modify, so concurrent writers do not overwrite each other. The
 * queue counts entries given and entries finished under one mutex, and the waiting functions
 * compare these two counts. The writer thread starts with the first queued entry and is joined
 * when the static queue object is destroyed at normal exit.
 */
#include <cerrno>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>

#include "logging/log.hpp"
#include "records/file_store.hpp"
#include "shared/clock.hpp"
#include "statistics/statistics.hpp"

namespace fs = std::filesystem;

namespace statistics {
namespace {

constexpr std::string_view kTarget = "statistics";

// Turns a system error into the Io kind. The encoding error gets its own text; other values are
// looked up as errno numbers.
Error io_error(std::error_code error) {
  if (error == std::errc::illegal_byte_sequence) {
    return Error::io("stream did not contain valid UTF-8");
  }
  return Error::io(std::strerror(error.value()));
}

std::expected<std::vector<StatisticsEntry>, Error> parse(std::string_view text) {
  return parse_entries(text);
}

std::expected<void, Error> move_aside_now(const fs::path& file, const Error& why) {
  // "statistics.json.broken-<secs>[-n]": the launches in it can still be recovered by hand.
  auto moved = records::move_aside(file, std::to_string(shared::clock::unix_seconds()), 1);
  // If the move fails, its error is returned and nothing is logged, since the list is still in its
  // old place.
  if (!moved) return std::unexpected(io_error(moved.error()));
  logging::warn(kTarget, "{}; moved it to {} and started a new list", why.message(),
                moved->string());
  return {};
}

// Written owner-only; a list that cannot be read is moved aside before a new one starts.
records::FileStore<std::vector<StatisticsEntry>, Error> store(const fs::path& launcher_root) {
  // Each call builds its own store, so no list is kept in this file between calls; callers meet
  // only at the file and its lock.
  return {statistics_file(launcher_root),
          {.parse = parse,
           .format = format_entries,
           .io_error = io_error,
           .write = {.mode = 0600},
           .move_aside = move_aside_now}};
}

}  // namespace

shared::KindText message_of(ErrorKind kind) {
  return {kind == ErrorKind::Io ? "Cannot read or write statistics.json"
                                : "Invalid statistics.json"};
}

fs::path statistics_file(const fs::path& launcher_root) {
  return launcher_root / kFileName;
}

std::expected<std::vector<StatisticsEntry>, Error> read_entries(const fs::path& launcher_root) {
  // An error here is of kind Io, and that includes text that is not UTF-8; only text that was read
  // but does not parse becomes Json. Reading does not move a broken file aside.
  auto text = records::read_text_file(statistics_file(launcher_root));
  if (!text) return std::unexpected(io_error(text.error()));
  return parse_entries(*text);
}

std::expected<void, Error> write_entries(const fs::path& launcher_root,
                                         const std::vector<StatisticsEntry>& entries) {
  // The given list replaces the whole content. To add to a list that others may be changing, go
  // through append.
  return store(launcher_root).save(entries);
}

namespace {

std::expected<void, Error> append(const fs::path& launcher_root, StatisticsEntry entry) {
  // The entry is added to the list that modify hands over, not to one read earlier, which keeps
  // entries from other threads and processes. Returning true has the changed list written.
  return store(launcher_root).modify([&](std::vector<StatisticsEntry>& entries) {
    entries.push_back(std::move(entry));
    return true;
  });
}

// The entries waiting to be written, and the one thread that writes them. It
// lives as long as the process: its end (a normal exit) writes what is left.
class LaterWrites {
 public:
  static LaterWrites& get() {
    // Built on first use and destroyed at normal exit, which runs the destructor below; std::_Exit
    // skips it.
    static LaterWrites writes;
    return writes;
  }

  void add(fs::path root, StatisticsEntry entry) {
    std::lock_guard lock(mutex_);
    waiting_.push_back({std::move(root), std::move(entry)});
    ++given_;
    // Started under the mutex, so two first callers cannot start two threads. The new thread
    // blocks in loop until this lock is released.
    if (!thread_.joinable()) thread_ = std::thread([this] { loop(); });
    changed_.notify_all();
  }

  void wait() {
    std::unique_lock lock(mutex_);
    // An empty queue would not be enough, because the entry being written has already left it.
    changed_.wait(lock, [&] { return written_ == given_; });
  }

  bool wait_for(std::chrono::milliseconds bound) {
    std::unique_lock lock(mutex_);
    if (changed_.wait_for(lock, bound, [&] { return written_ == given_; })) return true;
    // The one being written is no longer in the queue.
    const std::uint64_t left = given_ - written_;
    logging::warn(kTarget,
                  "{} launch record(s) not written after {} ms; the process ends without:", left,
                  bound.count());
    const auto tell = [](const Waiting& waiting) {
      logging::warn(kTarget, "  the launch of {} at {} (account {} {}), for {}",
                    waiting.entry.instance_id, waiting.entry.launch_at_unix_secs,
                    kind_name(waiting.entry.profile.kind), waiting.entry.profile.uuid,
                    statistics_file(waiting.root).string());
    };
    // writing_ keeps its last value after the write is done, so the counts decide whether it is
    // still open. With 5 given and 3 written, left is 2; a queue of 1 means the other one is still
    // being written.
    if (left > waiting_.size() && writing_) tell(*writing_);
    for (const Waiting& waiting : waiting_) tell(waiting);
    return false;
  }

  ~LaterWrites() {
    {
      std::lock_guard lock(mutex_);
      ending_ = true;
      changed_.notify_all();
    }
    // The lock is released before joining, because loop needs it to finish. The thread is not
    // joinable if nothing was ever queued.
    if (thread_.joinable()) thread_.join();
  }

 private:
  struct Waiting {
    fs::path root;
    StatisticsEntry entry;
  };

  LaterWrites() = default;

  void loop() {
    std::unique_lock lock(mutex_);
    for (;;) {
      // The end of the process does not cut the queue short: loop returns only once it is also
      // empty.
      changed_.wait(lock, [&] { return ending_ || !waiting_.empty(); });
      if (waiting_.empty()) return;  // ending, with nothing left
      writing_ = std::move(waiting_.front());
      waiting_.pop_front();
      // append consumes the entry of this copy without the lock, while writing_ stays whole for
      // wait_for to report.
      Waiting next = *writing_;
      // Unlocked during the disk work, so add does not wait for it.
      lock.unlock();
      if (auto written = append(next.root, std::move(next.entry)); !written) {
        logging::warn(kTarget, "Failed to record the launch: {}", written.error().message());
      }
      lock.lock();
      // A failed write counts too; otherwise the waiting functions would never see the counts
      // meet.
      ++written_;
      changed_.notify_all();
    }
  }

  std::mutex mutex_;
  // Signals both new work and finished work, so every change uses notify_all: waking one thread
  // could pick the wrong one.
  std::condition_variable changed_;
  std::deque<Waiting> waiting_;
  std::uint64_t given_ = 0, written_ = 0;
  std::optional<Waiting> writing_;  // the entry being written
  bool ending_ = false;
  std::thread thread_;
};

}  // namespace

std::expected<void, Error> record_launch(const fs::path& launcher_root, const AccountRef& profile,
                                         std::string_view instance_id) {
  // The time is taken before append starts, so waiting for the file does not shift it.
  return append(launcher_root, {profile, std::string(instance_id), shared::clock::unix_seconds()});
}

void record_launch_later(fs::path launcher_root, AccountRef profile, std::string instance_id) {
  LaterWrites::get().add(std::move(launcher_root), {std::move(profile), std::move(instance_id),
                                                    shared::clock::unix_seconds()});
}

void wait_for_recorded_launches() {
  LaterWrites::get().wait();
}

bool wait_for_recorded_launches(std::chrono::milliseconds bound) {
  return LaterWrites::get().wait_for(bound);
}

}  // namespace statistics
