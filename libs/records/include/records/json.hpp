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
// - booleans are JSON booleans; integers are JSON integers within the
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
// This reader parses the whole text into a tree first; records/json_stream.hpp
// reads the same descriptions in one pass, with the same member kinds and
// messages (records/json_kinds.hpp).
// A failed read gives the reader's message followed by the line and column and
// the key path; no exception leaves the reader. Calls inside are qualified, so that a `read` or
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

#include "records/json_kinds.hpp"
#include "records/record.hpp"
#include "uuid/uuid.hpp"

namespace records::json {

class Document;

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
// Where values end is only needed for a message, so it is found when the first
// message asks for it (a second pass over the text), not while reading.
class Document {
 public:
  [[nodiscard]] static std::expected<Document, std::string> parse(std::string_view text);
  Node root() const { return Node(*this, root_, {}); }

 private:
  friend class Node;
  friend class DocumentBuilder;
  struct Places;
  std::string position(std::size_t offset) const;
  const Places& places() const;

  std::string text_;
  nlohmann::json root_;
  bool repeats_ = false;  // some object has a member more than once
  std::shared_ptr<Places> places_;
};

// "invalid type: string \"x\", expected u64" at the node.
std::string invalid_type(const Node& node, std::string_view expected);

template <class T>
[[nodiscard]] std::expected<void, std::string> read(const Node& node, T& out);

namespace detail {

[[nodiscard]] std::expected<void, std::string> read_text(const Node& node, std::string& out);
// The node's number, or the message why it is none (`expected` names the kind).
[[nodiscard]] std::expected<Number, std::string> read_integer(const Node& node,
                                                              std::string_view expected);
[[nodiscard]] std::expected<void, std::string> read_bool(const Node& node, bool& out);
[[nodiscard]] std::expected<void, std::string> read_number(const Node& node, double& out);
std::expected<void, std::string> read_uuid(const Node& node, uuid::Uuid& out);
// Checks the "type" and "data" members of a tagged record; the type's name when both are there.
[[nodiscard]] std::expected<std::string, std::string> tagged_name(const Node& node);
std::string unknown_variant(const Node& type, std::string_view name,
                            std::span<const std::string_view> names);
template <class T, std::size_t I = 0>
bool read_untagged(const Node& node, T& out);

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
      if (!node.value().contains(spelling)) continue;
      if (!given.empty()) {
        failure = node.error(message::duplicate_field(name));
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
    if (reader.missing) return std::unexpected(node.error(message::missing_field(*reader.missing)));
    return {};
  }
  if (value.is_array()) {
    records::CountFields counter;
    T::fields(std::as_const(out), counter);
    if (value.size() != counter.count) {
      return std::unexpected(
          node.error(message::invalid_length(value.size(), T::kRecordName, counter.count)));
    }
    ArrayReader reader{node};
    T::fields(out, reader);
    if (reader.failure) return std::unexpected(*reader.failure);
    return {};
  }
  return std::unexpected(invalid_type(node, message::record(T::kRecordName)));
}

template <class T, std::size_t I>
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
  } else {
    constexpr MemberKind kKind = member_kind<T>();
    if constexpr (kKind == MemberKind::Any) {
      out = value;
      return {};
    } else if constexpr (kKind == MemberKind::Text) {
      return detail::read_text(node, out);
    } else if constexpr (kKind == MemberKind::Boolean) {
      return detail::read_bool(node, out);
    } else if constexpr (kKind == MemberKind::Float) {
      return detail::read_number(node, out);
    } else if constexpr (kKind == MemberKind::Integer) {
      auto number = detail::read_integer(node, integer_name<T>());
      if (!number) return std::unexpected(number.error());
      auto integer = integer_from<T>(*number);
      if (!integer) return std::unexpected(node.error(integer.error()));
      out = *integer;
      return {};
    } else if constexpr (kKind == MemberKind::Path) {
      std::string text;
      if (auto r = detail::read_text(node, text); !r) return r;
      out = std::move(text);
      return {};
    } else if constexpr (kKind == MemberKind::Uuid) {
      return detail::read_uuid(node, out);
    } else if constexpr (kKind == MemberKind::Enum) {
      // Its name, or (as older writers left it) an object with the name as its one
      // key and a null value.
      const bool unit = value.is_object() && value.size() == 1 && value.begin()->is_null();
      if (!(value.is_string() || unit) ||
          !from_name(out, unit ? value.begin().key() : value.get_ref<const std::string&>())) {
        return std::unexpected(invalid_type(node, expecting::kEnum));
      }
      return {};
    } else if constexpr (kKind == MemberKind::Tagged) {
      return detail::read_tagged(node, out);
    } else if constexpr (kKind == MemberKind::Untagged) {
      if (detail::read_untagged(node, out)) return {};
      return std::unexpected(node.error(message::no_variant_matched(records::kUntaggedName<T>)));
    } else if constexpr (kKind == MemberKind::Optional) {
      if (value.is_null()) {
        out.reset();
        return {};
      }
      typename T::value_type inner{};
      if (auto r = json::read(node, inner); !r) return r;
      out = std::move(inner);
      return {};
    } else if constexpr (kKind == MemberKind::Record) {
      return detail::read_record(node, out);
    } else if constexpr (kKind == MemberKind::Map) {
      if (!value.is_object()) return std::unexpected(invalid_type(node, expecting::kMap));
      out.clear();
      for (auto it = value.begin(); it != value.end(); ++it) {
        typename T::mapped_type item{};
        if (auto r = json::read(node.member(it.key()), item); !r) return r;
        out.insert_or_assign(it.key(), std::move(item));
      }
      return {};
    } else {
      static_assert(kKind == MemberKind::List);
      if (!value.is_array()) return std::unexpected(invalid_type(node, expecting::kList));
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

// The same value with its members in the order the value keeps them.
nlohmann::ordered_json ordered(const nlohmann::json& value);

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
  } else {
    constexpr MemberKind kKind = member_kind<T>();
    if constexpr (kKind == MemberKind::Any) {
      return detail::ordered(value);
    } else if constexpr (kKind == MemberKind::Text || kKind == MemberKind::Boolean ||
                         kKind == MemberKind::Integer || kKind == MemberKind::Float) {
      return value;
    } else if constexpr (kKind == MemberKind::Path) {
      return value.native();
    } else if constexpr (kKind == MemberKind::Uuid) {
      return value.to_string();
    } else if constexpr (kKind == MemberKind::Enum) {
      return std::string(to_name(value));
    } else if constexpr (kKind == MemberKind::Tagged) {
      nlohmann::ordered_json out = nlohmann::ordered_json::object();
      out["type"] = std::string(T::kVariantNames[value.as_variant().index()]);
      out["data"] =
          std::visit([](const auto& record) { return json::to_json(record); }, value.as_variant());
      return out;
    } else if constexpr (kKind == MemberKind::Untagged) {
      return std::visit([](const auto& alternative) { return json::to_json(alternative); }, value);
    } else if constexpr (kKind == MemberKind::Optional) {
      return value ? json::to_json(*value) : nlohmann::ordered_json(nullptr);
    } else if constexpr (kKind == MemberKind::Record) {
      nlohmann::ordered_json out = nlohmann::ordered_json::object();
      detail::ObjectWriter<T> writer{out};
      T::fields(value, writer);
      return out;
    } else if constexpr (kKind == MemberKind::Map) {
      nlohmann::ordered_json out = nlohmann::ordered_json::object();
      for (const auto& [key, item] : value) out[key] = json::to_json(item);
      return out;
    } else {
      nlohmann::ordered_json out = nlohmann::ordered_json::array();
      for (const auto& item : value) out.push_back(json::to_json(item));
      return out;
    }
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
