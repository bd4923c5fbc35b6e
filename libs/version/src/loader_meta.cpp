#include "version/loader_meta.hpp"

namespace version::json {

template <>
struct Record<FabricArtifactVersion> {
  using R = FabricArtifactVersion;
  static constexpr std::string_view name = "FabricArtifactVersion";
  static constexpr auto members =
      std::make_tuple(member("gameVersion", &R::game_version), member("separator", &R::separator),
                      member("build", &R::build), member("maven", &R::maven),
                      member("version", &R::version), member("stable", &R::stable));
};

template <>
struct Record<LauncherMetaLibrariesItems> {
  using R = LauncherMetaLibrariesItems;
  static constexpr std::string_view name = "LauncherMetaLibrariesItems";
  static constexpr auto members = std::make_tuple(member("name", &R::name), member("url", &R::url));
};

template <>
struct Record<LauncherMetaLibraries> {
  using R = LauncherMetaLibraries;
  static constexpr std::string_view name = "LauncherMetaLibraries";
  static constexpr auto members = std::make_tuple(
      member("client", &R::client), member("common", &R::common), member("server", &R::server));
};

template <>
struct Record<LauncherMeta> {
  using R = LauncherMeta;
  static constexpr std::string_view name = "LauncherMeta";
  static constexpr auto members =
      std::make_tuple(member("version", &R::version), member("libraries", &R::libraries),
                      member("mainClass", &R::main_class));
};

template <>
struct Record<FabricLoaderArtifact> {
  using R = FabricLoaderArtifact;
  static constexpr std::string_view name = "FabricLoaderArtifact";
  static constexpr auto members =
      std::make_tuple(member("loader", &R::loader), member("intermediary", &R::intermediary),
                      member("launcherMeta", &R::launcher_meta));
};

template <>
struct Record<QuiltArtifactVersion> {
  using R = QuiltArtifactVersion;
  static constexpr std::string_view name = "QuiltArtifactVersion";
  static constexpr auto members =
      std::make_tuple(member("separator", &R::separator), member("build", &R::build),
                      member("maven", &R::maven), member("version", &R::version));
};

template <>
struct Record<QuiltVersionHashed> {
  using R = QuiltVersionHashed;
  static constexpr std::string_view name = "QuiltVersionHashed";
  static constexpr auto members =
      std::make_tuple(member("maven", &R::maven), member("version", &R::version));
};

template <>
struct Record<QuiltLibrary> {
  using R = QuiltLibrary;
  static constexpr std::string_view name = "QuiltLibrary";
  static constexpr auto members = std::make_tuple(member("name", &R::name), member("url", &R::url));
};

template <>
struct Record<QuiltLibraries> {
  using R = QuiltLibraries;
  static constexpr std::string_view name = "QuiltLibraries";
  static constexpr auto members = std::make_tuple(
      member("client", &R::client), member("common", &R::common), member("server", &R::server));
};

template <>
struct Record<QuiltMainClass> {
  using R = QuiltMainClass;
  static constexpr std::string_view name = "QuiltMainClass";
  static constexpr auto members =
      std::make_tuple(member("client", &R::client), member("server", &R::server),
                      member("serverLauncher", &R::server_launcher));
};

template <>
struct Record<QuiltLauncherMeta> {
  using R = QuiltLauncherMeta;
  static constexpr std::string_view name = "QuiltLauncherMeta";
  static constexpr auto members =
      std::make_tuple(member("version", &R::version), member("libraries", &R::libraries),
                      member("mainClass", &R::main_class));
};

template <>
struct Record<QuiltVersion> {
  using R = QuiltVersion;
  static constexpr std::string_view name = "QuiltVersion";
  static constexpr auto members = std::make_tuple(
      member("loader", &R::loader), member("hashed", &R::hashed),
      member("intermediary", &R::intermediary), member("launcherMeta", &R::launcher_meta));
};

}  // namespace version::json

namespace version {

json::Result<std::vector<FabricLoaderArtifact>> parse_fabric_loader_list(std::string_view text) {
  return json::parse_text<std::vector<FabricLoaderArtifact>>(text);
}

json::Result<std::vector<QuiltVersion>> parse_quilt_loader_list(std::string_view text) {
  return json::parse_text<std::vector<QuiltVersion>>(text);
}

}  // namespace version
