/*
 * Reads what a Java runtime says about itself into `JavaProperties` and maps vendor and
 * architecture names to enums. Both parsers take the same path: `trimmed_lines` cuts the text,
 * `split_key_value` splits a line, `set_once` keeps the first value of each fact, and
 * `derive_major` runs last. The views passed between these steps point into the caller's text; the
 * stored facts are copies.
 */
#include "java_discovery/parser.hpp"

#include <array>
#include <charconv>
#include <utility>
#include <vector>

#include "shared/text.hpp"
#include "shared/utf8.hpp"

namespace java_discovery {
namespace {

// Lines split at line feeds, one carriage return dropped, each trimmed.
std::vector<std::string_view> trimmed_lines(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    auto end = text.find('\n');
    std::string_view line = text.substr(0, end);
    // A last line without a line feed must empty the text here: npos + 1 wraps to 0, so `substr`
    // would return the same text and the loop would never end.
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    if (line.ends_with('\r')) line.remove_suffix(1);
    lines.push_back(shared::utf8::trim(line));
  }
  return lines;
}

struct KeyValue {
  std::string_view key;
  std::string_view value;
};

// Splits at the first '=', so `a=b=c` gives key `a` and value `b=c`. An empty key is refused, an
// empty value is not.
std::optional<KeyValue> split_key_value(std::string_view line) {
  auto eq = line.find('=');
  if (eq == std::string_view::npos) return std::nullopt;
  auto key = shared::utf8::trim(line.substr(0, eq));
  if (key.empty()) return std::nullopt;
  // Space is trimmed before the quotes go, so ` "17.0.2" ` gives 17.0.2, while spaces inside the
  // quotes stay.
  auto value = shared::utf8::trim(line.substr(eq + 1));
  while (value.starts_with('"')) value.remove_prefix(1);
  while (value.ends_with('"')) value.remove_suffix(1);
  return KeyValue{key, value};
}

// An empty value also counts as set and keeps later ones out.
void set_once(std::optional<std::string>& field, std::string_view value) {
  if (!field) field = std::string(value);
}

// The quoted text after "version" in a banner line such as
// `openjdk version "21.0.1" 2023-10-17`.
std::optional<std::string_view> banner_version(std::string_view line) {
  // Lower-casing ASCII keeps the length, so `at` is valid in the original line too; 7 is the
  // length of "version".
  auto at = shared::text::ascii_lower(line).find("version");
  if (at == std::string::npos) return std::nullopt;
  auto rest = line.substr(at + 7);
  auto open = rest.find('"');
  if (open == std::string_view::npos) return std::nullopt;
  auto close = rest.find('"', open + 1);
  if (close == std::string_view::npos) return std::nullopt;
  return rest.substr(open + 1, close - open - 1);
}

// Call it once all lines are read; a version without a leading number leaves the major version
// absent.
void derive_major(JavaProperties& props) {
  if (props.version) props.major_version = parse_major_version(*props.version);
}

}  // namespace

std::string_view to_string(JavaVendor vendor) {
  // Indexed by the enum's value: the names must stay in the order of `JavaVendor`, with one for
  // each enumerator.
  static constexpr std::array<std::string_view, 11> kNames = {
      "Oracle",   "OpenJdk", "Adoptium", "Microsoft", "Amazon", "Azul",
      "BellSoft", "Ibm",     "Sap",      "Alibaba",   "Unknown"};
  return kNames[static_cast<std::size_t>(vendor)];
}

std::string_view to_string(JavaArch arch) {
  // Same rule as above, for the order of `JavaArch`.
  static constexpr std::array<std::string_view, 5> kNames = {"X64", "X86", "Arm64", "Arm",
                                                             "Unknown"};
  return kNames[static_cast<std::size_t>(arch)];
}

JavaProperties JavaProperties::merge(JavaProperties other) && {
  JavaProperties merged = std::move(*this);
  if (!merged.version) merged.version = std::move(other.version);
  if (!merged.vendor) merged.vendor = std::move(other.vendor);
  if (!merged.arch) merged.arch = std::move(other.arch);
  if (!merged.java_home) merged.java_home = std::move(other.java_home);
  // Filled independently of the version: a version here that gave no major number can end up
  // beside the major number of `other`.
  if (!merged.major_version) merged.major_version = other.major_version;
  return merged;
}

