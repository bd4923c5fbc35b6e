// Resource packs and screenshots of an instance.

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <algorithm>

#include "content/listed.hpp"
#include "content/resourcepack.hpp"
#include "content/screenshots.hpp"
#include "testing/fixtures.hpp"

namespace fs = std::filesystem;
using nlohmann::json;
using namespace std::string_literals;

namespace {

// Each test gets a TempHome of its own, and the paths are derived from it in declaration order, so
// home has to stay the first member. The paths are only computed here; a test creates the folders
// it needs, which lets others check what happens when they are absent.
class InstanceFiles : public ::testing::Test {
 protected:
  pelmo_testing::TempHome home;
  fs::path root = home.root() / "instances";
  fs::path packs = root / "demo" / "resourcepacks";
  fs::path shots = root / "demo" / "screenshots";

  // Checks with EXPECT because an ASSERT macro needs a void function and this one returns a value.
  // After a failure the caller gets an empty vector, so its own comparisons fail in turn instead
  // of reading a result that is not there.
  std::vector<content::ResourcePack> list() {
    auto listed = content::list_resource_packs(root, "demo");
    EXPECT_TRUE(listed) << listed.error().message();
    return listed ? *listed : std::vector<content::ResourcePack>{};
  }
  // Returns a pointer into the caller's vector, or nullptr when no pack has that name. The vector
  // has to outlive the pointer, so store the result of list() in a variable first and do not pass
  // the temporary.
  const content::ResourcePack* find(const std::vector<content::ResourcePack>& all,
                                    const std::string& name) {
    auto it = std::ranges::find(all, name, &content::ResourcePack::name);
    return it == all.end() ? nullptr : &*it;
  }
};

// A std::string and not a character array, so tests can append padding with +, including NUL
// bytes.
const std::string kMeta = R"({"pack":{"pack_format":15,"description":"Nice"}})";

}  // namespace

TEST_F(InstanceFiles, ResourcePacksFromFoldersAndArchives) {
  pelmo_testing::write_file(packs / "Folder" / "pack.mcmeta", kMeta);
  pelmo_testing::write_file(packs / "Folder" / "pack.png", "PNG");
  // Archive metadata may be followed by blanks, line ends and NUL bytes. The s suffix matters:
  // without it the literal would end at its first NUL and the last four bytes would never reach
  // the archive.
  pelmo_testing::JarWriter()
      .add("pack.mcmeta", kMeta + "\r\n\n\0\0 \t"s)
      .add("pack.png", "P")
      .write(packs / "Zipped.zip");
  // One leading byte-order mark is skipped. The metadata here is an array, which shows that a pack
  // is listed for any JSON value and not just for an object; Number does the same with a bare 42.
  pelmo_testing::JarWriter().add("pack.mcmeta", "\xEF\xBB\xBF[1,2]").write(packs / "Bom.zip");
  pelmo_testing::write_file(packs / "Number" / "pack.mcmeta", "\xEF\xBB\xBF 42 ");
  // Left out: no metadata, metadata in a sub-folder, no archive, trailing NULs in a
  // folder pack, a second byte-order mark, bad JSON.
  fs::create_directories(packs / "Empty");
  pelmo_testing::JarWriter().add("inner/pack.mcmeta", kMeta).write(packs / "Nested.zip");
  pelmo_testing::write_file(packs / "notes.txt", "text");
  // The same kind of NUL padding that Zipped.zip gets away with: a folder's file is parsed without
  // that leniency, so this entry has to stay out of the list.
  pelmo_testing::write_file(packs / "Padded" / "pack.mcmeta", kMeta + std::string(2, '\0'));
  pelmo_testing::write_file(packs / "TwoBoms" / "pack.mcmeta", "\xEF\xBB\xBF\xEF\xBB\xBF{}");
  pelmo_testing::write_file(packs / "Bad" / "pack.mcmeta", "{\"pack\":");
  // Well-formed JSON apart from one byte that can't occur in UTF-8, which is enough to leave the
  // pack out.
  pelmo_testing::write_file(packs / "BadUtf8" / "pack.mcmeta", "\"\xff\"");
  // A linked folder counts as a folder pack.
  pelmo_testing::write_file(home.root() / "shared" / "pack.mcmeta", "{}");
  fs::create_directory_symlink(home.root() / "shared", packs / "Linked");

  auto all = list();
  std::vector<std::string> names;
  for (const auto& pack : all) names.push_back(pack.name);
  // Packs come in directory order, which differs between file systems, so the names are sorted
  // before they are compared.
  std::ranges::sort(names);
  EXPECT_EQ(names,
            (std::vector<std::string>{"Bom.zip", "Folder", "Linked", "Number", "Zipped.zip"}));

  const auto* folder = find(all, "Folder");
  ASSERT_NE(folder, nullptr);
  EXPECT_EQ(folder->path, packs / "Folder");
  EXPECT_EQ(folder->metadata, json::parse(kMeta));
  // The three bytes of "PNG" fill exactly four base64 characters, so this case can't show whether
  // padding is written. The single byte of the zipped pack's icon can: padded it would be "UA==",
  // and pack icons leave the "==" off, unlike world icons.
  EXPECT_EQ(folder->icon, "data:image/png;base64,UE5H");
  EXPECT_EQ(find(all, "Zipped.zip")->icon, "data:image/png;base64,UA");  // unpadded
  EXPECT_EQ(find(all, "Zipped.zip")->metadata, json::parse(kMeta));
  EXPECT_EQ(find(all, "Bom.zip")->metadata, json::parse("[1,2]"));
  // An absent pack.png is no failure: the pack is listed and its icon is simply empty.
  EXPECT_EQ(find(all, "Bom.zip")->icon, std::nullopt);
  EXPECT_EQ(find(all, "Number")->metadata, json(42));
}

