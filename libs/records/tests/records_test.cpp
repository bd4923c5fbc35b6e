// The two file forms of a record, on small records of their own.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cmath>
#include <map>
#include <thread>

#include "records/file_store.hpp"
#include "records/json.hpp"
#include "records/json_stream.hpp"
#include "records/toml.hpp"
#include "testing/fixtures.hpp"

namespace {

enum class Colour { Red, Blue };
std::string_view to_name(Colour c) {
  return c == Colour::Red ? "red" : "blue";
}
// For an unknown name it returns false and leaves out untouched.
bool from_name(Colour& out, std::string_view name) {
  if (name != "red" && name != "blue") return false;
  out = name == "red" ? Colour::Red : Colour::Blue;
  return true;
}

// The calls in fields fix both the key names and their order. That order is also the one of the
// array form, so ["Tom", null] sets name and then lives.
struct Cat {
  std::string name;
  std::optional<std::uint64_t> lives;

  static constexpr std::string_view kRecordName = "Cat";
  template <class Self, class Visit>
  static void fields(Self& self, Visit& visit) {
    visit("name", self.name);
    visit("lives", self.lives);
  }
  bool operator==(const Cat&) const = default;
};

struct Dog {
  std::string name;

  static constexpr std::string_view kRecordName = "Dog";
  template <class Self, class Visit>
  static void fields(Self& self, Visit& visit) {
    visit("name", self.name);
  }
  bool operator==(const Dog&) const = default;
};

// Stored as a tagged record: `type` holds the alternative's name and `data` holds its fields.
struct Pet : std::variant<Cat, Dog> {
  using variant::variant;
  // Must stay in the order of the variant's alternatives, as the names are matched to them by
  // index: 0 is Cat, 1 is Dog.
  static constexpr std::array<std::string_view, 2> kVariantNames{"Cat", "Dog"};
  const variant& as_variant() const { return *this; }
  variant& as_variant() { return *this; }
};

struct Home {
  std::optional<Pet> pet;
  // Starts as Blue, so a test that expects Red shows that the colour was really read and not left
  // at its default.
  Colour colour = Colour::Blue;

  static constexpr std::string_view kRecordName = "Home";
  static constexpr bool kKeysDefaulted = true;
  template <class Self, class Visit>
  static void fields(Self& self, Visit& visit) {
    visit("pet", self.pet);
    visit("colour", self.colour);
  }
  bool operator==(const Home&) const = default;
};

std::string toml_text(const Home& home) {
  records::toml::Tree tree;
  // EXPECT and not ASSERT, because ASSERT returns without a value and so does not compile in a
  // function that returns one.
  EXPECT_TRUE(records::toml::add_record(tree, home));
  return tree.to_toml();
}

std::expected<Home, std::string> from_toml(std::string_view text) {
  Home home;
  auto table = toml::parse(text);
  // The empty path stands for the root, which lets join_path start messages with `pet` rather than
  // with a dot. Errors from reading the record are handed back for the tests to inspect.
  if (auto r = records::toml::read(table, "", home); !r) return std::unexpected(r.error());
  return home;
}

}  // namespace

// Covers a tagged record in TOML and JSON: the exact text written, the way back, and the messages
// for broken input.
TEST(TaggedRecords, ReadAndWriteInBothForms) {
  const Home home{Pet(Cat{"Tom", 9}), Colour::Red};
  // `pet` is visited first, yet `colour` comes out first: it is a plain value and would belong to
  // [pet.data] if it followed the headers.
  EXPECT_EQ(toml_text(home),
            "colour = \"red\"\n\n[pet]\ntype = \"Cat\"\n\n[pet.data]\nname = \"Tom\"\nlives = 9\n");
  EXPECT_EQ(from_toml(toml_text(home)), home);
  EXPECT_EQ(records::json::to_json(Pet(Dog{"Rex"})).dump(),
            R"({"type":"Dog","data":{"name":"Rex"}})");
  // `data` stands before `type` here, so the reader must not depend on the tag coming first. The
  // array fills the fields of Cat by position, and null leaves lives unset.
  EXPECT_EQ(records::json::parse<Pet>(R"({"data": ["Tom", null], "type": "Cat"})"),
            Pet(Cat{"Tom", std::nullopt}));

  // Each pair is an input and a piece of its message. The loop searches for the piece, so the
  // position that follows it need not be spelled out.
  const std::vector<std::pair<std::string, std::string>> bad_json = {
      {R"({"type": "Fish", "data": {}})", "unknown variant `Fish`, expected one of `Cat`, `Dog`"},
      {R"({"type": "Cat"})", "missing field `data`"},
      {R"({"type": "Cat", "type": "Dog", "data": {"name": "x"}})", "duplicate field `type`"},
      {R"([1])", "expected a tagged record"},
  };
  for (const auto& [text, message] : bad_json) {
    auto read = records::json::parse<Pet>(text);
    // ASSERT, because the next line calls error(), which must not be called on a result that holds
    // a value.
    ASSERT_FALSE(read) << text;
    EXPECT_NE(read.error().find(message), std::string::npos) << read.error();
  }
  // The first two rows carry an empty [pet.data] on purpose: tagged_name looks for `data` before
  // it judges the name, so without it they would end in the missing key message of the third row.
  const std::vector<std::pair<std::string, std::string>> bad_toml = {
      {"[pet]\ntype = \"Fish\"\n[pet.data]\n", "expected \"Cat\" or \"Dog\""},
      {"[pet]\ntype = 1\n[pet.data]\n", "invalid value for `pet.type` at line 2"},
      {"[pet]\ntype = \"Cat\"\n", "missing key `pet.data`"},
      {"colour = \"green\"\n", "invalid value for `colour` at line 1"},
  };
  for (const auto& [text, message] : bad_toml) {
    auto read = from_toml(text);
    ASSERT_FALSE(read) << text;
    EXPECT_NE(read.error().find(message), std::string::npos) << read.error();
  }
}

