/*
 * Decides whether an ordered list of rules lets something apply on a given platform, and describes
 * the host platform such rules can be tested against. check_rules walks the list and asks
 * rule_matches about each well-formed rule; the last match settles the answer. host_platform
 * builds its value on the first call and keeps it, passing the os-release text through
 * os_version_text to get the version string that a rule's pattern searches.
 */
#include "version/rules.hpp"

#include <re2/re2.h>

#include <algorithm>
#include <charconv>
#include <sstream>

#include "shared/platform.hpp"

namespace version {
namespace {

std::string os_release_value(std::string_view text, std::string_view key) {
  std::istringstream in{std::string(text)};
  std::string line;
  while (std::getline(in, line)) {
    // The '=' check stops a key from matching a longer one that begins with it, such as VERSION_ID
    // against a line VERSION_ID_X=1.
    if (!line.starts_with(key) || line.size() <= key.size() || line[key.size()] != '=') continue;
    std::string value = line.substr(key.size() + 1);
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front()) {
      value = value.substr(1, value.size() - 2);
    }
    return value;
  }
  return {};
}

bool rule_matches(const json::Value& rule, const std::vector<std::string>& features,
                  const Platform& platform) {
  if (auto os = rule.find("os"); os != rule.end() && os->is_object()) {
    if (auto name = os->find("name"); name != os->end() && name->is_string()) {
      if (name->get_ref<const std::string&>() != platform.os_name) return false;
    }
    if (auto version = os->find("version"); version != os->end() && version->is_string()) {
      RE2::Options options;
      options.set_log_errors(false);
      // The pattern is searched for anywhere in the version, so "2" matches "12.0.0". A pattern
      // that RE2 can't compile makes the rule fail to match.
      RE2 pattern(version->get_ref<const std::string&>(), options);
      if (!pattern.ok() || !RE2::PartialMatch(platform.os_version, pattern)) return false;
    }
    if (auto arch = os->find("arch"); arch != os->end() && arch->is_string()) {
      if (arch->get_ref<const std::string&>() != platform.arch) return false;
    }
  }
  if (auto wanted = rule.find("features"); wanted != rule.end() && wanted->is_object()) {
    for (const auto& [name, value] : wanted->items()) {
      bool enabled = std::find(features.begin(), features.end(), name) != features.end();
      // A feature listed with false, or with anything but true, fails the rule even when that
      // feature is off.
      if (!enabled || value != true) return false;
    }
  }
  return true;
}

}  // namespace

std::string os_version_text(std::string_view os_release) {
  std::string version = os_release_value(os_release, "VERSION_ID");
  if (version.empty()) {
    if (os_release_value(os_release, "BUILD_ID") == "rolling") return "Rolling Release";
    return "Unknown";
  }
  // Up to three dot-separated numbers make a semantic version; missing parts are 0.
  unsigned parts[3] = {0, 0, 0};
  std::size_t count = 0, start = 0;
  bool numeric = true;
  while (numeric && start <= version.size()) {
    std::size_t end = version.find('.', start);
    if (end == std::string::npos) end = version.size();
    if (count == 3) {
      numeric = false;
      break;
    }
    auto [ptr, ec] = std::from_chars(version.data() + start, version.data() + end, parts[count]);
    numeric = ec == std::errc() && ptr == version.data() + end;
    ++count;
    start = end + 1;
  }
  if (!numeric) return version;
  return std::to_string(parts[0]) + "." + std::to_string(parts[1]) + "." + std::to_string(parts[2]);
}

const Platform& host_platform() {
  static const Platform platform = [] {
    return Platform{"linux", std::string(shared::platform::arch_name(shared::platform::machine())),
                    os_version_text(shared::platform::os_release())};
  }();
  return platform;
}

bool check_rules(const json::Value& rules, const std::vector<std::string>& features,
                 const Platform& platform) {
  if (!rules.is_array() || rules.empty()) return true;
  // A non-empty list starts from refusal, so it gives false when nothing matches, whereas an empty
  // list or a non-array gives true.
  bool allowed = false;
  for (const auto& rule : rules) {
    if (!rule.is_object()) continue;
    auto action = rule.find("action");
    if (action == rule.end() || !action->is_string()) continue;
    if (rule_matches(rule, features, platform)) {
      allowed = action->get_ref<const std::string&>() == "allow";
    }
  }
  return allowed;
}

}  // namespace version
