#include <algorithm>
#include <string>

#include "account/offline.hpp"
#include "account/records.hpp"
#include "shared/digest.hpp"
#include "shared/text.hpp"

namespace account {
namespace {

template <class... F>
struct Overloaded : F... {
  using F::operator()...;
};

const uuid::Uuid& player_uuid(const Account& account) {
  return std::visit(
      Overloaded{
          [](const MicrosoftAccount& a) -> const uuid::Uuid& { return a.profile.uuid; },
          [](const OfflineAccount& a) -> const uuid::Uuid& { return a.uuid; },
          [](const YggdrasilAccount& a) -> const uuid::Uuid& { return a.profile.id; },
      },
      account.as_variant());
}

}  // namespace

std::string Account::key() const {
  return shared::text::ascii_lower(variant_name()) + "-" + uuid_string();
}

std::string Account::uuid_string() const {
  return player_uuid(*this).to_string();
}

std::string Account::player_name() const {
  return std::visit(Overloaded{
                        [](const MicrosoftAccount& a) { return a.profile.profile_name; },
                        [](const OfflineAccount& a) { return a.name; },
                        [](const YggdrasilAccount& a) { return a.profile.name; },
                    },
                    as_variant());
}

std::string Account::access_token() const {
  return std::visit(
      Overloaded{
          [](const MicrosoftAccount& a) { return a.minecraft_access_token; },
          [](const OfflineAccount&) { return std::string(offline::kPlaceholderToken); },
          [](const YggdrasilAccount& a) { return a.access_token; },
      },
      as_variant());
}

std::string Account::user_type() const {
  return std::holds_alternative<MicrosoftAccount>(as_variant()) ? "msa" : "mojang";
}

namespace offline {

uuid::Uuid uuid_from_name(std::string_view name) {
  const std::string md5 =
      shared::digest::raw(shared::digest::Algorithm::Md5, "OfflinePlayer:" + std::string(name));
  uuid::Uuid::Bytes bytes{};
  std::ranges::transform(md5, bytes.begin(), [](char c) { return static_cast<std::uint8_t>(c); });
  bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | 0x30);
  bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80);
  return uuid::Uuid(bytes);
}

}  // namespace offline

}  // namespace account
