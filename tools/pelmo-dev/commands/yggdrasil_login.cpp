// pelmo-dev yggdrasil-login SERVER USER: signs in to a Yggdrasil server with the
// password read from standard input and prints the profiles it offers. Nothing
// is stored, and the tokens are not printed.

#include <iostream>
#include <string>

#include "command.hpp"
#include "usecases/accounts/add.hpp"

namespace {

// A profile without textures prints an empty object here, because the value starts as an object
// and not as null.
nlohmann::ordered_json describe(const account::yggdrasil::ProfileWithTextures& item) {
  nlohmann::ordered_json textures = nlohmann::ordered_json::object();
  for (const auto& [kind, texture] : item.textures) {
    // An embedded texture carries its whole image inside the "data:" URL, so only the flag is
    // printed for it and its url field is left blank. Other URLs are printed as they are.
    const bool embedded = texture.url.starts_with("data:");
    textures[kind] = {{"embedded", embedded}, {"url", embedded ? "" : texture.url}};
  }
  return {{"id", item.profile.id.to_string()}, {"name", item.profile.name}, {"textures", textures}};
}

pelmo_dev::Registration reg{
    "yggdrasil-login", "SERVER USER  (the password on standard input)",
    [](pelmo_dev::Context& ctx) {
      if (ctx.args.size() != 2) return pelmo_dev::fail("usage: yggdrasil-login SERVER USER");
      std::string password;
      std::getline(std::cin, password);
      // std::getline removes the line feed only. Input ending in CRLF would leave a carriage
      // return on the password and a correct one would be sent wrong.
      if (password.ends_with('\r')) password.pop_back();
      const usecases::accounts::Services services{.http = ctx.http()};
      auto result =
          usecases::accounts::sign_in_yggdrasil(services, ctx.args[0], ctx.args[1], password);
      if (!result) return pelmo_dev::fail(result.error().message());
      // "selected" is null from the start, so the key is present even when the sign-in chose no
      // profile.
      nlohmann::ordered_json out = {{"api_root", ctx.args[0]},
                                    {"username", ctx.args[1]},
                                    {"profiles", nlohmann::ordered_json::array()},
                                    {"selected", nullptr}};
      for (const auto& item : result->profiles) out["profiles"].push_back(describe(item));
      if (result->selected) out["selected"] = describe(*result->selected);
      pelmo_dev::print_ordered_json(out);
      return 0;
    }};

}  // namespace
