#pragma once
// The running system as version documents' rules see it, and the rule
// evaluation of libraries and conditional arguments.

#include <string>
#include <string_view>
#include <vector>

#include "records/json_stream.hpp"

namespace version {

namespace json = records::json;

struct Platform {
  std::string os_name;  // "windows", "linux" or "osx"
  std::string arch;     // "x64", "x86", "mips", "powerpc", "powerpc64", "arm", "aarch64", "unknown"
  std::string os_version;  // "12.0.0", "Rolling Release", "Unknown" or the system's own text
  bool operator==(const Platform&) const = default;
};

// Detected once per process.
const Platform& host_platform();

// The OS version text from the contents of an os-release file.
std::string os_version_text(std::string_view os_release);

// Whether a "rules" array allows, for this platform and these enabled features.
// An empty array allows; otherwise the last matching rule decides, starting from
// "not allowed".
bool check_rules(const json::Value& rules, const std::vector<std::string>& features,
                 const Platform& platform = host_platform());

}  // namespace version
