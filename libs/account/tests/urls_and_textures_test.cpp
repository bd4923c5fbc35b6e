/*
 * Covers two pure steps of the Yggdrasil code that need no server: building request URLs from an
 * API root, and reading the textures property of a profile. URL cases go through api_url and
 * profile_url and compare the text or the kind of error. The property is read in two ways:
 * parse_textures_property gives the skin URL or nothing, while read_textures gives the whole map
 * or an error that says what is wrong.
 */
#include <gtest/gtest.h>

#include "account/yggdrasil.hpp"
#include "account_test_support.hpp"

using account::Error;
using account::ProfileProperty;
using account::YggdrasilProfile;
namespace ygg = account::yggdrasil;

namespace {

TEST(ApiUrl, AppendsSegmentsToTheRootsPath) {
  // A root whose path is a lone slash counts as having no path, but a slash after a real path
  // stays and gives a double one, as /api/ becomes /api//authserver. The path grows in front of
  // the query and the fragment, so ?x=1#top remains at the end.
  const std::pair<std::string, std::string> cases[] = {
      {"https://auth.example/api/yggdrasil",
       "https://auth.example/api/yggdrasil/authserver/invalidate"},
      {"https://auth.example", "https://auth.example/authserver/invalidate"},
      {"https://auth.example/", "https://auth.example/authserver/invalidate"},
      {"https://auth.example/api/", "https://auth.example/api//authserver/invalidate"},
      {"http://127.0.0.1:8080/y?x=1#top", "http://127.0.0.1:8080/y/authserver/invalidate?x=1#top"},
      {"custom://host", "custom://host/authserver/invalidate"},
      {"custom:/root", "custom:/root/authserver/invalidate"},
  };
  for (const auto& [root, expected] : cases) {
    auto url = ygg::api_url(root, {"authserver", "invalidate"});
    ASSERT_TRUE(url) << root << ": " << url.error().message();
    EXPECT_EQ(*url, expected);
  }
  // Each segment is encoded on its own: the slash in "x/y?#%" becomes %2F and cannot start a new
  // segment, and é becomes its two UTF-8 bytes C3 A9.
  EXPECT_EQ(ygg::api_url("https://a.example/", {"a b", "x/y?#%", "é"}).value(),
            "https://a.example/a%20b/x%2Fy%3F%23%25/%C3%A9");

  // The id goes into the URL as 32 digits without hyphens, whatever form it was read from.
  auto profile = ygg::profile_url("https://a.example/api/yggdrasil",
                                  account_test::uuid_of("a01e3843-e521-3998-958a-f459800e4d11"));
  EXPECT_EQ(profile.value(),
            "https://a.example/api/yggdrasil/sessionserver/session/minecraft/profile/"
            "a01e3843e5213998958af459800e4d11");
}

TEST(ApiUrl, RootsThatAreNoBaseFail) {
  // Two different failures. Text without a scheme, without a host or with a port above 65535 is no
  // URL at all; data: and mailto: do parse, but have no path that segments could be added to.
  const std::pair<std::string, Error::Kind> cases[] = {
      {"plain words", Error::Kind::UrlParse},
      {"/api/yggdrasil", Error::Kind::UrlParse},
      {"auth.example/api", Error::Kind::UrlParse},
      {"", Error::Kind::UrlParse},
      {"https://", Error::Kind::UrlParse},
      {"http://host:99999/", Error::Kind::UrlParse},
      {"http://ho st/", Error::Kind::UrlParse},
      {"data:text/plain,hello", Error::Kind::CannotBeABase},
      {"mailto:someone@example.org", Error::Kind::CannotBeABase},
  };
  for (const auto& [root, kind] : cases) {
    auto url = ygg::api_url(root, {"authserver", "authenticate"});
    // The streamed text is evaluated just when the assertion fails, that is when url holds a
    // value, so reading it there is valid.
    ASSERT_FALSE(url) << root << " gave " << *url;
    EXPECT_EQ(url.error().kind(), kind) << root << ": " << url.error().message();
  }
  EXPECT_EQ(ygg::api_url("plain words", {"x"}).error().message(), "relative URL without a base");
}

// Keeps id and name constant, so that the cases differ in their properties alone.
YggdrasilProfile with_properties(std::vector<ProfileProperty> properties) {
  return YggdrasilProfile{account_test::uuid_of("a01e3843-e521-3998-958a-f459800e4d11"), "P",
                          std::move(properties)};
}

// {"textures":{"SKIN":{"url":"http://t/skin"}}}
constexpr const char* kPadded = "eyJ0ZXh0dXJlcyI6eyJTS0lOIjp7InVybCI6Imh0dHA6Ly90L3NraW4ifX19";

TEST(TexturesProperty, SkinUrlIsReadLeniently) {
  // {"timestamp":12,"textures":{"SKIN":{"url":"http://t/s"},"CAPE":{"url":"c"}}}
  const std::string padded =
      "eyJ0aW1lc3RhbXAiOjEyLCJ0ZXh0dXJlcyI6eyJTS0lOIjp7InVybCI6Imh0dHA6Ly90L3MifSwiQ0FQRSI6eyJ1"
      "cmwiOiJjIn19fQ==";
  EXPECT_EQ(account::yggdrasil::parse_textures_property(
                with_properties({{"other", "x", std::nullopt}, {"textures", padded, "sig"}})),
            "http://t/s");
  std::string broken = padded;
  // Line breaks, spaces, a tab and a form feed inside the Base64 text are skipped by the lenient
  // reader.
  broken.insert(20, "\r\n ");
  broken.insert(50, "\t\f");
  EXPECT_EQ(
      account::yggdrasil::parse_textures_property(with_properties({{"textures", broken, {}}})),
      "http://t/s");
  // Cuts off the two padding characters, which the lenient reader can do without. The strict
  // reader below rejects missing padding.
  EXPECT_EQ(account::yggdrasil::parse_textures_property(
                with_properties({{"textures", padded.substr(0, padded.size() - 2), {}}})),
            "http://t/s");

  // In each of these the answer is nothing and not an error. The name must match in case too, so
  // "Textures" is passed over, and a URL that is a number is not turned into text.
  const std::vector<std::vector<ProfileProperty>> nothing = {
      {},
      {{"Textures", kPadded, {}}},
      {{"textures", "not base64!", {}}},
      {{"textures", "bm90IGpzb24=", {}}},                                     // "not json"
      {{"textures", "eyJ0ZXh0dXJlcyI6e319", {}}},                             // no SKIN
      {{"textures", "eyJ0ZXh0dXJlcyI6eyJTS0lOIjp7InVybCI6NX19fQ==", {}}},     // url 5
      {{"textures", "eyJ0ZXh0dXJlcyI6e319", {}}, {"textures", kPadded, {}}},  // the first counts
  };
  for (const auto& properties : nothing) {
    EXPECT_FALSE(account::yggdrasil::parse_textures_property(with_properties(properties)));
  }
  // Here the property list itself is absent, as opposed to the empty list in the first row above.
  EXPECT_FALSE(account::yggdrasil::parse_textures_property(YggdrasilProfile{}));
}

TEST(TexturesProperty, StrictReadingReportsWhatIsWrong) {
  auto read = ygg::read_textures(with_properties({{"textures", kPadded, {}}}));
  ASSERT_TRUE(read) << read.error().message();
  EXPECT_EQ(read->at("SKIN").url, "http://t/skin");
  EXPECT_FALSE(read->at("SKIN").metadata);
  // Having no textures property is a normal state and gives an empty map; an error is kept for a
  // property that is there but does not read.
  EXPECT_TRUE(ygg::read_textures(with_properties({{"name", "x", {}}})).value().empty());
  EXPECT_TRUE(ygg::read_textures(YggdrasilProfile{}).value().empty());

  // Symbols are reported by character code and offset: "!" is 33 at offset 2. In "QR==" the R
  // stands for 17, binary 010001; one byte needs just its top two bits, so the leftover 0001 is
  // not zero and the R, code 82, is refused. The later rows decode well and fail as JSON or by
  // their shape.
  const std::tuple<std::string, Error::Kind, std::string> cases[] = {
      {"eyJ0ZXh0dXJlcyI6e30", Error::Kind::Base64, "Invalid padding"},
      {"ab!d", Error::Kind::Base64, "Invalid symbol 33, offset 2."},
      {"abcde===", Error::Kind::Base64, "Invalid input length: 8"},
      {"QR==", Error::Kind::Base64, "Invalid last symbol 82, offset 1."},
      {"bm90IGpzb24=", Error::Kind::Json, "syntax error"},
      {"eyJ0ZXh0dXJlcyI6W119", Error::Kind::Json, "invalid type: sequence, expected a map"},
      {"e30=", Error::Kind::Json, "missing field `textures`"},
  };
  for (const auto& [value, kind, text] : cases) {
    auto failed = ygg::read_textures(with_properties({{"textures", value, {}}}));
    ASSERT_FALSE(failed) << value;
    EXPECT_EQ(failed.error().kind(), kind) << value;
    EXPECT_NE(failed.error().message().find(text), std::string::npos)
        << value << ": " << failed.error().message();
  }
}

}  // namespace
