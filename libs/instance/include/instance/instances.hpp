#pragma once
// Instance directories under the instances root: listing, creating, saving,
// loading and the small questions other parts ask about one instance.
//
// An instance id is the name of its directory: one plain path component. Every
// function here that turns an id into a path checks it through instance_dir.

#include <chrono>
#include <cstdint>
#include <expected>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "instance/config.hpp"
#include "instance/error.hpp"
#include "instance/removal.hpp"

namespace instance {

struct Instance {
  InstanceConfig config;
  std::optional<std::uint64_t> last_launched;  // ms since the epoch, from the launch script
  std::string id;
  bool installed = false;       // `.install.lock` exists
  bool has_background = false;  // `background` is a regular file
  bool operator==(const Instance&) const = default;
};

// An instance directory whose `instance.toml` is there but does not give an
// instance: a value the reader refuses, text that is not UTF-8, a file too
// large or not a file at all. It is shown so it can be mended or removed.
struct BrokenInstance {
  std::string id;
  Error error;  // the failing value and its line, or the file-system failure
  bool operator==(const BrokenInstance&) const = default;
};

struct InstanceListing {
  std::vector<Instance> instances;     // sorted
  std::vector<BrokenInstance> broken;  // by id, byte-wise
  bool operator==(const InstanceListing&) const = default;
};

enum class InstanceSort { Name = 0, GameVersion = 1, PlayTime = 2, LastPlay = 3 };

// The user interface's sort keys: "name", "version", "lastplay", anything else play time.
InstanceSort sort_from_key(std::string_view key);

// Whether `id` can name a directory under the root: not "", "." or "..", no
// "/" or NUL, at most 255 bytes.
bool is_valid_id(std::string_view id);

// The instance's directory, or Io for an id that is not one path component.
[[nodiscard]] std::expected<std::filesystem::path, Error> instance_dir(
    const std::filesystem::path& instances_root, std::string_view id);

// Every readable instance, sorted; Io only when the root itself fails. A sort
// value outside the four orders sorts by name. Those that do not load are
// left out here and logged (scan_instances lists them).
[[nodiscard]] std::expected<std::vector<Instance>, Error> list_instances(
    const std::filesystem::path& instances_root, InstanceSort sort);

// The largest `instance.toml` the listings read; a larger one does not load there.
inline constexpr std::uintmax_t kMaxListedConfigSize = 2'000'000;

// The same listing with the directories whose `instance.toml` does not load,
// each with its reason; a warning is logged for each of them. A directory
// without `instance.toml` is not an instance and is in neither list.
[[nodiscard]] std::expected<InstanceListing, Error> scan_instances(
    const std::filesystem::path& instances_root, InstanceSort sort);

// What create_instance does when the given id names a listed instance.
enum class TakenId {
  Replace,   // its `instance.toml` is replaced by the new one
  NextFree,  // it is left alone and the next free id is taken
};

// Writes a new instance and gives the id used. Without an id a random UUID is
// used. An id that is not a valid one is turned into one; the config's name is
// kept as typed. A directory that exists but holds no listable instance is
// never written into: a free id "<id> 1", "<id> 2", ... is taken instead.
// The directory is made whole under a hidden name (kCreatingPrefix) and
// renamed to its id by a rename that fails when the id is taken, so it
// appears with its `instance.toml` or not at all, and two creations of one id
// at once end as two instances.
[[nodiscard]] std::expected<std::string, Error> create_instance(
    const std::filesystem::path& instances_root, const InstanceConfig& config,
    std::optional<std::string_view> id = std::nullopt, TakenId taken = TakenId::Replace);

// The start of the hidden name a new instance is made under; no listing shows it.
inline constexpr std::string_view kCreatingPrefix = ".pelmo-creating-";
// The start of the name an entry has in a folder that the data is being moved
// to, until the move is done (the storage move's journal puts it there); no
// listing shows it.
inline constexpr std::string_view kMovingPrefix = ".pelmo-moving-";

// Removes what creations cut short (a kill) left under the root: the
// directories of that hidden name whose creator has ended, however it ended
// (each creation holds a lock on its directory while it runs, which the
// system drops with the process). A creation still running, in this process
// or another, is left alone. How many.
std::size_t remove_interrupted_creations(const std::filesystem::path& instances_root);

// Replaces the instance's `instance.toml` atomically; the directory must exist.
[[nodiscard]] std::expected<void, Error> save_config(const std::filesystem::path& instances_root,
                                                     const InstanceConfig& config,
                                                     std::string_view id);

// The instance, or nothing when its `instance.toml` is missing or unreadable
// (the reason is dropped; load_instance_or_error keeps it).
std::optional<Instance> load_instance(const std::filesystem::path& instances_root,
                                      std::string_view id);

// The instance, or the reason it does not load: Io for a file that is
// missing, not a regular file or unreadable, Deserialize for text that is not
// UTF-8 or that the reader refuses (with the value and line that failed).
[[nodiscard]] std::expected<Instance, Error> load_instance_or_error(
    const std::filesystem::path& instances_root, std::string_view id);

// Copies the image to the instance's `background`.
[[nodiscard]] std::expected<void, Error> set_background(const std::filesystem::path& instances_root,
                                                        const std::filesystem::path& image,
                                                        std::string_view id);

// Removes the instance's directory with everything in it, on the terms of
// `remove_entries` (instance/removal.hpp): its configuration goes last, so that
// a removal stopped half way leaves an instance still listed. The id must
// name a direct child of the root; a symbolic link there loses only the link,
// never what it points to. An error when there is no such instance; what was
// left otherwise.
[[nodiscard]] std::expected<Removal, Error> remove_instance(
    const std::filesystem::path& instances_root, std::string_view id,
    const RemovalWatch& watch = {});

[[nodiscard]] std::expected<std::filesystem::path, Error> background_path(
    const std::filesystem::path& instances_root, std::string_view id);

// The version id the game launches under, mod loader included; Invalid when a
// loader is named without its version.
[[nodiscard]] std::expected<std::string, Error> launch_version_id(const InstanceConfig& config);

}  // namespace instance
