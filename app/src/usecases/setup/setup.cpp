#include "usecases/setup/setup.hpp"

#include <array>

#include "install/metadata.hpp"
#include "instance/instances.hpp"
#include "storage/locations.hpp"
#include "usecases/storage/pending_move.hpp"

namespace usecases::setup {
namespace fs = std::filesystem;
namespace move = usecases::storage;

namespace {

constexpr std::array<RootKind, 2> kGameRoots{RootKind::Minecraft, RootKind::Instances};
// The launcher's folder moves last: until then the running program keeps
// its settings, accounts and logs where it found them.
constexpr std::array<RootKind, 3> kMoveOrder{RootKind::Minecraft, RootKind::Instances,
                                             RootKind::Launcher};

bool nested(const fs::path& a, const fs::path& b) {
  return move::folder_within(a, b) || move::folder_within(b, a);
}

std::expected<void, std::string> save(const ::storage::Locations& locations) {
  if (auto saved = ::storage::locations::save(locations); !saved) {
    return std::unexpected(saved.error().message());
  }
  return {};
}

// The move of root `kind` once the roots before it reached `now`. A moved
// launcher folder no longer holds the game roots' default places, so theirs
// are written out as well.
move::MoveRequest request_for(RootKind kind, const Roots& current, const Roots& chosen,
                              const Roots& now) {
  auto request = move::move_request(kind, current.launcher, current.minecraft, current.instances,
                                    chosen.of(kind), {chosen.minecraft, chosen.instances});
  if (kind == RootKind::Launcher) {
    for (RootKind game : kGameRoots) request.records.push_back({game, now.of(game)});
  }
  return request;
}

}  // namespace

const fs::path& Roots::of(RootKind kind) const {
  return kind == RootKind::Launcher    ? launcher
         : kind == RootKind::Minecraft ? minecraft
                                       : instances;
}

fs::path& Roots::of(RootKind kind) {
  return kind == RootKind::Launcher    ? launcher
         : kind == RootKind::Minecraft ? minecraft
                                       : instances;
}

bool same_place(const fs::path& a, const fs::path& b) {
  return move::same_folder(a, b);
}

std::optional<Refusal> check_choice(RootKind kind, const Roots& current, const Roots& chosen,
                                    const fs::path& picked) {
  const fs::path& own = current.of(kind);
  if (!same_place(picked, own) && nested(picked, own)) return Refusal::OwnPlace;
  if (kind == RootKind::Launcher) {
    // The launcher's folder may hold the game roots, not lie inside one.
    for (RootKind game : kGameRoots) {
      for (const fs::path* place : {&current.of(game), &chosen.of(game)}) {
        if (move::folder_within(picked, *place)) return Refusal::OtherRoot;
      }
    }
    return std::nullopt;
  }
  const RootKind other = kind == RootKind::Minecraft ? RootKind::Instances : RootKind::Minecraft;
  for (const fs::path* place : {&current.of(other), &chosen.of(other)}) {
    if (nested(picked, *place)) return Refusal::OtherRoot;
  }
  return std::nullopt;
}

std::expected<void, std::string> keep_locations() {
  ::storage::Locations locations = ::storage::locations::load();
  locations.initialized = true;
  return save(locations);
}

Applied apply_locations(const Roots& current, const Roots& chosen, const ApplyHooks& hooks) {
  Applied applied;
  for (RootKind kind : kMoveOrder) {
    if (!same_place(current.of(kind), chosen.of(kind))) applied.changed.push_back(kind);
  }
  if (applied.changed.empty()) {
    // The wizard offers the folders only while they were never chosen: the
    // folders it then kept are a choice later than a move put off before,
    // which is dropped, so that the next start does not ask again.
    const bool offered = !::storage::locations::load().initialized;
    if (auto kept = keep_locations(); !kept) {
      applied.locations_error = kept.error();
    } else if (offered) {
      move::clear_pending_move(current.launcher);
    }
    return applied;
  }
  // What can be known before anything moves stops every root.
  for (RootKind kind : applied.changed) {
    if (auto checked = move::check_move(request_for(kind, current, chosen, current)); !checked) {
      applied.failure = RootFailure{kind, checked.error()};
      return applied;
    }
  }
  Roots now = current;
  for (RootKind kind : applied.changed) {
    const auto request = request_for(kind, current, chosen, now);
    auto move_hooks = move::MoveHooks::defaults();
    if (hooks.leftover) move_hooks.leftover = hooks.leftover;
    if (hooks.adjust) hooks.adjust(move_hooks);
    auto moved = move::move_root(request, move_hooks);
    if (!moved) {
      applied.failure = RootFailure{kind, moved.error()};
      return applied;
    }
    now.of(kind) = chosen.of(kind);
    applied.moved.push_back(kind);
    // This choice is later than a move of the same root put off before; the
    // launcher folder's own file has moved with it.
    move::clear_pending_move(now.launcher, kind);
  }
  return applied;
}

std::expected<Created, install::Error> create_latest_instance(
    shared::HttpClient& http, const shared::Endpoints& endpoints, const install::MetadataWait& wait,
    const fs::path& instances_root, Channel channel, const std::string& name) {
  auto manifest = install::version_manifest(http, endpoints, wait);
  if (!manifest) return std::unexpected(manifest.error());
  const std::string& version =
      channel == Channel::Release ? manifest->latest.release : manifest->latest.snapshot;
  if (version.empty())
    return std::unexpected(install::Error(install::Error::Kind::VersionNotInManifest));
  instance::InstanceConfig config;
  config.name = name;
  config.runtime.minecraft = version;
  config.launch_config.enable_instance_specific_settings = false;
  config.use_as_launcher_background = false;
  auto id = instance::create_instance(instances_root, config);
  if (!id) {
    const auto kind = id.error().kind() == instance::Error::Kind::Io
                          ? install::Error::Kind::Io
                          : install::Error::Kind::Message;
    return std::unexpected(install::Error(kind, id.error().message()));
  }
  return Created{version, *id};
}

}  // namespace usecases::setup
