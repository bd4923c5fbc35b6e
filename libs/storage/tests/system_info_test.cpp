/*
 * Pins the machine-name mapping and the os-release parsing with fixed inputs, then compares the
 * detected values with what uname reports on the machine running the tests.
 */
#include "storage/system_info.hpp"

#include <gtest/gtest.h>
#include <sys/utsname.h>

namespace {

TEST(SystemInfo, MachineNamesMapExactly) {
  using storage::Arch;
  // Matching is exact and case-sensitive: armv7l maps to Arm while armv6l and X86_64 fall to
  // Other, as do the empty and absent names.
  const std::vector<std::pair<std::optional<std::string_view>, Arch>> cases = {
      {"x86_64", Arch::X86_64},    {"amd64", Arch::X86_64},    {"i386", Arch::X86},
      {"mips", Arch::Mips},        {"powerpc", Arch::PowerPc}, {"powerpc64", Arch::PowerPc64},
      {"arm", Arch::Arm},          {"armv7l", Arch::Arm},      {"armv7", Arch::Arm},
      {"aarch64", Arch::Arm64},    {"arm64", Arch::Arm64},     {"i686", Arch::Other},
      {"armv6l", Arch::Other},     {"X86_64", Arch::Other},    {"", Arch::Other},
      {std::nullopt, Arch::Other},
  };
  for (const auto& [machine, arch] : cases) {
    EXPECT_EQ(storage::arch_from_machine(machine), arch) << machine.value_or("(none)");
  }
  EXPECT_EQ(static_cast<int>(Arch::Arm64), 6);
  EXPECT_EQ(storage::to_string(storage::OsFamily::Linux), "linux");
  EXPECT_EQ(storage::to_string(storage::OsFamily::MacOs), "macos");
}

TEST(SystemInfo, DistributionFromOsRelease) {
  EXPECT_EQ(storage::distribution_from_os_release("ID=ubuntu\nNAME=\"Ubuntu\"\nVERSION_ID=24.04\n"),
            "Ubuntu");
  EXPECT_EQ(storage::distribution_from_os_release("NAME=Fedora\n"), "Fedora");
  // PRETTY_NAME= does not start with NAME=, and NAME='' unquotes to nothing, so both lines are
  // passed over for the default.
  EXPECT_EQ(storage::distribution_from_os_release("PRETTY_NAME=\"x\"\nNAME=''\n"), "Linux");
  EXPECT_EQ(storage::distribution_from_os_release(""), "Linux");
}

TEST(SystemInfo, DetectsThisMachineOnce) {
  const auto& info = storage::platform::system_info();
  // Equal addresses show that the second call returned the same object rather than a newly
  // detected one.
  EXPECT_EQ(&info, &storage::platform::system_info());
  EXPECT_EQ(info.family, storage::OsFamily::Linux);
  struct utsname names {};
  ASSERT_EQ(uname(&names), 0);
  EXPECT_EQ(info.arch, storage::arch_from_machine(std::string_view(names.machine)));
  EXPECT_FALSE(info.distribution.empty());
}

}  // namespace
