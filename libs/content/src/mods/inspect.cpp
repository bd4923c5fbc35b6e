#include "content/mods/inspect.hpp"

#include "content/mods/fabric.hpp"
#include "content/mods/forge.hpp"
#include "content/mods/liteloader.hpp"
#include "content/mods/quilt.hpp"
#include "metadata.hpp"
#include "shared/base64.hpp"
#include "shared/utf8.hpp"

namespace content::mods {

InspectResult inspect_archive(const ModArchive& archive) {
  using Reader = InspectResult (*)(const ModArchive&);
  static constexpr Reader kReaders[] = {read_quilt_mod, read_fabric_mod, forge::read_forge_mod,
                                        read_liteloader_mod};
  // The first reader that finds its metadata decides, also when that metadata is
  // broken; later formats are not consulted.
  for (Reader reader : kReaders) {
    auto result = reader(archive);
    if (result || result.error().kind() != Error::Kind::NotAModFile) return result;
  }
  return std::unexpected(Error::not_a_mod_file());
}

InspectResult inspect_mod_file(const std::filesystem::path& path) {
  auto archive = ModArchive::open_file(path);
  if (!archive) return std::unexpected(archive.error());
  auto mods = inspect_archive(*archive);
  if (!mods) return mods;
  const bool disabled = is_disabled_file_name(path);
  for (auto& mod : *mods) {
    if (disabled) mod.disabled = true;
    mod.path = path;
  }
  return mods;
}

std::vector<ResolvedMod> read_listed_jars(const ModArchive& archive,
                                          const std::vector<std::string>& paths) {
  std::vector<ResolvedMod> out;
  for (const auto& path : paths) {
    auto nested = open_nested_archive(archive, path);
    if (!nested) continue;
    auto mods = inspect_archive(*nested);
    if (!mods) continue;
    for (auto& mod : *mods) {
      mod.embedded = true;
      out.push_back(std::move(mod));
    }
  }
  return out;
}

std::vector<ResolvedMod> read_embedded_jars(const ModArchive& archive) {
  auto bytes = read_entry_bytes(archive, "META-INF/jarjar/metadata.json");
  if (!bytes || !shared::utf8::is_valid(*bytes)) return {};
  auto metadata = parse_jar_in_jar_metadata(detail::strip_boms(*bytes));
  if (!metadata) return {};
  std::vector<std::string> paths;
  for (const auto& jar : metadata->jars) paths.push_back(jar.path);
  return read_listed_jars(archive, paths);
}

std::optional<std::string> read_icon(const ModArchive& archive, std::string_view path) {
  auto bytes = read_entry_bytes(archive, path);
  if (!bytes) return std::nullopt;
  return shared::base64::png_data_url(*bytes);
}

std::string prepare_metadata_text(std::string_view text) {
  text = detail::strip_boms(text);
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    if (c != '\r' && c != '\n') out += c;
  }
  return out;
}

bool is_disabled_file_name(const std::filesystem::path& path) {
  const std::string name = path.filename().native();
  if (!shared::utf8::is_valid(name)) return false;
  return name.ends_with(".jar.disabled") || name.ends_with(".jar.disable");
}

}  // namespace content::mods
