#include <filesystem>

#include "command.hpp"
#include "shared/file_walk.hpp"
#include "storage/paths.hpp"

namespace {

pelmo_dev::Registration reg{
    "paths", "", [](pelmo_dev::Context& ctx) {
      const auto& p = ctx.paths();  // a failure ends the process with its message
      nlohmann::ordered_json out;
      const std::pair<const char*, const std::filesystem::path*> fields[] = {
          {"launcher_dir", &p.launcher_dir},
          {"accounts_dir", &p.accounts_dir},
          {"authlib_injector_jar", &p.authlib_injector_jar},
          {"cache_dir", &p.cache_dir},
          {"logs_dir", &p.logs_dir},
          {"music_dir", &p.music_dir},
          {"native_dir", &p.native_dir},
          {"temp_dir", &p.temp_dir},
          {"config_file", &p.config_file},
          {"minecraft_dir", &p.minecraft_dir},
          {"libraries_dir", &p.libraries_dir},
          {"assets_dir", &p.assets_dir},
          {"versions_dir", &p.versions_dir},
          {"runtime_dir", &p.runtime_dir},
          {"instances_dir", &p.instances_dir},
      };
      for (const auto& [name, path] : fields) out[name] = path->string();
      // The layout made a temporary directory for this run; the launcher removes it at exit too.
      (void)shared::walk::remove_path(p.temp_dir);
      pelmo_dev::print_ordered_json(out);
      return 0;
    }};

}  // namespace
