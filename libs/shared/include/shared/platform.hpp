#pragma once
// The host system: its machine name and os-release text, read once per process.

#include <string>
#include <string_view>

namespace shared::platform {

// The machine hardware name as uname reports it ("x86_64"); empty when unknown.
const std::string& machine();

// The text of /etc/os-release, else of /usr/lib/os-release; empty when neither reads.
const std::string& os_release();

// The launcher's architecture name of a machine hardware name, exactly and
// case-sensitively: "x64", "x86", "mips", "powerpc", "powerpc64", "arm",
// "aarch64", or "unknown" for anything else (i686, armv6l, "").
std::string_view arch_name(std::string_view machine);

}  // namespace shared::platform
