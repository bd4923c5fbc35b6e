#include "usecases/game/instance_summary.hpp"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <system_error>

#include "instance/play_time.hpp"
#include "shared/text.hpp"

namespace usecases::game {
namespace {

namespace fs = std::filesystem;

template <class Keep>
std::uint32_t count_entries(const fs::path& dir, Keep keep) {
  std::error_code error;
  fs::directory_iterator it(dir, error);
  if (error) return 0;
  std::uint32_t count = 0;
  for (; it != fs::directory_iterator(); it.increment(error)) {
    if (error) break;
    if (keep(*it)) ++count;
  }
  return count;
}

bool is_regular(const fs::path& path) {
  std::error_code error;
  return fs::is_regular_file(path, error);
}

bool is_picture(const fs::path& path) {
  static constexpr std::array<std::string_view, 6> kExtensions{".png", ".jpg",  ".jpeg",
                                                               ".gif", ".webp", ".bmp"};
  auto extension = shared::text::ascii_lower(path.extension().string());
  return std::ranges::find(kExtensions, extension) != kExtensions.end();
}

}  // namespace

ContentCounts count_content(const fs::path& instance_dir) {
  ContentCounts counts;
  counts.saves = count_entries(instance_dir / "saves", [](const fs::directory_entry& entry) {
    return is_regular(entry.path() / "level.dat");
  });
  counts.mods = count_entries(instance_dir / "mods", [](const fs::directory_entry& entry) {
    return is_regular(entry.path()) &&
           shared::text::ascii_lower(entry.path().filename().string()).find(".jar") !=
               std::string::npos;
  });
  counts.resourcepacks = count_entries(instance_dir / "resourcepacks",
                                       [](const fs::directory_entry&) { return true; });
  counts.screenshots =
      count_entries(instance_dir / "screenshots", [](const fs::directory_entry& entry) {
        return is_regular(entry.path()) && is_picture(entry.path());
      });
  return counts;
}

InstanceSummary summarise_instance(const fs::path& instance_dir) {
  return {.counts = count_content(instance_dir),
          .play_time_seconds = instance::play_time_in(instance_dir).value_or(0)};
}

}  // namespace usecases::game
