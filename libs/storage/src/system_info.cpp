/*
 * Describes the running system by turning a machine name and os-release text into an architecture
 * and a distribution name. The parsers take their input as arguments; system_info feeds them the
 * live values on its first call and hands out the same object afterwards. Unrecognised or missing
 * input yields Arch::Other or "Linux" rather than an error.
 */
#include "storage/system_info.hpp"

#include <utility>

#include "shared/platform.hpp"

namespace storage {
namespace {

// The value of an os-release assignment: quotes removed, backslash escapes undone.
std::string unquote(std::string_view value) {
  // The size check keeps a lone quote from counting as both its opening and closing mark.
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
  return distribution_from_os_release(shared::platform::os_release());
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
  constexpr std::pair<std::string_view, Arch> kArches[] = {
      {"x64", Arch::X86_64},          {"x86", Arch::X86},
      {"mips", Arch::Mips},           {"powerpc", Arch::PowerPc},
      {"powerpc64", Arch::PowerPc64}, {"arm", Arch::Arm},
      {"aarch64", Arch::Arm64},
  };
  const std::string_view name = shared::platform::arch_name(*machine);
  for (const auto& [arch_name, arch] : kArches) {
    if (arch_name == name) return arch;
  }
  return Arch::Other;
}

std::string distribution_from_os_release(std::string_view text) {
  while (!text.empty()) {
    auto end = text.find('\n');
    std::string_view line = text.substr(0, end);
    // On a last line without a newline, end is npos and npos + 1 wraps to 0, so a plain substr
    // would return the same text and the loop could run forever.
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
  // A function-local static is initialised once even when threads race here, so every caller gets
  // a reference to the same finished object.
  static const SystemInfo info = [] {
    SystemInfo detected;
    detected.family = OsFamily::Linux;
    const std::string& machine = shared::platform::machine();
    detected.arch = machine.empty() ? Arch::Other : arch_from_machine(std::string_view(machine));
    detected.distribution = detect_distribution();
    return detected;
  }();
  return info;
}

}  // namespace platform

}  // namespace storage
