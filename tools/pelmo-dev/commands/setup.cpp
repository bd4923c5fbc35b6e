// pelmo-dev setup keep | apply [--launcher DIR] [--minecraft DIR] [--instances DIR]
//                | check KIND DIR [--launcher DIR] [--minecraft DIR] [--instances DIR]
//                | create release|snapshot [--name NAME]
// What the first-run wizard does when it ends or creates a first instance:
// keep the storage locations (locations.toml marked initialised, setup_completed
// set), apply chosen folders (each changed root moved whole, recorded once
// it arrived), check one chosen folder, or create an instance of the newest
// release or snapshot.
//
// For the drills that kill a move on purpose, `apply` reads two variables:
// PELMO_DEV_MOVE_STOP=STEP[:N] stops the move at its Nth STEP (a step name of
// the move, or "copying": inside a copy, with one file of it half written),
// prints {"stopped": STEP, "entry": PATH} as one line and waits to be killed;
// PELMO_DEV_MOVE_COPY=1 copies as between two file systems.

#include "usecases/setup/setup.hpp"

#include <unistd.h>

#include <cstdlib>
#include <memory>

#include "command.hpp"
#include "context/settings_store.hpp"

namespace {

namespace fs = std::filesystem;
using usecases::setup::RootKind;

// The chosen folders: the options given, the layout's own otherwise.
usecases::setup::Roots chosen(std::vector<std::string>& args,
                              const usecases::setup::Roots& current) {
  auto roots = current;
  for (RootKind kind : {RootKind::Launcher, RootKind::Minecraft, RootKind::Instances}) {
    if (auto dir = pelmo_dev::take_option(args, std::string("--") + usecases::setup::to_name(kind)))
      roots.of(kind) = *dir;
  }
  return roots;
}

int complete_setup(const storage::LauncherPaths& paths) {
  context::SettingsStore store(paths.config_file);
  if (auto loaded = store.load(); !loaded) return pelmo_dev::fail(loaded.error());
  auto saved = store.update([](config::Config& settings) { settings.setup_completed = true; });
  if (!saved) return pelmo_dev::fail("failed to save config: " + saved.error().message());
  return 0;
}

nlohmann::json names(const std::vector<RootKind>& kinds) {
  auto out = nlohmann::json::array();
  for (RootKind kind : kinds) out.push_back(usecases::setup::to_name(kind));
  return out;
}

struct Stop {
  std::string step;
  int at = 1;
  int seen = 0;
};

[[noreturn]] void stop_here(const std::string& step, const fs::path& entry) {
  pelmo_dev::print_json_line({{"stopped", step}, {"entry", entry.string()}});
  for (;;) ::pause();
}

// The largest file of a copied tree, cut to half its length.
void cut_short(const fs::path& copy) {
  std::error_code ec;
  fs::path largest;
  std::uintmax_t size = 0;
  const auto consider = [&](const fs::path& file) {
    if (!fs::is_regular_file(fs::symlink_status(file, ec))) return;
    if (const auto length = fs::file_size(file, ec); !ec && length >= size) {
      largest = file;
      size = length;
    }
  };
  consider(copy);
  if (fs::is_directory(fs::symlink_status(copy, ec))) {
    for (auto it = fs::recursive_directory_iterator(copy, ec); !ec && it != fs::end(it);
         it.increment(ec)) {
      consider(it->path());
    }
  }
  if (!largest.empty()) fs::resize_file(largest, size / 2, ec);
}

usecases::setup::ApplyHooks drill_hooks() {
  usecases::setup::ApplyHooks hooks;
  const char* stop_at = std::getenv("PELMO_DEV_MOVE_STOP");
  const char* copy = std::getenv("PELMO_DEV_MOVE_COPY");
  if (stop_at == nullptr && copy == nullptr) return hooks;
  std::shared_ptr<Stop> stop;
  if (stop_at != nullptr && *stop_at != '\0') {
    stop = std::make_shared<Stop>();
    std::string spec = stop_at;
    if (auto colon = spec.find(':'); colon != std::string::npos) {
      stop->at = std::atoi(spec.c_str() + colon + 1);
      spec.resize(colon);
    }
    stop->step = spec;
  }
  const bool copying = copy != nullptr && std::string_view(copy) == "1";
  hooks.adjust = [stop, copying](usecases::storage::MoveHooks& move) {
    if (copying) move.same_file_system = [](const fs::path&, const fs::path&) { return false; };
    if (!stop) return;
    if (stop->step == "copying") {
      move.copy = [stop, real = move.copy](const fs::path& from,
                                           const fs::path& to) -> usecases::storage::Copied {
        auto copied = real(from, to);
        if (copied && ++stop->seen == stop->at) {
          cut_short(to);
          stop_here(stop->step, to);
        }
        return copied;
      };
      return;
    }
    move.step = [stop](usecases::storage::MoveStep step, const fs::path& entry) {
      if (usecases::storage::to_name(step) == stop->step && ++stop->seen == stop->at) {
        stop_here(stop->step, entry);
      }
    };
  };
  return hooks;
}

int apply(pelmo_dev::Context& ctx) {
  const auto& paths = ctx.paths();
  const usecases::setup::Roots current{paths.launcher_dir, paths.minecraft_dir,
                                       paths.instances_dir};
  const auto wanted = chosen(ctx.args, current);
  if (!ctx.args.empty()) return pelmo_dev::fail("usage: setup apply [--KIND DIR]...");
  if (int status = complete_setup(paths); status != 0) return status;
  const auto applied = usecases::setup::apply_locations(current, wanted, drill_hooks());
  nlohmann::json out{{"changed", names(applied.changed)},
                     {"moved", names(applied.moved)},
                     {"restart", applied.restart()}};
  if (applied.failure) {
    out["failure"] = {{"location", usecases::setup::to_name(applied.failure->kind)},
                      {"error", applied.failure->error.text()}};
  }
  if (applied.locations_error) out["locations_error"] = *applied.locations_error;
  pelmo_dev::print_json(out);
  return applied.failure || applied.locations_error ? 1 : 0;
}

int check(pelmo_dev::Context& ctx) {
  const auto& paths = ctx.paths();
  const usecases::setup::Roots current{paths.launcher_dir, paths.minecraft_dir,
                                       paths.instances_dir};
  const auto wanted = chosen(ctx.args, current);
  if (ctx.args.size() != 2) return pelmo_dev::fail("usage: setup check KIND DIR [--KIND DIR]...");
  const auto kind = usecases::setup::root_kind(ctx.args[0]);
  if (!kind) return pelmo_dev::fail("unknown location: " + ctx.args[0]);
  const auto refusal = usecases::setup::check_choice(*kind, current, wanted, ctx.args[1]);
  pelmo_dev::print_json(
      {{"refused", refusal.has_value()},
       {"reason", !refusal                                         ? ""
                  : *refusal == usecases::setup::Refusal::OwnPlace ? "own_place"
                                                                   : "other_root"}});
  return 0;
}

int create(pelmo_dev::Context& ctx) {
  auto name = pelmo_dev::take_option(ctx.args, "--name");
  if (ctx.args.size() != 1 || (ctx.args[0] != "release" && ctx.args[0] != "snapshot")) {
    return pelmo_dev::fail("usage: setup create release|snapshot [--name NAME]");
  }
  const bool release = ctx.args[0] == "release";
  const std::string instance_name = name.value_or(release ? "Latest release" : "Latest snapshot");
  auto created = usecases::setup::create_latest_instance(
      *ctx.http(), ctx.endpoints, {.stop = {}, .times = ctx.times}, ctx.paths().instances_dir,
      release ? usecases::setup::Channel::Release : usecases::setup::Channel::Snapshot,
      instance_name);
  if (!created) return pelmo_dev::fail(created.error().message());
  pelmo_dev::print_json(
      {{"id", created->id}, {"name", instance_name}, {"version", created->version}});
  return 0;
}

pelmo_dev::Registration reg{
    "setup",
    "keep | apply [--launcher DIR] [--minecraft DIR] [--instances DIR] | check KIND DIR "
    "[--KIND DIR]... | create release|snapshot [--name NAME]",
    [](pelmo_dev::Context& ctx) {
      if (ctx.args.empty()) return pelmo_dev::fail("usage: setup keep|apply|check|create ...");
      const std::string action = ctx.args.front();
      ctx.args.erase(ctx.args.begin());
      if (action == "keep") {
        if (int status = complete_setup(ctx.paths()); status != 0) return status;
        if (auto kept = usecases::setup::keep_locations(); !kept) {
          return pelmo_dev::fail("failed to save the storage locations: " + kept.error());
        }
        pelmo_dev::print_json({{"initialized", true}});
        return 0;
      }
      if (action == "apply") return apply(ctx);
      if (action == "check") return check(ctx);
      if (action == "create") return create(ctx);
      return pelmo_dev::fail("unknown setup action: " + action);
    }};

}  // namespace
