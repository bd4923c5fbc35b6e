#pragma once
// Which files of an instance belong to one online project, with that platform's
// description refreshed (from the cache while it is fresh).

#include <filesystem>
#include <string>
#include <vector>

#include "content/mods/remote/list.hpp"
#include "content/resolved_mod.hpp"

namespace content::mods::remote {

struct ProjectMods {
  std::vector<ResolvedMod> mods;  // every record of every matching file, embedded ones included
  bool installed = false;         // a file of the mods directory belongs to the project
};

// The digests that `identity.json` ties to the project on `platform` are looked
// for in the instance's `mods` directory; only that platform is asked, one file at
// a time. Never fails: problems give fewer records.
ProjectMods project_mods(const std::filesystem::path& instance_dir,
                         const std::filesystem::path& launcher_cache_dir, ModPlatform platform,
                         const std::string& project_id, const ListModsOptions& options = {});

}  // namespace content::mods::remote