// Strings and keys follow different rules for bad bytes: quote refuses them, key_text replaces
// them.
TEST(TomlText, QuotesStringsAndKeys) {
  using records::toml::key_text;
  using records::toml::quote;
  EXPECT_EQ(quote("plain"), "\"plain\"");
  // Quote, backslash, newline and tab have short escapes; 0x01 and 0x7F have none and take the
  // four-digit form with upper-case hex digits.
  EXPECT_EQ(quote("a\"b\\c\nd\te\x01\x7f"), "\"a\\\"b\\\\c\\nd\\te\\u0001\\u007F\"");
  // The two bytes of each accented letter pass through as they are, since valid text above ASCII
  // needs no escape.
  EXPECT_EQ(quote("\xc3\xa9t\xc3\xa9"), "\"\xc3\xa9t\xc3\xa9\"");
  // 0xFF cannot occur anywhere in UTF-8.
  EXPECT_FALSE(quote("\xff"));
  EXPECT_FALSE(quote("\xed\xa0\x80"));  // a UTF-16 surrogate
  EXPECT_FALSE(quote("\xc0\xaf"));      // an overlong form
  EXPECT_EQ(key_text("bare_key-1"), "bare_key-1");
  // A space is not allowed in a bare key, so this one is quoted; the hyphen and underscore of the
  // key above are allowed.
  EXPECT_EQ(key_text("SKIN url"), "\"SKIN url\"");
  EXPECT_EQ(key_text(""), "\"\"");
  // Without the quotes this would be read as key b in table a.
  EXPECT_EQ(key_text("a.b"), "\"a.b\"");
  // The bad byte becomes EF BF BD, the UTF-8 form of U+FFFD. That is no bare character either, so
  // the repaired key is quoted.
  EXPECT_EQ(key_text("k\xff"), "\"k\xEF\xBF\xBD\"");
}

TEST(JsonText, MessagesNameTheLineColumnAndKeyPath) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {R"([{"name": "a"}, {"name": 5}])",
       "invalid type: integer `5`, expected a string at line 1 column 27 in `[1].name`"},
      {R"([{"name": "a", "lives": -1}])", "at line 1 column 27 in `[0].lives`"},
      {R"([{"name": "a", "name": "b"}])", "duplicate field `name` at line 1 column 26 in `[0]`"},
      {"[\n {}]", "missing field `name` at line 2 column 3 in `[0]`"},
      {R"({"x": 1})", "expected a sequence at line 1 column 8"},
  };
  for (const auto& [text, message] : cases) {
    auto read = records::json::parse<std::vector<Cat>>(text);
    ASSERT_FALSE(read) << text;
    EXPECT_NE(read.error().find(message), std::string::npos) << read.error();
  }
  // Map keys go into the path as they are, so a key with a space appears unquoted. The path also
  // runs through `data`, the wrapper of the tagged record.
  auto nested = records::json::parse<std::map<std::string, Pet>>(
      R"({"a b": {"type": "Cat", "data": {"name": []}}})");
  ASSERT_FALSE(nested);
  EXPECT_NE(nested.error().find("in `a b.data.name`"), std::string::npos) << nested.error();
}

TEST(JsonText, RefusesWhatNoStoredDocumentHolds) {
  // Builds balanced brackets, so depth is the one thing that can be wrong with the text: nested(2)
  // is [[]].
  const auto nested = [](std::size_t depth) {
    return std::string(depth, '[') + std::string(depth, ']');
  };
  // A depth of exactly the limit is still accepted; the first case below goes one deeper and fails
  // at its 129th bracket.
  EXPECT_TRUE(records::json::parse<nlohmann::json>(nested(records::json::kMaxDepth)));
  // The texts with a NUL are built with an explicit length, since a plain literal would end at the
  // NUL: {}, NUL, {} makes 5 bytes. The 100000 brackets must end in the same ordinary error as one
  // level too many, not in an exhausted stack.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {nested(records::json::kMaxDepth + 1), "recursion limit exceeded at line 1 column 129"},
      {nested(100000), "recursion limit exceeded"},
      {"\xEF\xBB\xBF{}", "byte order mark"},
      {std::string("{}\0{}", 5), "a NUL byte is not allowed at line 1 column 2"},
      {std::string("[\"a\0\"]", 6), "NUL"},
  };
  for (const auto& [text, message] : cases) {
    auto read = records::json::parse<nlohmann::json>(text);
    // Shortened because one of the texts is 200000 characters long.
    ASSERT_FALSE(read) << text.substr(0, 20);
    EXPECT_NE(read.error().find(message), std::string::npos) << read.error();
  }
}