namespace parser {

// Always returns a result, with all facts absent if no known key occurs; `java_home` is never
// filled from this file.
JavaProperties parse_release_file(std::string_view text) {
  JavaProperties props;
  for (auto line : trimmed_lines(text)) {
    if (line.empty() || line.starts_with('#')) continue;
    auto kv = split_key_value(line);
    if (!kv) continue;
    if (kv->key == "JAVA_VERSION") {
      set_once(props.version, kv->value);
    } else if (kv->key == "IMPLEMENTOR") {
      set_once(props.vendor, kv->value);
    } else if (kv->key == "OS_ARCH") {
      set_once(props.arch, kv->value);
    }
  }
  derive_major(props);
  return props;
}

std::optional<JavaProperties> parse_probe_output(std::string_view text) {
  JavaProperties props;
  for (auto line : trimmed_lines(text)) {
    if (auto kv = split_key_value(line)) {
      // Whichever of the two keys comes first in the output decides the version.
      if (kv->key == "java.runtime.version" || kv->key == "java.version") {
        set_once(props.version, kv->value);
      } else if (kv->key == "java.home") {
        set_once(props.java_home, kv->value);
      } else if (kv->key == "java.vendor") {
        set_once(props.vendor, kv->value);
      } else if (kv->key == "os.arch") {
        set_once(props.arch, kv->value);
      }
    } else if (!props.version) {
      // The banner is a fallback for output without a version property, but if it comes first,
      // `set_once` keeps it.
      if (auto version = banner_version(line)) props.version = std::string(*version);
    }
  }
  // The major version needs no test, as it is derived from the version only.
  if (!props.version && !props.vendor && !props.arch && !props.java_home) return std::nullopt;
  derive_major(props);
  return props;
}

std::optional<std::uint32_t> parse_major_version(std::string_view text) {
  text = shared::utf8::trim(text);
  // The suffix goes first, then the old "1." prefix, then all after the next dot: "1.8.0_292"
  // becomes "8.0_292", then "8". Where nothing is found, npos keeps the whole text.
  text = text.substr(0, text.find_first_of("-+"));
  if (text.starts_with("1.")) text.remove_prefix(2);
  text = text.substr(0, text.find('.'));
  if (text.empty()) return std::nullopt;
  std::uint32_t value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole piece must be digits: "17abc" stops early and "8u292" does too, and a number beyond
  // 32 bits sets `ec`.
  if (ec != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return value;
}

JavaVendor classify_vendor(std::optional<std::string_view> text) {
  const std::string vendor = shared::text::ascii_lower(shared::utf8::trim(text.value_or("")));
  if (vendor.empty() || vendor == "n/a" || vendor == "unknown") return JavaVendor::Unknown;
  struct Row {
    std::array<std::string_view, 5> needles;  // unused places stay empty
    JavaVendor vendor;
  };
  // First match wins: "Oracle ... OpenJDK" is Oracle. Constant tables with no
  // destructor: a scan may still run on the pool while the process exits.
  static constexpr std::array<Row, 10> kRows = {{
      {{"oracle"}, JavaVendor::Oracle},
      {{"adoptium", "adoptopenjdk"}, JavaVendor::Adoptium},
      {{"microsoft"}, JavaVendor::Microsoft},
      {{"amazon", "corretto"}, JavaVendor::Amazon},
      {{"azul", "zulu"}, JavaVendor::Azul},
      {{"bellsoft", "liberica"}, JavaVendor::BellSoft},
      {{"semeru", "ibm", "openj9"}, JavaVendor::Ibm},
      {{"sap"}, JavaVendor::Sap},
      {{"alibaba", "dragonwell"}, JavaVendor::Alibaba},
      {{"openjdk", "red hat", "fedoraproject", "debian", "ubuntu"}, JavaVendor::OpenJdk},
  }};
  // Row order matters: "AdoptOpenJDK" also contains "openjdk", so the Adoptium row has to come
  // before the OpenJdk one.
  for (const auto& row : kRows) {
    for (auto needle : row.needles) {
      // An empty needle is found in every string; without the test for it, the unused places of
      // the first row would make every vendor Oracle.
      if (!needle.empty() && vendor.find(needle) != std::string::npos) return row.vendor;
    }
  }
  return JavaVendor::Unknown;
}

JavaArch classify_arch(std::optional<std::string_view> text) {
  const std::string arch = shared::text::ascii_lower(shared::utf8::trim(text.value_or("")));
  static constexpr std::pair<std::string_view, JavaArch> kNames[] = {
      {"amd64", JavaArch::X64},     {"x86_64", JavaArch::X64},  {"x64", JavaArch::X64},
      {"ia64", JavaArch::X64},      {"x86-64", JavaArch::X64},  {"x86", JavaArch::X86},
      {"i386", JavaArch::X86},      {"i486", JavaArch::X86},    {"i586", JavaArch::X86},
      {"i686", JavaArch::X86},      {"x86_32", JavaArch::X86},  {"x86-32", JavaArch::X86},
      {"aarch64", JavaArch::Arm64}, {"arm64", JavaArch::Arm64}, {"aarch64le", JavaArch::Arm64},
      {"arm", JavaArch::Arm},       {"arm32", JavaArch::Arm},   {"armv7", JavaArch::Arm},
      {"armv7l", JavaArch::Arm},    {"armv8l", JavaArch::Arm},
  };
  // Compares whole names, since "x86" is also the start of "x86_64" and "arm" of "arm64". An
  // absent text becomes empty and matches no row.
  for (const auto& [name, value] : kNames) {
    if (arch == name) return value;
  }
  return JavaArch::Unknown;
}

}  // namespace parser
}  // namespace java_discovery
