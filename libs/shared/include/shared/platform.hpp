#pragma once
// The host system: its machine name and os-release text, read once per process.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace shared::platform {

// The machine hardware name as uname reports it ("x86_64"); empty when unknown.
const std::string& machine();

// The text of /etc/os-release, else of /usr/lib/os-release; empty when neither reads.
const std::string& os_release();

// The launcher's architecture name of a machine hardware name, exactly and
// case-sensitively: "x64", "x86", "mips", "powerpc", "powerpc64", "arm",
// "aarch64", or "unknown" for anything else (i686, armv6l, "").
std::string_view arch_name(std::string_view machine);

// This process's arguments as the kernel holds them (/proc/self/cmdline), the
// program name first and no toolkit option taken out; bytes unchanged. Empty
// when the file cannot be read.
std::optional<std::vector<std::string>> own_command_line();

}  // namespace shared::platform
