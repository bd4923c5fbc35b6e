// pelmo-dev accounts: the three account stores as the views read them, without
// their tokens.

#include <filesystem>

#include "account/stores.hpp"
#include "command.hpp"
#include "storage/paths.hpp"

namespace {

nlohmann::ordered_json entry(const account::Account& account) {
  return {{"key", account.key()},
          {"player_name", account.player_name()},
          {"uuid", account.uuid_string()},
          {"user_type", account.user_type()}};
}

pelmo_dev::Registration reg{
    "accounts", "", [](pelmo_dev::Context& ctx) {
      if (!ctx.args.empty()) return pelmo_dev::fail("usage: accounts");
      const auto stored = account::stores::Stores(ctx.paths().accounts_dir).load_for_view();
      nlohmann::ordered_json out = {{"microsoft", nlohmann::ordered_json::array()},
                                    {"offline", nlohmann::ordered_json::array()},
                                    {"yggdrasil", nlohmann::ordered_json::array()}};
      for (const auto& a : stored.microsoft) {
        auto item = entry(a);
        item["expires_at"] = a.expires_at;
        out["microsoft"].push_back(item);
      }
      for (const auto& a : stored.offline) {
        auto item = entry(a);
        item["has_skin"] = a.skin.has_value();
        out["offline"].push_back(item);
      }
      for (const auto& a : stored.yggdrasil) {
        auto item = entry(a);
        item["identifier"] = a.identifier.to_string();
        item["api_root"] = a.api_root;
        item["username"] = a.username;
        item["added_at"] = a.added_at;
        out["yggdrasil"].push_back(item);
      }
      pelmo_dev::print_ordered_json(out);
      return 0;
    }};

}  // namespace
