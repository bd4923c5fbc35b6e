/*
 * Pins down how version documents are read and written: the exact error messages and positions,
 * the nesting limit, the difference between absent and empty fields, and the key order and
 * normalisation of the output. Documents go from text through Version::deserialize, and some go
 * back through to_pretty_json and are read again for comparison. Library download records take
 * another route, from an already parsed value, so their errors carry no position. The remaining
 * tests cover which ids can serve as a folder name and the path built from one.
 */
#include <gtest/gtest.h>

#include <string>

#include "version/document.hpp"

using version::Version;

namespace {

// Gives "(read)" when the text is accepted, so a case that should fail shows up as a message
// mismatch and not as a crash on a missing error.
std::string error_of(std::string_view text) {
  auto v = Version::deserialize(text);
  if (v) return "(read)";
  EXPECT_GT(v.error().line, 0u) << "text errors carry a position";
  return v.error().message;
}

// A depth of 2 gives "[[]]": the innermost array is empty, so the depth equals the number of open
// brackets.
std::string nested_arrays(int depth) {
  return std::string(depth, '[') + std::string(depth, ']');
}

}  // namespace

TEST(VersionReader, RefusesMalformedDocumentsWithTheirMessages) {
  // Messages are compared in full, so rewording one in the reader breaks its case here. Some rows
  // sit right at a limit: 2147483648 is one more than an i32 holds, and 127 nested arrays inside
  // two outer levels make 129, one more than is read. A key given twice is refused even if its
  // first value was null.
  struct Case {
    std::string text;
    std::string message;
  } cases[] = {
      {"{}", "missing field `id`"},
      {R"({"id":"a","id":"b"})", "duplicate field `id`"},
      {R"({"id":"a","time":null,"time":"x"})", "duplicate field `time`"},
      {R"({"id":null})", "invalid type: null, expected a string"},
      {R"({"id":"a","minimumLauncherVersion":"21"})", "invalid type: string \"21\", expected i32"},
      {R"({"id":"a","minimumLauncherVersion":2147483648})",
       "invalid value: integer `2147483648`, expected i32"},
      {R"({"id":"a","minimumLauncherVersion":21.0})",
       "invalid type: floating point `21.0`, expected i32"},
      {R"({"id":"a","assetIndex":{"id":"x","size":1,"url":"u"}})", "missing field `totalSize`"},
      {R"({"id":"a","assetIndex":{"id":"x","size":-1,"url":"u","totalSize":2}})",
       "invalid value: integer `-1`, expected u64"},
      {R"({"id":"a","assetIndex":[1,"u"]})",
       "invalid length 2, expected struct AssetIndex with 4 elements"},
      {R"({"id":"a","assetIndex":[1,"u","5",2,"abc"]})", "trailing characters"},
      {R"({"id":"a","assetIndex":{"id":"x","size":1,"url":"u","totalSize":2,"sha1":5}})",
       "invalid type: integer `5`, expected a string"},
      {R"({"id":"a","assetIndex":"5"})", "invalid type: string \"5\", expected struct AssetIndex"},
      {R"({"id":"a","javaVersion":{"component":"java-runtime-gamma"}})",
       "missing field `majorVersion`"},
      {R"({"id":"a","downloads":{"client":null}})", "invalid type: null, expected struct Download"},
      {R"({"id":"a","downloads":{"client":{"sha1":"s"}}})", "missing field `size`"},
      {R"({"id":"a","libraries":{}})", "invalid type: map, expected a sequence"},
      {R"({"id":"a"} {})", "trailing characters"},
      {R"({"id":"a"} x)", "trailing characters"},
      {R"({"id":"a")", "EOF while parsing an object"},
      {R"({"id":"a",})", "trailing comma"},
      {R"({"id" "a"})", "expected `:`"},
      {R"({"id":"a\q"})", "invalid escape"},
      {R"("a")", "invalid type: string \"a\", expected struct Version"},
      {"{\"id\":\"a\",\"libraries\":[" + nested_arrays(127) + "]}", "recursion limit exceeded"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(error_of(c.text), c.message) << c.text;
  }
  // The positional form must be complete, and no longer than the record.
  std::string eighteen = "[\"a\"";
  // One id and 17 nulls make 18 elements, one short of the full record.
  for (int i = 1; i < 18; ++i) eighteen += ",null";
  EXPECT_EQ(error_of(eighteen + "]"),
            "invalid length 18, expected struct Version with 19 elements");
  // Here there are 20 elements. The reader stops after the 19th and objects to what follows, so
  // the message differs from the one for a short array.
  EXPECT_EQ(error_of(eighteen + ",null,null]"), "trailing characters");
  EXPECT_TRUE(Version::deserialize(eighteen + ",null]")) << "19 elements read like the object";
}

TEST(VersionReader, ErrorsCarryLineAndColumn) {
  auto v = Version::deserialize("{\n  \"time\": \"x\"\n}");
  ASSERT_FALSE(v);
  EXPECT_EQ(v.error().to_string(), "missing field `id` at line 3 column 1");
}

TEST(VersionReader, NestingUpToTheLimitReads) {
  // The document object and the libraries array are two levels.
  auto ok = Version::deserialize("{\"id\":\"a\",\"libraries\":[" + nested_arrays(126) + "]}");
  ASSERT_TRUE(ok) << ok.error().to_string();
  // The whole nest is a single element of libraries; its 126 levels plus the two outer ones reach
  // 128.
  EXPECT_EQ(ok->libraries->size(), 1u);
}

TEST(VersionReader, AbsentNullAndEmptyAreDistinct) {
  // Null counts as absent, but an empty object gives a present, empty value. Library entries of
  // the wrong kind are kept as they are, unknown keys are dropped, and spaces after the document
  // are accepted.
  auto v = Version::deserialize(
      R"({"id":"1.0","time":null,"javaVersion":null,"downloads":{},"arguments":{},
          "libraries":[1,"x",{}],"unknown":{"deep":[{"a":1}]}}  )");
  ASSERT_TRUE(v) << v.error().to_string();
  EXPECT_EQ(v->id, "1.0");
  EXPECT_FALSE(v->time);
  EXPECT_FALSE(v->java_version);
  ASSERT_TRUE(v->downloads);
  EXPECT_TRUE(v->downloads->empty());
  ASSERT_TRUE(v->arguments);
  EXPECT_FALSE(v->arguments->game);
  EXPECT_FALSE(v->arguments->jvm);
  ASSERT_TRUE(v->libraries);
  EXPECT_EQ(v->libraries->size(), 3u);
  EXPECT_FALSE(v->logging);
}

