// Worlds of an instance: the NBT reader, the listing, icons and deletion.

#include <gtest/gtest.h>
#include <sys/mount.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <limits>

#include "content/listed.hpp"
#include "content/saves.hpp"
#include "testing/fixtures.hpp"
#include "testing/mount_namespace.hpp"
#include "testing/nbt_writer.hpp"

using namespace content::saves;
namespace nbt = pelmo_testing::nbt;
namespace fs = std::filesystem;
using content::nbt::Value;

namespace {

// Builds an uncompressed document, so a caller decides whether to gzip it, gzip it twice or cut
// it. The fields cover several number widths, a float, a string and a nested list, which the
// lookups below depend on; the name tells worlds apart.
std::string level_dat(const std::string& name) {
  return nbt::document(
      {nbt::compound("Data", {nbt::string("LevelName", name), nbt::int_("GameType", 1),
                              nbt::byte("allowCommands", -1),
                              nbt::long_("LastPlayed", 1700000000123), nbt::float_("Ratio", 0.5f),
                              nbt::compound("spawn", {nbt::list("pos", nbt::kInt,
                                                                {
                                                                    nbt::be<std::int32_t>(1),
                                                                    nbt::be<std::int32_t>(64),
                                                                    nbt::be<std::int32_t>(-3),
                                                                })})})});
}

class Saves : public ::testing::Test {
 protected:
  pelmo_testing::TempHome home;
  fs::path root = home.root() / "instances";
  fs::path saves = root / "demo" / "saves";

  // Writes the bytes exactly as given, without compressing them, so a test can plant a damaged
  // level.dat as easily as a good one.
  void world(const std::string& dir, const std::string& level_bytes) {
    pelmo_testing::write_file(saves / dir / "level.dat", level_bytes);
  }
};

}  // namespace

TEST_F(Saves, ListsEveryWorldWithItsLevelData) {
  world("Alpha", pelmo_testing::gzip(level_dat("First")));
  world("Beta", pelmo_testing::gzip(level_dat("Second")));
  pelmo_testing::write_file(saves / "stray.txt", "not a world");
  // Writing the file and removing it again leaves the empty world folder behind.
  world("NoData", "");
  fs::remove(saves / "NoData" / "level.dat");
  world("Plain", level_dat("Uncompressed"));
  world("Twice", pelmo_testing::gzip(pelmo_testing::gzip(level_dat("Twice"))));
  // The gzip layer is intact here and the NBT inside stops after 20 bytes, so the failure comes
  // from the parser and not from decompression.
  world("Broken", pelmo_testing::gzip(level_dat("Broken").substr(0, 20)));
  // Valid gzip and a valid tag, but the root is a string where a compound is required.
  world("NotCompound", pelmo_testing::gzip(nbt::string("", "x")));

  auto worlds = list_saves(root, "demo");
  ASSERT_TRUE(worlds) << worlds.error().message();
  // Only Alpha and Beta remain. One bad world is left out without failing the whole listing.
  ASSERT_EQ(worlds->size(), 2u);
  // A reference into the map held by worlds, so it is valid only as long as that result is.
  const Value& data = *nbt_get(worlds->at("Alpha"), "Data");
  EXPECT_EQ(*nbt_get(data, "LevelName"), Value(std::string("First")));
  EXPECT_EQ(nbt_get(worlds->at("Alpha"), "data"), nullptr);  // names are case-sensitive
  EXPECT_EQ(nbt_get_i64(data, "GameType"), 1);
  EXPECT_EQ(nbt_get_i64(data, "allowCommands"), -1);  // a byte is sign-extended
  EXPECT_EQ(nbt_get_i64(data, "LastPlayed"), 1700000000123);
  // The integer lookup widens whole-number tags but doesn't convert others: a float, a string and
  // a missing name all give no value.
  EXPECT_EQ(nbt_get_i64(data, "Ratio"), std::nullopt);
  EXPECT_EQ(nbt_get_i64(data, "LevelName"), std::nullopt);
  EXPECT_EQ(nbt_get_i64(data, "Missing"), std::nullopt);
  const Value* pos = nbt_get(*nbt_get(data, "spawn"), "pos");
  ASSERT_NE(pos, nullptr);
  EXPECT_EQ(*pos, Value(content::nbt::List{Value(1), Value(64), Value(-3)}));
  // Lookup is total: an empty compound and a value that is no compound at all both give nullptr,
  // so calls can be made without checking the kind first.
  EXPECT_EQ(nbt_get(Value(content::nbt::Compound{}), "Data"), nullptr);
  EXPECT_EQ(nbt_get(Value(std::int32_t{3}), "Data"), nullptr);
  // The listed tree equals the one read straight from the uncompressed bytes, so listing adds and
  // changes nothing.
  EXPECT_EQ(worlds->at("Beta"), *content::nbt::read(level_dat("Second")));
}

