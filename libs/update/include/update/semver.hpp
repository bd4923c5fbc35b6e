#pragma once
// Semantic Versioning 2.0.0: the syntax, and an order that is the standard
// precedence with build metadata deciding between versions it finds equal
// (1.2.0+2 after 1.2.0+1, 1.2.0+b after 1.2.0).

#include <compare>
#include <cstdint>
#include <expected>
#include <string>
#include <string_view>
#include <vector>

namespace update::semver {

struct Version {
  std::uint64_t major = 0;
  std::uint64_t minor = 0;
  std::uint64_t patch = 0;
  std::vector<std::string> pre;    // pre-release identifiers
  std::vector<std::string> build;  // build metadata identifiers

  std::string to_string() const;
};

// The version, or what is wrong with the text.
[[nodiscard]] std::expected<Version, std::string> parse(std::string_view text);

std::strong_ordering compare(const Version& a, const Version& b);

}  // namespace update::semver
