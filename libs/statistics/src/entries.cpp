// The text form of statistics.json: a list of entries, each the record below.

#include <algorithm>
#include <array>
#include <cctype>

#include "records/json.hpp"
#include "shared/hex.hpp"
#include "shared/text.hpp"
#include "statistics/statistics.hpp"

namespace statistics {
namespace {

using records::json::Node;

// The position of each name must equal the numeric value of its AccountRef::Kind, because reading
// turns a position into a kind and writing does the reverse. Reordering one without the other
// would relabel stored accounts.
constexpr std::array<std::string_view, 3> kKindNames = {"Microsoft", "Offline", "Yggdrasil"};

// An account as the object {"<kind>": "<uuid>"}, with exactly that one member.
struct StoredProfile {
  AccountRef ref;

  static std::expected<void, std::string> read_json(const Node& node, StoredProfile& out) {
    const auto& value = node.value();
    if (!value.is_object() || value.size() != 1) {
      return std::unexpected(node.error("`profile` must be an object with one member"));
    }
    const std::string& name = value.begin().key();
    // A name given twice is refused with its own error, even though the object counts one member.
    if (node.repeated(name)) return std::unexpected(node.repeated_error(name));
    auto kind = std::ranges::find(kKindNames, name);
    if (kind == kKindNames.end()) {
      return std::unexpected(node.error("unknown account kind `" + name + "`"));
    }
    const auto& uuid = value.begin().value();
    // The type is checked first because get_ref throws on a value that is not a string. Such a
    // value ends in the same error as a malformed UUID.
    auto normalized =
        uuid.is_string() ? normalize_uuid(uuid.get_ref<const std::string&>()) : std::nullopt;
    if (!normalized) return std::unexpected(node.error("invalid UUID in `profile`"));
    // The position found becomes the kind: "Yggdrasil" at position 2 gives Kind::Yggdrasil.
    out.ref = {static_cast<AccountRef::Kind>(kind - kKindNames.begin()), *normalized};
    return {};
  }

  static nlohmann::ordered_json write_json(const StoredProfile& profile) {
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    out[std::string(kind_name(profile.ref.kind))] = profile.ref.uuid;
    return out;
  }
};

struct StoredEntry {
  static constexpr std::string_view kRecordName = "StatisticsEntry";
  StoredProfile profile;
  std::string instance_id;
  std::uint64_t launch_at_unix_secs = 0;

  // The visiting order is the order of the members in the written file, and also their positions
  // when an entry is read from an array such as [profile, "a", 5].
  template <class Self, class Visit>
  static void fields(Self& self, Visit& visit) {
    visit("profile", self.profile);
    visit("instance_id", self.instance_id);
    visit("launch_at_unix_secs", self.launch_at_unix_secs);
  }
};

}  // namespace

std::string_view kind_name(AccountRef::Kind kind) {
  return kKindNames[static_cast<std::size_t>(kind)];
}

std::optional<std::string> normalize_uuid(std::string_view text) {
  if (text.starts_with("urn:uuid:")) {
    text.remove_prefix(9);
  } else if (text.size() == 38 && text.front() == '{' && text.back() == '}') {
    // 38 is 36 characters plus two braces, so braces around the 32-digit form are not accepted.
    text = text.substr(1, 36);
  }
  const bool hyphenated = text.size() == 36;
  if (!hyphenated && text.size() != 32) return std::nullopt;
  std::string digits;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Hyphens belong at these four positions and nowhere else: a hyphen elsewhere fails the digit
    // check below.
    if (hyphenated && (i == 8 || i == 13 || i == 18 || i == 23)) {
      if (text[i] != '-') return std::nullopt;
      continue;
    }
    if (shared::hex::digit_value(text[i]) < 0) return std::nullopt;
    digits += shared::text::ascii_lower(text[i]);
  }
  // Exactly 32 digits are left here, cut into 8-4-4-4-12.
  return digits.substr(0, 8) + "-" + digits.substr(8, 4) + "-" + digits.substr(12, 4) + "-" +
         digits.substr(16, 4) + "-" + digits.substr(20);
}

std::expected<std::string, Error> format_entries(const std::vector<StatisticsEntry>& entries) {
  std::vector<StoredEntry> stored;
  stored.reserve(entries.size());
  for (const auto& entry : entries) {
    // The uuid goes out as given. Only reading normalizes it, so callers should pass the
    // lower-case hyphenated form if the entry is to compare equal after a round trip.
    stored.push_back({{entry.profile}, entry.instance_id, entry.launch_at_unix_secs});
  }
  auto text = records::json::to_text(stored, 2);
  if (!text) return std::unexpected(Error::json(text.error()));  // e.g. an id that is not UTF-8
  return std::move(*text);
}

std::expected<std::vector<StatisticsEntry>, Error> parse_entries(std::string_view text) {
  auto stored = records::json::parse<std::vector<StoredEntry>>(text);
  // There is no partial result: the caller gets the whole list or an error.
  if (!stored) return std::unexpected(Error::json(stored.error()));
  std::vector<StatisticsEntry> entries;
  entries.reserve(stored->size());
  for (auto& entry : *stored) {
    entries.push_back({entry.profile.ref, std::move(entry.instance_id), entry.launch_at_unix_secs});
  }
  return entries;
}

}  // namespace statistics