TEST_F(Saves, EveryListedWorldReadsOrSaysWhyNot) {
  world("Alpha", pelmo_testing::gzip(level_dat("First")));
  struct Case {
    std::string folder;
    std::string level;
    std::string reason;
  };
  // Double compression has a reason of its own, because the first unpacking succeeds and yields
  // gzip data again. For Cut only the file name prefix is fixed, as the rest is parser detail. An
  // empty file counts as bad gzip data.
  const Case cases[] = {
      {"Plain", level_dat("Uncompressed"), "level.dat: invalid gzip data"},
      {"Twice", pelmo_testing::gzip(pelmo_testing::gzip(level_dat("Twice"))),
       "level.dat: compressed twice"},
      {"Cut", pelmo_testing::gzip(level_dat("Cut").substr(0, 20)), "level.dat: "},
      {"Empty", "", "level.dat: invalid gzip data"},
  };
  for (const auto& c : cases) world(c.folder, c.level);
  // Not worlds, and neither counted nor listed: no level.dat, a stray file.
  fs::create_directories(saves / "NoData");
  pelmo_testing::write_file(saves / "stray.txt", "x");

  auto listed = read_saves(root, "demo");
  ASSERT_TRUE(listed) << listed.error().message();
  EXPECT_EQ(listed->worlds.size(), 1u);
  EXPECT_TRUE(listed->worlds.contains("Alpha"));
  // The same number of entries, plus a match by name for each case, means that NoData and
  // stray.txt were not reported as broken worlds.
  ASSERT_EQ(listed->unreadable.size(), std::size(cases));
  for (const auto& c : cases) {
    auto found = std::ranges::find(listed->unreadable, c.folder, &content::Unreadable::name);
    ASSERT_NE(found, listed->unreadable.end()) << c.folder;
    EXPECT_EQ(found->path, saves / c.folder);
    EXPECT_TRUE(found->error.message().starts_with(c.reason))
        << c.folder << ": " << found->error.message();
  }
  // The count has to agree with the listing, unreadable worlds included: one good and four bad
  // make five.
  EXPECT_EQ(content::listed_world_dirs(root / "demo").size(),
            listed->worlds.size() + listed->unreadable.size());
}

TEST_F(Saves, MissingSavesDirectoryAndBadInstanceIdsAreErrors) {
  fs::create_directories(root / "demo");
  auto missing = list_saves(root, "demo");
  ASSERT_FALSE(missing);
  EXPECT_EQ(missing.error().kind(), content::Error::Kind::Io);
  // None of these ids names a single folder directly below the root: they stand for the root
  // itself, its parent or a deeper path.
  for (std::string id : {"", ".", "..", "a/b"}) EXPECT_FALSE(list_saves(root, id)) << id;
}

TEST_F(Saves, WorldNamesThatAreNotUtf8AreReplacedAndCannotBeOpenedByThatName) {
  world("bad\xff", pelmo_testing::gzip(level_dat("Odd")));
  // With an icon in place, read_save below can fail only because of the name it is given.
  pelmo_testing::write_file(saves / "bad\xff" / "icon.png", "P");
  auto worlds = list_saves(root, "demo");
  ASSERT_TRUE(worlds);
  // The byte 0xFF is shown as U+FFFD, encoded as EF BF BD. That is a display form: no folder has
  // this name, so opening and deleting by it must fail, and the real world must still be there
  // afterwards.
  ASSERT_TRUE(worlds->contains("bad\xEF\xBF\xBD"));
  EXPECT_FALSE(read_save(root, "demo", "bad\xEF\xBF\xBD"));
  EXPECT_FALSE(delete_save(root, "demo", "bad\xEF\xBF\xBD"));
  EXPECT_TRUE(fs::exists(saves / "bad\xff" / "level.dat"));
}

