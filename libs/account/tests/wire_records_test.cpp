/*
 * Checks how replies of the sign-in services are read into records, by passing JSON text to
 * json_form::parse and looking at the result or the error text. Across the records the same rules
 * are tried: needed members must be there, unknown ones are ignored, a duplicate is an error, and
 * a list may give the members by position. Failing cases go through wire_error_of, which also
 * records a failure if the text parses after all.
 */
#include <gtest/gtest.h>

#include "account/json_form.hpp"
#include "account/wire.hpp"

namespace json_form = account::json_form;

namespace {

// Returns an empty string when the text parses by mistake, since there is no error to read then.
// The caller's search in it finds nothing, so that check fails too instead of reading an error
// that is not there.
template <class T>
std::string wire_error_of(const std::string& text) {
  auto parsed = json_form::parse<T>(text);
  EXPECT_FALSE(parsed) << text;
  return parsed ? std::string() : parsed.error();
}

// The id has no hyphens here, so a test that prints it also sees it brought into the hyphenated
// form.
const char* const kProfile = R"({"id": "a01e3843e5213998958af459800e4d11", "name": "Player"})";

TEST(WireRecords, DeviceCodeReplyNeedsEveryMember) {
  // Holds one member more than the record knows, "extra", which must not make the reading fail.
  const std::string full = R"({"user_code": "ABCD-EFGH", "device_code": "dc",
      "verification_uri": "https://www.example/link", "expires_in": 900, "interval": 5,
      "message": "Go there", "extra": true})";
  auto reply = json_form::parse<account::DeviceCodeResponse>(full);
  ASSERT_TRUE(reply) << reply.error();
  EXPECT_EQ(reply->expires_in, 900u);
  EXPECT_EQ(reply->interval, 5u);
  // Changes one member of a reply that is known to read, so the error can come from that change
  // alone.
  auto doc = nlohmann::json::parse(full);
  doc.erase("message");
  EXPECT_NE(wire_error_of<account::DeviceCodeResponse>(doc.dump()).find("missing field `message`"),
            std::string::npos);
  // Parsed afresh because message was erased above; otherwise the missing member could be reported
  // in place of the negative interval.
  doc = nlohmann::json::parse(full);
  doc["interval"] = -5;
  EXPECT_NE(wire_error_of<account::DeviceCodeResponse>(doc.dump()).find("expected u64"),
            std::string::npos);
  // The same record as a list, its values in the order of the record's members: the numbers 1 and
  // 2 are expires_in and interval.
  EXPECT_TRUE(
      json_form::parse<account::DeviceCodeResponse>(R"(["u", "d", "https://v", 1, 2, "m"])"));
}

TEST(WireRecords, ServerInfoKeepsMetaWhole) {
  auto info = json_form::parse<account::YggdrasilServerInfo>(
      R"({"meta": {"serverName": "Test", "links": {"homepage": "https://x"}, "feature.x": true},
          "skinDomains": ["example.org", ".example.org"],
          "signaturePublickey": "-----BEGIN PUBLIC KEY-----\nAA==\n-----END PUBLIC KEY-----\n"})");
  ASSERT_TRUE(info) << info.error();
  // meta has no set members: texts, nested objects and names with a dot are kept as the server
  // sent them.
  EXPECT_EQ(info->meta.at("serverName"), "Test");
  EXPECT_EQ(info->meta.at("links")["homepage"], "https://x");
  EXPECT_EQ(info->skin_domains.size(), 2u);
  // Members must be present but may be empty. The next check leaves the key out altogether, and
  // that fails.
  EXPECT_TRUE(json_form::parse<account::YggdrasilServerInfo>(
      R"({"meta": {}, "skinDomains": [], "signaturePublickey": ""})"));
  EXPECT_NE(wire_error_of<account::YggdrasilServerInfo>(R"({"meta": {}, "skinDomains": []})")
                .find("missing field `signaturePublickey`"),
            std::string::npos);
  EXPECT_NE(wire_error_of<account::YggdrasilServerInfo>(
                R"({"meta": [], "skinDomains": [], "signaturePublickey": ""})")
                .find("invalid type: sequence, expected a map"),
            std::string::npos);
}

