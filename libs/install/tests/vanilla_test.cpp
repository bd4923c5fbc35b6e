/*
 * Checks how asset objects and libraries are turned into download items, field by field: URL,
 * target path, size, checksum and mirror class. An asset's hash decides both its URL and its path,
 * so a malformed hash is refused with an error. A library brings its own URL and relative path,
 * and its item is returned directly, without an error case.
 */
#include <gtest/gtest.h>

#include "install/vanilla.hpp"

TEST(AssetObjectItem, FetchesTheObjectByHashIntoTheObjectsDirectory) {
  shared::Endpoints endpoints;
  endpoints.assets = "https://assets.example";
  storage::GameDirs dirs{"/mc", "/mc/libraries", "/mc/assets", "/mc/versions", "/mc/runtime"};
  const std::string hash = "bd3c2c4f5f1d8c9ed1d2f1d6c1b7a9a1e2c3d4f5";
  auto item = install::vanilla::asset_object_item("minecraft/sounds/cave1.ogg", {hash, 312}, dirs,
                                                  endpoints);
  ASSERT_TRUE(item);
  // The first two digits of the hash name the folder, in the URL and on disk alike: "bd3c..." goes
  // under "bd/".
  EXPECT_EQ(item->url, "https://assets.example/bd/" + hash);
  EXPECT_EQ(item->path, "/mc/assets/objects/bd/" + hash);
  EXPECT_EQ(item->size, 312u);
  EXPECT_EQ(item->checksum, download::Checksum::sha1(hash));
  EXPECT_EQ(item->mirror_class, download::MirrorClass::Other);

  // Two names sharing one object give the same item.
  auto twin = install::vanilla::asset_object_item("other", {hash, 312}, dirs, endpoints);
  ASSERT_TRUE(twin);
  EXPECT_EQ(twin->path, item->path);

  // In turn: empty, too short for the two-digit folder, a path that would climb out of the objects
  // directory, and the right length with letters that are not hexadecimal.
  for (const char* bad :
       {"", "b", "../../../../etc/passwd", "zz27175368e321fda092665d6c16d30c414b88cf"}) {
    auto refused = install::vanilla::asset_object_item("x", {bad, 1}, dirs, endpoints);
    ASSERT_FALSE(refused) << bad;
    EXPECT_EQ(refused.error().message(), std::string("Invalid asset hash for x: ") + bad);
  }
}

TEST(LibraryDownloadItem, PlacesTheLibraryUnderTheLibrariesDirectory) {
  version::ResolvedLibrary with_digest;
  with_digest.download = {"0123456789abcdef0123456789abcdef01234567", 1234,
                          "https://libraries.example/org/a/1/a-1.jar", "org/a/1/a-1.jar"};
  auto item = install::vanilla::library_download_item(with_digest, "/mc/libraries");
  EXPECT_EQ(item.url, "https://libraries.example/org/a/1/a-1.jar");
  EXPECT_EQ(item.path, "/mc/libraries/org/a/1/a-1.jar");
  EXPECT_EQ(item.size, 1234u);
  EXPECT_EQ(item.checksum, download::Checksum::sha1("0123456789abcdef0123456789abcdef01234567"));
  EXPECT_EQ(item.mirror_class, download::MirrorClass::Libraries);

  // Without a digest and size the item is still made, but carries no checksum and no size to
  // compare the download with.
  version::ResolvedLibrary bare;
  bare.download = {std::nullopt, std::nullopt, "https://maven.example/b.jar", "b/b.jar"};
  auto unchecked = install::vanilla::library_download_item(bare, "/mc/libraries");
  EXPECT_EQ(unchecked.checksum, download::Checksum::none());
  EXPECT_EQ(unchecked.size, std::nullopt);
}