namespace {

using Size = std::variant<std::string, std::map<std::string, std::string>>;

// A tag given as the one key of an object: {"<tag>": value}.
struct Tagged {
  std::string tag;
  std::string value;
  // Gives the type its own JSON form in place of a field list, so it has neither fields nor
  // kRecordName. On a wrong shape out is left unchanged.
  static std::expected<void, std::string> read_json(const records::json::Node& node, Tagged& out) {
    // The order of the tests matters: begin() may be read just after the value is known to be an
    // object with one member, so {} fails on the size.
    if (!node.value().is_object() || node.value().size() != 1 ||
        !node.value().begin().value().is_string()) {
      return std::unexpected(node.error("expected one tag"));
    }
    out = {node.value().begin().key(), node.value().begin().value().get<std::string>()};
    return {};
  }
  static nlohmann::ordered_json write_json(const Tagged& tagged) {
    // A list of two-element lists that start with a string becomes an object in nlohmann::json,
    // here with the tag as its single key.
    return {{tagged.tag, tagged.value}};
  }
  bool operator==(const Tagged&) const = default;
};

// Gathers the member kinds that need rules of their own: a narrow integer, a boolean, an aliased
// key, an untagged variant and a type with its own form.
struct Mixed {
  std::uint8_t small = 0;
  bool on = false;
  std::optional<std::string> old_name;
  std::optional<Size> size;
  std::optional<Tagged> tagged;
  static constexpr std::string_view kRecordName = "Mixed";
  // Pairs the written key with another key accepted on reading: `nameOld` fills the same member as
  // `name`, and the writer uses `name`.
  static constexpr std::pair<std::string_view, std::string_view> kKeyAliases[] = {
      {"name", "nameOld"}};
  template <class Self, class Visit>
  static void fields(Self& self, Visit& visit) {
    visit("small", self.small);
    visit("on", self.on);
    // The string given here is the key in the file; the member's C++ name old_name plays no part
    // in it.
    visit("name", self.old_name);
    visit("size", self.size);
    visit("tagged", self.tagged);
  }
  bool operator==(const Mixed&) const = default;
};

}  // namespace

// Size is an alias of a std::variant and cannot carry a name member itself, so its name for
// messages is given from outside. A specialization has to be declared before the first use that
// would instantiate the general one.
template <>
inline constexpr std::string_view records::kUntaggedName<Size> = "Size";

TEST(JsonText, SmallCountsBooleansAliasesAndOwnForms) {
  // 255 is the largest value the 8-bit member holds; 256 is refused further down. Each optional is
  // set, so the comparison of texts covers every member.
  const Mixed full{255, true, "n", Size{std::map<std::string, std::string>{{"16", "a.png"}}},
                   Tagged{"Kind", "x"}};
  const std::string text =
      R"({"small":255,"on":true,"name":"n","size":{"16":"a.png"},"tagged":{"Kind":"x"}})";
  // An indent of -1 asks for a single line without spaces, which is why the expected text can be
  // compared whole.
  EXPECT_EQ(records::json::to_text(full, -1), text);
  EXPECT_EQ(records::json::parse<Mixed>(text), full);
  // `tagged` is absent and `size` is a bare string, which matches the string alternative of Size
  // instead of the map.
  auto aliased = records::json::parse<Mixed>(R"({"small":1,"on":false,"nameOld":"o","size":"p"})");
  ASSERT_TRUE(aliased) << aliased.error();
  EXPECT_EQ(aliased->old_name, "o");
  EXPECT_EQ(aliased->size, Size{"p"});

  // Enumerations by name, also in the one-key object form of older writers.
  EXPECT_EQ(records::json::to_text(Home{std::nullopt, Colour::Red}, -1),
            R"({"pet":null,"colour":"red"})");
  // Both spellings of the colour must lead to the same value.
  for (const char* given : {R"("red")", R"({"red":null})"}) {
    auto home = records::json::parse<Home>(std::string(R"({"pet":null,"colour":)") + given + "}");
    ASSERT_TRUE(home) << home.error();
    EXPECT_EQ(home->colour, Colour::Red);
  }
  EXPECT_FALSE(records::json::parse<Home>(R"({"pet":null,"colour":"green"})"));

  // An alias and its key count as one field: `name` with `nameOld` is a duplicate of `name`, while
  // `nameOld` twice is reported under the alias. For an untagged value the error covers the value
  // as a whole: it stands at column 37, the brace that closes `size`, and its path stops at `size`
  // without naming the key 16.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {R"({"small":256,"on":true})", "invalid value: integer `256`, expected u8"},
      {R"({"small":1,"on":1})", "invalid type: integer `1`, expected a boolean"},
      {R"({"small":1,"on":true,"name":"a","nameOld":"b"})", "duplicate field `name`"},
      {R"({"small":1,"on":true,"nameOld":"a","nameOld":"b"})", "duplicate field `nameOld`"},
      {R"({"small":1,"on":true,"size":{"16":[]}})",
       "data did not match any variant of untagged enum Size at line 1 column 37 in `size`"},
      {R"({"small":1,"on":true,"tagged":{}})", "expected one tag"},
  };
  for (const auto& [input, message] : cases) {
    auto read = records::json::parse<Mixed>(input);
    ASSERT_FALSE(read) << input;
    EXPECT_NE(read.error().find(message), std::string::npos) << read.error();
  }
}

namespace {

// A position kept between runs: a number, a file, a default, and a value shown
// but never stored.
struct Position {
  std::filesystem::path file;
  double seconds = 0;
  std::optional<std::string> shown;

  static constexpr std::string_view kRecordName = "Position";
  // Just the listed key may be missing. A text without `file` is still refused, while one without
  // `seconds` reads as 0.
  static constexpr std::array<std::string_view, 1> kDefaultedKeys{"seconds"};
  // A listed key is accepted when read but left out when written, so a record with shown set does
  // not come back equal.
  static constexpr std::array<std::string_view, 1> kUnwrittenKeys{"shown"};
  template <class Self, class Visit>
  static void fields(Self& self, Visit& visit) {
    visit("file", self.file);
    visit("seconds", self.seconds);
    visit("shown", self.shown);
  }
  bool operator==(const Position&) const = default;
};

// Both members are non-empty plain strings, so a missing `shown` in the output can be due to
// kUnwrittenKeys alone and not to an empty optional being skipped.
struct Shown {
  std::string kept = "k";
  std::string shown = "s";
  static constexpr std::string_view kRecordName = "Shown";
  static constexpr std::array<std::string_view, 1> kUnwrittenKeys{"shown"};
  template <class Self, class Visit>
  static void fields(Self& self, Visit& visit) {
    visit("kept", self.kept);
    visit("shown", self.shown);
  }
};

}  // namespace

