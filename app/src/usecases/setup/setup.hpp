#pragma once
// What the first-run wizard does beyond editing settings: checking a chosen
// storage folder, keeping or applying the storage locations (moving each
// changed root whole, recording it in locations.toml only once it arrived),
// and creating a first instance of the newest release or snapshot. The
// wizard's controller and `pelmo-dev setup` call these.

#include <expected>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "install/context.hpp"
#include "install/error.hpp"
#include "shared/endpoints.hpp"
#include "shared/http_client.hpp"
#include "usecases/storage/move_root.hpp"

namespace usecases::setup {

using storage::RootKind;

struct Roots {
  std::filesystem::path launcher;
  std::filesystem::path minecraft;
  std::filesystem::path instances;

  const std::filesystem::path& of(RootKind kind) const;
  std::filesystem::path& of(RootKind kind);
};

using storage::root_kind;
using storage::to_name;

// Whether two paths name the same folder: compared in their canonical forms.
bool same_place(const std::filesystem::path& a, const std::filesystem::path& b);

// Why a chosen folder is refused at once.
enum class Refusal {
  OwnPlace,   // inside the root's current folder, or around it
  OtherRoot,  // equal to or nested with another root that holds game data
};

// Checks folder `picked` for root `kind`. `chosen` holds the folders chosen
// so far (the current ones where nothing was chosen). The launcher's folder
// may hold the game roots, but it may not lie inside one of them.
std::optional<Refusal> check_choice(RootKind kind, const Roots& current, const Roots& chosen,
                                    const std::filesystem::path& picked);

// Keeps the locations in use: locations.toml marked initialised, its
// folders untouched.
[[nodiscard]] std::expected<void, std::string> keep_locations();

struct ApplyHooks {
  // Changes the hooks of each move (tests put a failing or waiting copy in).
  std::function<void(storage::MoveHooks&)> adjust;
  // Old entries that could not be removed after a root arrived.
  std::function<void(const std::filesystem::path&, const std::string&)> leftover;
};

struct RootFailure {
  RootKind kind;
  storage::Error error;
};

struct Applied {
  std::vector<RootKind> changed;  // the roots whose folder differs, in move order
  std::vector<RootKind> moved;    // those that arrived and were recorded
  std::optional<RootFailure> failure;
  // The record of the unchanged case could not be written (no root changed).
  std::optional<std::string> locations_error;

  // Restart into the new layout: something moved and nothing failed.
  bool restart() const { return !changed.empty() && !failure && !locations_error; }
};

// Applies the chosen folders. Every changed root is checked before any moves;
// then the game roots move, the launcher's last, each whole (see move_root)
// and recorded in locations.toml once it arrived; the first failure stops
// the rest. The launcher's move leaves out the entries holding a game root's
// current or chosen folder, and records those roots' folders explicitly. With
// nothing changed, locations.toml is only marked initialised. Runs on a worker.
Applied apply_locations(const Roots& current, const Roots& chosen, const ApplyHooks& hooks = {});

enum class Channel { Release, Snapshot };

struct Created {
  std::string version;  // the game version id
  std::string id;       // the instance's directory name
};

// Creates instance `name` of the newest release or snapshot of the vendor's
// manifest (the process-wide copy while it is fresh) under `instances_root`;
// the manifest's request ends at the wait's stop or deadline.
[[nodiscard]] std::expected<Created, install::Error> create_latest_instance(
    shared::HttpClient& http, const shared::Endpoints& endpoints, const install::MetadataWait& wait,
    const std::filesystem::path& instances_root, Channel channel, const std::string& name);

}  // namespace usecases::setup
