#pragma once
// Facts about the running system, detected once per process.

#include <optional>
#include <string>
#include <string_view>

namespace storage {

enum class OsFamily { Windows = 0, Linux = 1, MacOs = 2 };

// "windows", "linux", "macos".
std::string_view to_string(OsFamily family);

enum class Arch {
  X86_64 = 0,
  X86 = 1,
  Mips = 2,
  PowerPc = 3,
  PowerPc64 = 4,
  Arm = 5,
  Arm64 = 6,
  Other = 7
};

// Classes the machine hardware name (as uname reports it), exactly and
// case-sensitively; unlisted names (i686, armv6l...) and no name give Other.
Arch arch_from_machine(std::optional<std::string_view> machine);

struct SystemInfo {
  OsFamily family = OsFamily::Linux;
  Arch arch = Arch::Other;
  std::string distribution;  // e.g. "Ubuntu"; "Linux" when it cannot be told
};

// The distribution's name from the text of an os-release file: its NAME, else "Linux".
std::string distribution_from_os_release(std::string_view text);

namespace platform {

// Detected on the first call from any thread; later calls return the same record.
const SystemInfo& system_info();

}  // namespace platform

}  // namespace storage
