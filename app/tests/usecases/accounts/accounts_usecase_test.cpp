// The account flows without the dialogs: a Yggdrasil sign-in on the fake
// server and the accounts it stores, which profile is added without asking,
// which stored account a view shows, and the skin of an offline account.

#include <gtest/gtest.h>

#include "testing/fake_yggdrasil.hpp"
#include "testing/fixtures.hpp"
#include "testing/http.hpp"
#include "usecases/accounts/add.hpp"
#include "usecases/accounts/manage.hpp"

namespace {

namespace fs = std::filesystem;
namespace uc = usecases::accounts;
using pelmo_testing::FakeYggdrasil;

FakeYggdrasil::Profile profile(char id_digit, const char* name) {
  return {std::string(32, id_digit), name, {}, false};
}

account::OfflineAccount offline(const char* name, char id_digit) {
  return {name, *uuid::Uuid::parse(std::string(32, id_digit)), std::nullopt};
}

class AccountsUsecase : public ::testing::Test {
 protected:
  uc::Services services() const {
    return {.http = pelmo_testing::http(), .accounts_dir = home_.root() / "accounts"};
  }

  pelmo_testing::TempHome home_;
  FakeYggdrasil server_;
};

}  // namespace

TEST_F(AccountsUsecase, YggdrasilSignInStoresOneAccountPerProfileInPlaceOfTheSameOne) {
  server_.add_user("bob", "pw", {profile('1', "Ann"), profile('2', "Ben")});
  auto signed_in = uc::sign_in_yggdrasil(services(), server_.api_root(), "bob", "pw");
  ASSERT_TRUE(signed_in) << signed_in.error().message();
  EXPECT_EQ(signed_in->api_root, server_.api_root());
  EXPECT_EQ(signed_in->username, "bob");
  ASSERT_EQ(signed_in->profiles.size(), 2u);
  EXPECT_FALSE(uc::single_profile(*signed_in));  // two to choose from

  std::vector<account::YggdrasilProfile> both;
  for (const auto& p : signed_in->profiles) both.push_back(p.profile);
  ASSERT_TRUE(uc::add_yggdrasil_accounts(services(), *signed_in, both));
  // Adding Ben again replaces the stored Ben, with a new identifier.
  const auto first = services().stores().load<account::YggdrasilAccount>();
  ASSERT_TRUE(uc::add_yggdrasil_accounts(services(), *signed_in, {both[1]}));
  const auto stored = services().stores().load<account::YggdrasilAccount>();
  ASSERT_EQ(stored->size(), 2u);
  EXPECT_EQ(stored->at(0).profile.name, "Ann");
  EXPECT_EQ(stored->at(1).profile.name, "Ben");
  EXPECT_NE(stored->at(1).identifier, first->at(1).identifier);
  EXPECT_EQ(stored->at(1).access_token, signed_in->access_token);

  const auto name = uc::server_name(services(), server_.api_root());
  ASSERT_TRUE(name) << name.error().message();
  EXPECT_EQ(*name, std::optional<std::string>("Fake Yggdrasil"));
  EXPECT_FALSE(uc::sign_in_yggdrasil(services(), server_.api_root(), "bob", "wrong"));
}

TEST(AccountsRules, TheProfileAddedWithoutAsking) {
  const auto with = [](const std::vector<char>& digits, std::optional<char> selected) {
    uc::YggdrasilSignIn sign_in;
    for (char d : digits) {
      account::yggdrasil::ProfileWithTextures p;
      p.profile.id = *uuid::Uuid::parse(std::string(32, d));
      if (selected == d) sign_in.selected = p;
      sign_in.profiles.push_back(std::move(p));
    }
    return uc::single_profile(sign_in);
  };
  EXPECT_FALSE(with({}, std::nullopt));
  EXPECT_FALSE(with({'1', '2'}, std::nullopt));
  EXPECT_EQ(with({'1'}, std::nullopt)->id.to_string(), "11111111-1111-1111-1111-111111111111");
  EXPECT_EQ(with({'1', '2'}, '2')->id.to_string(), "22222222-2222-2222-2222-222222222222");
}