TEST_F(Saves, IconIsAPaddedDataUrl) {
  world("Alpha", pelmo_testing::gzip(level_dat("First")));
  auto missing = read_save(root, "demo", "Alpha");
  // A world without an icon gives an error and not an empty string, even though the world itself
  // reads well.
  ASSERT_FALSE(missing);
  EXPECT_EQ(missing.error().kind(), content::Error::Kind::Io);
  pelmo_testing::write_file(saves / "Alpha" / "icon.png", "P");
  // One byte gives two base64 characters and two padding signs. Pack icons are encoded without the
  // "==", so the two forms are not interchangeable.
  EXPECT_EQ(read_save(root, "demo", "Alpha"), "data:image/png;base64,UA==");
  pelmo_testing::write_file(saves / "Alpha" / "icon.png", "PNG");
  EXPECT_EQ(read_save(root, "demo", "Alpha"), "data:image/png;base64,UE5H");
  EXPECT_EQ(save_path(root, "demo", "Alpha"), saves / "Alpha");
}

TEST_F(Saves, DeleteRemovesTheWorldAndNothingElse) {
  world("Alpha", pelmo_testing::gzip(level_dat("First")));
  // A nested folder, so that deletion has to work recursively.
  pelmo_testing::write_file(saves / "Alpha" / "region" / "r.0.0.mca", "chunks");
  world("Beta", pelmo_testing::gzip(level_dat("Second")));
  ASSERT_TRUE(delete_save(root, "demo", "Alpha"));
  EXPECT_FALSE(fs::exists(saves / "Alpha"));
  EXPECT_TRUE(fs::exists(saves / "Beta" / "level.dat"));

  // Deleting a world that is already gone is an error, not a silent success.
  auto gone = delete_save(root, "demo", "Alpha");
  ASSERT_FALSE(gone);
  EXPECT_EQ(gone.error().kind(), content::Error::Kind::Io);
}

// The body of the next test, in a mount namespace of its own: a world that is
// a mount (a world shared by a bind mount) and one that holds one.
static void world_mounts_case(const fs::path& home) {
  const fs::path saves = home / "instances" / "demo" / "saves";
  const fs::path shared = home / "shared";
  pelmo_testing::write_file(shared / "level.dat", "shared world");
  pelmo_testing::write_file(shared / "region" / "r.0.0.mca", "chunks");
  // The folders that serve as mount points must exist before the loop below can mount onto them.
  fs::create_directories(saves / "Shared");
  pelmo_testing::write_file(saves / "Holding" / "level.dat", "own");
  fs::create_directories(saves / "Holding" / "datapacks" / "linked");
  for (const fs::path at : {saves / "Shared", saves / "Holding" / "datapacks" / "linked"}) {
    // A bind mount shows the shared folder at a second place without copying it, so a deletion
    // that descended into it would destroy the original files.
    ASSERT_EQ(::mount(shared.c_str(), at.c_str(), nullptr, MS_BIND, nullptr), 0)
        << at << ": " << std::strerror(errno);
  }
  auto is_mount = delete_save(home / "instances", "demo", "Shared");
  ASSERT_TRUE(is_mount) << is_mount.error().message();
  // A deletion that has to leave something still succeeds, and returns the places it kept,
  // relative to the saves folder. Here the world itself is the mount, so its own name comes back
  // and nothing in it is removed.
  EXPECT_EQ(*is_mount, std::vector<std::string>{"Shared"});
  auto holding = delete_save(home / "instances", "demo", "Holding");
  ASSERT_TRUE(holding) << holding.error().message();
  // Only the mount inside is named; the world's own files around it are deleted.
  EXPECT_EQ(*holding, std::vector<std::string>{"Holding/datapacks/linked"});
  // What was the world's own went, the game's listing first.
  EXPECT_FALSE(fs::exists(saves / "Holding" / "level.dat"));
  // Read once through the mount and once at its source, to show that both views are still whole.
  EXPECT_EQ(pelmo_testing::read_file(saves / "Shared" / "region" / "r.0.0.mca"), "chunks");
  EXPECT_EQ(pelmo_testing::read_file(shared / "level.dat"), "shared world");
}

