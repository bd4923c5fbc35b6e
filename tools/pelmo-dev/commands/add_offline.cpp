// pelmo-dev add-offline NAME [--uuid UUID]: stores an offline account as the
// add-account dialog does (the UUID derived from the name unless one is given)
// and settles the current account as the launcher does once one is stored, so
// that `play` on a fresh data directory has an account to play with.

#include <filesystem>

#include "account/offline.hpp"
#include "command.hpp"
#include "config/file.hpp"
#include "launch_events.hpp"
#include "shared/text.hpp"
#include "usecases/accounts/add.hpp"
#include "usecases/accounts/manage.hpp"

namespace {

constexpr std::string_view kUsage = "usage: add-offline NAME [--uuid UUID]";

pelmo_dev::Registration reg{
    "add-offline", "NAME [--uuid UUID]", [](pelmo_dev::Context& ctx) {
      const auto typed_uuid = pelmo_dev::take_option(ctx.args, "--uuid");
      if (ctx.args.size() != 1) return pelmo_dev::fail(kUsage);
      const std::string name(shared::text::trim(ctx.args[0]));
      if (name.empty()) return pelmo_dev::fail("the player name is empty");
      uuid::Uuid id = account::offline::uuid_from_name(name);
      if (typed_uuid) {
        auto parsed = uuid::Uuid::parse(shared::text::trim(*typed_uuid));
        if (!parsed) return pelmo_dev::fail("not a UUID: " + *typed_uuid);
        id = *parsed;
      }
      // Settings that do not read are left as they are, and so is everything else.
      const auto& paths = ctx.paths();
      auto settings = pelmo_dev::saved_settings(paths.config_file);
      if (!settings) return pelmo_dev::fail(settings.error());

      const usecases::accounts::Services services{.accounts_dir = paths.accounts_dir};
      if (auto added = usecases::accounts::add_offline(services, name, id); !added) {
        return pelmo_dev::fail(added.error().message());
      }
      const auto& current = settings->current_account;
      std::error_code ec;
      const bool has_file =
          current && std::filesystem::exists(services.stores().file_of(*current), ec);
      auto settled = usecases::accounts::settled_current(usecases::accounts::load_all(services),
                                                         current, has_file);
      if (settled != current) {
        settings->current_account = std::move(settled);
        if (auto saved = config::save_to(paths.config_file, *settings); !saved) {
          return pelmo_dev::fail("the account is stored, but the settings were not saved: " +
                                 saved.error().message());
        }
      }
      const account::Account added{account::OfflineAccount{name, id, std::nullopt}};
      pelmo_dev::print_ordered_json(
          {{"key", added.key()},
           {"player_name", name},
           {"uuid", id.to_string()},
           {"current",
            settings->current_account && settings->current_account->key() == added.key()}});
      return 0;
    }};

}  // namespace
