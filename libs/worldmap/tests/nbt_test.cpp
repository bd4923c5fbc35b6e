/*
 * Builds NBT bytes with the test writer and runs them through two readers: parse_root, which makes
 * a tree of Values, and check_root, which verifies the document and then lets a View walk the
 * bytes in place. Both have to refuse the same damage with the same text, so they share the table
 * from failures(). Asking for a wrong kind or a missing name is no error: it gives null, an empty
 * optional or a View that tests false. The limits on nesting and on the number of values are
 * tested from both sides.
 */
#include "worldmap/nbt.hpp"

#include <gtest/gtest.h>

#include <array>
#include <string_view>

#include "testing/nbt_writer.hpp"

namespace {

namespace w = pelmo_testing::nbt;
using worldmap::nbt::Compound;
using worldmap::nbt::List;
using worldmap::nbt::parse_root;
using worldmap::nbt::Value;

std::string bytes(std::initializer_list<int> values) {
  std::string out;
  for (int v : values) out += static_cast<char>(v);
  return out;
}

// Damaged documents and the text each gives.
std::vector<std::pair<std::string, std::string>> failures() {
  // Built flat: each level is a header around the next, closed at the end.
  auto nested_lists = [](int depth) {
    // Each level adds the header of a list with one element, which is the next list; an empty list
    // ends the chain. Nothing needs closing, as a list has no end tag.
    std::string payload;
    for (int i = 0; i < depth; ++i) payload += static_cast<char>(w::kList) + w::be<std::int32_t>(1);
    payload += w::elements(w::kEnd, {});
    return w::document({w::named(w::kList, "deep", payload)});
  };
  auto nested_compounds = [](int depth) {
    // A compound does have an end tag, so the zero bytes at the back, one for each level, close
    // them from the inside out.
    std::string tag;
    for (int i = 0; i < depth; ++i) tag += static_cast<char>(w::kCompound) + w::text("c");
    return w::document({tag + std::string(depth, '\0')});
  };
  auto claims = [](w::Tag tag, std::uint32_t count, w::Tag element = w::kInt) {
    // Behind the count stand the four bytes of abcd and the root's end tag. Two ints or one long
    // need eight bytes, so the count has to be held against the data left; a reader that reserved
    // room by the count first would ask for gigabytes at 0xFFFFFFFF.
    std::string payload = tag == w::kList ? std::string(1, static_cast<char>(element)) : "";
    return w::document({w::named(tag, "x", payload + w::be(count) + "abcd")});
  };
  // An element kind of 0 is an error here because the list has an element; the empty list inside
  // nested_lists has that kind too and is valid. The short inputs stop before the tag, inside the
  // two-byte name length, and before the end tag.
  return {
      {bytes({0}), "expected root compound tag, found tag id 0"},
      {w::int_("", 1), "expected root compound tag, found tag id 3"},
      {"", "unexpected end of NBT data"},
      {bytes({10, 0}), "unexpected end of NBT data"},
      {bytes({10, 0, 0}), "unexpected end of NBT data"},  // no end tag
      {w::document({w::list("l", w::kEnd, {"x"})}), "unknown NBT tag id 0"},
      {claims(w::kList, 1, w::Tag{13}), "unknown NBT tag id 13"},
      {w::document({w::named(w::Tag{42}, "x", "")}), "unknown NBT tag id 42"},
      // Counts are unsigned: 0xFFFFFFFF is a count, too large for the data.
      {claims(w::kList, 0xFFFFFFFF), "unexpected end of NBT data"},
      {claims(w::kByteArray, 0xFFFFFFFF), "unexpected end of NBT data"},
      {claims(w::kIntArray, 2), "unexpected end of NBT data"},
      {claims(w::kLongArray, 1), "unexpected end of NBT data"},
      {nested_lists(100'000), "NBT nested too deeply"},
      {nested_compounds(100'000), "NBT nested too deeply"},
  };
}

TEST(NbtRead, FailuresGiveTheirTexts) {
  for (const auto& [input, text] : failures()) {
    auto root = parse_root(input);
    ASSERT_FALSE(root) << text;
    EXPECT_EQ(root.error().message(), text);
    // check_root has to find the damage up front, as the View's accessors have no error text to
    // return later.
    auto checked = worldmap::nbt::check_root(input);
    ASSERT_FALSE(checked) << text;
    EXPECT_EQ(checked.error().message(), text);
  }
  auto nested_lists = [](int depth) {
    std::string payload;
    for (int i = 0; i < depth; ++i) payload += static_cast<char>(w::kList) + w::be<std::int32_t>(1);
    payload += w::elements(w::kEnd, {});
    return w::document({w::named(w::kList, "deep", payload)});
  };
  auto nested_compounds = [](int depth) {
    std::string tag;
    for (int i = 0; i < depth; ++i) tag += static_cast<char>(w::kCompound) + w::text("c");
    return w::document({tag + std::string(depth, '\0')});
  };
  // 500 levels have to pass and 100,000 to fail, so the limit lies between; without one, a
  // recursive reader would run out of stack.
  EXPECT_TRUE(parse_root(nested_lists(500)));
  EXPECT_TRUE(parse_root(nested_compounds(500)));
  // Every cut of a valid document fails cleanly.
  const std::string whole =
      w::document({w::compound("c", {w::string("s", "text"), w::long_("l", 1)})});
  // n stops short of the full size. The longest cut lacks just the root's end tag, and that is
  // already an error.
  for (std::size_t n = 0; n < whole.size(); ++n) {
    EXPECT_FALSE(parse_root(whole.substr(0, n))) << n;
    EXPECT_FALSE(worldmap::nbt::check_root(whole.substr(0, n))) << n;
  }
}

TEST(NbtRead, SkippedEntriesAreCheckedButLeftOut) {
  // Damage inside a skipped entry fails the same way.
  constexpr std::string_view kSkipped[] = {"x", "deep", "c", "l"};
  // The skipped names are those the damaged entries in failures() bear, so the damage lies in data
  // that is read past but not kept.
  for (const auto& [input, text] : failures()) {
    auto root = parse_root(input, kSkipped);
    ASSERT_FALSE(root) << text;
    EXPECT_EQ(root.error().message(), text);
  }
  // Left out near the root; kept deeper down (a block property may bear any name).
  const auto nest = [](std::string inner) {
    // Wraps from the inside out, so the result is b holding c holding d. Placed in a, the x with
    // value 3 is then deep enough to be kept, while the x directly in a is dropped.
    for (const char* name : {"d", "c", "b"}) inner = w::compound(name, {inner});
    return inner;
  };
  const std::string document =
      w::document({w::byte("keep", 1),
                   w::compound("x", {w::array<std::int64_t>(w::kLongArray, "SkyLight",
                                                            std::vector<std::int64_t>{1, 2})}),
                   w::list("x", w::kCompound, {std::string(1, '\0')}),
                   w::compound("a", {w::byte("x", 2), nest(w::byte("x", 3))})});
  auto root = parse_root(document, std::array<std::string_view, 1>{"x"});
  ASSERT_TRUE(root) << root.error().message();
  auto expected =
      parse_root(w::document({w::byte("keep", 1), w::compound("a", {nest(w::byte("x", 3))})}));
  ASSERT_TRUE(expected);
  EXPECT_EQ(root->value, expected->value);
}

TEST(NbtRead, KeepsOrderDuplicatesAndTheRootName) {
  auto root = parse_root(w::document({w::byte("Y", 1), w::string("a", "x"), w::byte("Y", 2),
                                      w::list("none", w::kEnd, {}), w::list("odd", w::Tag{99}, {})},
                                     "root") +
                         "trailing bytes");
  ASSERT_TRUE(root) << root.error().message();
  EXPECT_EQ(root->name, "root");
  const auto& compound = *root->value.get_if<Compound>();
  ASSERT_EQ(compound.size(), 5u);
  // Both Y entries are stored, the second at position 2. get stops at the first, so the later one
  // is reached by walking the entries.
  EXPECT_EQ(std::next(compound.begin(), 2)->second, Value(std::int8_t{2}));
  EXPECT_EQ(*root->value.get("Y"), Value(std::int8_t{1}));  // the first of a name wins
  EXPECT_EQ(root->value.get("y"), nullptr);                 // byte-wise names
  EXPECT_EQ(*root->value.get("none"), Value(List{}));
  EXPECT_EQ(*root->value.get("odd"), Value(List{}));  // count 0 whatever the kind
  EXPECT_EQ(Value(std::int32_t{1}).get("Y"), nullptr);

  auto empty = parse_root(bytes({10, 0, 0, 0}));
  ASSERT_TRUE(empty);
  EXPECT_EQ(empty->value, Value(Compound{}));
}

TEST(NbtRead, StringsDecodeJavaFormsAndReplaceBadBytes) {
  // Java writes a character above U+FFFF as two surrogates of three bytes each: D83D and DE00 give
  // 0x10000 + 0x3D * 0x400 + 0x200 = U+1F600. A lone half is replaced byte by byte, hence three
  // U+FFFD before the exclamation mark. The NUL row passes a length, as the expected string would
  // otherwise end at the NUL.
  const std::pair<std::string, std::string> cases[] = {
      {"a\xC0\x80z", std::string("a\0z", 3)},                      // Java's NUL
      {"\xED\xA0\xBD\xED\xB8\x80", "\xF0\x9F\x98\x80"},            // U+1F600 as surrogates
      {"\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},                    // and as standard UTF-8
      {"\xED\xA0\xBD!", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD!"},  // a lone half
      {"\xFF"
       "ok",
       "\xEF\xBF\xBDok"},
      {"caf\xC3\xA9", "caf\xC3\xA9"},
  };
  for (const auto& [stored, text] : cases) {
    auto root = parse_root(w::document({w::string("s", stored)}));
    ASSERT_TRUE(root) << text;
    EXPECT_EQ(*root->value.get("s")->as_str(), text);
  }
}

TEST(NbtRead, AccessorsAndPackedLongs) {
  auto root = parse_root(w::document(
      {w::long_("big", (std::int64_t{1} << 32) + 5), w::byte("neg", static_cast<std::int8_t>(0xFC)),
       w::short_("s", -300), w::int_("i", 7), w::float_("f", 1.0f), w::string("t", "x"),
       w::array<std::int8_t>(w::kByteArray, "b20",
                             {0, 0, 0, 0, 0, 0, 0, 1, -1, 0, 0, 0, 0, 0, 0, 2, 9, 9, 9, 9}),
       w::array<std::int64_t>(w::kLongArray, "longs", {-1, 3}),
       w::array<std::int32_t>(w::kIntArray, "ints", {1}), w::list("l", w::kInt, {w::be(1)})}));
  ASSERT_TRUE(root);
  const Value& v = root->value;
  // The low 32 bits are kept, so 2^32 + 5 gives 5. Smaller kinds keep their sign: the byte 0xFC is
  // -4. Floats and strings are not converted.
  EXPECT_EQ(v.get("big")->as_i32(), 5);
  EXPECT_EQ(v.get("neg")->as_i32(), -4);
  EXPECT_EQ(v.get("s")->as_i32(), -300);
  EXPECT_EQ(v.get("i")->as_i32(), 7);
  EXPECT_EQ(v.get("f")->as_i32(), std::nullopt);
  EXPECT_EQ(v.get("t")->as_i32(), std::nullopt);
  EXPECT_EQ(v.get("i")->as_str(), nullptr);
  EXPECT_EQ(v.get("t")->as_list(), nullptr);
  EXPECT_EQ(v.get("l")->as_list()->size(), 1u);
  EXPECT_EQ(v.get("b20")->as_bytes()->size(), 20u);
  EXPECT_EQ(v.get("ints")->as_bytes(), nullptr);

  using worldmap::nbt::packed_longs;
  // Eight bytes make a long, the first one highest: -1, six zeros and 2 give 0xFF00000000000002.
  // The 20 bytes hold two longs and four spare bytes.
  EXPECT_EQ(packed_longs(v.get("b20")),
            (std::vector<std::uint64_t>{1, 0xFF00000000000002ull}));  // the rest of 4 dropped
  EXPECT_EQ(packed_longs(v.get("longs")), (std::vector<std::uint64_t>{~0ull, 3}));
  EXPECT_TRUE(packed_longs(v.get("ints")).empty());
  EXPECT_TRUE(packed_longs(nullptr).empty());
}

TEST(NbtRead, ManyValuesInASmallFileAreRefused) {
  // An empty compound is a single zero byte, yet it becomes a whole Value in the tree, so a limit
  // on the file's size alone would not bound the memory.
  std::vector<std::string> empties(worldmap::nbt::kMaxValues + 1, std::string(1, '\0'));
  const std::string document = w::document({w::list("many", w::kCompound, empties)});
  auto root = parse_root(document);
  ASSERT_FALSE(root);
  EXPECT_EQ(root.error().message(), "too many NBT values");
  EXPECT_EQ(worldmap::nbt::check_root(document).error().message(), "too many NBT values");
  // With the list itself, exactly the limit: still a document.
  empties.resize(worldmap::nbt::kMaxValues - 1);
  const std::string largest = w::document({w::list("many", w::kCompound, empties)});
  EXPECT_TRUE(parse_root(largest));
  EXPECT_TRUE(worldmap::nbt::check_root(largest));
}

// Read in place: entries in order, the first of a name, every kind passed over
// to reach what follows it.
TEST(NbtView, WalksEveryKindInPlace) {
  using worldmap::nbt::View;
  // The entry last comes after one of each kind, so finding it proves that their lengths were
  // worked out right. The document stays a named variable because the views read its bytes.
  const std::string document =
      w::document(
          {w::byte("Y", 1), w::short_("s", -300), w::int_("i", 7), w::long_("big", (1ll << 32) + 5),
           w::float_("f", 1.0f), w::double_("d", 0.5), w::string("t", "a\xC0\x80\xFF"),
           w::byte("Y", 2),
           w::array<std::int8_t>(w::kByteArray, "b20",
                                 {0, 0, 0, 0, 0, 0, 0, 1, -1, 0, 0, 0, 0, 0, 0, 2, 9, 9, 9, 9}),
           w::array<std::int32_t>(w::kIntArray, "ints", {1, -2}),
           w::array<std::int64_t>(w::kLongArray, "longs", {-1, 3}),
           w::list("shorts", w::kShort, {w::be<std::int16_t>(4), w::be<std::int16_t>(5)}),
           w::list("strings", w::kString, {w::text("p"), w::text("q")}),
           w::list("nested", w::kList,
                   {w::elements(w::kInt, {w::be(1)}), w::elements(w::kEnd, {})}),
           w::list("compounds", w::kCompound, {w::members({w::byte("a", 3)}), w::members({})}),
           w::compound("c", {w::compound("inner", {w::string("x", "y")}), w::int_("n", 9)}),
           w::list("odd", w::Tag{99}, {}), w::int_("last", 42)},
          "root") +
      "trailing";
  auto checked = worldmap::nbt::check_root(document);
  ASSERT_TRUE(checked) << checked.error().message();
  const View* root = &checked->root();
  EXPECT_EQ(root->get("Y").as_i32(), 1);
  EXPECT_EQ(root->get("s").as_i32(), -300);
  EXPECT_EQ(root->get("big").as_i32(), 5);
  EXPECT_EQ(root->get("f").as_i32(), std::nullopt);
  EXPECT_EQ(root->get("t").as_str(), std::string("a\0\xEF\xBF\xBD", 5));
  EXPECT_EQ(root->get("i").as_str(), std::nullopt);
  EXPECT_EQ(root->get("b20").as_bytes()->size(), 20u);
  EXPECT_EQ(root->get("ints").as_ints(), (std::vector<std::int32_t>{1, -2}));
  EXPECT_EQ(root->get("ints").as_bytes(), std::nullopt);
  EXPECT_EQ(packed_longs(root->get("b20")), (std::vector<std::uint64_t>{1, 0xFF00000000000002ull}));
  EXPECT_EQ(packed_longs(root->get("longs")), (std::vector<std::uint64_t>{~0ull, 3}));
  EXPECT_TRUE(packed_longs(root->get("ints")).empty());
  EXPECT_EQ(root->get("c").get("n").as_i32(), 9);
  EXPECT_EQ(root->get("c").get("inner").get("x").as_str(), "y");
  EXPECT_EQ(root->get("last").as_i32(), 42);
  // A missing name and a get on an int both give a View that tests false, the counterpart of the
  // tree's null pointer.
  EXPECT_FALSE(root->get("missing"));
  EXPECT_FALSE(root->get("i").get("Y"));
  EXPECT_TRUE(root->get("odd").is_list());

  auto names = [](const View& view) {
    std::vector<std::string> out;
    // The cursor walks compounds and lists alike: next fills name and value and returns false at
    // the end. List elements come back with an empty name, and a value without entries, such as an
    // int, ends at once.
    auto cursor = view.entries();
    std::string_view name;
    View value;
    while (cursor.next(name, value)) out.push_back(std::string(name));
    return out;
  };
  // 18 counts both Y entries: the walk keeps duplicates, while get sees the first.
  EXPECT_EQ(names(*root).size(), 18u);
  EXPECT_EQ(names(root->get("c")), (std::vector<std::string>{"inner", "n"}));
  EXPECT_EQ(names(root->get("strings")), (std::vector<std::string>{"", ""}));
  EXPECT_TRUE(names(root->get("odd")).empty());
  EXPECT_TRUE(names(root->get("i")).empty());
  std::vector<std::string> texts;
  auto cursor = root->get("strings").entries();
  std::string_view name;
  View value;
  while (cursor.next(name, value)) texts.push_back(*value.as_str());
  EXPECT_EQ(texts, (std::vector<std::string>{"p", "q"}));
  auto compounds = root->get("compounds").entries();
  ASSERT_TRUE(compounds.next(name, value));
  EXPECT_EQ(value.get("a").as_i32(), 3);
  // The second compound is empty; the cursor still has to return it before it stops.
  ASSERT_TRUE(compounds.next(name, value));
  EXPECT_FALSE(value.get("a"));
  EXPECT_FALSE(compounds.next(name, value));
}

}  // namespace
