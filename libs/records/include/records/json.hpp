#pragma once
// The strict JSON form of records (records/record.hpp):
// - members are matched by exact name; unknown members are skipped;
// - a member given twice or a required member that is missing fails the read,
//   naming the member; null or absence reads as "no value" for optional members;
//   a missing defaulted member (records/record.hpp) keeps its default;
// - a record may also be given as an array of its member values in order, with
//   every position present; writers always produce objects, writing null for a
//   member without a value;
// - a member may have a second accepted spelling (`kKeyAliases`);
// - booleans are JSON booleans; counts are unsigned JSON numbers within the
//   member's range; floating-point members take any JSON number (a value that is
//   not finite is written as null); UUIDs are text in any standard form
//   and are written lower-case and hyphenated; file paths are text;
// - a member of type nlohmann::json takes any value as it stands;
// - a type with its own JSON form declares `static read_json(const Node&, T&)` and
//   `static write_json(const T&)` (a tag given as the one key of an object);
// - an enumeration is its name (records/record.hpp);
// - a tagged record is {"type": name, "data": record}; an untagged variant is
//   whichever of its alternatives reads first;
// - the text is UTF-8 JSON with no byte-order mark and no NUL byte anywhere.
// A failed read gives the reader's message followed by the line and column; no
// exception leaves the reader. Calls inside are qualified, so that a `read` or
// `to_json` of a record's own namespace is never taken in their place.

#include <nlohmann/json.hpp>

#include <cstdint>
#include <expected>
#include <filesystem>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "records/record.hpp"
#include "uuid/uuid.hpp"

namespace records::json {

class Document;

// Containers nested deeper than this are refused.
inline constexpr std::size_t kMaxDepth = 128;

// A value inside a parsed document, with what is needed to say where it is.
class Node {
 public:
  Node(const Document& document, const nlohmann::json& value, std::string path)
      : document_(&document), value_(&value), path_(std::move(path)) {}

  const nlohmann::json& value() const { return *value_; }
  // The member `key` of an object (which must have it), or element `index` of an array.
  Node member(std::string_view key) const;
  Node element(std::size_t index) const;
  // Whether the object had the member `key` more than once.
  bool repeated(std::string_view key) const;
  // `message` followed by " at line L column C" of where this value ends.
  std::string error(std::string_view message) const;
  // "duplicate field `key`" at the place where the member was repeated.
  std::string repeated_error(std::string_view key) const;

 private:
  const Document* document_;
  const nlohmann::json* value_;
  std::string path_;
};

// Parsed JSON text: the value tree, where each value ends, and repeated members.
class Document {
 public:
  [[nodiscard]] static std::expected<Document, std::string> parse(std::string_view text);
  Node root() const { return Node(*this, root_, {}); }

 private:
  friend class Node;
  friend class DocumentBuilder;
  std::string position(std::size_t offset) const;

  std::string text_;
  nlohmann::json root_;
  std::unordered_map<std::string, std::size_t> ends_;     // value path -> end offset
  std::unordered_map<std::string, std::size_t> repeats_;  // member path -> offset of the repeat
};

// The text of an exception of the JSON library without its "[json.exception...] " tag.
std::string exception_text(const std::exception& error);

// "invalid type: string \"x\", expected u64" style descriptions of a value.
std::string describe(const nlohmann::json& value);
std::string invalid_type(const Node& node, std::string_view expected);

template <class T>
[[nodiscard]] std::expected<void, std::string> read(const Node& node, T& out);

namespace detail {

[[nodiscard]] std::expected<void, std::string> read_text(const Node& node, std::string& out);
std::expected<void, std::string> read_count(const Node& node, std::uint64_t& out, std::uint64_t max,
                                            std::string_view expected);
[[nodiscard]] std::expected<void, std::string> read_bool(const Node& node, bool& out);
[[nodiscard]] std::expected<void, std::string> read_number(const Node& node, double& out);
std::expected<void, std::string> read_uuid(const Node& node, uuid::Uuid& out);
// Checks the "type" and "data" members of a tagged record; the type's name when both are there.
[[nodiscard]] std::expected<std::string, std::string> tagged_name(const Node& node);
std::string unknown_variant(const Node& type, std::string_view name,
                            std::span<const std::string_view> names);

template <Tagged T>
[[nodiscard]] std::expected<void, std::string> read_tagged(const Node& node, T& out) {
  auto name = tagged_name(node);
  if (!name) return std::unexpected(name.error());
  std::expected<void, std::string> result{};
  const Node data = node.member("data");
  if (!records::emplace_named(out, *name,
                              [&](auto& record) { result = json::read(data, record); })) {
    return std::unexpected(unknown_variant(node.member("type"), *name, T::kVariantNames));
  }
  return result;
}

// Counts the members of a record.
struct CountFields {
  std::size_t count = 0;
  template <class T>
  void operator()(std::string_view, const T&) {
    ++count;
  }
};

// Reads a record from its object form.
template <class R>
struct ObjectReader {
  const Node& node;
  std::optional<std::string> failure;
  std::optional<std::string> missing;