TEST(JsonText, NumbersPathsDefaultedAndUnwrittenMembers) {
  // Whole numbers and exponents are accepted for a double, so 3 reads as 3.0 and -2e3 as -2000.
  // The last row gives the fields by position: file, seconds, shown.
  const std::vector<std::pair<std::string, Position>> reads = {
      {R"({"file":"/m/a b.mp3","seconds":12.5})", {"/m/a b.mp3", 12.5, {}}},
      {R"({"file":"/m/a.mp3","seconds":3})", {"/m/a.mp3", 3, {}}},
      {R"({"file":"/m/a.mp3","seconds":-2e3})", {"/m/a.mp3", -2000, {}}},
      {R"({"file":"/m/a.mp3"})", {"/m/a.mp3", 0, {}}},  // defaulted
      {R"({"file":"x","seconds":1,"shown":"y"})", {"x", 1, "y"}},
      {R"(["x", 1, null])", {"x", 1, {}}},
  };
  for (const auto& [text, expected] : reads) {
    EXPECT_EQ(records::json::parse<Position>(text), expected) << text;
  }
  // A defaulted key may be absent but not wrong: `seconds` as a string or as null is refused,
  // although leaving it out is fine.
  for (const char* text : {R"({"seconds":1})", R"({"file":"x","seconds":"1"})",
                           R"({"file":"x","seconds":null})", R"({"file":1})"}) {
    EXPECT_FALSE(records::json::parse<Position>(text)) << text;
  }
  // shown holds "y" here and must still not appear in the text.
  EXPECT_EQ(records::json::to_text(Position{"/m/a.mp3", 1.5, "y"}, -1),
            R"({"file":"/m/a.mp3","seconds":1.5})");
  // JSON cannot express NaN, so the writer puts null in its place.
  EXPECT_EQ(records::json::to_text(Position{"/m/a.mp3", std::nan(""), {}}, -1),
            R"({"file":"/m/a.mp3","seconds":null})");
  // A whole double keeps its fraction in the text: 2 is written as 2.0.
  EXPECT_EQ(records::json::to_text(Position{"/m/a.mp3", 2, {}}, -1),
            R"({"file":"/m/a.mp3","seconds":2.0})");

  // The TOML writer leaves the same keys out.
  records::toml::Tree tree;
  ASSERT_TRUE(records::toml::add_record(tree, Shown{}));
  EXPECT_EQ(tree.to_toml(), "kept = \"k\"\n");
}

namespace {

// The target of the merge. flag starts false, so a given true can be seen to arrive.
struct Base {
  std::string name = "base";
  std::uint64_t count = 1;
  bool flag = false;
  static constexpr std::string_view kRecordName = "Base";
  template <class Self, class Visit>
  static void fields(Self& self, Visit& visit) {
    visit("name", self.name);
    visit("count", self.count);
    visit("flag", self.flag);
  }
};
// Each member stands for one rule of the merge. only_here has no namesake in Base and must be
// ignored without an error.
struct Given {
  bool required = true;  // not optional: never merged
  std::optional<std::string> name;
  std::optional<bool> count;  // same name, other type: skipped
  std::optional<bool> flag;
  std::optional<std::string> only_here;
  static constexpr std::string_view kRecordName = "Given";
  template <class Self, class Visit>
  static void fields(Self& self, Visit& visit) {
    visit("required", self.required);
    visit("name", self.name);
    visit("count", self.count);
    visit("flag", self.flag);
    visit("only_here", self.only_here);
  }
};

}  // namespace

TEST(MergeGiven, GivenMembersReplaceTheirNamesakes) {
  // Holds no expected count, because count must stay 1 in all the cases, even where Given sets its
  // own count.
  struct Case {
    Given given;
    std::string name;
    bool flag;
  };
  // The rows fill Given in member order: required, name, count, flag, only_here. In the second,
  // name is an empty string, which is a given value and replaces "base"; an unset optional
  // replaces nothing. In the third, flag changes while name keeps its default.
  const std::vector<Case> cases = {
      {{}, "base", false},
      {{true, "", std::nullopt, std::nullopt, "x"}, "", false},
      {{true, std::nullopt, true, true, std::nullopt}, "base", true},
  };
  for (const auto& c : cases) {
    const Base merged = records::merge_given(Base{}, c.given);
    EXPECT_EQ(merged.name, c.name);
    EXPECT_EQ(merged.count, 1u);
    EXPECT_EQ(merged.flag, c.flag);
  }
}

namespace {

// FileStore takes its error type as a parameter. io builds one from a system error, and its "io: "
// prefix lets the tests tell file errors from those of parsing.
struct StoreError {
  std::string text;
  static StoreError io(std::error_code ec) { return {"io: " + ec.message()}; }
};

// Wraps the reader's message in the store's error type; the store gets this function and
// format_cats as its way from text to value and back.
std::expected<std::vector<Cat>, StoreError> parse_cats(std::string_view text) {
  auto cats = records::json::parse<std::vector<Cat>>(text);
  if (!cats) return std::unexpected(StoreError{cats.error()});
  return *cats;
}

std::expected<std::string, StoreError> format_cats(const std::vector<Cat>& cats) {
  auto text = records::json::to_text(cats, 2);
  if (!text) return std::unexpected(StoreError{text.error()});
  return *text;
}

}  // namespace

