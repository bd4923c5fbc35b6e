/*
 * Parses, prints and orders semantic versions. Parsing cuts from the right, first the build
 * metadata, then the pre-release, and last the three numbers, and each part is validated by a
 * helper that returns a message on failure. Comparison goes through the numbers, the pre-release
 * and the build metadata in that order, stopping at the first difference. It relies on the
 * identifier lists being free of empty entries, as parsing guarantees.
 */
#include "update/semver.hpp"

#include <algorithm>

namespace update::semver {
namespace {

bool is_digit(char c) {
  return c >= '0' && c <= '9';
}
bool is_ident_char(char c) {
  return is_digit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-';
}
bool all_digits(std::string_view s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), is_digit);
}

std::expected<std::uint64_t, std::string> parse_number(std::string_view text,
                                                       std::string_view what) {
  if (text.empty()) return std::unexpected("empty " + std::string(what) + " version number");
  if (!all_digits(text)) {
    return std::unexpected("invalid character in " + std::string(what) + " version number");
  }
  // A lone "0" is valid, but "01" is not.
  if (text.size() > 1 && text[0] == '0') {
    return std::unexpected("leading zero in " + std::string(what) + " version number");
  }
  std::uint64_t value = 0;
  for (char c : text) {
    const auto digit = static_cast<std::uint64_t>(c - '0');
    // Tests before multiplying, since the unsigned product would silently wrap. At value
    // 1844674407370955161 the digit 5 still fits, giving 18446744073709551615, but for 6 the limit
    // drops to 1844674407370955160 and the number is refused.
    if (value > (UINT64_MAX - digit) / 10) {
      return std::unexpected(std::string(what) + " version number is too large");
    }
    value = value * 10 + digit;
  }
  return value;
}

std::expected<std::vector<std::string>, std::string> parse_identifiers(std::string_view text,
                                                                       bool pre) {
  const std::string what = pre ? "pre-release" : "build metadata";
  std::vector<std::string> out;
  std::size_t start = 0;
  while (true) {
    const auto dot = text.find('.', start);
    const auto id = text.substr(start, dot == std::string_view::npos ? text.npos : dot - start);
    // Catches a missing list as well as a doubled or trailing dot: "1.0.0-", "1.0.0-a..b" and
    // "1.0.0-a." all fail here.
    if (id.empty()) return std::unexpected("empty " + what + " identifier");
    if (!std::all_of(id.begin(), id.end(), is_ident_char)) {
      return std::unexpected("invalid character in " + what + " identifier");
    }
    // Only pre-release numbers are held to this, so the build metadata "001" is accepted.
    if (pre && all_digits(id) && id.size() > 1 && id[0] == '0') {
      return std::unexpected("leading zero in numeric pre-release identifier");
    }
    out.emplace_back(id);
    if (dot == std::string_view::npos) break;
    start = dot + 1;
  }
  return out;
}

// Numeric texts of any length: by value, then (for equal values written with
// leading zeros) the shorter text first.
std::strong_ordering compare_numeric(std::string_view a, std::string_view b) {
  auto strip = [](std::string_view s) {
    while (s.size() > 1 && s[0] == '0') s.remove_prefix(1);
    return s;
  };
  const auto sa = strip(a);
  const auto sb = strip(b);
  // Without leading zeros the longer number is the larger, so 10 beats 9 with no conversion and no
  // overflow. At equal length, text order is also numeric order.
  if (auto c = sa.size() <=> sb.size(); c != 0) return c;
  if (auto c = sa.compare(sb) <=> 0; c != 0) return c;
  // Reached only for equal values: "7" sorts before "007".
  return a.size() <=> b.size();
}

std::strong_ordering compare_identifier(std::string_view a, std::string_view b) {
  const bool na = all_digits(a);
  const bool nb = all_digits(b);
  if (na && nb) return compare_numeric(a, b);
  // A numeric identifier sorts below one with letters or hyphens, so 1.0.0-1 comes before
  // 1.0.0-alpha.
  if (na != nb) return na ? std::strong_ordering::less : std::strong_ordering::greater;
  return a.compare(b) <=> 0;
}

std::strong_ordering compare_lists(const std::vector<std::string>& a,
                                   const std::vector<std::string>& b) {
  const auto shared = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < shared; ++i) {
    if (auto c = compare_identifier(a[i], b[i]); c != 0) return c;
  }
  // When one list is a prefix of the other, the longer one is greater: alpha comes before alpha.1.
  return a.size() <=> b.size();
}

}  // namespace

std::string Version::to_string() const {
  std::string out =
      std::to_string(major) + "." + std::to_string(minor) + "." + std::to_string(patch);
  auto join = [&](char lead, const std::vector<std::string>& ids) {
    for (std::size_t i = 0; i < ids.size(); ++i) {
      // The lead character opens the list and dots separate the rest. An empty list prints
      // nothing, not even the lead.
      out += i == 0 ? lead : '.';
      out += ids[i];
    }
  };
  join('-', pre);
  join('+', build);
  return out;
}

std::expected<Version, std::string> parse(std::string_view text) {
  Version v;
  if (text.empty()) return std::unexpected("empty string, expected a semver version");
  // The build metadata must go first because it may contain hyphens. In "1.0.0+a-b" the hyphen
  // would otherwise be taken for the start of a pre-release.
  if (auto plus = text.find('+'); plus != std::string_view::npos) {
    auto build = parse_identifiers(text.substr(plus + 1), false);
    if (!build) return std::unexpected(build.error());
    v.build = std::move(*build);
    text = text.substr(0, plus);
  }
  // Only the first hyphen separates, so "1.0.0-x-y" has the single pre-release identifier "x-y".
  if (auto dash = text.find('-'); dash != std::string_view::npos) {
    auto pre = parse_identifiers(text.substr(dash + 1), true);
    if (!pre) return std::unexpected(pre.error());
    v.pre = std::move(*pre);
    text = text.substr(0, dash);
  }
  std::string_view parts[3];
  for (int i = 0; i < 3; ++i) {
    const auto dot = text.find('.');
    if (i < 2 && dot == std::string_view::npos) {
      return std::unexpected("unexpected end of input while parsing the version number");
    }
    parts[i] = i < 2 ? text.substr(0, dot) : text;
    if (i < 2) text = text.substr(dot + 1);
  }
  const char* names[3] = {"major", "minor", "patch"};
  std::uint64_t* fields[3] = {&v.major, &v.minor, &v.patch};
  for (int i = 0; i < 3; ++i) {
    auto n = parse_number(parts[i], names[i]);
    if (!n) return std::unexpected(n.error());
    *fields[i] = *n;
  }
  return v;
}

std::strong_ordering compare(const Version& a, const Version& b) {
  if (auto c = a.major <=> b.major; c != 0) return c;
  if (auto c = a.minor <=> b.minor; c != 0) return c;
  if (auto c = a.patch <=> b.patch; c != 0) return c;
  // A pre-release sorts below the release it leads to.
  if (a.pre.empty() != b.pre.empty()) {
    return a.pre.empty() ? std::strong_ordering::greater : std::strong_ordering::less;
  }
  if (auto c = compare_lists(a.pre, b.pre); c != 0) return c;
  // SemVer's precedence ignores build metadata, but here it breaks the tie: 1.0.0 sorts before
  // 1.0.0+1, and +1 before +2.
  return compare_lists(a.build, b.build);
}

}  // namespace update::semver
