#pragma once
// What a Java runtime says about itself: its `release` file and the output of
// `java -XshowSettings:properties -version`, read into a few optional facts.
// Pure text processing.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace java_discovery {

enum class JavaVendor : std::uint8_t {
  Oracle,
  OpenJdk,
  Adoptium,
  Microsoft,
  Amazon,
  Azul,
  BellSoft,
  Ibm,
  Sap,
  Alibaba,
  Unknown,
};

enum class JavaArch : std::uint8_t { X64, X86, Arm64, Arm, Unknown };

std::string_view to_string(JavaVendor vendor);
std::string_view to_string(JavaArch arch);

struct JavaProperties {
  std::optional<std::string> version;
  std::optional<std::string> vendor;
  std::optional<std::string> arch;
  std::optional<std::string> java_home;
  std::optional<std::uint32_t> major_version;

  // Fills every fact absent here from `other`; facts present here stay.
  JavaProperties merge(JavaProperties other) &&;

  bool operator==(const JavaProperties&) const = default;
};

namespace parser {

JavaProperties parse_release_file(std::string_view text);

// Nothing when the output names none of version, vendor, arch and home.
std::optional<JavaProperties> parse_probe_output(std::string_view text);

// "1.8.0_292" gives 8, "17.0.2+8-86" gives 17, "21-ea" gives 21.
std::optional<std::uint32_t> parse_major_version(std::string_view text);

JavaVendor classify_vendor(std::optional<std::string_view> text);
JavaArch classify_arch(std::optional<std::string_view> text);

}  // namespace parser

using parser::classify_arch;
using parser::classify_vendor;
using parser::parse_major_version;
using parser::parse_probe_output;
using parser::parse_release_file;

}  // namespace java_discovery