TEST(SavesMounts, AWorldThatIsOrHoldsAMountKeepsItWholeAndNamesIt) {
  pelmo_testing::TempHome home;
  std::string why;
  // Creating a mount namespace may not be possible where the tests run; the test is then skipped
  // with the reason and does not fail.
  if (!pelmo_testing::in_mount_namespace(home.root(), world_mounts_case, why)) GTEST_SKIP() << why;
  // Checked again from outside the namespace, where the mounts are not visible and the shared
  // folder is reached directly.
  EXPECT_EQ(pelmo_testing::read_file(home.root() / "shared" / "level.dat"), "shared world");
  EXPECT_EQ(pelmo_testing::read_file(home.root() / "shared" / "region" / "r.0.0.mca"), "chunks");
}

TEST_F(Saves, DeleteRefusesNamesThatLeadOutOfTheSavesFolder) {
  world("Beta", pelmo_testing::gzip(level_dat("Second")));
  pelmo_testing::write_file(root / "demo" / "options.txt", "keep");
  pelmo_testing::write_file(home.root() / "elsewhere" / "keep.txt", "keep");
  // "../saves" and "Beta/.." both resolve to the saves folder itself, which would take every world
  // with it. "/tmp" is absolute, and appending an absolute path with / replaces all that came
  // before it. The last name needs its explicit length of 3, since a plain literal would end at
  // the NUL, as would the path in a system call.
  for (const std::string& name : std::vector<std::string>{"", ".", "..", "../saves", "Beta/..",
                                                          "/tmp", std::string("a\0b", 3)}) {
    auto refused = delete_save(root, "demo", name);
    ASSERT_FALSE(refused) << name;
    EXPECT_EQ(refused.error().kind(), content::Error::Kind::Io);
  }
  EXPECT_FALSE(delete_save(root, "..", "instances"));
  EXPECT_TRUE(fs::exists(saves / "Beta" / "level.dat"));
  EXPECT_TRUE(fs::exists(root / "demo" / "options.txt"));

  // A world that is a link to a folder elsewhere: the link goes, the folder stays.
  fs::create_directory_symlink(home.root() / "elsewhere", saves / "Linked");
  ASSERT_TRUE(delete_save(root, "demo", "Linked"));
  // symlink_status looks at the link itself. A plain exists would follow it and judge the target
  // instead.
  EXPECT_FALSE(fs::exists(fs::symlink_status(saves / "Linked")));
  EXPECT_TRUE(fs::exists(home.root() / "elsewhere" / "keep.txt"));

  // A plain file among the worlds is not a world, so it is refused and stays.
  pelmo_testing::write_file(saves / "file", "x");
  EXPECT_FALSE(delete_save(root, "demo", "file"));
  EXPECT_TRUE(fs::exists(saves / "file"));
}