// Checks that changes from several threads are all kept, and that a file which does not parse or
// is not text is reported and not overwritten.
TEST(FileStore, ChangesUnderOneLockKeepEveryChange) {
  pelmo_testing::TempHome home;
  const records::FileStore<std::vector<Cat>, StoreError> store(
      home.root() / "cats.json", {&parse_cats, &format_cats, &StoreError::io});
  // There is no file yet, which counts as an empty value and not as an error.
  EXPECT_EQ(store.load(), std::vector<Cat>{});
  std::vector<std::thread> threads;
  for (int i = 0; i < 16; ++i) {
    // i is captured by value, since the loop changes it while the threads run; the store is shared
    // by reference.
    threads.emplace_back([&, i] {
      // Each change reads the file, edits the list and writes it back. If the lock did not span
      // all three steps, two threads could start from the same list and one cat would be lost,
      // leaving fewer than 16.
      EXPECT_TRUE(store.modify([&](std::vector<Cat>& cats) {
        cats.push_back({"cat " + std::to_string(i), std::nullopt});
        return true;
      }));
    });
  }
  // All threads must have ended before the count, or a change still under way would be missed.
  for (auto& thread : threads) thread.join();
  EXPECT_EQ(store.load()->size(), 16u);

  // A file that does not read is left as it is.
  pelmo_testing::write_file(store.path(), "[{");
  // The callback asks for a write by returning true, yet the change fails because the old content
  // cannot be parsed, and the next line finds the same bytes.
  EXPECT_FALSE(store.modify([](std::vector<Cat>&) { return true; }));
  EXPECT_EQ(pelmo_testing::read_file(store.path()), "[{");
  // 0xFF is not UTF-8. This form has no not_text of its own, so the store passes an illegal byte
  // sequence error through io.
  pelmo_testing::write_file(store.path(), "[\"\xff\"]");
  EXPECT_EQ(store.load().error().text,
            "io: " + std::make_error_code(std::errc::illegal_byte_sequence).message());
}

// The lock file beside a store is one of the launcher's own: whatever is
// found at its name is cleared, never followed, and the change is made under
// a lock on a plain file. A folder made only by the change's own preparation
// still gets its lock file.
TEST(FileStore, TheLockFileBesideAStoreIsOnlyEverAPlainFile) {
  namespace fs = std::filesystem;
  pelmo_testing::TempHome home;
  // Never created by the test itself. If opening the lock followed the link, the file would appear
  // here, and the check at the end of the loop would see it.
  const fs::path victim = home.root() / "victim";
  enum class At { Link, Fifo, Folder, FolderMissing };
  for (const At at : {At::Link, At::Fifo, At::Folder, At::FolderMissing}) {
    SCOPED_TRACE(static_cast<int>(at));
    const fs::path dir = home.root() / ("case" + std::to_string(static_cast<int>(at)));
    const fs::path lock = dir / "cats.json.lock";
    // In the FolderMissing case the folder is left to prepare_write below.
    if (at != At::FolderMissing) fs::create_directories(dir);
    if (at == At::Link) fs::create_symlink(victim, lock);
    if (at == At::Fifo) {
      // Opening a fifo can block until another process opens its other end, so a store that opened
      // whatever it found could hang here.
      ASSERT_EQ(::mkfifo(lock.c_str(), 0600), 0);
    }
    // The file inside makes the folder non-empty and lets the end of the loop check that clearing
    // the name did not destroy its content.
    if (at == At::Folder) pelmo_testing::write_file(lock / "kept", "mine");
    records::FileStore<std::vector<Cat>, StoreError>::Form form{&parse_cats, &format_cats,
                                                                &StoreError::io};
    form.prepare_write = [](const fs::path& path) -> std::expected<void, StoreError> {
      fs::create_directories(path.parent_path());
      return {};
    };
    const records::FileStore<std::vector<Cat>, StoreError> store(dir / "cats.json", form);
    ASSERT_TRUE(store.modify([](std::vector<Cat>& cats) {
      cats.push_back({"tom", std::nullopt});
      return true;
    }));
    EXPECT_EQ(store.load()->size(), 1u);
    // symlink_status looks at the name itself. With a following status call, a link to a plain
    // file would pass as well.
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(lock)));
    EXPECT_FALSE(fs::exists(fs::symlink_status(victim)));
    if (at == At::Folder) {
      // The folder must have been moved to another name within dir. Looking for `kept` under each
      // entry finds it without knowing that name, and a count of 1 rules out both a loss and a
      // second copy.
      std::size_t kept = 0;
      for (const auto& entry : fs::directory_iterator(dir))
        kept += fs::exists(entry.path() / "kept");
      EXPECT_EQ(kept, 1u);
    }
  }
}

namespace {

// Shared between move_to_old, which sets it, and the test below, which reads it once the change is
// done.
std::string told;

// Stands in for a form's move_aside: it gets the file and the reason it did not read. After a
// success the path is free for a new file.
std::expected<void, StoreError> move_to_old(const std::filesystem::path& path,
                                            const StoreError& why) {
  std::filesystem::path to = path;
  to += ".old";
  std::error_code ec;
  // The overload with an error code does not throw for a failed rename, so the failure can be
  // returned as a StoreError.
  std::filesystem::rename(path, to, ec);
  if (ec) return std::unexpected(StoreError{ec.message()});
  // Set after the rename has succeeded, so a failed move is not announced. The text is the reason
  // followed by " -> cats.json.old".
  told = why.text + " -> " + to.filename().string();
  return {};
}

}  // namespace

// The same broken text makes modify fail in a store without move_aside; here the hook turns it
// into a fresh start.
TEST(FileStore, ABrokenFileCanBeMovedAsideInsteadOfRefusingTheChange) {
  pelmo_testing::TempHome home;
  records::FileStore<std::vector<Cat>, StoreError>::Form form{&parse_cats, &format_cats,
                                                              &StoreError::io};
  form.move_aside = &move_to_old;
  const records::FileStore<std::vector<Cat>, StoreError> store(home.root() / "cats.json", form);
  pelmo_testing::write_file(store.path(), "[{");
  ASSERT_TRUE(store.modify([](std::vector<Cat>& cats) {
    cats.push_back({"new", std::nullopt});
    return true;
  }));
  // The list holds just the new cat: the change began from an empty value, as nothing could be
  // taken from the broken file.
  EXPECT_EQ(store.load(), (std::vector<Cat>{{"new", std::nullopt}}));
  EXPECT_EQ(pelmo_testing::read_file(home.root() / "cats.json.old"), "[{");
  // The front of the message is the parser's own wording, so just the end is compared.
  EXPECT_TRUE(told.ends_with(" -> cats.json.old")) << told;
}