  template <class T>
  void operator()(std::string_view name, T& member) {
    if (failure) return;
    std::string_view given;  // the spelling the object uses
    for (std::string_view spelling : {name, records::key_alias<R>(name)}) {
      if (spelling.empty()) continue;
      if (node.repeated(spelling)) {
        failure = node.repeated_error(spelling);
        return;
      }
      if (!node.value().contains(std::string(spelling))) continue;
      if (!given.empty()) {
        failure = node.error("duplicate field `" + std::string(name) + "`");
        return;
      }
      given = spelling;
    }
    if (given.empty()) {
      if (!records::is_optional<T>::value && !records::key_defaulted<R>(name) && !missing) {
        missing = std::string(name);
      }
      return;
    }
    if (auto r = json::read(node.member(given), member); !r) failure = r.error();
  }
};

// Reads a record from its array form.
struct ArrayReader {
  const Node& node;
  std::size_t index = 0;
  std::optional<std::string> failure;

  template <class T>
  void operator()(std::string_view, T& member) {
    if (failure) return;
    if (auto r = json::read(node.element(index++), member); !r) failure = r.error();
  }
};

template <Record T>
[[nodiscard]] std::expected<void, std::string> read_record(const Node& node, T& out) {
  const auto& value = node.value();
  if (value.is_object()) {
    ObjectReader<T> reader{node, {}, {}};
    T::fields(out, reader);
    if (reader.failure) return std::unexpected(*reader.failure);
    if (reader.missing)
      return std::unexpected(node.error("missing field `" + *reader.missing + "`"));
    return {};
  }
  if (value.is_array()) {
    CountFields counter;
    T::fields(std::as_const(out), counter);
    if (value.size() != counter.count) {
      return std::unexpected(node.error("invalid length " + std::to_string(value.size()) +
                                        ", expected struct " + std::string(T::kRecordName) +
                                        " with " + std::to_string(counter.count) + " elements"));
    }
    ArrayReader reader{node};
    T::fields(out, reader);
    if (reader.failure) return std::unexpected(*reader.failure);
    return {};
  }
  return std::unexpected(invalid_type(node, "struct " + std::string(T::kRecordName)));
}

template <class T, std::size_t I = 0>
bool read_untagged(const Node& node, T& out) {
  if constexpr (I == std::variant_size_v<T>) {
    return false;
  } else {
    std::variant_alternative_t<I, T> alternative{};
    if (json::read(node, alternative)) {
      out = std::move(alternative);
      return true;
    }
    return read_untagged<T, I + 1>(node, out);
  }
}

}  // namespace detail

template <class T>
[[nodiscard]] std::expected<void, std::string> read(const Node& node, T& out) {
  const auto& value = node.value();
  if constexpr (requires(const Node& n, T& t) { T::read_json(n, t); }) {
    return T::read_json(node, out);
  } else if constexpr (std::is_same_v<T, nlohmann::json>) {  // any value, kept whole
    out = value;
    return {};
  } else if constexpr (std::is_same_v<T, std::string>) {
    return detail::read_text(node, out);
  } else if constexpr (std::is_same_v<T, bool>) {
    return detail::read_bool(node, out);
  } else if constexpr (std::is_same_v<T, double>) {
    return detail::read_number(node, out);
  } else if constexpr (std::is_same_v<T, std::filesystem::path>) {
    std::string text;
    if (auto r = detail::read_text(node, text); !r) return r;
    out = std::move(text);
    return {};
  } else if constexpr (std::is_integral_v<T>) {
    static_assert(std::is_unsigned_v<T>);
    std::uint64_t count = 0;
    constexpr std::string_view kExpected = sizeof(T) == 1   ? "u8"
                                           : sizeof(T) == 2 ? "u16"
                                           : sizeof(T) == 4 ? "u32"
                                                            : "u64";
    if (auto r = detail::read_count(node, count, std::numeric_limits<T>::max(), kExpected); !r)
      return r;
    out = static_cast<T>(count);
    return {};
  } else if constexpr (std::is_same_v<T, uuid::Uuid>) {
    return detail::read_uuid(node, out);
  } else if constexpr (NamedEnum<T>) {
    // Its name, or (as older writers left it) an object with the name as its one
    // key and a null value.
    const bool unit = value.is_object() && value.size() == 1 && value.begin()->is_null();
    if (!(value.is_string() || unit) ||
        !from_name(out, unit ? value.begin().key() : value.get_ref<const std::string&>())) {
      return std::unexpected(invalid_type(node, "one of the accepted names"));
    }
    return {};
  } else if constexpr (Tagged<T>) {
    return detail::read_tagged(node, out);
  } else if constexpr (records::is_variant<T>::value) {
    if (detail::read_untagged(node, out)) return {};
    return std::unexpected(node.error("data did not match any variant of untagged enum " +
                                      std::string(records::kUntaggedName<T>)));
  } else if constexpr (records::is_optional<T>::value) {
    if (value.is_null()) {
      out.reset();
      return {};
    }
    typename T::value_type inner{};
    if (auto r = json::read(node, inner); !r) return r;
    out = std::move(inner);
    return {};
  } else if constexpr (Record<T>) {
    return detail::read_record(node, out);
  } else if constexpr (requires { typename T::key_type; }) {  // a map keyed by text
    if (!value.is_object()) return std::unexpected(invalid_type(node, "a map"));
    out.clear();
    for (auto it = value.begin(); it != value.end(); ++it) {
      typename T::mapped_type item{};
      if (auto r = json::read(node.member(it.key()), item); !r) return r;
      out.insert_or_assign(it.key(), std::move(item));
    }
    return {};
  } else {  // a list
    if (!value.is_array()) return std::unexpected(invalid_type(node, "a sequence"));
    out.clear();
    out.reserve(value.size());
    for (std::size_t i = 0; i < value.size(); ++i) {
      typename T::value_type item{};
      if (auto r = json::read(node.element(i), item); !r) return r;
      out.push_back(std::move(item));
    }
    return {};
  }
}

// Reads one value of type T (a record, a tagged record, or a list or map of them) from text.
template <class T>
[[nodiscard]] std::expected<T, std::string> parse(std::string_view text) {
  try {
    auto document = Document::parse(text);
    if (!document) return std::unexpected(document.error());
    T out{};
    if (auto r = json::read(document->root(), out); !r) return std::unexpected(r.error());
    return out;
  } catch (const std::exception& e) {  // allocation failures
    return std::unexpected(exception_text(e));
  }
}

template <class T>
nlohmann::ordered_json to_json(const T& value);

namespace detail {

template <class R>
struct ObjectWriter {
  nlohmann::ordered_json& out;
  template <class T>
  void operator()(std::string_view name, const T& member) {
    if (records::key_written<R>(name)) out[std::string(name)] = json::to_json(member);
  }
};

}  // namespace detail

template <class T>
nlohmann::ordered_json to_json(const T& value) {
  if constexpr (requires(const T& v) { T::write_json(v); }) {
    return T::write_json(value);
  } else if constexpr (std::is_same_v<T, nlohmann::json>) {
    return nlohmann::ordered_json::parse(value.dump());
  } else if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, bool> ||
                       std::is_integral_v<T> || std::is_same_v<T, double>) {
    return value;
  } else if constexpr (std::is_same_v<T, std::filesystem::path>) {
    return value.native();
  } else if constexpr (std::is_same_v<T, uuid::Uuid>) {
    return value.to_string();
  } else if constexpr (NamedEnum<T>) {
    return std::string(to_name(value));
  } else if constexpr (Tagged<T>) {
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    out["type"] = std::string(T::kVariantNames[value.as_variant().index()]);
    out["data"] =
        std::visit([](const auto& record) { return json::to_json(record); }, value.as_variant());
    return out;
  } else if constexpr (records::is_variant<T>::value) {
    return std::visit([](const auto& alternative) { return json::to_json(alternative); }, value);
  } else if constexpr (records::is_optional<T>::value) {
    return value ? json::to_json(*value) : nlohmann::ordered_json(nullptr);
  } else if constexpr (Record<T>) {
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    detail::ObjectWriter<T> writer{out};
    T::fields(value, writer);
    return out;
  } else if constexpr (requires { typename T::key_type; }) {
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    for (const auto& [key, item] : value) out[key] = json::to_json(item);
    return out;
  } else {
    nlohmann::ordered_json out = nlohmann::ordered_json::array();
    for (const auto& item : value) out.push_back(json::to_json(item));
    return out;
  }
}

// The text of `value`: pretty with `indent` spaces, compact for -1. Fails for text
// that is not UTF-8.
template <class T>
[[nodiscard]] std::expected<std::string, std::string> to_text(const T& value, int indent) {
  try {
    return json::to_json(value).dump(indent);
  } catch (const std::exception& e) {
    return std::unexpected(exception_text(e));
  }
}

}  // namespace records::json
