#pragma once
// The effective options of one launch (the instance's values over the
// settings') and the sizing of the Java heap.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "account/records.hpp"
#include "config/config.hpp"
#include "instance/config.hpp"
#include "java_discovery/parser.hpp"

namespace launch {

struct LaunchOptions {
  std::string user_properties = "{}";
  account::Account account;
  // The effective launch settings: the application's, with the instance's own
  // values over them (`launch.max_memory` is the setting, in MiB).
  config::LaunchConfig launch;
  std::uint64_t max_memory = 0;  // MiB for "-Xmx"; 0 leaves the option out
  std::uint64_t min_memory = 0;  // MiB for "-Xmn"; 0 leaves the option out
};

// Every key the instance sets wins over the settings' key of the same name;
// the heap fields stay 0 until the heap is sized.
LaunchOptions effective_options(const instance::InstanceLaunchConfig& instance,
                                const config::LaunchConfig& settings, account::Account account);

namespace options {

struct Heap {
  std::uint64_t max_memory = 0;  // MiB
  std::uint64_t min_memory = 0;  // MiB

  bool operator==(const Heap&) const = default;
};

// What the automatic sizing looks at besides the options.
struct MachineFacts {
  std::uint64_t available_bytes = 0;  // what the system reports as available
  std::uint64_t mod_files = 0;        // regular files in the instance's mods folder
  bool has_mod_loader = false;
  java_discovery::JavaArch arch = java_discovery::JavaArch::Unknown;
};

Heap memory_allocation(const LaunchOptions& options, const MachineFacts& facts);

// The system's "MemAvailable" figure in bytes; 0 when it cannot be read.
std::uint64_t available_memory_bytes();

// Regular files directly in `dir`; 0 when it is missing or unreadable.
std::uint64_t count_regular_files(const std::filesystem::path& dir);

// Physical processor cores; the processors available to the process when the
// physical count cannot be told.
unsigned physical_cores();

// The collector's JVM options, in order.
std::vector<std::string> gc_options(config::GcType gc, unsigned cores);

}  // namespace options
}  // namespace launch
