#include "usecases/storage/move_root.hpp"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <set>
#include <system_error>

#include "storage/paths.hpp"

namespace usecases::storage {
namespace fs = std::filesystem;

namespace {

constexpr std::string_view kTemporaryPrefix = ".pelmo-moving-";

fs::path normal(const fs::path& path) {
  std::error_code ec;
  fs::path out = fs::weakly_canonical(fs::absolute(path, ec), ec);
  if (ec) out = fs::absolute(path).lexically_normal();
  // "a/b/" and "a/b" are the same folder.
  if (!out.has_filename() && out.has_parent_path() && out != out.root_path()) {
    out = out.parent_path();
  }
  return out;
}

bool inside(const fs::path& inner, const fs::path& outer) {
  auto [o, i] = std::mismatch(outer.begin(), outer.end(), inner.begin(), inner.end());
  return o == outer.end();
}

// The destination itself when it exists, else its closest existing parent.
fs::path existing_ancestor(fs::path path) {
  std::error_code ec;
  while (!fs::exists(path, ec) && path.has_parent_path() && path != path.parent_path()) {
    path = path.parent_path();
  }
  return path;
}

bool real_same_file_system(const fs::path& a, const fs::path& b) {
  struct stat sa {};
  struct stat sb {};
  if (::stat(existing_ancestor(a).c_str(), &sa) != 0) return false;
  if (::stat(existing_ancestor(b).c_str(), &sb) != 0) return false;
  return sa.st_dev == sb.st_dev;
}

std::uintmax_t tree_size(const fs::path& root) {
  std::error_code ec;
  const auto status = fs::symlink_status(root, ec);
  if (ec) return 0;
  if (fs::is_regular_file(status)) return fs::file_size(root, ec);
  if (!fs::is_directory(status)) return 0;
  std::uintmax_t total = 0;
  for (auto it = fs::recursive_directory_iterator(root, ec); !ec && it != fs::end(it);
       it.increment(ec)) {
    std::error_code size_ec;
    if (it->is_regular_file(size_ec) && !it->is_symlink(size_ec)) {
      total += it->file_size(size_ec);
    }
  }
  return total;
}

std::expected<bool, std::string> same_bytes(const fs::path& a, const fs::path& b) {
  std::ifstream fa(a, std::ios::binary);
  std::ifstream fb(b, std::ios::binary);
  if (!fa || !fb) return std::unexpected("cannot read " + (fa ? b : a).string());
  std::array<char, 1 << 16> ba{};
  std::array<char, 1 << 16> bb{};
  while (fa && fb) {
    fa.read(ba.data(), ba.size());
    fb.read(bb.data(), bb.size());
    if (fa.gcount() != fb.gcount()) return false;
    if (!std::equal(ba.begin(), ba.begin() + fa.gcount(), bb.begin())) return false;
  }
  return fa.eof() && fb.eof();
}

std::expected<std::set<std::string>, std::string> names_in(const fs::path& dir) {
  std::set<std::string> names;
  std::error_code ec;
  for (auto it = fs::directory_iterator(dir, ec); !ec && it != fs::end(it); it.increment(ec)) {
    names.insert(it->path().filename().string());
  }
  if (ec) return std::unexpected(dir.string() + ": " + ec.message());
  return names;
}

std::expected<Plan, Error> check(
    const MoveRequest& request,
    const std::function<bool(const fs::path&, const fs::path&)>& same_file_system) {
  const fs::path from = normal(request.from);
  const fs::path to = normal(request.to);
  if (from == to) return Plan::Same;
  if (inside(to, from) || inside(from, to)) {
    return std::unexpected(
        Error(Error::Kind::Nested, "the new folder lies inside the old one or around it"));
  }
  std::error_code ec;
  const fs::path ancestor = existing_ancestor(to);
  if (!fs::is_directory(ancestor, ec) || ::access(ancestor.c_str(), W_OK | X_OK) != 0) {
    return std::unexpected(
        Error(Error::Kind::NotWritable, "the new folder cannot be written", ancestor.string()));
  }
  const auto entries = entries_to_move(request);
  for (const auto& entry : entries) {
    if (fs::exists(fs::symlink_status(to / entry.filename(), ec))) {
      return std::unexpected(Error(Error::Kind::EntryExists,
                                   "the new folder already holds an entry of the same name",
                                   entry.filename().string()));
    }
  }
  if (!same_file_system(from, to)) {
    std::uintmax_t needed = 0;
    for (const auto& entry : entries) needed += tree_size(entry);
    const auto space = fs::space(ancestor, ec);
    if (!ec && space.available < needed) {
      return std::unexpected(Error(Error::Kind::NoSpace, "the new folder has too little space"));
    }
  }
  return Plan::Move;
}

// One entry on its way: where it came from, where it is now and whether it
// was renamed (then undoing renames it back) or copied (then the copy goes).
struct Moving {
  fs::path source;
  fs::path temporary;
  fs::path final;
  bool renamed = false;
  bool placed = false;
};

void undo(const std::vector<Moving>& moved) {
  std::error_code ec;
  for (auto it = moved.rbegin(); it != moved.rend(); ++it) {
    const fs::path& now = it->placed ? it->final : it->temporary;
    if (it->renamed) {
      fs::rename(now, it->source, ec);
    } else {
      fs::remove_all(now, ec);
    }
  }
}

}  // namespace

bool same_folder(const fs::path& a, const fs::path& b) {
  return normal(a) == normal(b);
}

bool folder_within(const fs::path& inner, const fs::path& outer) {
  return inside(normal(inner), normal(outer));
}

MoveRequest move_request(RootKind kind, const fs::path& launcher_dir, const fs::path& minecraft_dir,
                         const fs::path& instances_dir, const fs::path& to,
                         const std::vector<fs::path>& also_keep) {
  switch (kind) {
    case RootKind::Minecraft:
      return {minecraft_dir, to, {}};
    case RootKind::Instances:
      return {instances_dir, to, {}};
    case RootKind::Launcher:
      break;
  }
  MoveRequest request{
      launcher_dir, to, {"logs", "locations.toml", std::string(::storage::launcher::kLockFile)}};
  const fs::path root = normal(launcher_dir);
  std::vector<fs::path> others{minecraft_dir, instances_dir};
  others.insert(others.end(), also_keep.begin(), also_keep.end());
  for (const auto& other : others) {
    const fs::path path = normal(other);
    if (path != root && inside(path, root)) {
      // The top-level entry that holds the other root stays with it.
      const std::string entry = fs::path(*path.lexically_relative(root).begin()).string();
      if (std::find(request.keep.begin(), request.keep.end(), entry) == request.keep.end()) {
        request.keep.push_back(entry);
      }
    }
  }
  return request;
}

std::vector<fs::path> entries_to_move(const MoveRequest& request) {
  std::vector<fs::path> entries;
  std::error_code ec;
  for (auto it = fs::directory_iterator(request.from, ec); !ec && it != fs::end(it);
       it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (std::find(request.keep.begin(), request.keep.end(), name) != request.keep.end()) continue;
    entries.push_back(it->path());
  }
  std::sort(entries.begin(), entries.end());
  return entries;
}

std::expected<Plan, Error> check_move(const MoveRequest& request) {
  return check(request, real_same_file_system);
}

MoveHooks MoveHooks::defaults(std::function<std::expected<void, std::string>()> record_locations) {
  MoveHooks hooks;
  hooks.copy = [](const fs::path& from, const fs::path& to) -> std::expected<void, std::string> {
    std::error_code ec;
    fs::copy(from, to, fs::copy_options::recursive | fs::copy_options::copy_symlinks, ec);
    if (ec) return std::unexpected(ec.message());
    return {};
  };
  hooks.same_file_system = real_same_file_system;
  hooks.record_locations = std::move(record_locations);
  hooks.leftover = [](const fs::path&, const std::string&) {};
  return hooks;
}

std::expected<Plan, Error> move_root(const MoveRequest& request, const MoveHooks& hooks) {
  auto plan = check(request, hooks.same_file_system);
  if (!plan || *plan == Plan::Same) return plan;
  std::error_code ec;
  fs::create_directories(request.to, ec);
  if (ec) {
    return std::unexpected(
        Error(Error::Kind::NotWritable, "the new folder cannot be written", ec.message()));
  }
  const bool rename = hooks.same_file_system(request.from, request.to);
  std::vector<Moving> moved;
  auto fail = [&](Error::Kind kind, std::string message, std::string cause) {
    undo(moved);
    return std::unexpected(Error(kind, std::move(message), std::move(cause)));
  };
  for (const auto& entry : entries_to_move(request)) {
    const std::string name = entry.filename().string();
    Moving step{entry, request.to / (std::string(kTemporaryPrefix) + name), request.to / name,
                rename};
    if (rename) {
      fs::rename(entry, step.temporary, ec);
      if (ec) return fail(Error::Kind::Copy, "could not move " + name, ec.message());
      moved.push_back(step);
      continue;
    }
    moved.push_back(step);
    if (auto copied = hooks.copy(entry, step.temporary); !copied) {
      return fail(Error::Kind::Copy, "could not copy " + name, copied.error());
    }
    auto same = same_tree(entry, step.temporary);
    if (!same) return fail(Error::Kind::Compare, "could not compare " + name, same.error());
    if (!*same) return fail(Error::Kind::Compare, "the copy of " + name + " differs", {});
  }
  for (auto& step : moved) {
    fs::rename(step.temporary, step.final, ec);
    if (ec) {
      return fail(Error::Kind::Copy, "could not move " + step.final.filename().string(),
                  ec.message());
    }
    step.placed = true;
  }
  if (auto recorded = hooks.record_locations(); !recorded) {
    return fail(Error::Kind::Locations, "could not record the new location", recorded.error());
  }
  for (const auto& step : moved) {
    if (step.renamed) continue;
    fs::remove_all(step.source, ec);
    if (ec && hooks.leftover) hooks.leftover(step.source, ec.message());
  }
  return Plan::Move;
}

std::expected<bool, std::string> same_tree(const fs::path& a, const fs::path& b) {
  std::error_code ec;
  const auto sa = fs::symlink_status(a, ec);
  if (ec) return std::unexpected(a.string() + ": " + ec.message());
  const auto sb = fs::symlink_status(b, ec);
  if (ec) return std::unexpected(b.string() + ": " + ec.message());
  if (sa.type() != sb.type()) return false;
  if (fs::is_symlink(sa)) return fs::read_symlink(a, ec) == fs::read_symlink(b, ec) && !ec;
  if (fs::is_regular_file(sa)) {
    if (fs::file_size(a, ec) != fs::file_size(b, ec)) return false;
    return same_bytes(a, b);
  }
  if (!fs::is_directory(sa)) return true;
  auto na = names_in(a);
  if (!na) return std::unexpected(na.error());
  auto nb = names_in(b);
  if (!nb) return std::unexpected(nb.error());
  if (*na != *nb) return false;
  for (const auto& name : *na) {
    auto same = same_tree(a / name, b / name);
    if (!same || !*same) return same;
  }
  return true;
}

}  // namespace usecases::storage
