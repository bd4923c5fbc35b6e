/*
 * Turns parsed JSON numbers and values into the wording of error messages, and turns byte offsets
 * and nested steps into places a reader can find. The describe functions supply the "what" part
 * that the message functions put into a sentence, and located then adds the line, the column and
 * the path. Paths grow from the inside out, so prepend_step puts the outer step in front.
 */
#include "records/json_kinds.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace records::json {

// Only negative integers end up as Signed: a signed 5 is stored in u, while -3 stays in i. The
// unsigned test comes first because is_number_integer is also true for unsigned values, and
// get<std::int64_t> would turn those above the signed maximum negative.
Number Number::of(const nlohmann::json& value) {
  Number n;
  if (value.is_number_unsigned()) {
    n.u = value.get<std::uint64_t>();
  } else if (value.is_number_integer()) {
    n.i = value.get<std::int64_t>();
    if (n.i >= 0) {
      n.u = static_cast<std::uint64_t>(n.i);
    } else {
      n.type = Type::Signed;
    }
  } else {
    n.type = Type::Float;
    n.f = value.get<double>();
  }
  return n;
}

double Number::as_double() const {
  switch (type) {
    case Type::Unsigned:
      return static_cast<double>(u);
    case Type::Signed:
      return static_cast<double>(i);
    case Type::Float:
      break;
  }
  return f;
}

std::string describe(const Number& number) {
  switch (number.type) {
    case Number::Type::Unsigned:
      return fmt::format("integer `{}`", number.u);
    case Number::Type::Signed:
      return fmt::format("integer `{}`", number.i);
    case Number::Type::Float:
      break;
  }
  // The shortest text that reads back, always with a fraction or an exponent.
  char buf[64];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, number.f);
  std::string text(buf, ec == std::errc() ? end : buf);
  // A whole float such as 1.0 prints as "1", which would read like an integer, so ".0" is added.
  // Text like "1e+30" already shows its kind, and infinities and NaN are left as they are.
  if (std::isfinite(number.f) && text.find_first_of(".e") == std::string::npos) text += ".0";
  return "floating point `" + text + "`";
}

std::string describe_string(std::string_view text) {
  // Long text is cut for the message, at a character boundary.
  const bool cut = text.size() > 40;
  // The limit counts bytes. With 39 ASCII bytes and then a two-byte character, byte 40 is a
  // continuation byte, so the cut moves back to 39 and drops the whole character.
  if (cut) {
    std::size_t end = 40;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    text = text.substr(0, end);
  }
  // Dumping as JSON adds the quotes and escapes control characters. The replace handler matters
  // because the default one throws on invalid UTF-8.
  return "string " +
         nlohmann::json(std::string(text))
             .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) +
         (cut ? "..." : "");
}

std::string describe(const nlohmann::json& value) {
  switch (value.type()) {
    case nlohmann::json::value_t::null:
    case nlohmann::json::value_t::discarded:
      return "null";
    case nlohmann::json::value_t::boolean:
      return fmt::format("boolean `{}`", value.get<bool>());
    case nlohmann::json::value_t::number_integer:
    case nlohmann::json::value_t::number_unsigned:
    case nlohmann::json::value_t::number_float:
      return describe(Number::of(value));
    case nlohmann::json::value_t::string:
      return describe_string(value.get_ref<const std::string&>());
    case nlohmann::json::value_t::array:
      return "sequence";
    case nlohmann::json::value_t::object:
      return "map";
    case nlohmann::json::value_t::binary:
      break;
  }
  return "binary data";
}

namespace message {

std::string invalid_type(std::string_view what, std::string_view expected) {
  return fmt::format("invalid type: {}, expected {}", what, expected);
}

std::string invalid_value(std::string_view what, std::string_view expected) {
  return fmt::format("invalid value: {}, expected {}", what, expected);
}

std::string missing_field(std::string_view name) {
  return fmt::format("missing field `{}`", name);
}

std::string duplicate_field(std::string_view name) {
  return fmt::format("duplicate field `{}`", name);
}

std::string record(std::string_view name) {
  return fmt::format("struct {}", name);
}

std::string invalid_length(std::size_t given, std::string_view name, std::size_t count) {
  return fmt::format("invalid length {}, expected struct {} with {} elements", given, name, count);
}

std::string unknown_variant(std::string_view name, std::span<const std::string_view> names) {
  std::string expected;
  // Two names a and b give "`a`, `b`".
  for (std::size_t i = 0; i < names.size(); ++i) {
    expected += fmt::format("{}`{}`", i == 0 ? "" : ", ", names[i]);
  }
  return fmt::format("unknown variant `{}`, expected one of {}", name, expected);
}

std::string no_variant_matched(std::string_view name) {
  return fmt::format("data did not match any variant of untagged enum {}", name);
}

std::string uuid_failed(std::string_view reason) {
  return fmt::format("UUID parsing failed: {}", reason);
}

}  // namespace message

Position position_in(std::string_view text, std::size_t offset) {
  offset = std::min(offset, text.size());
  const auto before = text.substr(0, offset);
  Position at;
  at.line = 1 + static_cast<std::size_t>(std::count(before.begin(), before.end(), '\n'));
  const auto line_start = before.rfind('\n');
  at.column = line_start == std::string_view::npos ? offset : offset - line_start - 1;
  return at;
}

std::string located(std::string_view message, Position position, std::string_view path) {
  if (path.empty()) {
    return fmt::format("{} at line {} column {}", message, position.line, position.column);
  }
  return fmt::format("{} at line {} column {} in `{}`", message, position.line, position.column,
                     path);
}

// A dot goes only before a name. Putting "[2]" before "id" gives "[2].id", and "items" before that
// gives "items[2].id".
void prepend_step(std::string& path, std::string_view step) {
  if (path.empty()) {
    path = step;
  } else if (path.starts_with('[')) {
    path.insert(0, step);
  } else {
    path.insert(0, std::string(step) + ".");
  }
}

std::string index_step(std::size_t index) {
  return "[" + std::to_string(index) + "]";
}

}  // namespace records::json
