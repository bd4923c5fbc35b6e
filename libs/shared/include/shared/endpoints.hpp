#pragma once
// Base addresses of every remote service the launcher talks to. Code receives
// this record; nothing else names a host. Tests point it at fakes on loopback.

#include <expected>
#include <filesystem>
#include <string>

namespace shared {

struct Endpoints {
  std::string version_meta =
      "https://piston-meta.mojang.com";  // manifest, version docs, Java index
  std::string libraries = "https://libraries.minecraft.net";
  std::string assets = "https://resources.download.minecraft.net";
  std::string fabric_meta = "https://meta.fabricmc.net";
  std::string quilt_meta = "https://meta.quiltmc.org";
  std::string forge_maven = "https://maven.minecraftforge.net";
  std::string neoforge_maven = "https://maven.neoforged.net";
  std::string authlib_injector = "https://authlib-injector.yushi.moe";
  std::string microsoft_login = "https://login.microsoftonline.com";
  std::string xbox_user_auth = "https://user.auth.xboxlive.com";
  std::string xbox_xsts = "https://xsts.auth.xboxlive.com";
  std::string minecraft_services = "https://api.minecraftservices.com";
  std::string modrinth_api = "https://api.modrinth.com";
  std::string modrinth_cdn = "https://cdn.modrinth.com";
  std::string modrinth_web = "https://modrinth.com";  // project pages
  std::string curseforge_api = "https://api.curseforge.com";
  std::string mcim_mirror = "https://mod.mcimirror.top";  // Modrinth and CurseForge API mirror
  std::string version_objects = "https://piston-data.mojang.com";  // client jars by digest
  std::string update_service = "https://updates.pelmo-launcher.org/update/v1";  // self-update
  std::string ravlet_download = "https://download.pelmo-launcher.org";          // the room plug-in
  std::string ravlet_releases = "https://github.com";     // its release downloads, second source
  std::string minecraft_wiki = "https://minecraft.wiki";  // version pages
  std::string minecraft_wiki_zh = "https://zh.minecraft.wiki";  // the same in Chinese
  // The code-hosting site whose repository links are shown as "owner/repo".
  std::string source_hosting = "https://github.com";

  bool operator==(const Endpoints&) const = default;
};

// Reads a TOML table of service name to base address over the defaults. Unknown
// names, values that are not strings and addresses that are not http(s) fail.
[[nodiscard]] std::expected<Endpoints, std::string> load_endpoints(
    const std::filesystem::path& file);
std::expected<Endpoints, std::string> parse_endpoints(std::string_view toml_text);

// The same record as "name = value" lines, for tools that write one for a child.
std::string format_endpoints(const Endpoints& endpoints);

}  // namespace shared
