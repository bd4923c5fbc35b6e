/*
 * Turns one instance directory into plain numbers: each content listing is taken in full and only
 * its length kept, then the play time is read from the same directory and joined to the counts.
 */
#include "usecases/game/instance_summary.hpp"

#include <vector>

#include "content/listed.hpp"
#include "instance/play_time.hpp"

namespace usecases::game {
namespace {

std::uint32_t count_of(const std::vector<std::filesystem::path>& entries) {
  // Narrows the list's size to the 32-bit width that the ContentCounts fields have.
  return static_cast<std::uint32_t>(entries.size());
}

}  // namespace

// The same entries the content pages list, so the numbers match their rows.
ContentCounts count_content(const std::filesystem::path& instance_dir) {
  return {.saves = count_of(::content::listed_world_dirs(instance_dir)),
          .mods = count_of(::content::listed_mod_files(instance_dir)),
          .resourcepacks = count_of(::content::listed_pack_entries(instance_dir)),
          .screenshots = count_of(::content::listed_screenshot_files(instance_dir))};
}

InstanceSummary summarise_instance(const std::filesystem::path& instance_dir) {
  return {.counts = count_content(instance_dir),
          .play_time_seconds = instance::play_time_in(instance_dir).value_or(0)};
}

}  // namespace usecases::game
