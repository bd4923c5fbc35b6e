#include "version/arguments.hpp"

#include <map>

#include "shared/utf8.hpp"
#include "version/resolved.hpp"

namespace version {
namespace {

const std::vector<std::string>& jvm_defaults() {
  static const std::vector<std::string> list = [] {
    std::vector<std::string> out;
    for (const char* text : {
             "-Djava.library.path=${natives_directory}",
             "-Djna.tmpdir=${natives_directory}",
             "-Dorg.lwjgl.system.SharedLibraryExtractPath=${natives_directory}",
             "-Dio.netty.native.workdir=${natives_directory}",
             "-Dminecraft.launcher.brand=${launcher_name}",
             "-Dminecraft.launcher.version=${launcher_version}",
             "-Dfile.encoding=UTF-8",
             "-Dsun.stdout.encoding=UTF-8",
             "-Dsun.stderr.encoding=UTF-8",
             "-Djava.rmi.server.useCodebaseOnly=true",
             "-XX:MaxInlineSize=420",
             "-XX:-UseAdaptiveSizePolicy",
             "-XX:-OmitStackTraceInFastThrow",
             "-XX:-DontCompileHugeMethods",
             "-Dcom.sun.jndi.rmi.object.trustURLCodebase=false",
             "-Dcom.sun.jndi.cosnaming.object.trustURLCodebase=false",
             "-Dlog4j2.formatMsgNoLookups=true",
         }) {
      out.push_back("\"" + std::string(text) + "\"");
    }
    out.push_back("-cp");
    out.push_back("${classpath}");
    return out;
  }();
  return list;
}

const std::vector<std::string>& game_defaults() {
  static const std::vector<std::string> list = {
      "--username",    "${auth_player_name}",  "--version",   "${version_name}",
      "--gameDir",     "${game_directory}",    "--assetsDir", "${assets_root}",
      "--assetIndex",  "${asset_index}",       "--uuid",      "${auth_uuid}",
      "--accessToken", "${auth_access_token}", "--clientId",  "${clientid}",
      "--xuid",        "${auth_xuid}",         "--userType",  "${user_type}",
      "--versionType", "${version_type}",      "--width",     "${resolution_width}",
      "--height",      "${resolution_height}",
  };
  return list;
}

void merge_list(std::vector<std::string>& target, const std::vector<std::string>& defaults,
                std::int32_t minimum_launcher_version,
                const std::optional<std::vector<json::Value>>* entries,
                const std::vector<std::string>& features, const Platform& platform) {
  if (minimum_launcher_version < kArgumentsLauncherVersion) {
    target = defaults;
    return;
  }
  if (entries && *entries) {
    auto converted = conditional_arguments(**entries, features, platform);
    target.insert(target.end(), std::make_move_iterator(converted.begin()),
                  std::make_move_iterator(converted.end()));
  }
}

}  // namespace

std::vector<std::string> conditional_arguments(const std::vector<json::Value>& entries,
                                               const std::vector<std::string>& features,
                                               const Platform& platform) {
  std::vector<std::string> out;
  for (const auto& entry : entries) {
    if (entry.is_string()) {
      out.push_back(entry.get<std::string>());
      continue;
    }
    if (!entry.is_object()) continue;
    auto rules = entry.find("rules");
    if (rules == entry.end() || !rules->is_array()) continue;
    if (!check_rules(*rules, features, platform)) continue;
    auto value = entry.find("value");
    if (value == entry.end()) continue;
    if (value->is_string()) {
      out.push_back(value->get<std::string>());
    } else if (value->is_array()) {
      bool all_strings = true;
      for (const auto& v : *value) all_strings = all_strings && v.is_string();
      if (!all_strings) continue;
      for (const auto& v : *value) out.push_back(v.get<std::string>());
    }
  }
  return out;
}

std::vector<std::string> default_jvm_arguments() {
  return jvm_defaults();
}
std::vector<std::string> default_game_arguments() {
  return game_defaults();
}

void merge_jvm_arguments(ResolvedVersion& resolved, const std::optional<Arguments>& arguments,
                         const std::vector<std::string>& features, const Platform& platform) {
  merge_list(resolved.jvm_arguments, jvm_defaults(), resolved.minimum_launcher_version,
             arguments ? &arguments->jvm : nullptr, features, platform);
}

void merge_game_arguments(ResolvedVersion& resolved, const std::optional<Arguments>& arguments,
                          const std::vector<std::string>& features, const Platform& platform) {
  merge_list(resolved.game_arguments, game_defaults(), resolved.minimum_launcher_version,
             arguments ? &arguments->game : nullptr, features, platform);
}

void merge_legacy_arguments(ResolvedVersion& resolved,
                            const std::optional<std::string>& minecraft_arguments) {
  if (!minecraft_arguments) return;
  std::vector<std::string> tokens = std::move(resolved.game_arguments);
  for (auto& word : shared::utf8::split_words(*minecraft_arguments))
    tokens.push_back(std::move(word));

  std::vector<std::string> leading;
  std::vector<std::string> names;
  std::map<std::string, std::vector<std::string>> values;
  const std::string* current = nullptr;
  for (auto& token : tokens) {
    if (token.starts_with("--")) {
      auto [it, inserted] = values.try_emplace(token);
      if (inserted) {
        names.push_back(token);
      } else if (token != "--tweakClass") {
        it->second.clear();  // a later occurrence replaces the earlier values
      }
      current = &it->first;
    } else if (current) {
      values[*current].push_back(std::move(token));
    } else {
      leading.push_back(std::move(token));
    }
  }
  std::vector<std::string> out = std::move(leading);
  for (const auto& name : names) {
    out.push_back(name);
    for (auto& value : values[name]) out.push_back(std::move(value));
  }
  resolved.game_arguments = std::move(out);
}

}  // namespace version
