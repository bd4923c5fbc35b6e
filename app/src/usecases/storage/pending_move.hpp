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
void clear_pending_move(const std::filesystem::path& launcher_dir);
// Clears it when it moves root `kind`: a later choice for that root replaces it.
void clear_pending_move(const std::filesystem::path& launcher_dir, RootKind kind);

}  // namespace usecases::storage
