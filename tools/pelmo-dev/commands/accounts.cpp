// pelmo-dev accounts: the three account stores as the views read them, without
// their tokens, and the store files set aside because they did not read.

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
      // A store that does not read is set aside by the listing: the output says where.
      nlohmann::ordered_json set_aside = nlohmann::ordered_json::array();
      account::stores::on_set_aside([&](const account::stores::SetAside& s) {
        set_aside.push_back({{"file", s.file.string()},
                             {"kept", s.kept ? nlohmann::ordered_json(s.kept->string()) : nullptr},
                             {"reason", s.reason}});
      });
      const auto stored = account::stores::Stores(ctx.paths().accounts_dir).load_for_view();
      account::stores::on_set_aside(nullptr);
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
      if (!set_aside.empty()) out["set_aside"] = std::move(set_aside);
      pelmo_dev::print_ordered_json(out);
      return 0;
    }};

}  // namespace