TEST(Nbt, ReadsEveryKindAndJavaStrings) {
  // Holds each kind of payload once or more. Java's modified UTF-8 writes NUL as C0 80, so a
  // string never contains a zero byte on disk.
  const std::string doc = nbt::document(
      {nbt::byte("b", -2), nbt::short_("s", -300), nbt::int_("i", 70000),
       nbt::long_("l", std::numeric_limits<std::int64_t>::min()), nbt::float_("f", 1.5f),
       nbt::double_("d", -2.25), nbt::string("nul", std::string("a\xC0\x80z")),
       // U+1F600 as two encoded surrogates, as Java writes it.
       nbt::string("emoji", "\xED\xA0\xBD\xED\xB8\x80"), nbt::string("lone", "\xED\xA0\xBD!"),
       nbt::array<std::int8_t>(nbt::kByteArray, "ba", {1, -1}),
       nbt::array<std::int32_t>(nbt::kIntArray, "ia", {7}),
       nbt::array<std::int64_t>(nbt::kLongArray, "la", {-1, 2}), nbt::list("empty", nbt::kEnd, {}),
       nbt::list("nested", nbt::kList, {nbt::elements(nbt::kShort, {nbt::be<std::int16_t>(5)})}),
       nbt::byte("dup", 1), nbt::byte("dup", 2)},
      "root name");
  auto value = content::nbt::read(doc);
  ASSERT_TRUE(value) << value.error().message();
  const auto& root = *value->get_if<content::nbt::Compound>();
  // The expected values are built in the exact width of their tag, as the tree is meant to keep
  // the kinds apart; widening is left to nbt_get_i64.
  EXPECT_EQ(*root.get("b"), Value(std::int8_t{-2}));
  EXPECT_EQ(*root.get("s"), Value(std::int16_t{-300}));
  EXPECT_EQ(*root.get("i"), Value(std::int32_t{70000}));
  EXPECT_EQ(*root.get("l"), Value(std::numeric_limits<std::int64_t>::min()));
  EXPECT_EQ(*root.get("f"), Value(1.5f));
  EXPECT_EQ(*root.get("d"), Value(-2.25));
  // C0 80 becomes one real NUL, so the string has three bytes and has to be built with its length.
  EXPECT_EQ(*root.get("nul"), Value(std::string("a\0z", 3)));
  EXPECT_EQ(*root.get("emoji"), Value(std::string("\xF0\x9F\x98\x80")));
  // Half a surrogate pair has no UTF-8 form. Its three bytes ED A0 BD are replaced one by one,
  // which gives three U+FFFD, and reading goes on with the "!".
  EXPECT_EQ(*root.get("lone")->get_if<std::string>(), "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD!");
  EXPECT_EQ(*root.get("ba"), Value(std::vector<std::int8_t>{1, -1}));
  EXPECT_EQ(*root.get("ia"), Value(std::vector<std::int32_t>{7}));
  EXPECT_EQ(*root.get("la"), Value(std::vector<std::int64_t>{-1, 2}));
  // A list whose element kind is the end tag is fine as long as it is empty; with a count above
  // zero it is refused, as a case in the next test shows.
  EXPECT_EQ(*root.get("empty"), Value(content::nbt::List{}));
  EXPECT_EQ(*root.get("nested"),
            Value(content::nbt::List{Value(content::nbt::List{Value(std::int16_t{5})})}));
  EXPECT_EQ(*root.get("dup"), Value(std::int8_t{1}));  // the first entry of a name wins
}

