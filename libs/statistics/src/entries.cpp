// The text form of statistics.json. Reading is strict about the three members
// of an entry (each exactly once) and lenient about everything else.

#include <nlohmann/json.hpp>

#include <array>
#include <cctype>
#include <set>

#include "shared/text.hpp"
#include "statistics/statistics.hpp"

namespace statistics {
namespace {

using nlohmann::json;

constexpr std::array<std::string_view, 3> kKindNames = {"Microsoft", "Offline", "Yggdrasil"};
constexpr std::array<std::string_view, 3> kMembers = {"profile", "instance_id",
                                                      "launch_at_unix_secs"};

bool is_member(std::string_view key) {
  return std::ranges::find(kMembers, key) != kMembers.end();
}

// nlohmann keeps the last of two equal keys without a word, so repeated
// members are caught while parsing: a repeated entry member, or a second
// member in a profile object, makes the list invalid.
class DuplicateTracker {
 public:
  bool operator()(int, json::parse_event_t event, json& parsed) {
    using E = json::parse_event_t;
    switch (event) {
      case E::object_start:
      case E::array_start:
        stack_.push_back({event == E::object_start, child_role()});
        break;
      case E::object_end:
      case E::array_end:
        stack_.pop_back();
        element_done();
        break;
      case E::key: {
        Frame& frame = stack_.back();
        const auto& key = parsed.get_ref<const std::string&>();
        const bool repeated = !frame.keys.insert(key).second;
        if (repeated && !duplicate_ &&
            (frame.role == Role::Profile || (frame.role == Role::Entry && is_member(key)))) {
          duplicate_ = "duplicate field `" + key + "`";
        }
        frame.last_key = key;
        break;
      }
      case E::value:
        element_done();
        break;
    }
    return true;
  }

  const std::optional<std::string>& duplicate() const { return duplicate_; }

 private:
  enum class Role { Top, Entry, Profile, Other };
  struct Frame {
    bool is_object;
    Role role;
    std::set<std::string> keys{};
    std::string last_key{};
    std::size_t index = 0;  // elements finished so far, in an array
  };

  Role child_role() const {
    if (stack_.empty()) return Role::Top;
    const Frame& parent = stack_.back();
    if (parent.role == Role::Top) return Role::Entry;
    if (parent.role == Role::Entry &&
        (parent.is_object ? parent.last_key == "profile" : parent.index == 0)) {
      return Role::Profile;
    }
    return Role::Other;
  }

  void element_done() {
    if (!stack_.empty() && !stack_.back().is_object) ++stack_.back().index;
  }

  std::vector<Frame> stack_;
  std::optional<std::string> duplicate_;
};

std::expected<AccountRef, std::string> read_profile(const json& value) {
  if (!value.is_object() || value.size() != 1) {
    return std::unexpected("`profile` must be an object with one member");
  }
  auto member = value.begin();
  const std::string& name = member.key();
  const json& uuid = member.value();
  auto kind = std::ranges::find(kKindNames, name);
  if (kind == kKindNames.end()) return std::unexpected("unknown account kind `" + name + "`");
  auto normalized =
      uuid.is_string() ? normalize_uuid(uuid.get_ref<const std::string&>()) : std::nullopt;
  if (!normalized) return std::unexpected("invalid UUID in `profile`");
  return AccountRef{static_cast<AccountRef::Kind>(kind - kKindNames.begin()), *normalized};
}

std::expected<StatisticsEntry, std::string> read_entry(const json& profile, const json& id,
                                                       const json& when) {
  auto account = read_profile(profile);
  if (!account) return std::unexpected(account.error());
  if (!id.is_string()) return std::unexpected("`instance_id` must be a string");
  if (!when.is_number_unsigned()) {
    return std::unexpected("`launch_at_unix_secs` must be an integer from 0 to 2^64-1");
  }
  return StatisticsEntry{*account, id.get<std::string>(), when.get<std::uint64_t>()};
}

std::expected<StatisticsEntry, std::string> read_entry(const json& value) {
  if (value.is_array()) {
    if (value.size() != 3) return std::unexpected("an entry array must hold three values");
    return read_entry(value[0], value[1], value[2]);
  }
  if (!value.is_object()) return std::unexpected("an entry must be an object or an array");
  for (auto member : kMembers) {
    if (!value.contains(member))
      return std::unexpected("missing field `" + std::string(member) + "`");
  }
  return read_entry(value["profile"], value["instance_id"], value["launch_at_unix_secs"]);
}

int hex_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  c = shared::text::ascii_lower(c);
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

}  // namespace

std::string_view kind_name(AccountRef::Kind kind) {
  return kKindNames[static_cast<std::size_t>(kind)];
}

std::optional<std::string> normalize_uuid(std::string_view text) {
  if (text.starts_with("urn:uuid:")) {
    text.remove_prefix(9);
  } else if (text.size() == 38 && text.front() == '{' && text.back() == '}') {
    text = text.substr(1, 36);
  }
  const bool hyphenated = text.size() == 36;
  if (!hyphenated && text.size() != 32) return std::nullopt;
  std::string digits;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (hyphenated && (i == 8 || i == 13 || i == 18 || i == 23)) {
      if (text[i] != '-') return std::nullopt;
      continue;
    }
    int v = hex_value(text[i]);
    if (v < 0) return std::nullopt;
    digits += "0123456789abcdef"[v];
  }
  return digits.substr(0, 8) + "-" + digits.substr(8, 4) + "-" + digits.substr(12, 4) + "-" +
         digits.substr(16, 4) + "-" + digits.substr(20);
}

std::expected<std::string, Error> format_entries(const std::vector<StatisticsEntry>& entries) {
  nlohmann::ordered_json list = nlohmann::ordered_json::array();
  for (const auto& entry : entries) {
    nlohmann::ordered_json profile;
    profile[std::string(kind_name(entry.profile.kind))] = entry.profile.uuid;
    nlohmann::ordered_json item;
    item["profile"] = std::move(profile);
    item["instance_id"] = entry.instance_id;
    item["launch_at_unix_secs"] = entry.launch_at_unix_secs;
    list.push_back(std::move(item));
  }
  try {
    return list.dump(2);
  } catch (const nlohmann::json::exception& e) {
    return std::unexpected(Error::json(e.what()));  // e.g. an id that is not UTF-8
  }
}

std::expected<std::vector<StatisticsEntry>, Error> parse_entries(std::string_view text) {
  DuplicateTracker tracker;
  json document;
  try {
    document = json::parse(text, std::ref(tracker));
  } catch (const json::exception& e) {
    return std::unexpected(Error::json(e.what()));
  }
  if (tracker.duplicate()) return std::unexpected(Error::json(*tracker.duplicate()));
  if (!document.is_array()) return std::unexpected(Error::json("expected a list of entries"));
  std::vector<StatisticsEntry> entries;
  for (std::size_t i = 0; i < document.size(); ++i) {
    auto entry = read_entry(document[i]);
    if (!entry) {
      return std::unexpected(Error::json("entry " + std::to_string(i) + ": " + entry.error()));
    }
    entries.push_back(std::move(*entry));
  }
  return entries;
}

}  // namespace statistics
