/*
 * Checks how an account is identified and how its errors read: the UUID worked out from an offline
 * name, the key, token and user type that each kind of account reports, and the text of each
 * listed error. The accounts come from the shared builders and are wrapped in the common Account
 * type, so the same calls are made on all three kinds. Expected values are written out in full, so
 * a change in any of these texts shows up here.
 */
#include <gtest/gtest.h>

#include "account/error.hpp"
#include "account/offline.hpp"
#include "account/records.hpp"
#include "account_test_support.hpp"

using namespace account_test;
using account::Account;
using account::Error;

namespace {

// The name is taken exactly as given: a trailing space gives another UUID, an empty name still
// gives one, and upper and lower case differ.
TEST(OfflineUuid, IsTheVersion3UuidOfThePrefixedName) {
  const std::pair<std::string, std::string> cases[] = {
      {"Player", "a01e3843-e521-3998-958a-f459800e4d11"},
      {"Player ", "de09af9a-de83-3699-8172-dab52b41a2fb"},
      {"", "fc5bc365-aedf-30a8-8b89-04e462e29bde"},
  };
  for (const auto& [name, expected] : cases) {
    EXPECT_EQ(account::offline::uuid_from_name(name).to_string(), expected) << '"' << name << '"';
  }
  EXPECT_NE(account::offline::uuid_from_name("player"), account::offline::uuid_from_name("Player"));
  // Non-ASCII names are hashed as their UTF-8 bytes, unnormalised.
  const auto composed = account::offline::uuid_from_name("J\xc3\xb6rg");
  // The same visible letter in two spellings: C3 B6 is one code point, while 6F CC 88 is an o
  // followed by a combining mark. Normalising names first would make both UUIDs equal.
  const auto decomposed = account::offline::uuid_from_name("Jo\xcc\x88rg");
  EXPECT_NE(composed, decomposed);
  for (const auto& id : {composed, decomposed, account::offline::uuid_from_name("Steve")}) {
    const std::string text = id.to_string();
    // In the 8-4-4-4-12 form, index 14 is the first digit of the third group, which holds the
    // version. Index 19 starts the fourth group, where the variant bits 10xx leave 8, 9, a or b.
    EXPECT_EQ(text[14], '3') << text;
    EXPECT_NE(std::string("89ab").find(text[19]), std::string::npos) << text;
  }
}

TEST(AccountIdentity, NamesShowsAndLaunchesEachKind) {
  const Account offline_account =
      offline("Player", "A01E3843E5213998958AF459800E4D11");  // stored in another form
  EXPECT_EQ(offline_account.key(), "offline-a01e3843-e521-3998-958a-f459800e4d11");
  EXPECT_EQ(offline_account.access_token(), "807263");
  // Another name and another UUID give the same token, so it depends on neither.
  EXPECT_EQ(Account(offline("Other", "00000000-0000-4000-8000-000000000001")).access_token(),
            "807263");
  EXPECT_EQ(offline_account.user_type(), "mojang");
  EXPECT_EQ(offline_account.player_name(), "Player");

  // Braces and upper case disappear on parsing, so the key does not depend on how the UUID was
  // spelled.
  const Account ms = microsoft("Steve", "{0F1E2D3C-4B5A-6978-8796-A5B4C3D2E1F0}", "mc-access");
  EXPECT_EQ(ms.key(), "microsoft-0f1e2d3c-4b5a-6978-8796-a5b4c3d2e1f0");
  EXPECT_EQ(ms.uuid_string(), "0f1e2d3c-4b5a-6978-8796-a5b4c3d2e1f0");
  EXPECT_EQ(ms.player_name(), "Steve");
  EXPECT_EQ(ms.access_token(), "mc-access");
  EXPECT_EQ(ms.user_type(), "msa");

  const char* profile = "urn:uuid:0f1e2d3c-4b5a-6978-8796-a5b4c3d2e1f0";
  const Account one =
      yggdrasil("Alex", profile, "00000000-0000-4000-8000-000000000001", "https://one.example/api");
  const Account two =
      yggdrasil("Alex", profile, "00000000-0000-4000-8000-000000000002", "https://two.example/api");
  EXPECT_EQ(one.key(), "yggdrasil-0f1e2d3c-4b5a-6978-8796-a5b4c3d2e1f0");
  // The key is made from the profile's UUID. The two accounts differ in server and identifier and
  // still share it, so the key alone does not tell them apart.
  EXPECT_EQ(one.key(), two.key());
  EXPECT_EQ(one.player_name(), "Alex");  // the profile's name, not the sign-in name
  EXPECT_EQ(one.access_token(), "access-Alex");
  EXPECT_EQ(one.user_type(), "mojang");
}

TEST(AccountError, ShowsItsFixedTextsOrTheWrappedText) {
  uuid::Uuid::Bytes bytes{};
  // Bytes 0 to 15 make each position visible in the text: 00010203-0405 and so on, in storage
  // order.
  for (std::uint8_t i = 0; i < 16; ++i) bytes[i] = i;
  // Some kinds have a fixed text, others show the text they were given. An empty text stays empty
  // for Other, and an HTTP status with an empty body still ends in a colon and a space.
  const std::pair<Error, std::string> cases[] = {
      {Error(Error::Kind::AnotherTaskRunning), "Another login task is already running"},
      {Error::io(std::make_error_code(std::errc::no_such_file_or_directory)),
       "No such file or directory (os error 2)"},
      {Error(Error::Kind::UrlParse, "relative URL without a base"), "relative URL without a base"},
      {Error(Error::Kind::CannotBeABase), "URL cannot be used as a base URL"},
      {Error(Error::Kind::HeaderToStr), "failed to convert header to a str"},
      {Error::account_not_found(uuid::Uuid(bytes)),
       "Account not found: 00010203-0405-0607-0809-0a0b0c0d0e0f"},
      {Error(Error::Kind::ProfileUnavailable), "This profile is no longer available"},
      {Error(Error::Kind::Other, ""), ""},
      {Error(Error::Kind::InvalidApiLocation),
       "Unable to parse yggdrasil server api location, please ask your server for help"},
      {Error(Error::Kind::InvalidTexture), "Unable to parse texture"},
      {Error(Error::Kind::DeviceCodeExpired), "The device code has expired, please try again"},
      {Error(Error::Kind::AuthorizationDeclined), "The authorization was declined"},
      {Error(Error::Kind::BadVerificationCode), "Invalid device code, please try again"},
      {Error::http_status(403, "Forbidden"), "HTTP request failed with status 403: Forbidden"},
      {Error::http_status(500, ""), "HTTP request failed with status 500: "},
  };
  for (const auto& [error, text] : cases) EXPECT_EQ(error.message(), text);
}

}  // namespace
