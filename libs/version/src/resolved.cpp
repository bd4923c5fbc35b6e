/*
 * Reads version documents from disk and folds an inheritance chain into one ResolvedVersion.
 * load_version follows inheritsFrom from the child up to the root, then calls merge_document from
 * the root back down, so that later, more specific values win. Once everything is merged, it may
 * borrow an asset index from another document and then checks that the parts needed for a launch
 * are there.
 */
#include "version/resolved.hpp"

#include <algorithm>
#include <unordered_set>

#include "logging/log.hpp"
#include "shared/fd.hpp"
#include "version/arguments.hpp"

namespace version {

std::expected<std::string, Error> read_text_file(const std::filesystem::path& path) {
  auto text = shared::read_whole_file(path);
  if (!text)
    return std::unexpected(Error(Error::Kind::Io, text.error().message() + ": " + path.string()));
  return std::move(*text);
}

// An unreadable file gives Kind::Io and a malformed document Kind::Json, so callers can tell the
// two apart.
std::expected<Version, Error> read_version_file(const std::filesystem::path& path) {
  auto text = read_text_file(path);
  if (!text) return std::unexpected(text.error());
  auto document = Version::deserialize(*text);
  if (!document) return std::unexpected(Error(Error::Kind::Json, document.error().to_string()));
  return std::move(*document);
}

namespace {

// A stand-alone version without an asset index may name, in `assets`, a
// version whose document has one.
void complete_asset_index(ResolvedVersion& resolved, const std::filesystem::path& versions_dir) {
  if (!resolved.ancestors.empty() || resolved.asset_index || !resolved.assets) return;
  // The name becomes part of a path here, so load_version checks `assets` before this call. A
  // failed read is ignored: the index just stays unset, which missing_part accepts for a
  // stand-alone version.
  auto document = read_version_file(version_json_path(versions_dir, *resolved.assets));
  if (document && document->asset_index) resolved.asset_index = document->asset_index;
}

// Names the first absent part by its JSON key. The asset index and downloads are demanded only of
// versions with ancestors.
std::optional<std::string> missing_part(const ResolvedVersion& resolved) {
  if (!resolved.main_class) return "mainClass";
  if (resolved.libraries.empty()) return "libraries";
  if (!resolved.ancestors.empty()) {
    if (!resolved.asset_index) return "assetIndex";
    if (resolved.downloads.empty()) return "downloads";
  }
  return std::nullopt;
}

// Keeps the first library of each key and drops the later copies: the child's
// libraries come first, so its version of a library replaces its parent's (two
// copies of one library on the class path stop some loaders).
void drop_duplicate_libraries(std::vector<ResolvedLibrary>& libraries) {
  std::unordered_set<std::string> seen;
  std::erase_if(libraries, [&](const ResolvedLibrary& library) {
    // insert().second is false when the key was already seen. Empty keys are skipped first, or all
    // libraries without a usable name would count as copies of one another.
    return !library.key.empty() && !seen.insert(library.key).second;
  });
}

}  // namespace

// Lays one document over what is already merged, so calls must run from root to child. On a
// library error `resolved` has already been changed in part and should be discarded.
std::expected<void, Error> merge_document(ResolvedVersion& resolved, Version document,
                                          const std::vector<std::string>& features,
                                          const Context& context) {
  if (!document.id.empty()) resolved.id = document.id;
  // A child can raise this value but not lower it: 21 from the parent and 18 from the child leave
  // 21. An absent value counts as 0.
  resolved.minimum_launcher_version =
      std::max(resolved.minimum_launcher_version, document.minimum_launcher_version.value_or(0));
  // Both lines write the same field, so `time` wins within one document, yet a child with only a
  // release time still replaces its parent's time.
  if (document.release_time) resolved.time = document.release_time;
  if (document.time) resolved.time = document.time;
  if (document.logging) resolved.logging = std::move(*document.logging);
  if (document.assets) resolved.assets = std::move(document.assets);
  if (document.type) resolved.version_type = std::move(document.type);
  if (document.main_class) resolved.main_class = std::move(document.main_class);
  if (document.java_version) resolved.java_version = std::move(*document.java_version);
  if (document.asset_index) resolved.asset_index = std::move(document.asset_index);
  if (document.downloads) {
    // Downloads merge name by name: a child that lists only "client" replaces that entry and keeps
    // the parent's "server".
    for (auto& [name, download] : *document.downloads) {
      resolved.downloads.insert_or_assign(name, std::move(download));
    }
  }
  merge_jvm_arguments(resolved, document.arguments, features, context.platform);
  merge_game_arguments(resolved, document.arguments, features, context.platform);
  merge_legacy_arguments(resolved, document.minecraft_arguments);
  if (document.libraries) {
    auto libraries = resolve_libraries(*document.libraries, context);
    if (!libraries) return std::unexpected(libraries.error());
    // Parent [asm 9.1, gson] and child [asm 9.6] first give [asm 9.6, asm 9.1, gson]; removing
    // duplicates then leaves [asm 9.6, gson]. Appending instead would let the parent's copy win.
    resolved.libraries.insert(resolved.libraries.begin(),
                              std::make_move_iterator(libraries->begin()),
                              std::make_move_iterator(libraries->end()));
    drop_duplicate_libraries(resolved.libraries);
  }
  return {};
}

std::expected<ResolvedVersion, Error> load_version(const Version& version,
                                                   const std::filesystem::path& versions_dir,
                                                   const std::vector<std::string>& features,
                                                   const Context& context) {
  ResolvedVersion resolved;
  // Child first, then each parent in turn; the given version is copied because merging moves out
  // of the elements.
  std::vector<Version> chain{version};
  std::optional<std::string> next = version.inherits_from;
  while (next) {
    const std::string parent = std::move(*next);
    // Checked before version_json_path turns the name into a file path.
    if (!is_valid_version_id(parent)) {
      return std::unexpected(Error(Error::Kind::InvalidMinecraftVersion,
                                   "inheritsFrom is not a version id: \"" + parent + "\""));
    }
    // A chain that comes back to a version already read would never end.
    if (parent == version.id || std::find(resolved.ancestors.begin(), resolved.ancestors.end(),
                                          parent) != resolved.ancestors.end()) {
      return std::unexpected(
          Error(Error::Kind::BadVersionJson, "inheritsFrom loops back to " + parent));
    }
    auto path = version_json_path(versions_dir, parent);
    // Recorded nearest parent first, and before the read, so the loop check above sees each
    // version already visited: A to B and back to A stops without reading A again.
    resolved.ancestors.push_back(parent);
    resolved.ancestor_paths.push_back(path);
    auto document = read_version_file(path);
    if (!document) return std::unexpected(document.error());
    next = document->inherits_from;
    chain.push_back(std::move(*document));
  }

  // Walks backwards, so [child, parent, root] is merged as root, parent, child.
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    // The id names the folder the launch writes natives and files into.
    if (!it->id.empty() && !is_valid_version_id(it->id)) {
      return std::unexpected(Error(Error::Kind::InvalidMinecraftVersion,
                                   "id is not a version id: \"" + it->id + "\""));
    }
    // Moves the document out of the chain, so the id check has to come first and the chain is not
    // used afterwards.
    if (auto merged = merge_document(resolved, std::move(*it), features, context); !merged) {
      return std::unexpected(merged.error());
    }
  }
  // The game keeps the assets of old versions in a folder of this name.
  if (resolved.assets && !is_valid_version_id(*resolved.assets)) {
    return std::unexpected(Error(Error::Kind::InvalidMinecraftVersion,
                                 "assets is not an asset id: \"" + *resolved.assets + "\""));
  }
  complete_asset_index(resolved, versions_dir);
  // Runs last, since a single document may lack parts that its relatives or the borrowed asset
  // index supply.
  if (auto missing = missing_part(resolved)) {
    logging::debug("version", "version {} cannot be launched: no {}", resolved.id, *missing);
    return std::unexpected(Error(Error::Kind::BadVersionJson, "missing " + *missing));
  }
  return resolved;
}

}  // namespace version