TEST(Nbt, HostileDocumentsFailWithoutHugeAllocations) {
  // Built flat: each level is a header around the next, closed at the end.
  auto nested_lists = [](int depth) {
    std::string payload;
    // Each round adds an element kind and a count of 1. With depth 2 the payload is list, 1, list,
    // 1 and then the empty innermost list.
    for (int i = 0; i < depth; ++i)
      payload += static_cast<char>(nbt::kList) + nbt::be<std::int32_t>(1);
    payload += nbt::elements(nbt::kEnd, {});
    return nbt::document({nbt::named(nbt::kList, "deep", payload)});
  };
  auto nested_compounds = [](int depth) {
    std::string tag;
    for (int i = 0; i < depth; ++i) tag += static_cast<char>(nbt::kCompound) + nbt::text("c");
    // Each opened compound needs its own end tag, which is a zero byte, so depth of them follow
    // the leaf.
    tag += nbt::byte("leaf", 1) + std::string(depth, '\0');
    return nbt::document({tag});
  };
  // Claims count elements but supplies just the four bytes "abcd". A list states its element kind
  // before the count and an array does not, hence the conditional first byte. One long already
  // needs eight bytes, so a count of 1 is enough to overrun.
  auto claims = [](nbt::Tag tag, std::int32_t count, nbt::Tag element = nbt::kInt) {
    std::string payload = tag == nbt::kList ? std::string(1, static_cast<char>(element)) : "";
    return nbt::document({nbt::named(tag, "x", payload + nbt::be(count) + "abcd")});
  };

  // Nesting of 500 levels must still read while 100000 must be refused, so a depth limit has to
  // lie between the two. Unlimited recursion could exhaust the stack instead of returning an
  // error.
  EXPECT_TRUE(content::nbt::read(nested_lists(500)));
  EXPECT_TRUE(content::nbt::read(nested_compounds(500)));
  const std::pair<const char*, std::string> cases[] = {
      {"deep lists", nested_lists(100000)},
      {"deep compounds", nested_compounds(100000)},
      {"list beyond the data", claims(nbt::kList, 0x7FFFFFFF)},
      {"list over the limit", claims(nbt::kList, 10'000'001, nbt::kByte)},
      {"list of end tags", claims(nbt::kList, 3, nbt::kEnd)},
      {"list of unknown kind", claims(nbt::kList, 1, nbt::Tag{13})},
      {"negative list", claims(nbt::kList, -1)},
      {"byte array beyond the data", claims(nbt::kByteArray, 0x7FFFFFFF)},
      {"long array beyond the data", claims(nbt::kLongArray, 1)},
      {"negative int array", claims(nbt::kIntArray, -5)},
      {"unknown tag", nbt::document({nbt::named(nbt::Tag{42}, "x", "")})},
      {"root not a compound", nbt::int_("", 1)},
      {"empty", ""},
  };
  for (const auto& [name, bytes] : cases) {
    auto value = content::nbt::read(bytes);
    ASSERT_FALSE(value) << name;
    // Damaged content is reported as a message and not as an Io failure, which is the kind that
    // missing files give.
    EXPECT_EQ(value.error().kind(), content::Error::Kind::Message) << name;
  }

  // Every cut of a valid document fails cleanly.
  const std::string whole = level_dat("Cut");
  // Stops one short of the full size, because the complete document is valid. The longest cut
  // lacks only the final byte and still has to fail.
  for (std::size_t n = 0; n < whole.size(); ++n) {
    EXPECT_FALSE(content::nbt::read(whole.substr(0, n))) << n;
  }

  // Many small values in a small file: refused once past the value budget.
  std::vector<std::string> empties(content::nbt::kMaxValues + 1, std::string(1, '\0'));
  EXPECT_FALSE(content::nbt::read(nbt::document({nbt::list("many", nbt::kCompound, empties)})));
}

TEST(Nbt, GzipIsBoundedAndChecked) {
  const std::string doc = level_dat("Zipped");
  // Both sides are results, so this compares the whole tree and not just success.
  EXPECT_EQ(content::nbt::read_gzip(pelmo_testing::gzip(doc)), content::nbt::read(doc));
  EXPECT_FALSE(content::nbt::gunzip(doc));  // not gzip
  const std::string zipped = pelmo_testing::gzip(doc);
  // A gzip stream ends in an 8-byte trailer with checksum and length. Cutting 9 bytes removes it
  // together with the last byte of the compressed data.
  EXPECT_FALSE(content::nbt::gunzip(zipped.substr(0, zipped.size() - 9)));  // cut short
  std::string damaged = zipped;
  // XOR with a nonzero value is certain to change the byte, whatever it was.
  damaged[damaged.size() / 2] ^= 0x55;
  EXPECT_FALSE(content::nbt::read_gzip(damaged));

  // A small file that inflates past the limit.
  const std::string bomb =
      pelmo_testing::gzip(std::string(content::nbt::kMaxDocumentBytes + 1, '\0'));
  // The input stays below 1 MiB, so the refusal can't come from its size. The limit has to be
  // applied to the output, which is one byte over it.
  EXPECT_LT(bomb.size(), 1u << 20);
  auto inflated = content::nbt::gunzip(bomb);
  ASSERT_FALSE(inflated);
  EXPECT_EQ(inflated.error().message(), "the decompressed NBT data is too large");
}
