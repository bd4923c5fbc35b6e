// Mod files: the input is a jar's bytes, or (in the section form) the entries of
// a jar that the target packs itself, so that the metadata readers behind
// `inspect_mod_file` see well-formed archives. Every mod found must survive the
// trip through its stored form (the records of `local.json`).

#include <zip.h>

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "common.hpp"
#include "content/mods/inspect.hpp"
#include "content/resolved_mod.hpp"

namespace {

// Packs the sections as archive entries (deflated); false when libzip refuses.
bool pack(const std::vector<fuzz::Section>& entries, const std::filesystem::path& path) {
  int error = 0;
  zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
  if (archive == nullptr) return false;
  bool ok = true;
  for (const auto& entry : entries) {
    if (entry.name.empty()) continue;
    // libzip frees the copy once the archive is written; an empty entry needs none.
    void* copy = nullptr;
    if (!entry.body.empty()) {
      copy = std::malloc(entry.body.size());
      std::memcpy(copy, entry.body.data(), entry.body.size());
    }
    zip_source_t* source = zip_source_buffer(archive, copy, entry.body.size(), copy != nullptr);
    if (source == nullptr) {
      std::free(copy);
      ok = false;
      break;
    }
    if (zip_file_add(archive, entry.name.c_str(), source, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8) <
        0) {
      zip_source_free(source);
    }
  }
  if (!ok || zip_close(archive) != 0) {
    zip_discard(archive);
    return false;
  }
  return true;
}

void check_stored_form(content::ResolvedMod mod) {
  auto stored = content::resolved_mod_to_json(mod);
  fuzz::check(stored.has_value(), "a mod has no stored form", stored ? "" : stored.error());
  std::string text;
  try {
    text = stored->dump();
  } catch (const nlohmann::json::exception&) {
    return;  // text that is not UTF-8: the cache leaves such records out
  }
  auto again = content::resolved_mod_from_json(text);
  fuzz::check(again.has_value(), "a stored mod does not read back", again ? text : again.error());
  mod.icon.reset();  // never stored
  fuzz::check(*again == mod, "a stored mod reads back different", text);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::scratch();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto mods = fuzz::fresh_dir("mods");
  const auto path = mods / "fuzz.jar";
  const auto input = fuzz::as_text(data, size);
  if (input.starts_with("=== ")) {
    if (!pack(fuzz::split_sections(input, ""), path)) return 0;
  } else {
    fuzz::write_file(path, input);
  }
  auto found = content::mods::inspect_mod_file(path);
  if (!found) return 0;
  for (const auto& mod : *found) check_stored_form(mod);
  return 0;
}
