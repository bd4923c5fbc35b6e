#pragma once
// Mod records as pelmo-dev prints them: the stored form plus the icon.

#include <nlohmann/json.hpp>

#include <vector>

#include "content/resolved_mod.hpp"

namespace pelmo_dev {

inline nlohmann::json mods_json(const std::vector<content::ResolvedMod>& mods) {
  nlohmann::json out = nlohmann::json::array();
  for (auto mod : mods) {
    auto value = content::resolved_mod_to_json(mod);
    if (!value) {
      // A file name that is not UTF-8: show it with replacement characters.
      auto shown = nlohmann::json(mod.path.native())
                       .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
      mod.path = nlohmann::json::parse(shown).get<std::string>();
      value = content::resolved_mod_to_json(mod);
    }
    (*value)["icon"] =
        mod.icon ? nlohmann::ordered_json(*mod.icon) : nlohmann::ordered_json(nullptr);
    out.push_back(nlohmann::json::parse(value->dump()));
  }
  return out;
}

}  // namespace pelmo_dev