TEST(WireRecords, AuthAndRefreshRepliesMaySelectNoProfile) {
  const std::string tokens = R"("accessToken": "at", "clientToken": "ct")";
  // Two ways for a server to select nothing, leaving the member out and sending null. Both must
  // read as no profile.
  for (const std::string& selected : {std::string(), std::string(R"(, "selectedProfile": null)")}) {
    auto auth = json_form::parse<account::AuthResponse>(
        "{" + tokens + R"(, "availableProfiles": [])" + selected + "}");
    ASSERT_TRUE(auth) << auth.error();
    EXPECT_FALSE(auth->selected_profile);
    auto refresh = json_form::parse<account::RefreshResponse>("{" + tokens + selected + "}");
    ASSERT_TRUE(refresh) << refresh.error();
    EXPECT_FALSE(refresh->selected_profile);
  }
  auto auth = json_form::parse<account::AuthResponse>("{" + tokens + R"(, "availableProfiles": [)" +
                                                      kProfile + R"(], "selectedProfile": )" +
                                                      kProfile + "}");
  ASSERT_TRUE(auth) << auth.error();
  EXPECT_EQ(auth->available_profiles.at(0).name, "Player");
  EXPECT_EQ(auth->selected_profile->id.to_string(), "a01e3843-e521-3998-958a-f459800e4d11");

  // Unlike selectedProfile, the list of profiles must be there, even if it is empty.
  EXPECT_NE(wire_error_of<account::AuthResponse>("{" + tokens + "}")
                .find("missing field `availableProfiles`"),
            std::string::npos);
  // An error reply read as a success fails on the first needed member that it lacks, so it cannot
  // pass for a sign-in without tokens.
  EXPECT_NE(
      wire_error_of<account::AuthResponse>(
          R"({"error": "ForbiddenOperationException", "errorMessage": "Invalid credentials."})")
          .find("missing field `accessToken`"),
      std::string::npos);
  // tokens already holds accessToken, so this text has it twice. Without the check one of the two
  // values would be dropped silently.
  EXPECT_NE(wire_error_of<account::RefreshResponse>(
                "{" + tokens + R"(, "accessToken": "again", "selectedProfile": null})")
                .find("duplicate field `accessToken`"),
            std::string::npos);
  EXPECT_TRUE(
      json_form::parse<account::RefreshResponse>(std::string(R"(["at", "ct", )") + kProfile + "]"));
  // In a list the position carries the meaning, so the selected profile cannot be left out at the
  // end as it can in an object.
  EXPECT_NE(wire_error_of<account::RefreshResponse>(R"(["at", "ct"])").find("invalid length 2"),
            std::string::npos);
}

TEST(WireRecords, ProfileIdsReadInTheFourUuidForms) {
  const char* forms[] = {
      "a01e3843e5213998958af459800e4d11",
      "A01E3843-E521-3998-958A-F459800E4D11",
      "{a01e3843-e521-3998-958a-f459800e4d11}",
      "urn:uuid:a01e3843-e521-3998-958a-f459800e4d11",
  };
  for (const char* form : forms) {
    auto profile = json_form::parse<account::YggdrasilProfile>(
        std::string(R"({"id": ")") + form + R"(", "name": "P", "properties": null})");
    ASSERT_TRUE(profile) << form << ": " << profile.error();
    // Whichever form came in, one form goes out: lower case with hyphens. A null property list is
    // read as absent and written as null again.
    EXPECT_EQ(json_form::to_json(*profile).dump(),
              R"({"id":"a01e3843-e521-3998-958a-f459800e4d11","name":"P","properties":null})");
  }
  // One digit short, parentheses in place of braces, one letter too many after the urn: prefix,
  // and an empty text.
  for (const char* bad :
       {"a01e3843-e521-3998-958a-f459800e4d1", "(a01e3843e5213998958af459800e4d11)",
        "urn:uuid:a01e3843e5213998958af459800e4d11x", ""}) {
    EXPECT_NE(wire_error_of<account::YggdrasilProfile>(std::string(R"({"id": ")") + bad +
                                                       R"(", "name": "P"})")
                  .find("UUID parsing failed: "),
              std::string::npos)
        << bad;
  }
}

}  // namespace
