/*
 * Reports the machine, the system's release file and this process's arguments. The first two are
 * read once and kept for the life of the process, with an empty string standing for failure.
 */
#include "shared/platform.hpp"

#include <sys/utsname.h>

#include <array>
#include <fstream>
#include <sstream>
#include <utility>

#include "shared/fd.hpp"

namespace shared::platform {
namespace {

constexpr std::array<std::pair<std::string_view, std::string_view>, 11> kMachines{{
    {"x86_64", "x64"},
    {"amd64", "x64"},
    {"i386", "x86"},
    {"mips", "mips"},
    {"powerpc", "powerpc"},
    {"powerpc64", "powerpc64"},
    {"arm", "arm"},
    {"armv7l", "arm"},
    {"armv7", "arm"},
    {"aarch64", "aarch64"},
    {"arm64", "aarch64"},
}};

}  // namespace

const std::string& machine() {
  static const std::string name = [] {
    utsname info{};
    return ::uname(&info) == 0 ? std::string(info.machine) : std::string();
  }();
  return name;
}

const std::string& os_release() {
  static const std::string text = [] {
    // The first file that opens is used, even if it is empty.
    for (const char* path : {"/etc/os-release", "/usr/lib/os-release"}) {
      std::ifstream in(path, std::ios::binary);
      if (!in) continue;
      std::ostringstream content;
      content << in.rdbuf();
      return content.str();
    }
    return std::string();
  }();
  return text;
}

// Matches the whole name exactly, so "armv7l" gives "arm" but "armv8l" gives "unknown".
std::string_view arch_name(std::string_view machine) {
  for (const auto& [name, arch] : kMachines) {
    if (name == machine) return arch;
  }
  return "unknown";
}

std::optional<std::vector<std::string>> own_command_line() {
  auto bytes = read_whole_file("/proc/self/cmdline");
  if (!bytes) return std::nullopt;
  std::vector<std::string> argv;
  std::size_t start = 0;
  // Each argument ends in a NUL: "a\0\0b\0" gives "a", "" and "b". The last end lands on the size
  // and stops the loop.
  while (start < bytes->size()) {
    std::size_t end = bytes->find('\0', start);
    if (end == std::string::npos) end = bytes->size();
    argv.emplace_back(*bytes, start, end - start);
    start = end + 1;
  }
  return argv;
}

}  // namespace shared::platform