TEST(VersionWriter, WritesAllKeysInOrderWithNulls) {
  // With only the id set, the other 18 fields must still appear as null. The expected text also
  // fixes the two-space indent and the lack of a final newline.
  auto v = Version::deserialize(R"({"id":"only"})");
  ASSERT_TRUE(v);
  EXPECT_EQ(v->to_pretty_json(),
            "{\n"
            "  \"id\": \"only\",\n  \"time\": null,\n  \"type\": null,\n"
            "  \"releaseTime\": null,\n  \"inheritsFrom\": null,\n"
            "  \"minimumLauncherVersion\": null,\n  \"minecraftArguments\": null,\n"
            "  \"arguments\": null,\n  \"mainClass\": null,\n  \"libraries\": null,\n"
            "  \"jar\": null,\n  \"assetIndex\": null,\n  \"assets\": null,\n"
            "  \"downloads\": null,\n  \"client\": null,\n  \"server\": null,\n"
            "  \"logging\": null,\n  \"javaVersion\": null,\n  \"clientVersion\": null\n"
            "}");
}

TEST(VersionWriter, RoundTripsAndNormalises) {
  const std::string text = R"({
    "id": "1.20.1", "type": "release", "minimumLauncherVersion": 21,
    "assetIndex": {"id": "5", "sha1": "abc", "size": 1, "totalSize": 2, "url": "https://x/5.json"},
    "libraries": [{"name": "a:b:1", "downloads": {"artifact": {"path": "p", "url": "u"}}}, 1.5, -3],
    "arguments": {"game": ["--demo", {"rules": [], "value": ["ü"]}], "jvm": []},
    "downloads": {"client": {"sha1": "s", "size": 3, "url": "c"}},
    "logging": {"client": {"argument": "-D${path}", "type": "log4j2-xml",
                           "file": {"id": "l.xml", "sha1": "x", "size": 4, "url": "l"}}},
    "javaVersion": {"component": "java-runtime-gamma", "majorVersion": 17},
    "unknownKey": {"nested": true}
  })";
  auto v = Version::deserialize(text);
  ASSERT_TRUE(v) << v.error().to_string();
  const std::string written = v->to_pretty_json();
  auto again = Version::deserialize(written);
  ASSERT_TRUE(again) << again.error().to_string();
  // The asset index digest is read, to prove the index, but not written.
  EXPECT_EQ(v->asset_index->sha1, "abc");
  EXPECT_FALSE(again->asset_index->sha1);
  // The digest is the one field expected to get lost, so once it is put back, equality shows that
  // the rest survived the round trip.
  again->asset_index->sha1 = "abc";
  EXPECT_EQ(*again, *v);

  // The search covers the whole output, so "abc" must not occur in another value of the input.
  EXPECT_EQ(written.find("abc"), std::string::npos) << "the asset index digest is not kept";
  EXPECT_EQ(written.find("unknownKey"), std::string::npos);
  EXPECT_NE(written.find("\"ü\""), std::string::npos) << "non-ASCII stays UTF-8";
  // Library members come out sorted by key, numbers keep their kind.
  EXPECT_LT(written.find("\"downloads\": {\n        \"artifact\""),
            written.find("\"name\": \"a:b:1\""));
  EXPECT_NE(written.find("1.5"), std::string::npos);
  EXPECT_NE(written.find("-3"), std::string::npos);
  EXPECT_NE(written.find("\"jvm\": []"), std::string::npos);
  EXPECT_EQ(written.back(), '}');
}

