/*
 * Checks the JSON form of the account records in both directions, and the messages given for text
 * that does not fit. Two sample documents serve as the base; tests parse them as they are, or
 * change one member and look for a part of the resulting message. Records are read from an object
 * or from an array of positions, and the Account type adds a wrapper with a type name and the
 * data. Written text is compared as a string where the order of members matters.
 */
#include "account/json_form.hpp"

#include <gtest/gtest.h>

namespace json_form = account::json_form;
using account::Account;
using account::MicrosoftAccount;
using account::OfflineAccount;
using account::YggdrasilAccount;

namespace {

// The lower-case, hyphenated form that to_string gives. The samples below spell the same UUID in
// other ways, so comparing with this also checks the parsing.
constexpr const char* kUuid = "0f1e2d3c-4b5a-6978-8796-a5b4c3d2e1f0";

// Some tests edit this text by searching for "1700000000" and "profile_name". Both have to stay in
// it: a failed search gives npos, and replace would then throw.
const char* const kMicrosoft = R"({
  "refresh_token": "M.refresh",
  "minecraft_access_token": "ey.access",
  "expires_at": 1700000000,
  "profile": {
    "profile_name": "Steve",
    "uuid": "0f1e2d3c4b5a69788796a5b4c3d2e1f0",
    "skins": [{"id": "s1", "state": "ACTIVE", "textureKey": "k", "url": "http://t/s", "variant": "slim"}],
    "capes": [{"alias": "Migrator", "id": "c1", "state": "INACTIVE", "url": "data:image/png;base64,AAA"}]
  }
})";

// Holds an upper-case and a braced UUID, a null signature and a null metadata, so one parse covers
// these forms.
const char* const kYggdrasil = R"({
  "api_root": "https://auth.example/api/yggdrasil",
  "username": "user@example.org",
  "access_token": "at",
  "client_token": "ct",
  "identifier": "0F1E2D3C-4B5A-6978-8796-A5B4C3D2E1F0",
  "profile": {"id": "{0f1e2d3c-4b5a-6978-8796-a5b4c3d2e1f0}", "name": "Alex",
              "properties": [{"name": "textures", "value": "e30=", "signature": null}]},
  "textures": {"SKIN": {"url": "http://t/skin", "metadata": {"model": "slim"}},
               "CAPE": {"url": "http://t/cape", "metadata": null}},
  "added_at": 1700000000123
})";

// Returns the message of a parse that has to fail. If it succeeds, that is recorded as a failure
// and the result is empty, so the caller's search for a part of the message fails too instead of
// reading a missing error.
template <class T>
std::string error_of(std::string_view text) {
  auto parsed = json_form::parse<T>(text);
  EXPECT_FALSE(parsed) << text;
  return parsed ? std::string() : parsed.error();
}

TEST(AccountJson, RecordsRoundTripThroughTheirJsonForm) {
  auto microsoft = json_form::parse<MicrosoftAccount>(kMicrosoft);
  ASSERT_TRUE(microsoft) << microsoft.error();
  EXPECT_EQ(microsoft->profile.uuid.to_string(), kUuid);
  EXPECT_EQ(microsoft->profile.skins.at(0).texture_key, "k");
  auto ygg = json_form::parse<YggdrasilAccount>(kYggdrasil);
  ASSERT_TRUE(ygg) << ygg.error();
  EXPECT_EQ(ygg->identifier.to_string(), kUuid);
  EXPECT_FALSE(ygg->textures.at("CAPE").metadata);
  EXPECT_EQ(ygg->textures.at("SKIN").metadata->at("model"), "slim");
  EXPECT_EQ(ygg->added_at, 1700000000123u);

  // Each kind goes through the tagged form and has to come back equal. The offline account borrows
  // the UUID parsed above.
  for (const Account& account : {Account(*microsoft), Account(*ygg),
                                 Account(OfflineAccount{"Player", ygg->identifier, "skin.png"})}) {
    const std::string text = json_form::to_json(account).dump(2);
    auto back = json_form::parse<Account>(text);
    ASSERT_TRUE(back) << back.error() << "\n" << text;
    EXPECT_EQ(*back, account);
  }
}