TEST_F(InstanceFiles, EveryListedEntryIsAPackOrSaysWhyNot) {
  pelmo_testing::write_file(packs / "Folder" / "pack.mcmeta", kMeta);
  pelmo_testing::JarWriter().add("pack.mcmeta", kMeta).write(packs / "Zipped.zip");
  struct Case {
    std::string name;
    std::string reason;
  };
  // Reasons are compared as prefixes, since a message may go on with parser detail. The column in
  // the last one follows from its input: {"pack": has 8 characters, so the parser meets the end of
  // the text at column 9.
  const Case cases[] = {
      {"Empty", "pack.mcmeta: No such file or directory"},
      {"Nested.zip", "pack.mcmeta is missing"},
      {"notes.txt", "not a folder or a ZIP archive"},
      {"fifo.zip", "not a folder or a ZIP archive"},
      {"TwoBoms", "pack.mcmeta is not JSON text"},
      {"Bad", "pack.mcmeta: parse error at line 1, column 9"},
  };
  fs::create_directories(packs / "Empty");
  pelmo_testing::JarWriter().add("inner/pack.mcmeta", kMeta).write(packs / "Nested.zip");
  pelmo_testing::write_file(packs / "notes.txt", "text");
  // The name ends in .zip, so only a look at the kind of file can rule the pipe out; opening one
  // for reading blocks until a writer appears.
  ASSERT_EQ(::mkfifo((packs / "fifo.zip").c_str(), 0600), 0);  // never opened: it would wait
  pelmo_testing::write_file(packs / "TwoBoms" / "pack.mcmeta", "\xEF\xBB\xBF\xEF\xBB\xBF{}");
  pelmo_testing::write_file(packs / "Bad" / "pack.mcmeta", "{\"pack\":");
  // A download still being written is no pack yet, and not listed at all.
  pelmo_testing::write_file(packs / ".Zipped.zip.1f2e.part", "PK");

  // Gives the packs and the refused entries side by side, where list_resource_packs yields the
  // packs alone.
  auto listed = content::read_resource_packs(root, "demo");
  ASSERT_TRUE(listed) << listed.error().message();
  std::vector<std::string> names;
  for (const auto& pack : listed->packs) names.push_back(pack.name);
  std::ranges::sort(names);
  EXPECT_EQ(names, (std::vector<std::string>{"Folder", "Zipped.zip"}));
  // Equal sizes plus a match for each distinct case name prove that nothing else was refused. That
  // also covers the .part file, which must appear in neither list.
  ASSERT_EQ(listed->unreadable.size(), std::size(cases));
  for (const auto& c : cases) {
    auto found = std::ranges::find(listed->unreadable, c.name, &content::Unreadable::name);
    ASSERT_NE(found, listed->unreadable.end()) << c.name;
    EXPECT_EQ(found->path, packs / c.name);
    EXPECT_TRUE(found->error.message().starts_with(c.reason))
        << c.name << ": " << found->error.message();
  }
  // What the instance page counts is exactly what is listed.
  EXPECT_EQ(content::listed_pack_entries(root / "demo").size(),
            listed->packs.size() + listed->unreadable.size());

  // Without its folder the call fails; it does not report an instance with zero packs.
  fs::remove_all(packs);
  EXPECT_FALSE(content::read_resource_packs(root, "demo"));
}

