/*
 * Models the JSON lists of loader builds that the two services return and declares one parser for
 * each list. Each record pairs its JSON keys with its members in a static `fields` template, and
 * records nest, so visiting a list entry leads down through its loader, mappings and launcher data
 * to the library names. The Fabric and Quilt families are separate types because their shapes
 * differ: the main class, the build number and the mappings are typed differently. The structs are
 * plain values with no shared state, and the two parsers can be called in either order.
 */
#pragma once
// The Fabric and Quilt metadata services' lists of loader versions for one
// game version.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "records/json_stream.hpp"

namespace version {

namespace json = records::json;

// Both paths end in "/" so that a game version can be appended directly, for example "1.20.1"
// giving "/v2/versions/loader/1.20.1".
inline constexpr std::string_view kFabricLoaderPath = "/v2/versions/loader/";
inline constexpr std::string_view kQuiltLoaderPath = "/v3/versions/loader/";

// Used for both the loader and the intermediary of a Fabric entry, so a change to a member or its
// type affects how both are read.
struct FabricArtifactVersion {
  std::optional<std::string> game_version;
  std::optional<std::string> separator;
  // Being optional, it keeps an absent build apart from build 0; test it before reading the
  // number.
  std::optional<std::uint64_t> build;
  std::string maven;
  std::string version;
  bool stable = false;
  static constexpr std::string_view kRecordName = "FabricArtifactVersion";
  // `Self` is deduced, so the same list works for a const record as well as one being filled in.
  // `visit` is taken by non-const reference, which lets the visitor keep state between members.
  template <class Self, class Visit>
  static void fields(Self& self, Visit& visit) {
    // The quoted text is the key in the service's JSON, in camel case where the member is in snake
    // case. Renaming the member is harmless, but changing the text breaks the match with the
    // service.
    visit("gameVersion", self.game_version);
    visit("separator", self.separator);
    visit("build", self.build);
    visit("maven", self.maven);
    visit("version", self.version);
    visit("stable", self.stable);
  }
  bool operator==(const FabricArtifactVersion&) const = default;
};

struct LauncherMetaLibrariesItems {
  std::optional<std::string> name;
  std::optional<std::string> url;
  static constexpr std::string_view kRecordName = "LauncherMetaLibrariesItems";
  template <class Self, class Visit>
  static void fields(Self& self, Visit& visit) {
    visit("name", self.name);
    visit("url", self.url);
  }
  bool operator==(const LauncherMetaLibrariesItems&) const = default;
};

// The three lists stay apart as delivered: an entry under "common" is not repeated in `client` or
// `server`, so code that needs both must join them.
struct LauncherMetaLibraries {
  std::vector<LauncherMetaLibrariesItems> client;
  std::vector<LauncherMetaLibrariesItems> common;
  std::vector<LauncherMetaLibrariesItems> server;
  static constexpr std::string_view kRecordName = "LauncherMetaLibraries";
  template <class Self, class Visit>
  static void fields(Self& self, Visit& visit) {
    visit("client", self.client);
    visit("common", self.common);
    visit("server", self.server);
  }
  bool operator==(const LauncherMetaLibraries&) const = default;
};

struct LauncherMeta {
  std::uint64_t version = 0;
  LauncherMetaLibraries libraries;
  // Held as a general JSON value, so check its kind before taking a string or a member from it.
  // Equality compares that form too: the text "a.Main" differs from an object whose "client" is
  // "a.Main".
  json::Value main_class;  // a text or an object, as the service writes it
  static constexpr std::string_view kRecordName = "LauncherMeta";
  template <class Self, class Visit>
  static void fields(Self& self, Visit& visit) {
    visit("version", self.version);
    visit("libraries", self.libraries);
    visit("mainClass", self.main_class);
  }
  bool operator==(const LauncherMeta&) const = default;
};

struct FabricLoaderArtifact {
  FabricArtifactVersion loader;
  FabricArtifactVersion intermediary;
  LauncherMeta launcher_meta;
  static constexpr std::string_view kRecordName = "FabricLoaderArtifact";
  template <class Self, class Visit>
  static void fields(Self& self, Visit& visit) {
    visit("loader", self.loader);
    visit("intermediary", self.intermediary);
    visit("launcherMeta", self.launcher_meta);
  }
  bool operator==(const FabricLoaderArtifact&) const = default;
};

struct QuiltArtifactVersion {
  std::string separator;
  // Narrower than the Fabric build and not optional: the largest build it can hold is 4294967295,
  // and 0 is also the value of a default-constructed record.
  std::uint32_t build = 0;
  std::string maven;
  std::string version;
  static constexpr std::string_view kRecordName = "QuiltArtifactVersion";
  template <class Self, class Visit>
  static void fields(Self& self, Visit& visit) {
    visit("separator", self.separator);
    visit("build", self.build);
    visit("maven", self.maven);
    visit("version", self.version);
  }
  bool operator==(const QuiltArtifactVersion&) const = default;
};

// The hashed and the intermediary mappings carry the same two fields.
struct QuiltVersionHashed {
  // The intermediary name is an alias, not a distinct type, so overloads cannot tell the two apart
  // and both carry the same `kRecordName`.
  std::string maven;
  std::string version;
  static constexpr std::string_view kRecordName = "QuiltVersionHashed";
  template <class Self, class Visit>
  static void fields(Self& self, Visit& visit) {
    visit("maven", self.maven);
    visit("version", self.version);
  }
  bool operator==(const QuiltVersionHashed&) const = default;
};
using QuiltVersionIntermediary = QuiltVersionHashed;

struct QuiltLibrary {
  std::string name;
  std::string url;
  static constexpr std::string_view kRecordName = "QuiltLibrary";
  template <class Self, class Visit>
  static void fields(Self& self, Visit& visit) {
    visit("name", self.name);
    visit("url", self.url);
  }
  bool operator==(const QuiltLibrary&) const = default;
};

struct QuiltLibraries {
  std::vector<QuiltLibrary> client;
  std::vector<QuiltLibrary> common;
  std::vector<QuiltLibrary> server;
  static constexpr std::string_view kRecordName = "QuiltLibraries";
  template <class Self, class Visit>
  static void fields(Self& self, Visit& visit) {
    visit("client", self.client);
    visit("common", self.common);
    visit("server", self.server);
  }
  bool operator==(const QuiltLibraries&) const = default;
};

// Unlike Fabric's free-form value, this is a fixed record whose entry points may each be empty, so
// test the one you need before using it.
struct QuiltMainClass {
  std::optional<std::string> client;
  std::optional<std::string> server;
  std::optional<std::string> server_launcher;
  static constexpr std::string_view kRecordName = "QuiltMainClass";
  template <class Self, class Visit>
  static void fields(Self& self, Visit& visit) {
    visit("client", self.client);
    visit("server", self.server);
    visit("serverLauncher", self.server_launcher);
  }
  bool operator==(const QuiltMainClass&) const = default;
};

struct QuiltLauncherMeta {
  std::uint32_t version = 0;
  QuiltLibraries libraries;
  QuiltMainClass main_class;
  static constexpr std::string_view kRecordName = "QuiltLauncherMeta";
  template <class Self, class Visit>
  static void fields(Self& self, Visit& visit) {
    visit("version", self.version);
    visit("libraries", self.libraries);
    visit("mainClass", self.main_class);
  }
  bool operator==(const QuiltLauncherMeta&) const = default;
};

struct QuiltVersion {
  QuiltArtifactVersion loader;
  // Either mapping can be empty independently of the other; a caller must test the one it uses.
  std::optional<QuiltVersionHashed> hashed;
  std::optional<QuiltVersionIntermediary> intermediary;
  QuiltLauncherMeta launcher_meta;
  static constexpr std::string_view kRecordName = "QuiltVersion";
  template <class Self, class Visit>
  static void fields(Self& self, Visit& visit) {
    visit("loader", self.loader);
    visit("hashed", self.hashed);
    visit("intermediary", self.intermediary);
    visit("launcherMeta", self.launcher_meta);
  }
  bool operator==(const QuiltVersion&) const = default;
};

// One unreadable entry makes the whole list unreadable.
[[nodiscard]] json::Result<std::vector<FabricLoaderArtifact>> parse_fabric_loader_list(
    std::string_view text);
// The result holds either the full list or an error, so test it before use. The records own their
// strings, so the list stays valid after `text` is gone.
json::Result<std::vector<QuiltVersion>> parse_quilt_loader_list(std::string_view text);

}  // namespace version
