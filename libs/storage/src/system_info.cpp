#include "storage/system_info.hpp"

#include <sys/utsname.h>

#include <array>
#include <utility>

#include "storage/files.hpp"

namespace storage {
namespace {

constexpr std::array<std::pair<std::string_view, Arch>, 11> kMachines{{
    {"x86_64", Arch::X86_64},
    {"amd64", Arch::X86_64},
    {"i386", Arch::X86},
    {"mips", Arch::Mips},
    {"powerpc", Arch::PowerPc},
    {"powerpc64", Arch::PowerPc64},
    {"arm", Arch::Arm},
    {"armv7l", Arch::Arm},
    {"armv7", Arch::Arm},
    {"aarch64", Arch::Arm64},
    {"arm64", Arch::Arm64},
}};

// The value of an os-release assignment: quotes removed, backslash escapes undone.
std::string unquote(std::string_view value) {
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
      value.back() == value.front()) {
    value = value.substr(1, value.size() - 2);
  }
  std::string out;
  for (std::size_t i = 0; i < value.size(); ++i) {
    if (value[i] == '\\' && i + 1 < value.size()) ++i;
    out.push_back(value[i]);
  }
  return out;
}

std::string detect_distribution() {
  for (const char* file : {"/etc/os-release", "/usr/lib/os-release"}) {
    if (auto text = read_whole_file(file)) return distribution_from_os_release(*text);
  }
  return "Linux";
}

}  // namespace

std::string_view to_string(OsFamily family) {
  switch (family) {
    case OsFamily::Windows:
      return "windows";
    case OsFamily::Linux:
      return "linux";
    case OsFamily::MacOs:
      return "macos";
  }
  return "linux";
}

Arch arch_from_machine(std::optional<std::string_view> machine) {
  if (!machine) return Arch::Other;
  for (const auto& [name, arch] : kMachines) {
    if (name == *machine) return arch;
  }
  return Arch::Other;
}

std::string distribution_from_os_release(std::string_view text) {
  while (!text.empty()) {
    auto end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    if (line.starts_with("NAME=")) {
      std::string name = unquote(line.substr(5));
      if (!name.empty()) return name;
    }
  }
  return "Linux";
}

namespace platform {

const SystemInfo& system_info() {
  static const SystemInfo info = [] {
    SystemInfo detected;
    detected.family = OsFamily::Linux;
    struct utsname names {};
    std::optional<std::string_view> machine;
    if (::uname(&names) == 0 && names.machine[0] != '\0') machine = names.machine;
    detected.arch = arch_from_machine(machine);
    detected.distribution = detect_distribution();
    return detected;
  }();
  return info;
}

}  // namespace platform

}  // namespace storage
