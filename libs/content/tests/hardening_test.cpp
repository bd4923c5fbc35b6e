// Stored documents with bytes a strict reader must refuse.

#include <gtest/gtest.h>

#include "content/favorites.hpp"
#include "content/mods/remote/cache.hpp"
#include "testing/fixtures.hpp"

namespace fs = std::filesystem;
using namespace std::string_literals;

TEST(ContentDocumentBytes, ByteOrderMarkAndNulAreRefused) {
  const std::string list =
      R"([{"platform": "modrinth", "content_type": "mods", "project_id": "A"}])";
  // The s suffix matters: it builds a std::string that keeps the bytes after the NUL. A plain
  // literal appended to the list would end at its first byte, add nothing and leave the valid list
  // as the case.
  const std::vector<std::pair<const char*, std::string>> cases = {
      {"byte-order mark", "\xEF\xBB\xBF" + list},
      {"NUL after the value", list + "\0garbage"s},
      {"NUL alone after the value", list + std::string(1, '\0')},
  };
  for (const auto& [name, text] : cases) {
    SCOPED_TRACE(name);
    // A new home for each case, so that no file of the previous one is found.
    pelmo_testing::TempHome home;
    const fs::path dir = home.root() / "launcher";
    pelmo_testing::write_file(content::favorites::file_path(dir), text);
    auto loaded = content::favorites::load(dir);
    EXPECT_FALSE(loaded);
    // Adding to a file that does not read leaves it as it is.
    EXPECT_FALSE(content::favorites::add(dir, {"curseforge", "mods", "1"}));
    // The refused add must leave every byte in place, the offending ones included, so nothing the
    // user had stored is lost.
    EXPECT_EQ(pelmo_testing::read_file(content::favorites::file_path(dir)), text);
  }
}

// The plain case is the control: it shows that the document itself reads as one entry, so the
// empty results of the other two come from the added bytes alone.
TEST(ContentDocumentBytes, CacheDocumentsWithByteOrderMarkOrNulReadAsEmpty) {
  const std::string digest(128, 'a');
  const std::string document = "{\"" + digest + R"(": {"modrinth": "A", "curseforge": null}})";
  const std::vector<std::pair<const char*, std::string>> cases = {
      {"plain", document},
      {"byte-order mark", "\xEF\xBB\xBF" + document},
      {"NUL after the value", document + "\0{\"x\": 1}"s},
  };
  for (const auto& [name, text] : cases) {
    SCOPED_TRACE(name);
    pelmo_testing::TempHome home;
    pelmo_testing::write_file(home.root() / content::mods::remote::kIdentityFile, text);
    const auto loaded = content::mods::remote::load_identities(home.root());
    // The name is a const char*, so it is wrapped in a string_view to compare text and not
    // pointers.
    EXPECT_EQ(loaded.size(), std::string_view(name) == "plain" ? 1u : 0u);
  }
}