TEST(LibraryDownloadInfoReader, ReadsParsedValues) {
  using version::LibraryDownloadInfo;
  // The braces build a JSON object from key and value pairs. An unknown key such as extra is
  // ignored, and the missing sha1 and size stay empty.
  auto minimal = LibraryDownloadInfo::deserialize({{"url", "u"}, {"path", "p"}, {"extra", 1}});
  ASSERT_TRUE(minimal);
  EXPECT_EQ(*minimal, (LibraryDownloadInfo{std::nullopt, std::nullopt, "u", "p"}));

  // The positional order is sha1, size, url, path. Extra elements get a message of their own here,
  // unlike in the text reader, which reports trailing characters.
  struct Case {
    version::Value value;
    std::string message;
  } cases[] = {
      {{{"path", "p"}}, "missing field `url`"},
      {{{"url", "u"}}, "missing field `path`"},
      {{{"url", "u"}, {"path", "p"}, {"size", -1}}, "invalid value: integer `-1`, expected u64"},
      {{{"url", "u"}, {"path", "p"}, {"size", 1.5}},
       "invalid type: floating point `1.5`, expected u64"},
      {nullptr, "invalid type: null, expected struct LibraryDownloadInfo"},
      {version::Value::array({"s", 1, "u"}),
       "invalid length 3, expected struct LibraryDownloadInfo with 4 elements"},
      {version::Value::array({"s", 1, "u", "p", 5}),
       "invalid length 5, expected fewer elements in array"},
  };
  for (const auto& c : cases) {
    auto r = LibraryDownloadInfo::deserialize(c.value);
    ASSERT_FALSE(r) << c.value.dump();
    EXPECT_EQ(r.error().message, c.message);
    EXPECT_EQ(r.error().line, 0u) << "no position for parsed values";
  }
  auto positional = LibraryDownloadInfo::deserialize(version::Value::array({nullptr, 7, "u", "p"}));
  ASSERT_TRUE(positional);
  EXPECT_EQ(positional->size, 7u);
}

TEST(VersionId, OnlyOneNormalPathComponent) {
  for (const char* bad : {"", ".", "..", "a/b", "../x", "/etc"}) {
    EXPECT_FALSE(version::is_valid_version_id(bad)) << bad;
  }
  // The explicit length keeps the NUL inside the string. In the list above, a plain literal would
  // end at it and be tested as "a", which is a valid id.
  EXPECT_FALSE(version::is_valid_version_id(std::string("a\0b", 3)));
  // Dots are refused just when they make up the whole name as "." or "..", so "..a" passes.
  for (const char* good : {"1.20.1", "fabric-loader-0.15.0-1.20.1", "1.7.10-Forge", "..a"}) {
    EXPECT_TRUE(version::is_valid_version_id(good)) << good;
  }
  // The id is used twice, as the folder and as the file name.
  EXPECT_EQ(version::version_json_path("/g/versions", "1.20.1"), "/g/versions/1.20.1/1.20.1.json");
}

TEST(VersionReader, EveryTruncationFailsCleanly) {
  // The text ends with its closing brace, so no shorter prefix is a complete document. Trailing
  // spaces would break that. The cuts also fall inside numbers, literals, escapes and the
  // surrogate pair.
  const std::string text =
      R"({"id":"1.0","minimumLauncherVersion":-2,"libraries":[{"a":[1,2.5e3,true,null,"\u00e9\ud83d\ude00"]}],
          "downloads":{"client":["abc",12,"u"]},"arguments":{"game":["x",{"rules":[]}]}})";
  ASSERT_TRUE(Version::deserialize(text));
  for (std::size_t n = 0; n < text.size(); ++n) {
    auto v = Version::deserialize(text.substr(0, n));
    ASSERT_FALSE(v) << n;
    EXPECT_FALSE(v.error().message.empty());
  }
}