TEST_F(InstanceFiles, ResourcePacksKeepDirectoryOrder) {
  for (std::string name : {"b", "a", "c", "B"})
    pelmo_testing::write_file(packs / name / "pack.mcmeta", "{}");
  // The expected order is read from the folder itself, because no fixed order could be written
  // down. This relies on two passes over an unchanged directory giving the same sequence, so
  // nothing may be written between here and the call to list().
  std::vector<std::string> expected;
  for (const auto& entry : fs::directory_iterator(packs))
    expected.push_back(entry.path().filename());
  std::vector<std::string> names;
  for (const auto& pack : list()) names.push_back(pack.name);
  EXPECT_EQ(names, expected);
}

TEST_F(InstanceFiles, MissingDirectoriesAreErrors) {
  // Only the instance folder is made, so the failures below come from the missing subfolders and
  // not from an unknown instance.
  fs::create_directories(root / "demo");
  auto packs_missing = content::list_resource_packs(root, "demo");
  ASSERT_FALSE(packs_missing);
  EXPECT_EQ(packs_missing.error().kind(), content::Error::Kind::Io);
  auto shots_missing = content::list_screenshots(root, "demo");
  ASSERT_FALSE(shots_missing);
  EXPECT_EQ(shots_missing.error().kind(), content::Error::Kind::Io);
  // A file where the directory should be.
  pelmo_testing::write_file(shots, "file");
  EXPECT_FALSE(content::list_screenshots(root, "demo"));
  EXPECT_FALSE(content::list_resource_packs(root, "../demo"));
}

TEST_F(InstanceFiles, ScreenshotsArePictureFilesSortedByteWise) {
  fs::create_directories(shots);
  // An existing but empty folder is a success with no entries, in contrast to a missing one, which
  // is an error.
  EXPECT_EQ(content::list_screenshots(root, "demo"), std::vector<std::string>{});
  // Letter case in the extension is ignored, and only the last extension counts: e.png.txt is
  // text, "f." has an empty one, and ".png" is a hidden file without any. In the last name the bad
  // byte sits inside the extension, so it no longer matches.
  for (std::string name :
       {"A.PNG", "b.Jpeg", "c.webp", "d.txt", "e.png.txt", "f.", ".png", "2024-05-01_10.00.00.png",
        "2023-12-31_23.59.59.gif", "Zed.bmp", "alpha.jpg", "bad\xff.png", "x.p\xffng"}) {
    // The content is no picture data, so a file can be picked by its name only.
    pelmo_testing::write_file(shots / name, "img");
  }
  // A matching name is not enough: the folder is left out. A link counts if it leads to a file, so
  // link.png is listed and dangling.png is not.
  fs::create_directories(shots / "folder.png");
  fs::create_symlink(shots / "A.PNG", shots / "link.png");
  fs::create_symlink(shots / "gone", shots / "dangling.png");

  const std::string dir = shots.string() + "/";
  // Byte order puts digits before capitals and capitals before small letters, hence Zed.bmp ahead
  // of alpha.jpg. The byte 0xFF comes back as EF BF BD, the UTF-8 form of U+FFFD, so that returned
  // path no longer names the file on disk.
  EXPECT_EQ(
      content::list_screenshots(root, "demo"),
      (std::vector<std::string>{dir + "2023-12-31_23.59.59.gif", dir + "2024-05-01_10.00.00.png",
                                dir + "A.PNG", dir + "Zed.bmp", dir + "alpha.jpg", dir + "b.Jpeg",
                                dir + "bad\xEF\xBF\xBD.png", dir + "c.webp", dir + "link.png"}));
}