// Every file of a folder with its bytes, by name.
std::map<std::string, std::string> files_in(const std::filesystem::path& dir) {
  std::map<std::string, std::string> out;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    // Folders are skipped, as they have no bytes to compare. The map sorts by name, so the order
    // in which the directory is listed does not matter.
    if (entry.is_regular_file()) {
      out[entry.path().filename().string()] = pelmo_testing::read_file(entry.path());
    }
  }
  return out;
}

// Start-up's load: a file that reads is used and written back in normal form;
// one that does not parse or is not text is moved aside before anything is
// written; one that cannot be read is left alone. T{} is never written here.
TEST(FileStore, LoadOrDefaultUsesWhatReadsAndKeepsTheRestAside) {
  pelmo_testing::TempHome home;
  const std::filesystem::path dir = home.root() / "store";
  const records::FileStore<std::vector<Cat>, StoreError> store(
      dir / "cats.json", {&parse_cats, &format_cats, &StoreError::io});
  // Made by format_cats itself, so the expected bytes follow the writer. The input in the last
  // case has other spacing, which makes the write-back visible.
  const std::string normal = *format_cats({{"Tom", std::nullopt}});
  // reset means that the default value is in use, kept that the old file was moved to a copy. They
  // differ for a missing file: that is a reset with nothing to keep.
  struct Case {
    std::optional<std::string> before;  // nothing: no file
    bool reset;
    bool kept;
    std::vector<Cat> value;
  };
  const Case cases[] = {
      {std::nullopt, true, false, {}},
      {"[\"\xff\"]", true, true, {}},
      {"[{", true, true, {}},
      {"[{\"name\": \"Tom\"}]", false, false, {{"Tom", std::nullopt}}},
  };
  for (const auto& c : cases) {
    const std::string name = c.before.value_or("(none)");
    // Each case starts from an empty folder, so copies and lock files of the case before cannot be
    // counted.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    if (c.before) pelmo_testing::write_file(store.path(), *c.before);
    auto loaded = store.load_or_default();
    EXPECT_EQ(loaded.value, c.value) << name;
    EXPECT_EQ(loaded.reset, c.reset) << name;
    EXPECT_FALSE(loaded.untouchable) << name;
    // write_back carries the error of a failed write-back, so it stays empty both when the write
    // worked and when none was due.
    EXPECT_FALSE(loaded.write_back) << name;
    EXPECT_EQ(loaded.kept.has_value(), c.kept) << name;
    // A problem is reported exactly where a copy was kept; a missing file is none.
    EXPECT_EQ(loaded.problem.has_value(), c.kept) << name;
    auto files = files_in(dir);
    // The lock file every change takes stays, empty.
    EXPECT_EQ(files["cats.json.lock"], "") << name;
    // Taken out so that the comparisons below deal with the store's file and its copies alone.
    files.erase("cats.json.lock");
    if (c.kept) {
      // Only the copy is left, byte for byte, under the broken name.
      ASSERT_EQ(files.size(), 1u) << name;
      // The path that was reported must be the file that is really there.
      EXPECT_EQ(files.begin()->first, loaded.kept->filename().string()) << name;
      EXPECT_TRUE(files.begin()->first.starts_with("cats.json.broken-")) << name;
      EXPECT_EQ(files.begin()->second, *c.before) << name;
    } else if (c.before) {
      EXPECT_EQ(files, (std::map<std::string, std::string>{{"cats.json", normal}})) << name;
    } else {
      // With no file before, none may appear: the default is handed out but not saved.
      EXPECT_TRUE(files.empty()) << name;
    }
  }
  // Text that is not UTF-8 is the form's error when it has one for it.
  auto form = records::FileStore<std::vector<Cat>, StoreError>::Form{&parse_cats, &format_cats,
                                                                     &StoreError::io};
  form.not_text = [](std::size_t line) {
    return StoreError{"not text at " + std::to_string(line)};
  };
  pelmo_testing::write_file(store.path(), "[\n\"a\",\n\"\xc3\"]");
  auto not_text =
      records::FileStore<std::vector<Cat>, StoreError>(store.path(), form).load_or_default();
  // Checked first because the next line dereferences the optional.
  ASSERT_TRUE(not_text.problem);
  EXPECT_EQ(not_text.problem->text, "not text at 3");
}

// The opposite of moving aside: the store reports the problem and touches nothing.
TEST(FileStore, AFileThatCannotBeReadOrMovedIsLeftAlone) {
  pelmo_testing::TempHome home;
  const std::filesystem::path file = home.root() / "cats.json";
  const records::FileStore<std::vector<Cat>, StoreError> store(
      file, {&parse_cats, &format_cats, &StoreError::io});
  // A folder in its place can be neither read nor replaced.
  std::filesystem::create_directories(file / "inside");
  auto folder = store.load_or_default();
  // untouchable is kept apart from reset, so a caller can tell a file it must stay away from and
  // one whose place is free again.
  EXPECT_TRUE(folder.untouchable);
  EXPECT_FALSE(folder.reset);
  EXPECT_FALSE(folder.kept);
  ASSERT_TRUE(folder.problem);
  EXPECT_EQ(folder.problem->text,
            StoreError::io(std::make_error_code(std::errc::is_a_directory)).text);
  // The inner folder shows that the whole content survived, not just the name.
  EXPECT_TRUE(std::filesystem::is_directory(file / "inside"));
}

