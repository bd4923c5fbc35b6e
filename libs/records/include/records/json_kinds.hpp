#pragma once
// What both JSON readers of records share: the kinds of member a record may
// have, the nesting limit and the messages. The tree reader (records/json.hpp)
// reads a parsed document; the one-pass reader (records/json_stream.hpp) reads
// text straight into a record. A value that one refuses, the other refuses
// with the same words.

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <expected>
#include <filesystem>
#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "records/record.hpp"
#include "uuid/uuid.hpp"

namespace records::json {

// Containers nested deeper than this are refused.
inline constexpr std::size_t kMaxDepth = 128;

// How a member is given in JSON. A type may also bring its own form
// (`read_json`), which each reader looks for before these.
enum class MemberKind {
  Any,       // nlohmann::json: any value as it stands
  Text,      // std::string
  Boolean,   // bool
  Float,     // double: any number
  Integer,   // an integer within the member's range
  Path,      // std::filesystem::path, as text
  Uuid,      // uuid::Uuid, as text in any standard form
  Enum,      // its name (records/record.hpp)
  Tagged,    // {"type": name, "data": record}
  Untagged,  // whichever alternative of a std::variant reads first
  Optional,  // null or absent is "no value"
  Record,    // an object of the members, or an array of them in order
  Map,       // an object keyed by text
  List,      // an array
};

template <class T>
constexpr MemberKind member_kind() {
  if constexpr (std::is_same_v<T, nlohmann::json>) {
    return MemberKind::Any;
  } else if constexpr (std::is_same_v<T, std::string>) {
    return MemberKind::Text;
  } else if constexpr (std::is_same_v<T, bool>) {
    return MemberKind::Boolean;
  } else if constexpr (std::is_same_v<T, double>) {
    return MemberKind::Float;
  } else if constexpr (std::is_integral_v<T>) {
    return MemberKind::Integer;
  } else if constexpr (std::is_same_v<T, std::filesystem::path>) {
    return MemberKind::Path;
  } else if constexpr (std::is_same_v<T, uuid::Uuid>) {
    return MemberKind::Uuid;
  } else if constexpr (NamedEnum<T>) {
    return MemberKind::Enum;
  } else if constexpr (Tagged<T>) {
    return MemberKind::Tagged;
  } else if constexpr (is_variant<T>::value) {
    return MemberKind::Untagged;
  } else if constexpr (is_optional<T>::value) {
    return MemberKind::Optional;
  } else if constexpr (Record<T>) {
    return MemberKind::Record;
  } else if constexpr (requires { typename T::key_type; }) {
    return MemberKind::Map;
  } else {
    static_assert(
        requires(T & list) { list.push_back(typename T::value_type{}); },
        "no JSON form for this type");
    return MemberKind::List;
  }
}

// "u8" ... "u64", "i8" ... "i64".
template <class I>
constexpr std::string_view integer_name() {
  constexpr bool kSigned = std::is_signed_v<I>;
  switch (sizeof(I)) {
    case 1:
      return kSigned ? "i8" : "u8";
    case 2:
      return kSigned ? "i16" : "u16";
    case 4:
      return kSigned ? "i32" : "u32";
    default:
      return kSigned ? "i64" : "u64";
  }
}

// A number as the text gave it: integers without a sign are unsigned.
struct Number {
  enum class Type { Unsigned, Signed, Float } type = Type::Unsigned;
  std::uint64_t u = 0;
  std::int64_t i = 0;
  double f = 0;

  // `value` must be a number; a non-negative signed one counts as unsigned.
  static Number of(const nlohmann::json& value);
  double as_double() const;
};

// Describes a value for an "invalid type" message: "null", "boolean `true`",
// "integer `5`", "floating point `1.5`", "string \"x\"" (long text is cut, at a
// character boundary), "sequence", "map".
std::string describe(const Number& number);
std::string describe_string(std::string_view text);
std::string describe(const nlohmann::json& value);

// The text of an exception of the JSON library without its "[json.exception...] " tag.
std::string exception_text(const std::exception& error);

namespace message {

inline constexpr std::string_view kRecursionLimit = "recursion limit exceeded";
inline constexpr std::string_view kByteOrderMark = "a byte order mark is not allowed";

std::string invalid_type(std::string_view what, std::string_view expected);
std::string invalid_value(std::string_view what, std::string_view expected);
std::string missing_field(std::string_view name);
std::string duplicate_field(std::string_view name);
// "struct <name>": what a record is expected as.
std::string record(std::string_view name);
// The array form of a record with the wrong number of values.
std::string invalid_length(std::size_t given, std::string_view name, std::size_t count);
std::string unknown_variant(std::string_view name, std::span<const std::string_view> names);
std::string no_variant_matched(std::string_view name);
std::string uuid_failed(std::string_view reason);

}  // namespace message

// The expected names of the plain kinds.
namespace expecting {
inline constexpr std::string_view kText = "a string";
inline constexpr std::string_view kBoolean = "a boolean";
inline constexpr std::string_view kFloat = "f64";
inline constexpr std::string_view kUuid = "a UUID string";
inline constexpr std::string_view kEnum = "one of the accepted names";
inline constexpr std::string_view kTagged = "a tagged record";
inline constexpr std::string_view kVariantName = "a variant name";
inline constexpr std::string_view kMap = "a map";
inline constexpr std::string_view kList = "a sequence";
}  // namespace expecting

// `number` as an integer of type I, or the message why it is not one.
template <class I>
std::expected<I, std::string> integer_from(const Number& number) {
  constexpr std::string_view kName = integer_name<I>();
  switch (number.type) {
    case Number::Type::Float:
      return std::unexpected(message::invalid_type(describe(number), kName));
    case Number::Type::Unsigned:
      if (number.u <= static_cast<std::uint64_t>(std::numeric_limits<I>::max())) {
        return static_cast<I>(number.u);
      }
      break;
    case Number::Type::Signed:
      if constexpr (std::is_signed_v<I>) {
        if (number.i >= std::numeric_limits<I>::min() &&
            number.i <= std::numeric_limits<I>::max()) {
          return static_cast<I>(number.i);
        }
      }
      break;
  }
  return std::unexpected(message::invalid_value(describe(number), kName));
}

// Where in a text an error stands: lines from 1, the column of the last
// character read (0 before the first of a line).
struct Position {
  std::size_t line = 1;
  std::size_t column = 0;
};
Position position_in(std::string_view text, std::size_t offset);

// "<message> at line L column C", then " in `<path>`" for a value below the root.
std::string located(std::string_view message, Position position, std::string_view path);

// Adds a step in front of a key path such as "libraries[2].name": a key, or an
// index written "[i]".
void prepend_step(std::string& path, std::string_view step);
std::string index_step(std::size_t index);

}  // namespace records::json