// Compares whole strings, because order is part of the form; comparing parsed objects would not
// notice a swapped pair of members.
TEST(AccountJson, WritesMembersInOrderWithNullForNoValue) {
  const OfflineAccount offline{"Player", *uuid::Uuid::parse(kUuid), std::nullopt};
  EXPECT_EQ(json_form::to_json(offline).dump(),
            std::string(R"({"name":"Player","uuid":")") + kUuid + R"(","skin":null})");
  EXPECT_EQ(json_form::to_json(account::Cape{"a", "i", "s", "u"}).dump(),
            R"({"alias":"a","id":"i","state":"s","url":"u"})");
  EXPECT_EQ(json_form::to_json(Account(offline)).dump(),
            std::string(R"({"type":"Offline","data":{"name":"Player","uuid":")") + kUuid +
                R"(","skin":null}})");
  // An absent skin reads as no skin.
  auto read = json_form::parse<OfflineAccount>(R"({"name": "Player", "uuid": ")" +
                                               std::string(kUuid) + R"("})");
  ASSERT_TRUE(read);
  EXPECT_EQ(*read, offline);
}

// An array is read by position: name, UUID, skin. The object form may leave the skin out, but here
// a null has to hold its place, so two elements are refused with "invalid length 2".
TEST(AccountJson, ArrayFormNeedsEveryPosition) {
  auto offline =
      json_form::parse<OfflineAccount>(std::string(R"(["Player", ")") + kUuid + R"(", null])");
  ASSERT_TRUE(offline) << offline.error();
  EXPECT_EQ(offline->name, "Player");
  EXPECT_FALSE(offline->skin);
  EXPECT_NE(error_of<OfflineAccount>(std::string(R"(["Player", ")") + kUuid + R"("])")
                .find("invalid length 2, expected struct OfflineAccount with 3 elements"),
            std::string::npos);
  EXPECT_NE(error_of<OfflineAccount>(R"([null, "0f1e2d3c4b5a69788796a5b4c3d2e1f0", null])")
                .find("invalid type: null, expected a string"),
            std::string::npos);
}

TEST(AccountJson, FaultsNameTheMemberAndTheirPlace) {
  struct Case {
    std::string text;
    std::string needle;
  };
  const std::string u = kUuid;
  const std::vector<Case> offline_cases = {
      {R"({"name": "a"})", "missing field `uuid` at line 1 column 13"},
      {"{\"name\": \"a\",\n \"uuid\": \"" + u + "\",\n \"name\": \"b\"}",
       "duplicate field `name` at line 3"},
      {R"({"name": 5, "uuid": ")" + u + R"("})", "invalid type: integer `5`, expected a string"},
      {R"({"name": "a", "uuid": "0f1e2d3c4b5a69788796a5b4c3d2e1f"})", "UUID parsing failed: "},
      {R"({"name": "a", "uuid": 7})", "expected a UUID string"},
      {R"("just text")", "expected struct OfflineAccount"},
      {R"({"name": "a", )", "parse error"},
  };
  for (const auto& c : offline_cases) {
    auto error = error_of<OfflineAccount>(c.text);
    EXPECT_NE(error.find(c.needle), std::string::npos) << c.text << "\n  gave: " << error;
  }
  // The services' member names are not accepted inside a stored profile.
  std::string services_names = kMicrosoft;
  // 14 is the length of "profile_name" with its two quotes, so the whole member name is swapped
  // and the rest of the document stays valid.
  services_names.replace(services_names.find("\"profile_name\""), 14, "\"name\"");
  EXPECT_NE(error_of<MicrosoftAccount>(services_names).find("missing field `profile_name`"),
            std::string::npos);
}

TEST(AccountJson, CountsAreUnsigned64BitIntegers) {
  // Puts `value` in place of the ten digits of the sample's expiry, unquoted, so a case can also
  // be a string, a fraction or null.
  auto with_expiry = [](std::string value) {
    std::string text = kMicrosoft;
    text.replace(text.find("1700000000"), 10, value);
    return text;
  };
  // 18446744073709551616 is 2^64, one more than the type can hold. A number in quotes is refused
  // as well, not converted.
  for (const char* bad : {"-1", "1.5", "\"123\"", "18446744073709551616", "null"}) {
    auto error = error_of<MicrosoftAccount>(with_expiry(bad));
    EXPECT_NE(error.find("u64"), std::string::npos) << bad << ": " << error;
  }
  // Both ends of the range, 0 and 2^64 - 1, have to be read.
  for (const char* good : {"0", "18446744073709551615"}) {
    EXPECT_TRUE(json_form::parse<MicrosoftAccount>(with_expiry(good))) << good;
  }
}

TEST(AccountJson, YggdrasilRequiresTexturesAndAddedAt) {
  // Parses the sample afresh for each call, so exactly one member is missing each time.
  auto without = [](std::string_view member) {
    auto doc = nlohmann::json::parse(kYggdrasil);
    doc.erase(std::string(member));
    return doc.dump();
  };
  EXPECT_NE(error_of<YggdrasilAccount>(without("textures")).find("missing field `textures`"),
            std::string::npos);
  EXPECT_NE(error_of<YggdrasilAccount>(without("added_at")).find("missing field `added_at`"),
            std::string::npos);
  auto doc = nlohmann::json::parse(kYggdrasil);
  // An empty map of textures is a value and is accepted, unlike a missing one. Properties may be
  // missing: they read as no value and are written back as null.
  doc["textures"] = nlohmann::json::object();
  doc["profile"].erase("properties");
  auto read = json_form::parse<YggdrasilAccount>(doc.dump());
  ASSERT_TRUE(read) << read.error();
  EXPECT_TRUE(read->textures.empty());
  EXPECT_FALSE(read->profile.properties);
  EXPECT_TRUE(json_form::to_json(*read)["profile"]["properties"].is_null());
}

TEST(AccountJson, TaggedAccountAcceptsOnlyTheThreeNames) {
  const std::string data = R"("data": {"name": "a", "uuid": ")" + std::string(kUuid) + R"("})";
  EXPECT_TRUE(json_form::parse<Account>(R"({"type": "Offline", )" + data + "}"));
  // The data may come before the type that says how to read it, and an unknown member such as "x"
  // is ignored.
  EXPECT_TRUE(json_form::parse<Account>("{" + data + R"(, "type": "Offline", "x": 1})"));
  // The names are matched with their case, so "offline" is refused although "Offline" is read.
  for (const char* name : {"microsoft", "offline", "Local", ""}) {
    auto error = error_of<Account>(std::string(R"({"type": ")") + name + R"(", )" + data + "}");
    EXPECT_NE(error.find("unknown variant"), std::string::npos) << error;
  }
  EXPECT_NE(error_of<Account>(R"({"type": "Offline"})").find("missing field `data`"),
            std::string::npos);
  EXPECT_NE(error_of<Account>("{" + data + "}").find("missing field `type`"), std::string::npos);
}

TEST(AccountJson, StoreListsReadInOrder) {
  // The form is chosen for each element: the first is an object without a skin, the second an
  // array with all three positions.
  auto list = json_form::parse<std::vector<OfflineAccount>>(
      std::string(R"([{"name": "a", "uuid": ")") + kUuid +
      R"("}, ["b", "00000000000000000000000000000001", "data:image/png;base64,AA"]])");
  ASSERT_TRUE(list) << list.error();
  ASSERT_EQ(list->size(), 2u);
  EXPECT_EQ((*list)[1].name, "b");
  EXPECT_EQ((*list)[1].uuid.to_string(), "00000000-0000-0000-0000-000000000001");
  EXPECT_EQ(json_form::to_json(*list).size(), 2u);
}

}  // namespace
