#pragma once
// The stored account records: what the account stores and the settings file keep
// of each game account.
//
// Every record lists its members once in `fields(self, visit)`, in file order;
// the records layer derives the JSON form of the stores and the settings file's
// TOML form from that list. A member of type std::optional is optional; all
// others are required.

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "records/record.hpp"
#include "uuid/uuid.hpp"

namespace account {

struct Skin {
  std::string id;
  std::string state;
  std::string texture_key;
  std::string url;      // an address, or an embedded "data:image/png;base64," URL
  std::string variant;  // "slim" marks the slim arm model

  static constexpr std::string_view kRecordName = "Skin";
  template <class Self, class Visit>
  static void fields(Self& self, Visit& visit) {
    visit("id", self.id);
    visit("state", self.state);
    visit("textureKey", self.texture_key);
    visit("url", self.url);
    visit("variant", self.variant);
  }
  bool operator==(const Skin&) const = default;
};

struct Cape {
  std::string alias;
  std::string id;
  std::string state;  // "ACTIVE" marks the worn cape
  std::string url;

  static constexpr std::string_view kRecordName = "Cape";
  template <class Self, class Visit>
  static void fields(Self& self, Visit& visit) {
    visit("alias", self.alias);
    visit("id", self.id);
    visit("state", self.state);
    visit("url", self.url);
  }
  bool operator==(const Cape&) const = default;
};

struct MinecraftProfile {
  std::string profile_name;
  uuid::Uuid uuid;
  std::vector<Skin> skins;
  std::vector<Cape> capes;

  static constexpr std::string_view kRecordName = "Profile";
  template <class Self, class Visit>
  static void fields(Self& self, Visit& visit) {
    visit("profile_name", self.profile_name);
    visit("uuid", self.uuid);
    visit("skins", self.skins);
    visit("capes", self.capes);
  }
  bool operator==(const MinecraftProfile&) const = default;
};

struct MicrosoftAccount {
  std::string refresh_token;
  std::string minecraft_access_token;
  std::uint64_t expires_at = 0;  // seconds since the Unix epoch
  MinecraftProfile profile;

  static constexpr std::string_view kRecordName = "MicrosoftAccount";
  template <class Self, class Visit>
  static void fields(Self& self, Visit& visit) {
    visit("refresh_token", self.refresh_token);
    visit("minecraft_access_token", self.minecraft_access_token);
    visit("expires_at", self.expires_at);
    visit("profile", self.profile);
  }
  bool operator==(const MicrosoftAccount&) const = default;
};

struct OfflineAccount {
  std::string name;
  uuid::Uuid uuid;
  std::optional<std::string> skin;  // a PNG data URL or the path of a PNG file

  static constexpr std::string_view kRecordName = "OfflineAccount";
  template <class Self, class Visit>
  static void fields(Self& self, Visit& visit) {
    visit("name", self.name);
    visit("uuid", self.uuid);
    visit("skin", self.skin);
  }
  bool operator==(const OfflineAccount&) const = default;
};

struct ProfileProperty {
  std::string name;  // "textures" carries the skin and cape
  std::string value;
  std::optional<std::string> signature;

  static constexpr std::string_view kRecordName = "ProfileProperty";
  template <class Self, class Visit>
  static void fields(Self& self, Visit& visit) {
    visit("name", self.name);
    visit("value", self.value);
    visit("signature", self.signature);
  }
  bool operator==(const ProfileProperty&) const = default;
};

struct YggdrasilProfile {
  uuid::Uuid id;
  std::string name;
  std::optional<std::vector<ProfileProperty>> properties;

  static constexpr std::string_view kRecordName = "Profile";
  template <class Self, class Visit>
  static void fields(Self& self, Visit& visit) {
    visit("id", self.id);
    visit("name", self.name);
    visit("properties", self.properties);
  }
  bool operator==(const YggdrasilProfile&) const = default;
};

struct Texture {
  std::string url;
  std::optional<std::map<std::string, std::string>> metadata;

  static constexpr std::string_view kRecordName = "Texture";
  template <class Self, class Visit>
  static void fields(Self& self, Visit& visit) {
    visit("url", self.url);
    visit("metadata", self.metadata);
  }
  bool operator==(const Texture&) const = default;
};

struct YggdrasilAccount {
  std::string api_root;
  std::string username;
  std::string access_token;
  std::string client_token;
  uuid::Uuid identifier;  // the stored account's identity in its store
  YggdrasilProfile profile;
  std::map<std::string, Texture> textures;  // keyed by texture kind, e.g. "SKIN"
  std::uint64_t added_at = 0;               // milliseconds since the Unix epoch

  static constexpr std::string_view kRecordName = "YggdrasilAccount";
  template <class Self, class Visit>
  static void fields(Self& self, Visit& visit) {
    visit("api_root", self.api_root);
    visit("username", self.username);
    visit("access_token", self.access_token);
    visit("client_token", self.client_token);
    visit("identifier", self.identifier);
    visit("profile", self.profile);
    visit("textures", self.textures);
    visit("added_at", self.added_at);
  }
  bool operator==(const YggdrasilAccount&) const = default;
};

// One stored account of one of three kinds. Where an account is stored as such
// (the settings file's current account) it is tagged: {"type": name, "data": record}.
struct Account : std::variant<MicrosoftAccount, OfflineAccount, YggdrasilAccount> {
  using variant::variant;

  // The tag names, in the order of the alternatives.
  static constexpr std::array<std::string_view, 3> kVariantNames{"Microsoft", "Offline",
                                                                 "Yggdrasil"};

  std::string_view variant_name() const { return kVariantNames[index()]; }
  const variant& as_variant() const { return *this; }
  variant& as_variant() { return *this; }

  // How the rest of the launcher names, shows and launches an account. None of
  // these fails or touches a file.
  // "microsoft-", "offline-" or "yggdrasil-" and the player UUID.
  std::string key() const;
  // The player UUID, 36 characters, lower case, hyphenated.
  std::string uuid_string() const;
  // The profile's player name (for Yggdrasil not the sign-in name).
  std::string player_name() const;
  // The token handed to the game; the same placeholder for every offline account.
  std::string access_token() const;
  // "msa" for Microsoft, "mojang" for offline and Yggdrasil.
  std::string user_type() const;

  bool operator==(const Account&) const = default;
};

using records::is_optional;
using records::Record;

}  // namespace account