// A failed write does not cost the value that was read: it is returned, and the error is carried
// beside it in write_back.
TEST(FileStore, AFileThatReadsIsUsedWhenItsWriteBackFails) {
  pelmo_testing::TempHome home;
  auto form = records::FileStore<std::vector<Cat>, StoreError>::Form{&parse_cats, &format_cats,
                                                                     &StoreError::io};
  // Failing in the preparation stops the write before the file is touched, with no need for a disk
  // that is really full.
  form.prepare_write = [](const std::filesystem::path&) -> std::expected<void, StoreError> {
    return std::unexpected(StoreError{"disk full"});
  };
  const records::FileStore<std::vector<Cat>, StoreError> store(home.root() / "cats.json", form);
  const std::string text = "[{\"name\":\"Tom\"}]";
  pelmo_testing::write_file(store.path(), text);
  auto loaded = store.load_or_default();
  EXPECT_EQ(loaded.value, (std::vector<Cat>{{"Tom", std::nullopt}}));
  // Not a reset, since the value came from the file and is no default.
  EXPECT_FALSE(loaded.reset);
  ASSERT_TRUE(loaded.write_back);
  EXPECT_EQ(loaded.write_back->text, "disk full");
  EXPECT_EQ(pelmo_testing::read_file(store.path()), text);
}

// A copy kept earlier is never replaced: the next one takes the next number.
TEST(FileStore, MovingAsideNeverReplacesAnEarlierCopy) {
  pelmo_testing::TempHome home;
  const std::filesystem::path file = home.root() / "cats.json";
  std::vector<std::filesystem::path> kept;
  for (const char* text : {"one", "two", "three"}) {
    // Written anew in each round, because move_aside has taken the file of the round before away.
    pelmo_testing::write_file(file, text);
    auto aside = records::move_aside(file, "stamp", 2);
    ASSERT_TRUE(aside) << aside.error().message();
    kept.push_back(*aside);
  }
  // The first copy has the stamp alone, later ones add -2 and -3. The contents show that each text
  // stayed under the name it was given.
  EXPECT_EQ(files_in(home.root()),
            (std::map<std::string, std::string>{{"cats.json.broken-stamp", "one"},
                                                {"cats.json.broken-stamp-2", "two"},
                                                {"cats.json.broken-stamp-3", "three"}}));
  // The stamp of now is the UTC time.
  const std::string stamp = records::aside_stamp();
  // The shape is 8 characters, a T at index 8, 6 more and a closing Z: 8 + 1 + 6 + 1 = 16.
  EXPECT_EQ(stamp.size(), 16u) << stamp;
  EXPECT_EQ(stamp[8], 'T');
  EXPECT_EQ(stamp.back(), 'Z');
}

// Reads each text with both JSON readers, parse and parse_text, and compares the results with each
// other, so neither may accept a form the other does not.
TEST(OnePassJson, ReadsWhatTheTreeReads) {
  // Generic, since the record type changes from call to call. An ASSERT here leaves the lambda
  // alone, so the remaining texts are still tried.
  const auto same = [](const auto& tree, const auto& stream, const std::string& text) {
    ASSERT_TRUE(tree) << text << ": " << tree.error();
    ASSERT_TRUE(stream) << text << ": " << stream.error().to_string();
    EXPECT_EQ(*tree, *stream) << text;
  };
  // The rows pick what is hard for a reader that sees the text once: `data` before the `type` that
  // says how to read it, an unknown key with a nested value to skip, a colour in object form, and
  // a record given as an array.
  for (const std::string& text : std::vector<std::string>{
           R"({"pet": {"data": {"name": "Tom", "lives": 9}, "type": "Cat"}, "colour": "red"})",
           R"({"pet": {"type": "Dog", "extra": [1, {}], "data": ["Rex"]}})",
           R"({"colour": {"blue": null}, "pet": null})",
           R"([null, "red"])",
       }) {
    same(records::json::parse<Home>(text), records::json::parse_text<Home>(text), text);
  }
  for (const std::string& text : std::vector<std::string>{
           R"({"file": "/m/a b.mp3", "seconds": 12.5})", R"({"file": "/m/a.mp3", "seconds": -2e3})",
           R"({"file": "/m/a.mp3"})", R"(["x", 1, "shown"])"}) {
    same(records::json::parse<Position>(text), records::json::parse_text<Position>(text), text);
  }
  // The same digits twice, with dashes in upper case and without dashes in lower case.
  const std::string ids =
      R"(["0F1E2D3C-4B5A-6978-8796-A5B4C3D2E1F0", "0f1e2d3c4b5a69788796a5b4c3d2e1f0"])";
  same(records::json::parse<std::vector<uuid::Uuid>>(ids),
       records::json::parse_text<std::vector<uuid::Uuid>>(ids), ids);
  // Takes each alternative of Size once: a bare string and a map.
  const std::string sizes = R"({"a": "p.png", "b": {"16": "a.png", "32": "b.png"}})";
  same(records::json::parse<std::map<std::string, Size>>(sizes),
       records::json::parse_text<std::map<std::string, Size>>(sizes), sizes);
}

