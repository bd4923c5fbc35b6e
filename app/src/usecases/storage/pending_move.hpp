#pragma once
// A storage move the user chose and put off ("Later"): kept in the launcher
// folder until it runs or is taken back, so the next start asks again.

#include <expected>
#include <filesystem>
#include <optional>
#include <string>

#include "usecases/storage/move_root.hpp"

namespace usecases::storage {

struct PendingMove {
  RootKind kind = RootKind::Instances;
  std::filesystem::path to;

  bool operator==(const PendingMove&) const = default;
};

// The file in `launcher_dir` that holds it.
std::filesystem::path pending_move_file(const std::filesystem::path& launcher_dir);

[[nodiscard]] std::expected<void, std::string> save_pending_move(
    const std::filesystem::path& launcher_dir, const PendingMove& move);
// None when there is none, or the file is unreadable or faulty.
std::optional<PendingMove> load_pending_move(const std::filesystem::path& launcher_dir);

// A file in its place that does not hold a put-off move (a pipe, a folder,
// text that is not one), moved aside so that it is kept and the next start
// does not meet it again: why it could not be used, and where it went (or
// why it could not be moved).
struct UnusablePendingMove {
  std::filesystem::path file;
  std::string reason;
  std::filesystem::path kept;
  std::string error;
};
// At start, before load_pending_move: none when the file is missing or holds a move.
std::optional<UnusablePendingMove> set_aside_unusable_pending_move(
    const std::filesystem::path& launcher_dir);
void clear_pending_move(const std::filesystem::path& launcher_dir);
// Clears it when it moves root `kind`: a later choice for that root replaces it.
void clear_pending_move(const std::filesystem::path& launcher_dir, RootKind kind);

}  // namespace usecases::storage
