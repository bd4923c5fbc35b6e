// Reading instance directories: listing, loading and what an instance's files tell.

#include "instance/instances.hpp"

#include <algorithm>
#include <limits>
#include <sstream>

#include "instance/play_time.hpp"
#include "instance/version_order.hpp"
#include "instances_internal.hpp"
#include "logging/log.hpp"
#include "shared/fd.hpp"
#include "shared/utf8.hpp"
#include "stable_sort.hpp"
#include "text.hpp"

namespace fs = std::filesystem;

namespace instance {
namespace {

constexpr std::string_view kLaunchMarker = "created this file at ";
constexpr const char* kNotAFile = "instance.toml is not a regular file";
// Caps how much of the script is read, since only its first lines matter.
constexpr std::size_t kLaunchScriptHead = 64 * 1024;

// Looks for the marker in the first ten lines and parses the number after it, so "created this
// file at 1700000000000." gives 1700000000000. A marker followed by something that is not a number
// does not end the search, but a line that is not UTF-8 does.
std::optional<std::uint64_t> launch_time_in(const fs::path& dir) {
  // The mark is in the script's first lines; a pipe in its place is refused
  // at once rather than waited on.
  auto head = shared::read_whole_file(dir / ".cache" / "pelmo-launch.sh", kLaunchScriptHead);
  if (!head) return std::nullopt;
  std::istringstream in(std::move(*head));
  std::string line;
  for (int n = 0; n < 10 && std::getline(in, line); ++n) {
    if (line.ends_with('\r')) line.pop_back();
    if (!shared::utf8::is_valid(line)) return std::nullopt;
    const std::size_t at = line.find(kLaunchMarker);
    if (at == std::string::npos) continue;
    std::string_view value(line);
    value.remove_prefix(at + kLaunchMarker.size());
    // Keeps only the text up to a second marker on the same line; without one, find() returns npos
    // and substr keeps everything.
    value = value.substr(0, value.find(kLaunchMarker));
    while (value.ends_with('.')) value.remove_suffix(1);
    if (auto ms = text::parse_unsigned(value, std::numeric_limits<std::uint64_t>::max())) return ms;
  }
  return std::nullopt;
}

bool exists_following_links(const fs::path& path) {
  std::error_code ec;
  // status() resolves links, so a link whose target is gone counts as absent.
  return fs::exists(fs::status(path, ec));
}

// Combines a parsed config with what the directory's other files tell. Nothing here fails: a
// launch script without a readable time leaves last_launched empty, and a missing background just
// reads as false.
Instance describe(const fs::path& dir, std::string id, InstanceConfig config) {
  std::error_code ec;
  Instance instance;
  instance.config = std::move(config);
  instance.id = std::move(id);
  instance.installed = exists_following_links(dir / ".install.lock");
  instance.last_launched = launch_time_in(dir);
  instance.has_background = fs::is_regular_file(dir / "background", ec);
  return instance;
}

std::string_view name_of(const Instance& instance) {
  return instance.config.name;
}

// Sorts by a key computed once per instance, largest or smallest first.
template <typename Key, typename Before>
void sort_by_key(std::vector<Instance>& list, std::vector<Key> keys, Before before) {
  // Sorts positions instead of instances, so keys[i] keeps belonging to list[i] during the sort.
  // With keys 5, 9, 7 and largest first, order becomes 1, 2, 0.
  std::vector<std::size_t> order(list.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  detail::stable_sort(order,
                      [&](std::size_t a, std::size_t b) { return before(keys[a], keys[b]); });
  std::vector<Instance> sorted;
  sorted.reserve(list.size());
  // Each position occurs once in order, so no instance is moved from twice.
  for (std::size_t i : order) sorted.push_back(std::move(list[i]));
  list = std::move(sorted);
}

// dirs must run parallel to list, with dirs[i] the directory of list[i]. Only the play time sort
// reads it, because that value comes from disk and is not in the Instance.
void sort_instances(std::vector<Instance>& list, const std::vector<fs::path>& dirs,
                    InstanceSort sort) {
  switch (sort) {
    case InstanceSort::GameVersion: {
      std::vector<VersionKey> keys;
      for (const auto& instance : list)
        keys.push_back(version_key(instance.config.runtime.minecraft));
      sort_by_key(list, std::move(keys),
                  [](const auto& a, const auto& b) { return compare_keys(a, b) > 0; });
      return;
    }
    case InstanceSort::PlayTime: {
      std::vector<std::uint64_t> keys;
      // An unknown play time counts as 0 and so sorts last, level with instances never played. The
      // last launch time is treated alike below.
      for (const auto& dir : dirs) keys.push_back(play_time_in(dir).value_or(0));
      sort_by_key(list, std::move(keys), [](auto a, auto b) { return a > b; });
      return;
    }
    case InstanceSort::LastPlay: {
      std::vector<std::uint64_t> keys;
      for (const auto& instance : list) keys.push_back(instance.last_launched.value_or(0));
      sort_by_key(list, std::move(keys), [](auto a, auto b) { return a > b; });
      return;
    }
    case InstanceSort::Name:
    default: {
      // These views point into the instances' own names. They stay valid while sorting because
      // sort_by_key moves the instances only after the last comparison. The order is by bytes, so
      // "Zoo" comes before "apple".
      std::vector<std::string_view> keys;
      for (const auto& instance : list) keys.push_back(name_of(instance));
      sort_by_key(list, std::move(keys), [](auto a, auto b) { return a < b; });
      return;
    }
  }
}

}  // namespace

namespace detail {

// Checks the file's type, then its size, then its encoding, and only then parses, so each failure
// gets its own message. Without size_limit a file of any length is read.
std::expected<InstanceConfig, Error> read_config(const fs::path& dir,
                                                 std::optional<std::uintmax_t> size_limit) {
  const fs::path file = dir / "instance.toml";
  std::error_code ec;
  const auto status = fs::status(file, ec);
  if (ec) return std::unexpected(Error::io("instance.toml: " + ec.message()));
  // A directory or a pipe in its place: reading a pipe would wait for a writer.
  if (!fs::is_regular_file(status)) return std::unexpected(Error::io(kNotAFile));
  if (size_limit) {
    // Asked before reading, so an oversized file is refused without being loaded into memory.
    const auto size = fs::file_size(file, ec);
    if (ec) return std::unexpected(Error::io("instance.toml: " + ec.message()));
    if (size > *size_limit) {
      return std::unexpected(
          Error::io("instance.toml is larger than " + std::to_string(*size_limit) + " bytes"));
    }
  }
  auto content = shared::read_whole_file(file);
  if (!content) return std::unexpected(Error::io("instance.toml: " + content.error().message()));
  if (auto prefix = shared::utf8::valid_prefix(*content); prefix.valid < content->size()) {
    const auto line =
        1 + std::count(content->begin(),
                       content->begin() + static_cast<std::ptrdiff_t>(prefix.valid), '\n');
    return std::unexpected(
        Error::deserialize("text that is not UTF-8 at line " + std::to_string(line)));
  }
  auto config = parse_config(*content);
  if (!config) return std::unexpected(Error::deserialize(std::move(config.error())));
  return std::move(*config);
}

// Uses the same size limit as scan_instances, so create_instance replaces only a config that the
// listing would also accept. The reason for a failure is dropped.
std::optional<InstanceConfig> read_listed_config(const fs::path& dir) {
  auto config = read_config(dir, kMaxListedConfigSize);
  if (!config) return std::nullopt;
  return std::move(*config);
}

bool is_real_directory(const fs::path& path) {
  std::error_code ec;
  // symlink_status does not follow links, so a link to a directory gives false.
  return fs::is_directory(fs::symlink_status(path, ec));
}

}  // namespace detail

InstanceSort sort_from_key(std::string_view key) {
  if (key == "name") return InstanceSort::Name;
  if (key == "version") return InstanceSort::GameVersion;
  if (key == "lastplay") return InstanceSort::LastPlay;
  // Any key not named above, an empty one included, sorts by play time.
  return InstanceSort::PlayTime;
}

std::expected<InstanceListing, Error> scan_instances(const fs::path& instances_root,
                                                     InstanceSort sort) {
  std::error_code ec;
  // Creating the root first makes a missing folder an empty listing instead of an error.
  fs::create_directories(instances_root, ec);
  if (ec) return std::unexpected(Error::io(ec));
  fs::directory_iterator it(instances_root, ec);
  if (ec) return std::unexpected(Error::io(ec));

  InstanceListing listing;
  std::vector<fs::path>
      dirs;  // the real directories: an id may have lost bytes that were not UTF-8
  // A failed increment sets ec and turns the iterator into the end iterator, which leaves the loop
  // without reaching the check inside it. The check after the loop is what reports a listing cut
  // short.
  for (; it != fs::directory_iterator(); it.increment(ec)) {
    if (ec) break;
    // Kept apart from ec so that one unreadable entry is skipped without ending the whole scan.
    std::error_code type_ec;
    const auto type = it->symlink_status(type_ec);  // a link to a directory is not an instance
    if (type_ec || !fs::is_directory(type)) continue;
    const fs::path& dir = it->path();
    // A move of the instances folder stages each entry under this name until
    // all arrived: such a folder is no instance of its own. (Other names with
    // a leading dot are: the player may call an instance ".old".)
    if (dir.filename().native().starts_with(kMovingPrefix)) continue;
    if (dir.filename().native().starts_with(kCreatingPrefix)) continue;  // not made yet
    std::string id = shared::utf8::lossy(dir.filename().native());
    auto config = detail::read_config(dir, kMaxListedConfigSize);
    if (!config) {
      // Without the file at all the directory is no instance (a leftover folder);
      // one that cannot even be looked into is shown.
      std::error_code file_ec;
      // Looks at the entry itself, so an instance.toml that is a dangling link still counts as
      // present and the instance is listed as broken.
      const auto file = fs::symlink_status(dir / "instance.toml", file_ec);
      if (file.type() == fs::file_type::not_found) continue;
      logging::warn("instance", "Instance '{}' does not load: {}", id, config.error().message());
      listing.broken.push_back({std::move(id), std::move(config.error())});
      continue;
    }
    listing.instances.push_back(describe(dir, std::move(id), std::move(*config)));
    // Pushed together with the instance above, and only then, to keep both vectors parallel for
    // sort_instances.
    dirs.push_back(dir);
  }
  if (ec) return std::unexpected(Error::io(ec));

  sort_instances(listing.instances, dirs, sort);
  std::ranges::stable_sort(listing.broken, {}, &BrokenInstance::id);
  logging::info("instance", "Loaded {} instances", listing.instances.size());
  return listing;
}

// Drops the broken instances; a caller that must show them needs scan_instances.
std::expected<std::vector<Instance>, Error> list_instances(const fs::path& instances_root,
                                                           InstanceSort sort) {
  auto listing = scan_instances(instances_root, sort);
  if (!listing) return std::unexpected(std::move(listing.error()));
  return std::move(listing->instances);
}

std::expected<Instance, Error> load_instance_or_error(const fs::path& instances_root,
                                                      std::string_view id) {
  auto dir = instance_dir(instances_root, id);
  if (!dir) return std::unexpected(std::move(dir.error()));
  // No size limit here, so an instance the listing reports as broken for its size alone can still
  // be loaded by its id.
  auto config = detail::read_config(*dir, std::nullopt);
  if (!config) return std::unexpected(std::move(config.error()));
  return describe(*dir, std::string(id), std::move(*config));
}

std::optional<Instance> load_instance(const fs::path& instances_root, std::string_view id) {
  auto loaded = load_instance_or_error(instances_root, id);
  if (!loaded) return std::nullopt;
  return std::move(*loaded);
}

// Builds the version folder's name, which check_version_folders tests as a single path segment.
// Without a loader it is the plain game version. For game 1.20.1, Fabric 0.15.0 gives
// "fabric-loader-0.15.0-1.20.1" and Forge 47.2.0 gives "1.20.1-forge-47.2.0"; the Neoforge form
// leaves the game version out.
std::expected<std::string, Error> launch_version_id(const InstanceConfig& config) {
  const auto& runtime = config.runtime;
  if (!runtime.mod_loader_type) return runtime.minecraft;
  // A loader without a version names no folder, so it is an error and does not fall back to the
  // plain game.
  if (!runtime.mod_loader_version) return std::unexpected(Error::invalid());
  const std::string& mc = runtime.minecraft;
  const std::string& v = *runtime.mod_loader_version;
  switch (*runtime.mod_loader_type) {
    case ModLoaderType::Fabric:
      return "fabric-loader-" + v + "-" + mc;
    case ModLoaderType::Quilt:
      return "quilt-loader-" + v + "-" + mc;
    case ModLoaderType::Forge:
      return mc + "-forge-" + v;
    case ModLoaderType::Neoforge:
      return "neoforge-" + v;
  }
  // Reached only when the stored loader type matches none of the cases.
  return std::unexpected(Error::invalid());
}

}  // namespace instance
