/*
 * Reads an instance's record for display and carries out the edits to its settings and background
 * picture. The two launch setting edits, switching an instance's own settings on and resetting the
 * advanced ones, share one template that copies values between two config types by field name;
 * they differ in the source and in the names they let through. Those edits change values in memory
 * only, and nothing reaches the disk until the caller passes the config to `save`. The background
 * functions act on the files at once.
 */
#include "usecases/instance_settings/instance_settings.hpp"

#include <optional>
#include <string_view>
#include <system_error>
#include <type_traits>

#include "config/advanced_launch.hpp"
#include "instance/play_time.hpp"

namespace usecases::instance_settings {

namespace fs = std::filesystem;

namespace {

// Trusts the record's flag and does not look for the file itself. A path that cannot be formed
// counts as no background.
std::optional<fs::path> background_of(const fs::path& root, const instance::Instance& record) {
  if (!record.has_background) return std::nullopt;
  auto path = instance::background_path(root, record.id);
  if (!path) return std::nullopt;
  return *path;
}

}  // namespace

std::expected<ShownInstance, instance::Error> read_shown_instance(const fs::path& instances_root,
                                                                  const std::string& id,
                                                                  bool play_time) {
  auto record = instance::load_instance_or_error(instances_root, id);
  if (!record) return std::unexpected(std::move(record.error()));
  ShownInstance loaded{std::move(*record), std::nullopt, 0};
  // `*record` was moved from just above, so the id and the flag have to be read from
  // `loaded.record`.
  loaded.background = background_of(instances_root, loaded.record);
  // 0 stands both for play time that was not asked for and for logs that gave none, so callers
  // cannot tell the two apart.
  if (play_time)
    loaded.play_seconds = instance::play_time_from_logs(instances_root, id).value_or(0);
  return loaded;
}

// A change to anything else, such as a launch option, gives false.
bool relevant_change(const instance::InstanceConfig& edited,
                     const instance::InstanceConfig& loaded) {
  return edited.name != loaded.name ||
         edited.use_as_launcher_background != loaded.use_as_launcher_background ||
         edited.background_darkness != loaded.background_darkness;
}

namespace {

// Gives `launch` the value in `app` of every launch setting that `wanted` takes
// and the instance may give.
template <class Wanted>
void give_from(instance::InstanceLaunchConfig& launch, const config::LaunchConfig& app,
               Wanted wanted) {
  // Called once for each launcher field; for a wanted one it goes through the instance's whole
  // field list looking for the same name.
  auto from_app = [&launch, &wanted](std::string_view name, const auto& value) {
    if (!wanted(name)) return;
    using V = std::remove_cvref_t<decltype(value)>;
    auto give = [&](std::string_view own, auto& member) {
      using M = std::remove_cvref_t<decltype(member)>;
      // Every pair of fields is compiled, including pairs whose types do not assign, hence `if
      // constexpr`. A launcher bool can fill a bool or an optional bool, but not an optional int.
      // Fields with the same name and unrelated types are skipped without an error, so changing a
      // type on one side alone quietly stops the copying.
      if constexpr (std::is_same_v<M, V> || std::is_same_v<M, std::optional<V>>)
        if (own == name) member = value;
    };
    config::LaunchOverrides::fields(launch, give);
  };
  config::LaunchConfig::fields(app, from_app);
}

}  // namespace

instance::InstanceLaunchConfig specific_settings(bool enabled, const config::LaunchConfig& app) {
  instance::InstanceLaunchConfig launch;
  if (!enabled) return launch;
  // Every launch setting the instance may give, as the launcher has it.
  give_from(launch, app, [](std::string_view) { return true; });
  // A launcher server with an empty address was copied as a present value; the instance should
  // rather have none.
  if (!app.server || app.server->ip.empty()) launch.server.reset();
  launch.enable_instance_specific_settings = true;
  return launch;
}

void reset_advanced(instance::InstanceLaunchConfig& launch) {
  // The source is a default-constructed config, not the launcher's current settings. Where a plain
  // value meets an optional member, the member ends up holding the default instead of being empty.
  give_from(launch, config::LaunchConfig{}, config::is_advanced_launch_option);
}

std::expected<void, instance::Error> save(const fs::path& instances_root,
                                          const instance::InstanceConfig& config,
                                          const std::string& id) {
  return instance::save_config(instances_root, config, id);
}

std::expected<std::optional<ShownInstance>, instance::Error> copy_background_and_reread(
    const fs::path& instances_root, const fs::path& picture, const std::string& id) {
  if (auto set = instance::set_background(instances_root, picture, id); !set)
    return std::unexpected(std::move(set.error()));
  auto loaded = read_shown_instance(instances_root, id);
  // The picture is already in place here, so a record that does not read is success with an empty
  // value, not an error. Play time was not asked for, so `play_seconds` is 0 in the result and
  // says nothing about the real total.
  if (!loaded) return std::optional<ShownInstance>{};
  return std::optional<ShownInstance>{std::move(*loaded)};
}

std::expected<void, std::string> remove_background(const fs::path& instances_root,
                                                   const std::string& id) {
  std::error_code ec;
  auto path = instance::background_path(instances_root, id);
  // `fs::remove` returns false without setting `ec` when there is no file. That leaves three
  // failures to tell apart below: no path, a file that would not go, and no picture at all.
  if (path && fs::remove(*path, ec)) return {};
  return std::unexpected(!path ? path.error().message()
                         : ec  ? ec.message()
                               : std::string("no background image"));
}

}  // namespace usecases::instance_settings
