/*
 * Runs the built tool as a separate process and checks its exit status, its JSON and the account
 * files it leaves. The tests that touch stores create a temporary home first, write or inspect
 * files under its data directory, and then run commands that share state only through those files.
 * The sign-in test talks to a fake Yggdrasil server instead.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>

#include "run_pelmo_dev.hpp"
#include "testing/fake_yggdrasil.hpp"
#include "testing/fixtures.hpp"

namespace fs = std::filesystem;

namespace {

// The UUID is derived from the name alone, so a fixed value can be expected. The 3 that opens its
// third group marks a name-based UUID. Other tests here expect the same value for Player.
TEST(PelmoDevAccounts, OfflineUuidPrintsTheDerivedUuid) {
  auto out = run("offline-uuid Player");
  ASSERT_EQ(out.status, 0);
  EXPECT_EQ(nlohmann::json::parse(out.out)["uuid"], "a01e3843-e521-3998-958a-f459800e4d11");
  EXPECT_EQ(nlohmann::json::parse(run("offline-uuid ''").out)["uuid"],
            "fc5bc365-aedf-30a8-8b89-04e462e29bde");
  EXPECT_NE(run("offline-uuid").status, 0);
}

TEST(PelmoDevAccounts, AccountsListsTheStoresWithoutTokens) {
  pelmo_testing::TempHome home;
  const auto dir = home.data_home() / "pelmo" / "accounts";
  // The stored UUID is in capitals without hyphens, while the key expected below has the
  // lower-case hyphenated form: reading has to normalize it.
  pelmo_testing::write_file(
      dir / "offline.json",
      R"([{"name":"Player","uuid":"A01E3843E5213998958AF459800E4D11","skin":null}])");
  pelmo_testing::write_file(dir / "yggdrasil-accounts.json", R"([{
    "api_root": "https://auth.example/api", "username": "me@example.org",
    "access_token": "secret-access", "client_token": "secret-client",
    "identifier": "00000000-0000-4000-8000-000000000001",
    "profile": {"id": "0f1e2d3c4b5a69788796a5b4c3d2e1f0", "name": "Alex", "properties": null},
    "textures": {}, "added_at": 5}])");
  // One store that does not parse must not hide the others. It is listed as empty, and its text is
  // kept under the path reported in "kept".
  pelmo_testing::write_file(dir / "microsoft.json", "{broken");
  auto out = run("accounts");
  ASSERT_EQ(out.status, 0);
  // Both tokens in the store begin with "secret", so one search covers the access token and the
  // client token.
  EXPECT_EQ(out.out.find("secret"), std::string::npos) << out.out;
  auto doc = nlohmann::json::parse(out.out);
  EXPECT_TRUE(doc["microsoft"].empty());
  EXPECT_EQ(doc["offline"][0]["key"], "offline-a01e3843-e521-3998-958a-f459800e4d11");
  EXPECT_EQ(doc["offline"][0]["has_skin"], false);
  EXPECT_EQ(doc["yggdrasil"][0]["player_name"], "Alex");
  EXPECT_EQ(doc["yggdrasil"][0]["api_root"], "https://auth.example/api");
  EXPECT_EQ(doc["yggdrasil"][0]["user_type"], "mojang");
  ASSERT_EQ(doc["set_aside"].size(), 1u);
  EXPECT_EQ(doc["set_aside"][0]["file"], (dir / "microsoft.json").string());
  EXPECT_EQ(pelmo_testing::read_file(doc["set_aside"][0]["kept"].get<std::string>()), "{broken");
  // The first run already set the broken file aside, so the second has nothing to report.
  EXPECT_FALSE(nlohmann::json::parse(run("accounts").out).contains("set_aside"));
}

// The current account, as the settings file holds it.
nlohmann::json current_account(const fs::path& data) {
  // Asks the tool itself to read the settings. The check is EXPECT and not ASSERT because ASSERT
  // returns without a value, which does not compile in a function that returns one.
  auto shown = run("config " + (data / "config.toml").string());
  EXPECT_EQ(shown.status, 0);
  return nlohmann::json::parse(shown.out)["current_account"];
}

TEST(PelmoDevAccounts, AddOfflineStoresTheAccountAndSettlesTheCurrentOne) {
  pelmo_testing::TempHome home;
  const fs::path data = home.data_home() / "pelmo";
  // The spaces around the name are trimmed before the UUID is derived: the result is the UUID of
  // "Player". As the first account it also becomes the current one.
  auto first = run("add-offline ' Player '");
  ASSERT_EQ(first.status, 0);
  EXPECT_EQ(nlohmann::json::parse(first.out),
            (nlohmann::json{{"key", "offline-a01e3843-e521-3998-958a-f459800e4d11"},
                            {"player_name", "Player"},
                            {"uuid", "a01e3843-e521-3998-958a-f459800e4d11"},
                            {"current", true}}));
  EXPECT_EQ(current_account(data)["data"]["name"], "Player");

  // A typed UUID stands in for the derived one; the current account stays.
  const std::string typed = "0f1e2d3c-4b5a-6978-8796-a5b4c3d2e1f0";
  auto second = run("add-offline Alex --uuid " + typed);
  ASSERT_EQ(second.status, 0);
  EXPECT_EQ(nlohmann::json::parse(second.out)["current"], false);
  EXPECT_EQ(current_account(data)["data"]["name"], "Player");
  // The same UUID again is the same account: one record, moved to the end.
  ASSERT_EQ(run("add-offline Steve --uuid a01e3843-e521-3998-958a-f459800e4d11").status, 0);
  auto listed = nlohmann::json::parse(run("accounts").out)["offline"];
  ASSERT_EQ(listed.size(), 2u);
  // Three adds leave two records. Steve took over Player's UUID and moved behind Alex, and the
  // record shows the newer name.
  EXPECT_EQ(listed[0]["uuid"], typed);
  EXPECT_EQ(listed[1]["player_name"], "Steve");
}

TEST(PelmoDevAccounts, AddOfflineRefusesBadInputAndUnreadableSettings) {
  pelmo_testing::TempHome home;
  const fs::path data = home.data_home() / "pelmo";
  // In turn: no name, a blank name, two names, and a UUID that does not parse. None of them may
  // create the store.
  for (const char* args : {"add-offline", "add-offline ' '", "add-offline A B",
                           "add-offline Alex --uuid not-a-uuid"}) {
    EXPECT_EQ(run(args).status, 1) << args;
  }
  EXPECT_FALSE(fs::exists(data / "accounts/offline.json"));

  // An unclosed table header is not valid TOML. Adding an account may have to change the current
  // one in this file, so the command must stop before it writes either the settings or the store.
  pelmo_testing::write_file(data / "config.toml", "[launch\n");
  EXPECT_EQ(run("add-offline Alex").status, 1);
  EXPECT_EQ(pelmo_testing::read_file(data / "config.toml"), "[launch\n");
  EXPECT_FALSE(fs::exists(data / "accounts/offline.json"));
}

}  // namespace

namespace {

TEST(PelmoDevAccounts, YggdrasilLoginReadsThePasswordFromStandardInput) {
  pelmo_testing::TempHome home;
  pelmo_testing::FakeYggdrasil server;
  // The skin is offered at an ordinary address of the fake server, yet the output must call it
  // embedded: signing in fetches the image and carries it as data.
  const std::string skin = server.add_texture("/textures/skin", "PNG");
  server.add_user("me@example.org", "pass word",
                  {{"0f1e2d3c4b5a69788796a5b4c3d2e1f0", "zed", {{"SKIN", skin}}, false},
                   {"00000000000040008000000000000002", "Amy", {}, false}},
                  0);
  const std::string login = std::string(pelmo_dev_binary()) + " yggdrasil-login '" +
                            server.api_root() + "' me@example.org";
  auto out = pelmo_testing::run_command("printf 'pass word\\n' | " + login);
  ASSERT_EQ(out.status, 0) << out.out;
  auto doc = nlohmann::json::parse(out.out);
  ASSERT_EQ(doc["profiles"].size(), 2u);
  // The server lists zed before Amy, so the order printed is not the server's. The selected
  // profile is still zed, found by its id and not by its place.
  EXPECT_EQ(doc["profiles"][0]["name"], "Amy");
  EXPECT_EQ(doc["profiles"][1]["textures"]["SKIN"]["embedded"], true);
  EXPECT_EQ(doc["selected"]["id"], "0f1e2d3c-4b5a-6978-8796-a5b4c3d2e1f0");
  // Looks for the tokens the server still holds as live, so the check does not depend on how the
  // output is laid out.
  for (const auto& token : server.live_tokens()) EXPECT_EQ(out.out.find(token), std::string::npos);

  // The tool reports a failure on standard error, so the redirect is needed to bring the message
  // into the captured output.
  auto refused = pelmo_testing::run_command("printf 'wrong\\n' | " + login + " 2>&1");
  EXPECT_EQ(refused.status, 1);
  EXPECT_NE(refused.out.find("Invalid credentials. Invalid username or password."),
            std::string::npos)
      << refused.out;
}

}  // namespace
