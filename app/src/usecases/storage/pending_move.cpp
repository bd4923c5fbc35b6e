/*
 * Keeps one put-off move as a JSON object with a root name and a target path, in a fixed file
 * under the launcher folder. A single strict reader serves both loading and setting aside, and an
 * empty error text is its sign for a missing file. Loading turns each failure into none, while
 * setting aside leaves a missing file alone and moves an unusable one out of the way.
 */
#include "usecases/storage/pending_move.hpp"

#include <nlohmann/json.hpp>

#include "logging/log.hpp"
#include "records/file_store.hpp"
#include "shared/atomic_file.hpp"
#include "shared/fd.hpp"
#include "shared/utf8.hpp"

namespace usecases::storage {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kPendingTarget = "storage";

// The move the file holds, or why it holds none (empty: there is no file).
std::expected<PendingMove, std::string> read_pending_move(const fs::path& file) {
  // Never waits: a pipe or a device in its place is refused at once.
  auto text = shared::read_whole_file(file);
  if (!text) {
    if (text.error() == std::errc::no_such_file_or_directory) return std::unexpected("");
    return std::unexpected(text.error().message());
  }
  // With exceptions turned off, malformed text gives a discarded value; is_object() is false for
  // it, so it takes the same refusal as JSON of the wrong shape.
  const auto record = nlohmann::json::parse(*text, nullptr, false);
  // The types are tested before get<std::string>(), which throws on anything but a string:
  // {"kind": "minecraft", "to": 5} is refused here.
  if (!record.is_object() || !record.contains("kind") || !record["kind"].is_string() ||
      !record.contains("to") || !record["to"].is_string()) {
    return std::unexpected("it does not hold a move");
  }
  const auto kind = root_kind(record["kind"].get<std::string>());
  const fs::path to = record["to"].get<std::string>();
  // {"kind": "instances", "to": "games"} passes the shape test but is refused here, as a relative
  // target would depend on the working directory of the start that reads it.
  if (!kind || to.empty() || !to.is_absolute()) {
    return std::unexpected("it does not hold a move");
  }
  return PendingMove{*kind, to};
}

}  // namespace

fs::path pending_move_file(const fs::path& launcher_dir) {
  return launcher_dir / "pending_move.json";
}

// Expects an absolute move.to: it is not checked here, but the reader refuses any other path. A
// folder that already exists is no error.
std::expected<void, std::string> save_pending_move(const fs::path& launcher_dir,
                                                   const PendingMove& move) {
  const nlohmann::json record{{"kind", to_name(move.kind)}, {"to", move.to.string()}};
  std::error_code ec;
  fs::create_directories(launcher_dir, ec);
  if (ec) return std::unexpected(ec.message());
  // The launcher's own record: never written through a link at its name.
  if (auto written = shared::write_file_atomically(pending_move_file(launcher_dir), record.dump(),
                                                   shared::kOwnRecord);
      !written) {
    return std::unexpected(written.error().message());
  }
  return {};
}

std::optional<PendingMove> load_pending_move(const fs::path& launcher_dir) {
  auto read = read_pending_move(pending_move_file(launcher_dir));
  if (!read) return std::nullopt;
  return *read;
}

std::optional<UnusablePendingMove> set_aside_unusable_pending_move(const fs::path& launcher_dir) {
  const fs::path file = pending_move_file(launcher_dir);
  auto read = read_pending_move(file);
  // Goes on only for a file that exists and could not be used; its reason is never empty.
  if (read || read.error().empty()) return std::nullopt;
  UnusablePendingMove out{.file = file, .reason = read.error()};
  // Either `kept` or `error` is filled in, which tells the caller whether the file was moved.
  if (auto kept = records::move_aside_now(file)) {
    out.kept = *kept;
    logging::warn(
        kPendingTarget, "the move put off for later could not be read from {} ({}); kept as {}",
        shared::utf8::lossy(file.string()), out.reason, shared::utf8::lossy(out.kept.string()));
  } else {
    out.error = kept.error().message();
    logging::warn(kPendingTarget,
                  "the move put off for later could not be read from {} ({}) nor moved aside: {}",
                  shared::utf8::lossy(file.string()), out.reason, out.error);
  }
  return out;
}

// A missing file is no error to fs::remove. Other failures are dropped too, so the file may still
// be there afterwards.
void clear_pending_move(const fs::path& launcher_dir) {
  std::error_code ignored;
  fs::remove(pending_move_file(launcher_dir), ignored);
}

void clear_pending_move(const fs::path& launcher_dir, RootKind kind) {
  // A pending minecraft move survives a call for instances, and a file that cannot be read loads
  // as none and is left where it is.
  if (auto pending = load_pending_move(launcher_dir); pending && pending->kind == kind) {
    clear_pending_move(launcher_dir);
  }
}

}  // namespace usecases::storage