// Keeps the messages and key paths of the two readers the same, so code can change from one to the
// other without its users seeing new wording.
TEST(OnePassJson, SharesTheTreeReadersMessagesAndKeyPaths) {
  struct Case {
    std::string text;
    std::string message;
    std::string path;
  };
  // The tree reader returns one string with the position and path inside it, the one-pass reader
  // an error with separate message and path. The message is therefore compared whole on one side
  // and as the start of the text on the other.
  const auto check = [](const auto& tree, const auto& stream, const Case& c) {
    ASSERT_FALSE(tree) << c.text;
    ASSERT_FALSE(stream) << c.text;
    EXPECT_EQ(stream.error().message, c.message) << c.text;
    EXPECT_EQ(stream.error().path, c.path) << c.text;
    EXPECT_TRUE(tree.error().starts_with(c.message + " at line")) << tree.error();
    // An error at the top has no path, and then the text has no " in" part to look for.
    if (!c.path.empty()) {
      EXPECT_TRUE(tree.error().ends_with(" in `" + c.path + "`")) << tree.error();
      EXPECT_TRUE(stream.error().to_string().ends_with(" in `" + c.path + "`"));
    }
  };
  // 1.0 is refused for a whole number although it has no fraction, and -1 is named as a wrong
  // value rather than a wrong type. Paths end at the object for a missing or duplicate field, and
  // at the field itself for a bad value.
  const Case cats[] = {
      {R"([{"name": "a"}, {"name": 5}])", "invalid type: integer `5`, expected a string",
       "[1].name"},
      {R"([{"name": "a", "lives": -1}])", "invalid value: integer `-1`, expected u64", "[0].lives"},
      {R"([{"name": "a", "lives": 1.0}])", "invalid type: floating point `1.0`, expected u64",
       "[0].lives"},
      {R"([{"name": "a", "name": "b"}])", "duplicate field `name`", "[0]"},
      {"[\n {}]", "missing field `name`", "[0]"},
      {R"([["a", 1, 2]])", "invalid length 3, expected struct Cat with 2 elements", "[0]"},
      {R"({"x": 1})", "invalid type: map, expected a sequence", ""},
  };
  for (const auto& c : cats) {
    // Picks out the single row in array form, where the readers differ: Cat has two fields, and
    // the third value ends the one-pass read before the array's full length of 3 could be known.
    if (c.text.starts_with("[[")) {
      // The one-pass reader stops at the first value too many.
      auto stream = records::json::parse_text<std::vector<Cat>>(c.text);
      ASSERT_FALSE(stream);
      EXPECT_EQ(stream.error().message, "trailing characters");
      continue;
    }
    check(records::json::parse<std::vector<Cat>>(c.text),
          records::json::parse_text<std::vector<Cat>>(c.text), c);
  }
  // An unknown or mistyped name is placed at `type`, a missing `data` at the record around it, and
  // a bad field at its place inside `data`.
  const Case pets[] = {
      {R"({"a b": {"type": "Fish", "data": {}}})",
       "unknown variant `Fish`, expected one of `Cat`, `Dog`", "a b.type"},
      {R"({"a b": {"type": "Cat"}})", "missing field `data`", "a b"},
      {R"({"a b": {"type": 1, "data": {}}})", "invalid type: integer `1`, expected a variant name",
       "a b.type"},
      {R"({"a b": {"type": "Cat", "data": {"name": []}}})",
       "invalid type: sequence, expected a string", "a b.data.name"},
      {R"({"a b": [1]})", "invalid type: sequence, expected a tagged record", "a b"},
  };
  for (const auto& c : pets) {
    check(records::json::parse<std::map<std::string, Pet>>(c.text),
          records::json::parse_text<std::map<std::string, Pet>>(c.text), c);
  }
  const Case homes[] = {
      {R"({"colour": "green"})",
       "invalid type: string \"green\", expected one of the accepted names", "colour"},
      {R"({"colour": 1})", "invalid type: integer `1`, expected one of the accepted names",
       "colour"},
  };
  const Case positions[] = {
      {R"({"file": "x", "seconds": "1"})", "invalid type: string \"1\", expected f64", "seconds"},
      {R"({"file": 1})", "invalid type: integer `1`, expected a string", "file"},
  };
  for (const auto& c : positions) {
    check(records::json::parse<Position>(c.text), records::json::parse_text<Position>(c.text), c);
  }
  for (const auto& c : homes) {
    check(records::json::parse<Home>(c.text), records::json::parse_text<Home>(c.text), c);
  }
  // As neither alternative fits, the path ends at `s` and does not name the inner key 16.
  const Case sizes[] = {
      {R"({"s": {"16": []}})", "data did not match any variant of untagged enum Size", "s"},
  };
  for (const auto& c : sizes) {
    check(records::json::parse<std::map<std::string, Size>>(c.text),
          records::json::parse_text<std::map<std::string, Size>>(c.text), c);
  }
}

TEST(OnePassJson, PlacesErrorsInTheTextOrNowhereForParsedValues) {
  auto text = records::json::parse_text<std::vector<Cat>>("[\n  {\"name\": \"a\"},\n  {}]");
  ASSERT_FALSE(text);
  // In the third line two spaces come before {}, so its closing brace, where the missing name is
  // noticed, is at column 4.
  EXPECT_EQ(text.error().to_string(), "missing field `name` at line 3 column 4 in `[1]`");

  // This input is already parsed and has no text behind it, so the message names the path but no
  // line or column.
  auto value = records::json::parse_value<std::vector<Cat>>(
      nlohmann::json::array({{{"name", "a"}}, {{"name", "b"}, {"lives", "x"}}}));
  ASSERT_FALSE(value);
  EXPECT_EQ(value.error().to_string(), "invalid type: string \"x\", expected u64 in `[1].lives`");

  // In order: a byte order mark, a NUL inside a string, text after the end of the document, and
  // 0xC3 followed by a byte that cannot continue it. Apart from these each text is a list of
  // strings, so nothing else makes the read fail.
  for (const std::string& bad : {std::string("\xEF\xBB\xBF[]"), std::string("[\"a\0\"]", 6),
                                 std::string("[] x"), std::string("[\"\xC3\x28\"]")}) {
    EXPECT_FALSE(records::json::parse_text<std::vector<std::string>>(bad)) << bad;
  }
  // Column 0, since the mark is refused before the first character of the document is counted.
  EXPECT_EQ(
      records::json::parse_text<std::vector<std::string>>("\xEF\xBB\xBF[]").error().to_string(),
      "a byte order mark is not allowed at line 1 column 0");
}
