#pragma once
// What the game view shows of one instance's directory beside its name: the
// numbers of its saves, mods, resource packs and screenshots, and its play time.

#include <cstdint>
#include <filesystem>

namespace usecases::game {

// What the content pages list (content/listed.hpp), readable or not.
struct ContentCounts {
  std::uint32_t saves = 0;          // entries of `saves` holding a regular `level.dat`
  std::uint32_t mods = 0;           // regular files of `mods` whose name contains ".jar"
  std::uint32_t resourcepacks = 0;  // every entry of `resourcepacks` but hidden ones
  std::uint32_t screenshots = 0;    // regular picture files of `screenshots`
  bool operator==(const ContentCounts&) const = default;
};

// A directory that cannot be read counts 0.
ContentCounts count_content(const std::filesystem::path& instance_dir);

struct InstanceSummary {
  ContentCounts counts;
  std::uint64_t play_time_seconds = 0;
  bool operator==(const InstanceSummary&) const = default;
};

// Counts and play time together: the slow part of a selection, run off the UI
// thread. Play time that cannot be read is 0.
InstanceSummary summarise_instance(const std::filesystem::path& instance_dir);

}  // namespace usecases::game