TEST(AccountsRules, TheShownAccountIsTheWantedOneWhileItIsStored) {
  const account::Account a(offline("A", 'a')), b(offline("B", 'b'));
  const account::Account newer_a(offline("A renamed", 'a'));
  EXPECT_EQ(uc::shown_account({a, b}, newer_a)->player_name(), "A renamed");
  EXPECT_EQ(uc::shown_account({a, b}, account::Account(offline("C", 'c')))->key(), a.key());
  EXPECT_EQ(uc::shown_account({b, a}, std::nullopt)->key(), b.key());
  EXPECT_FALSE(uc::shown_account({}, a));
}

TEST(AccountsRules, WithAccountsStoredThereIsAlwaysACurrentOne) {
  const account::Account a(offline("A", 'a')), b(offline("B", 'b')), c(offline("C", 'c'));
  const account::Account newer_b(offline("B renamed", 'b'));
  // The settings' copy stays while it is stored, or while no store file says it went.
  EXPECT_EQ(uc::settled_current({a, b}, newer_b, true), newer_b);
  EXPECT_EQ(uc::settled_current({a, b}, c, false), c);
  EXPECT_EQ(uc::settled_current({}, c, true), c);
  // None chosen, or one its store no longer holds: the first stored one.
  EXPECT_EQ(uc::settled_current({a, b}, std::nullopt, false), a);
  EXPECT_EQ(uc::settled_current({b, a}, c, true), b);
  EXPECT_FALSE(uc::settled_current({}, std::nullopt, false));
}

// The copy a sign-in stored in place of an account, by the stores' own rule:
// a Yggdrasil account of the same server address, profile name and id (its
// identifier is new), a Microsoft or offline account of the same UUID.
TEST(AccountsRules, TheCopyStoredInPlaceOfAnAccount) {
  const auto ygg = [](const char* root, const char* name, char id, char identifier) {
    account::YggdrasilAccount a;
    a.api_root = root;
    a.profile.name = name;
    a.profile.id = *uuid::Uuid::parse(std::string(32, id));
    a.identifier = *uuid::Uuid::parse(std::string(32, identifier));
    a.access_token = std::string(1, identifier);
    return account::Account(a);
  };
  const auto ms = [](char id, const char* token) {
    account::MicrosoftAccount a;
    a.profile.uuid = *uuid::Uuid::parse(std::string(32, id));
    a.minecraft_access_token = token;
    return account::Account(a);
  };
  const account::Account current = ygg("https://a.test/api", "Alice", 'a', '1');
  struct Case {
    const char* what;
    account::Account stored;
    bool replaces;
  };
  const Case cases[] = {
      {"signed in again", ygg("https://a.test/api", "Alice", 'a', '2'), true},
      {"another server", ygg("https://b.test/api", "Alice", 'a', '2'), false},
      {"the server written otherwise", ygg("https://a.test/api/", "Alice", 'a', '2'), false},
      {"renamed profile", ygg("https://a.test/api", "Alicia", 'a', '2'), false},
      {"another profile", ygg("https://a.test/api", "Alice", 'b', '2'), false},
      {"another kind", account::Account(offline("Alice", 'a')), false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(uc::stored_in_place_of(current, {c.stored}).has_value(), c.replaces) << c.what;
  }
  EXPECT_EQ(uc::stored_in_place_of(ms('c', "old"), {ms('d', "other"), ms('c', "new")}),
            ms('c', "new"));
  EXPECT_EQ(uc::stored_in_place_of(account::Account(offline("A", 'a')),
                                   {account::Account(offline("A renamed", 'a'))})
                ->player_name(),
            "A renamed");
  EXPECT_FALSE(uc::stored_in_place_of(current, {}));
}

TEST_F(AccountsUsecase, AnOfflineSkinIsStoredAsADataUrlAndSavedAsItsBytes) {
  ASSERT_TRUE(uc::add_offline(services(), "Steve", offline("Steve", 'a').uuid));
  auto skinned = uc::with_skin(offline("Steve", 'a'), std::string("\x89PNG\0x", 6));
  EXPECT_EQ(skinned.skin, "data:image/png;base64,iVBORwB4");
  ASSERT_TRUE(uc::update_offline(services(), skinned));
  const auto all = uc::load_all(services());
  ASSERT_EQ(all.size(), 1u);
  EXPECT_EQ(uc::preview_source(all[0]), skinned.skin);

  const fs::path target = home_.root() / "skin.png";
  ASSERT_TRUE(uc::save_skin(*skinned.skin, target));
  EXPECT_EQ(pelmo_testing::read_file(target), std::string("\x89PNG\0x", 6));
  EXPECT_FALSE(uc::save_skin("https://example.com/skin.png", target));
}
