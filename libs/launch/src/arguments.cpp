/*
 * Turns a resolved version, the launch options and the inputs of one launch into the ordered word
 * list that Java is started with. build_command_arguments drives the rest: JVM options come first,
 * then the main class, then the game's arguments, with ${name} placeholders filled from one
 * variable table for the JVM half and another for the game half. Building the list also touches
 * the disk, since walking the classpath extracts native libraries and a missing log4j2.xml is
 * written. The user's extra arguments are split into words like shell text, but their placeholders
 * are not filled.
 */
#include "launch/arguments.hpp"

#include <algorithm>
#include <utility>

#include "install/download_list.hpp"
#include "shared/atomic_file.hpp"
#include "shared/utf8.hpp"

namespace fs = std::filesystem;

namespace launch::arguments {
namespace {

constexpr std::string_view kDefaultMainClass = "net.minecraft.client.main.Main";

// The search resumes behind the inserted text, so a `to` that contains `from` is not replaced
// again. `from` must not be empty, or the loop would never end.
std::string replace_all(std::string text, std::string_view from, std::string_view to) {
  for (std::size_t at = text.find(from); at != std::string::npos;
       at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

// The user's extra arguments; nothing typed still takes one (empty) place.
void append_extra(std::vector<std::string>& out, std::string_view text) {
  auto words = split_words(text);
  if (words.empty()) {
    // command_words leaves empty elements out, so this place exists in the list but does not reach
    // Java.
    out.emplace_back();
    return;
  }
  for (auto& word : words) out.push_back(std::move(word));
}

}  // namespace

// An unknown name loses its wrapping and stays as bare text: with no entry for "foo", "a${foo}b"
// becomes "afoob". Inserted values are not searched again, because the scan runs over `text` and
// not over `out`.
std::string substitute_variables(std::string_view text, const ArgumentVariables& variables) {
  std::string out;
  out.reserve(text.size());
  std::size_t copied = 0;
  std::size_t at = text.find("${");
  while (at != std::string_view::npos) {
    std::size_t close = text.find('}', at + 2);
    std::size_t line_break = text.find('\n', at + 2);
    // Without a closing brace nothing further can match; the rest, including the "${", is copied
    // as it stands after the loop.
    if (close == std::string_view::npos) break;
    if (line_break < close) {  // no match starting here; a later "${" may still match
      at = text.find("${", at + 1);
      continue;
    }
    std::string_view name = text.substr(at + 2, close - at - 2);
    out.append(text.substr(copied, at - copied));
    auto found = variables.find(name);
    out.append(found != variables.end() ? std::string_view(found->second) : name);
    copied = close + 1;
    at = text.find("${", copied);
  }
  out.append(text.substr(copied));
  return out;
}

std::string path_text(const fs::path& path) {
  return shared::utf8::lossy(path.native());
}

fs::path natives_directory(const fs::path& versions, std::string_view version_id) {
  return versions / version_id / "pelmo-natives";
}

fs::path version_jar_path(const fs::path& versions, std::string_view id) {
  // The suffix is appended as text because a version id may contain dots: replacing the extension
  // of "1.20" would give "1.jar" instead of "1.20.jar".
  return versions / id / (std::string(id) + ".jar");
}

ClasspathEntries::ClasspathEntries(const storage::GameDirs& dirs,
                                   const version::ResolvedVersion& version)
    : dirs_(dirs), version_(version) {}

// Returns the next plain library's path. Any other library met on the way has its natives
// extracted and yields no entry, so the natives are complete only once the caller has read until
// nullopt.
std::optional<std::string> ClasspathEntries::next() {
  while (index_ < version_.libraries.size()) {
    const auto& library = version_.libraries[index_++];
    const fs::path path = dirs_.libraries_dir / library.download.path;
    if (library.kind == version::LibraryKind::Artifact) return path_text(path);
    extract_natives(path, natives_directory(dirs_.versions_dir, version_.id));
  }
  return std::nullopt;
}

std::string_view log4j2_xml() {
  return install::vanilla::log4j2_xml();
}

std::expected<void, Error> ensure_log4j2_xml(const fs::path& path) {
  // The link itself is examined, not its target, so even a dangling symlink counts as present. A
  // file written by an earlier launch is kept too, so a changed built-in text does not reach
  // versions that already have one.
  std::error_code ec;
  (void)fs::symlink_status(path, ec);
  if (!ec) return {};  // something is there: the user's own configuration wins
  fs::create_directories(path.parent_path(), ec);
  if (ec) return std::unexpected(Error::io(ec));
  if (auto written = shared::write_file_atomically(path, log4j2_xml()); !written) {
    return std::unexpected(Error::io(written.error()));
  }
  return {};
}

// Splits like a shell but expands nothing: `-Da="x y" ''` gives the two words `-Da=x y` and an
// empty one. An unclosed quote runs to the end of the text, and a lone backslash at the very end
// is kept.
std::vector<std::string> split_words(std::string_view text) {
  std::vector<std::string> words;
  std::string word;
  bool in_word = false;
  enum class Quote { None, Single, Double } quote = Quote::None;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (quote == Quote::Single) {
      if (c == '\'') {
        quote = Quote::None;
      } else {
        word += c;
      }
      continue;
    }
    if (quote == Quote::Double) {
      if (c == '"') {
        // Inside double quotes a backslash escapes just these four characters; before anything
        // else it stays in the word, so "C:\dir" keeps its backslash.
        quote = Quote::None;
      } else if (c == '\\' && i + 1 < text.size() &&
                 std::string_view("\"\\$`").find(text[i + 1]) != std::string_view::npos) {
        word += text[++i];
      } else {
        word += c;
      }
      continue;
    }
    if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
      if (in_word) words.push_back(std::exchange(word, {}));
      in_word = false;
      continue;
    }
    // Set before the quotes are looked at, so that a pair of quotes with nothing between them
    // still counts as a word.
    in_word = true;
    if (c == '\'') {
      quote = Quote::Single;
    } else if (c == '"') {
      quote = Quote::Double;
    } else if (c == '\\' && i + 1 < text.size()) {
      word += text[++i];
    } else {
      word += c;
    }
  }
  if (in_word) words.push_back(std::move(word));
  return words;
}

ArgumentVariables jvm_variables(const CommandInputs& inputs, const LaunchOptions& options,
                                const version::ResolvedVersion& version, std::string classpath) {
  return {
      {"natives_directory", path_text(natives_directory(inputs.dirs.versions_dir, version.id))},
      {"launcher_name", options.launch.launcher_name},
      {"launcher_version", inputs.launcher_version},
      {"classpath", std::move(classpath)},
      {"version_name", version.id},
      {"library_directory", path_text(inputs.dirs.libraries_dir)},
  };
}

std::expected<ArgumentVariables, Error> game_variables(const CommandInputs& inputs,
                                                       const LaunchOptions& options,
                                                       const version::ResolvedVersion& version) {
  // The asset name feeds several variables below, so a version without one is an error, not a
  // command line with gaps.
  if (!version.assets) return std::unexpected(Error::bad_version_json("assets"));
  const std::string& assets = *version.assets;
  return ArgumentVariables{
      {"version_name", version.id},
      {"version_type", version.version_type.value_or("unknown")},
      {"assets_root", path_text(inputs.dirs.assets_dir)},
      {"game_assets", path_text(inputs.dirs.assets_dir / "virtual" / assets)},
      {"asset_index", version.asset_index ? version.asset_index->id : assets},
      {"assets_index_name", assets},
      {"game_directory", path_text(inputs.instance_dir)},
      {"auth_player_name", inputs.identity.player_name},
      {"auth_uuid", inputs.identity.uuid},
      {"auth_access_token", inputs.identity.access_token},
      {"auth_session", inputs.identity.access_token},
      {"user_properties", options.user_properties},
      {"user_type", inputs.identity.user_type},
      {"resolution_width", std::to_string(options.launch.width)},
      {"resolution_height", std::to_string(options.launch.height)},
  };
}

std::expected<std::vector<std::string>, Error> build_command_arguments(
    const CommandInputs& inputs, const LaunchOptions& options,
    const version::ResolvedVersion& version) {
  const fs::path& versions = inputs.dirs.versions_dir;
  std::vector<std::string> out;
  out.push_back("-Dminecraft.client.jar=" +
                path_text(version_jar_path(versions, inputs.minecraft)));
  if (options.min_memory != 0) out.push_back("-Xmn" + std::to_string(options.min_memory) + "M");
  if (options.max_memory != 0) out.push_back("-Xmx" + std::to_string(options.max_memory) + "M");
  if (options.launch.ignore_invalid_minecraft_certificates) {
    out.push_back("-Dfml.ignoreInvalidMinecraftCertificates=true");
  }
  if (options.launch.ignore_patch_discrepancies)
    out.push_back("-Dfml.ignorePatchDiscrepancies=true");
  for (auto& option : options::gc_options(options.launch.gc, inputs.cores)) out.push_back(option);
  for (const auto& option : inputs.agent_options) out.push_back(option);

  std::string classpath;
  ClasspathEntries entries(inputs.dirs, version);
  // The separator goes in only between entries, as Java reads an empty classpath element as the
  // current directory.
  const auto add_entry = [&classpath](std::string_view entry) {
    if (!classpath.empty()) classpath += ':';
    classpath += entry;
  };
  while (auto entry = entries.next()) add_entry(*entry);
  if (!options.launch.extra_class_paths.empty()) add_entry(options.launch.extra_class_paths);
  // The game jar comes last, so a class also found in a library is loaded from the library. A
  // version with ancestors uses the jar of the last one in the list, not its own.
  add_entry(path_text(version_jar_path(
      versions, version.ancestors.empty() ? version.id : version.ancestors.back())));
  // The classpath must be complete here, as it is moved into the table. It reaches Java only where
  // an argument of the version names ${classpath}; no -cp is added here.
  const ArgumentVariables jvm = jvm_variables(inputs, options, version, std::move(classpath));

  const fs::path log4j2 = versions / version.id / "log4j2.xml";
  if (auto written = ensure_log4j2_xml(log4j2); !written) return std::unexpected(written.error());
  append_extra(out, options.launch.extra_jvm_args);

  // The version's own logging file is never fetched: ours prints without lookups.
  auto client_logging = version.logging.find("client");
  // ${path} has to be replaced before substitute_variables runs: the JVM table has no such name,
  // and the placeholder would shrink to the bare word "path".
  std::string logging_argument =
      client_logging != version.logging.end()
          ? replace_all(client_logging->second.argument, "${path}", path_text(log4j2))
          : "-Dlog4j.configurationFile=" + path_text(log4j2);
  out.push_back(substitute_variables(logging_argument, jvm));
  for (const auto& argument : version.jvm_arguments) {
    out.push_back(substitute_variables(argument, jvm));
  }
  // The dividing line of the list: Java takes what stands before the main class as its own options
  // and hands what follows to the game.
  out.push_back(version.main_class.value_or(std::string(kDefaultMainClass)));

  // A failure here comes after the natives were extracted and log4j2.xml was written; both stay on
  // disk.
  auto game = game_variables(inputs, options, version);
  if (!game) return std::unexpected(game.error());
  for (const auto& argument : version.game_arguments) {
    out.push_back(substitute_variables(argument, *game));
  }
  append_extra(out, options.launch.extra_mc_args);
  if (options.launch.server) {
    out.push_back("--server");
    out.push_back(options.launch.server->ip);
    if (options.launch.server->port) {
      out.push_back("--port");
      out.push_back(std::to_string(*options.launch.server->port));
    }
  }
  if (options.launch.fullscreen) {
    out.push_back("--fullscreen");
  } else if (std::ranges::find(out, "--width") == out.end()) {
    out.push_back("--width");
    out.push_back(std::to_string(options.launch.width));
    out.push_back("--height");
    out.push_back(std::to_string(options.launch.height));
  }
  if (options.launch.is_demo) out.push_back("--demo");
  return out;
}

}  // namespace launch::arguments
