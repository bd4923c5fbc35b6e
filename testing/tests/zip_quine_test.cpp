#include <gtest/gtest.h>
#include <zip.h>

#include "testing/fixtures.hpp"

namespace {

std::optional<std::string> read_entry(const std::string& archive_bytes, const char* name) {
  zip_error_t error;
  zip_error_init(&error);
  zip_source_t* source =
      zip_source_buffer_create(archive_bytes.data(), archive_bytes.size(), 0, &error);
  zip_t* archive = zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error);
  zip_error_fini(&error);
  if (!archive) {
    zip_source_free(source);
    return std::nullopt;
  }
  std::optional<std::string> out;
  if (zip_file_t* file = zip_fopen(archive, name, 0)) {
    std::string bytes;
    char buffer[4096];
    zip_int64_t n;
    while ((n = zip_fread(file, buffer, sizeof buffer)) > 0)
      bytes.append(buffer, static_cast<std::size_t>(n));
    if (n == 0) out = std::move(bytes);
    zip_fclose(file);
  }
  zip_discard(archive);
  return out;
}

}  // namespace

TEST(ZipQuine, TheSelfEntryDecompressesToTheWholeArchive) {
  const std::string quine = pelmo_testing::zip_quine("self.jar", "note.txt", "hello");
  auto self = read_entry(quine, "self.jar");
  ASSERT_TRUE(self.has_value());
  EXPECT_EQ(*self, quine);
  EXPECT_EQ(read_entry(*self, "note.txt"), "hello");
}
