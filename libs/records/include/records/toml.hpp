#pragma once
// Reading and writing records (records/record.hpp) as TOML tables of the
// program's own files.
//
// Reading: a record is a table; keys are matched exactly and unknown keys are
// skipped; a missing key is an error unless the member is std::optional or the
// record declares `kKeysDefaulted` (then it keeps its default). A value of the
// wrong type or out of its integer range fails the whole read.
//
// Writing keeps the record's key order (toml++ would sort it): inside every
// table the plain values come first, then the sub-tables and arrays of tables,
// each with a header line of its dotted path. Members without a value are left out.
// Values kept as read (`Tree::Kind::Raw`) keep that rule: anything that is not a
// table or an array of tables is written among the plain values, and strings are
// always basic strings with escapes.

#include <toml++/toml.h>

#include <nlohmann/json.hpp>

#include <cstdint>
#include <expected>
#include <limits>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "records/record.hpp"
#include "uuid/uuid.hpp"

namespace records::toml {

using Result = std::expected<void, std::string>;

// "invalid type for `path` at line N: expected WHAT"
std::string invalid(const ::toml::node& node, std::string_view path, std::string_view what);
std::string join_path(std::string_view parent, std::string_view key);

// The name in the "type" key of a tagged table, with its "data" key checked.
[[nodiscard]] std::expected<std::string, std::string> tagged_name(const ::toml::table* table,
                                                                  const ::toml::node& node,
                                                                  std::string_view path);
std::string unknown_variant(const ::toml::node& type, std::string_view path,
                            std::span<const std::string_view> names);

template <class T>
Result read(const ::toml::node& node, std::string_view path, T& out);

namespace detail {

template <class T>
struct FieldReader {
  const ::toml::table& table;
  std::string_view path;
  std::optional<std::string> failure;

  template <class M>
  void operator()(std::string_view name, M& member) {
    if (failure) return;
    const ::toml::node* node = table.get(name);
    if (node == nullptr) {
      if (!records::is_optional<M>::value && !records::key_defaulted<T>(name)) {
        failure = "missing key `" + join_path(path, name) + "`";
      }
      return;
    }
    if (auto r = read(*node, join_path(path, name), member); !r) failure = r.error();
  }
};

// Reads a record given as an array of its members in order.
struct PositionalReader {
  const ::toml::array& array;
  std::string_view path;
  std::size_t index = 0;
  std::optional<std::string> failure;

  template <class M>
  void operator()(std::string_view name, M& member) {
    const ::toml::node* node = array.get(index++);
    if (failure) return;
    if (auto r = read(*node, join_path(path, name), member); !r) failure = r.error();
  }
};

// The name of a unit alternative also given as a table with that one key and an
// empty value (`{ Forge = {} }`), as older writers did.
std::optional<std::string_view> unit_table_name(const ::toml::node& node);

}  // namespace detail

template <class T>
Result read(const ::toml::node& node, std::string_view path, T& out) {
  if constexpr (std::is_same_v<T, bool>) {
    const auto* v = node.as_boolean();
    if (v == nullptr) return std::unexpected(invalid(node, path, "a boolean"));
    out = v->get();
    return {};
  } else if constexpr (std::is_integral_v<T>) {
    static_assert(std::is_unsigned_v<T>);
    const auto* v = node.as_integer();
    if (v == nullptr) return std::unexpected(invalid(node, path, "an unsigned integer"));
    const std::int64_t value = v->get();
    constexpr auto max = std::min<std::uint64_t>(std::numeric_limits<T>::max(),
                                                 std::numeric_limits<std::int64_t>::max());
    if (value < 0 || static_cast<std::uint64_t>(value) > max) {
      return std::unexpected(invalid(node, path, "an integer from 0 to " + std::to_string(max)));
    }
    out = static_cast<T>(value);
    return {};
  } else if constexpr (std::is_same_v<T, std::string>) {
    const auto* v = node.as_string();
    if (v == nullptr) return std::unexpected(invalid(node, path, "a string"));
    out = v->get();
    return {};
  } else if constexpr (NamedEnum<T>) {
    const auto* v = node.as_string();
    const auto unit = detail::unit_table_name(node);
    if (v != nullptr ? !from_name(out, v->get()) : (!unit || !from_name(out, *unit))) {
      return std::unexpected(invalid(node, path, "one of the accepted names"));
    }
    return {};
  } else if constexpr (std::is_same_v<T, uuid::Uuid>) {
    const auto* v = node.as_string();
    if (v == nullptr) return std::unexpected(invalid(node, path, "a UUID string"));
    auto parsed = uuid::Uuid::parse(v->get());
    if (!parsed) return std::unexpected(invalid(node, path, "a UUID (" + parsed.error() + ")"));
    out = *parsed;
    return {};
  } else if constexpr (Tagged<T>) {
    const auto* table = node.as_table();
    auto name = tagged_name(table, node, path);
    if (!name) return std::unexpected(name.error());
    Result result{};
    const std::string data_path = join_path(path, "data");
    if (!records::emplace_named(out, *name, [&](auto& record) {
          result = read(*table->get("data"), data_path, record);
        })) {
      return std::unexpected(
          unknown_variant(*table->get("type"), join_path(path, "type"), T::kVariantNames));
    }
    return result;
  } else if constexpr (records::is_optional<T>::value) {
    typename T::value_type inner{};
    if (auto r = read(node, path, inner); !r) return r;
    out = std::move(inner);
    return {};
  } else if constexpr (Record<T>) {
    if (const auto* array = node.as_array(); array != nullptr && records::positional<T>()) {
      const std::size_t count = records::field_count<T>();
      if (array->size() != count) {
        return std::unexpected("`" + std::string(path) + "` has " + std::to_string(array->size()) +
                               " elements, expected " + std::to_string(count));
      }
      detail::PositionalReader reader{*array, path};
      T::fields(out, reader);
      if (reader.failure) return std::unexpected(*reader.failure);
      return {};
    }
    const auto* table = node.as_table();
    if (table == nullptr) return std::unexpected(invalid(node, path, "a table"));
    detail::FieldReader<T> reader{*table, path, {}};
    T::fields(out, reader);
    if (reader.failure) return std::unexpected(*reader.failure);
    return {};
  } else if constexpr (requires { typename T::key_type; }) {
    const auto* table = node.as_table();
    if (table == nullptr) return std::unexpected(invalid(node, path, "a table"));
    out.clear();
    for (const auto& [key, item_node] : *table) {
      typename T::mapped_type item{};
      if (auto r = read(item_node, join_path(path, key.str()), item); !r) return r;
      out.emplace(std::string(key.str()), std::move(item));
    }
    return {};
  } else {
    const auto* array = node.as_array();
    if (array == nullptr) return std::unexpected(invalid(node, path, "an array"));
    out.clear();
    for (std::size_t i = 0; i < array->size(); ++i) {
      typename T::value_type item{};
      if (auto r = read(*array->get(i), join_path(path, std::to_string(i)), item); !r) return r;
      out.push_back(std::move(item));
    }
    return {};
  }
}

// An ordered document being written: plain values and nested tables in the
// order they were added.
struct Tree {
  using Value = std::variant<bool, std::int64_t, std::string, std::vector<std::string>>;
  enum class Kind {
    Value,       // key = value
    Table,       // [path.key]
    TableArray,  // [[path.key]] per element
    Raw,         // a value kept as read (any TOML node)
  };
  struct Entry {
    std::string key;
    Kind kind = Kind::Value;
    Value value;
    std::vector<Tree> children;         // one for Table, one per element for TableArray
    const ::toml::node* raw = nullptr;  // Raw: owned by the record being written
  };
  std::vector<Entry> entries;

  // The document text.
  std::string to_toml() const;
  // The same content as JSON (tables as objects, in the same order).
  nlohmann::ordered_json to_json() const;
};

template <class T>
Result add(Tree& tree, std::string_view key, const T& value);

Result check_text(std::string_view text, std::string_view key);

// A TOML basic string with its quotes; fails for text that is not UTF-8.
[[nodiscard]] std::expected<std::string, std::string> quote(std::string_view text);
// A bare key when the key allows it, else a quoted one (invalid UTF-8 is replaced).
std::string key_text(std::string_view key);

template <class T>
Result add_record(Tree& tree, const T& record);

namespace detail {

template <class R>
struct FieldWriter {
  Tree& tree;
  std::optional<std::string> failure;
  template <class M>
  void operator()(std::string_view name, const M& member) {
    if (failure || !records::key_written<R>(name)) return;
    if (auto r = add(tree, name, member); !r) failure = r.error();
  }
};

}  // namespace detail

// Adds every member of `record` to `tree`, in the record's order.
template <class T>
Result add_record(Tree& tree, const T& record) {
  detail::FieldWriter<T> writer{tree, {}};
  T::fields(record, writer);
  if (writer.failure) return std::unexpected(*writer.failure);
  return {};
}

template <class T>
Result add(Tree& tree, std::string_view key, const T& value) {
  using Kind = Tree::Kind;
  auto plain = [&](Tree::Value v) -> Result {
    tree.entries.push_back({std::string(key), Kind::Value, std::move(v), {}, nullptr});
    return {};
  };
  auto nested = [&](Kind kind) -> Tree::Entry& {
    tree.entries.push_back({std::string(key), kind, {}, {}, nullptr});
    return tree.entries.back();
  };
  if constexpr (std::is_same_v<T, bool>) {
    return plain(value);
  } else if constexpr (std::is_integral_v<T>) {
    if (static_cast<std::uint64_t>(value) >
        static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
      return std::unexpected("the value of `" + std::string(key) + "` is too large for TOML");
    }
    return plain(static_cast<std::int64_t>(value));
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (auto r = check_text(value, key); !r) return r;
    return plain(value);
  } else if constexpr (NamedEnum<T>) {
    return plain(std::string(to_name(value)));
  } else if constexpr (std::is_same_v<T, uuid::Uuid>) {
    return plain(value.to_string());
  } else if constexpr (Tagged<T>) {
    Tree tagged;
    const auto index = value.as_variant().index();
    if (auto r = add(tagged, "type", std::string(T::kVariantNames[index])); !r) return r;
    Tree data;
    auto added = std::visit([&](const auto& record) { return add_record(data, record); },
                            value.as_variant());
    if (!added) return added;
    tagged.entries.push_back({"data", Kind::Table, {}, {std::move(data)}, nullptr});
    nested(Kind::Table).children.push_back(std::move(tagged));
    return {};
  } else if constexpr (records::is_optional<T>::value) {
    if (!value) return {};
    return add(tree, key, *value);
  } else if constexpr (Record<T>) {
    Tree child;
    if (auto r = add_record(child, value); !r) return r;
    nested(Kind::Table).children.push_back(std::move(child));
    return {};
  } else if constexpr (requires { typename T::key_type; }) {
    Tree child;
    for (const auto& [item_key, item] : value) {
      if (auto r = add(child, item_key, item); !r) return r;
    }
    nested(Kind::Table).children.push_back(std::move(child));
    return {};
  } else if constexpr (std::is_same_v<typename T::value_type, std::string>) {
    for (const auto& item : value) {
      if (auto r = check_text(item, key); !r) return r;
    }
    return plain(std::vector<std::string>(value.begin(), value.end()));
  } else {
    if (value.empty()) return plain(std::vector<std::string>{});  // written as []
    std::vector<Tree> children;
    for (const auto& item : value) {
      Tree child;
      if (auto r = add_record(child, item); !r) return r;
      children.push_back(std::move(child));
    }
    nested(Kind::TableArray).children = std::move(children);
    return {};
  }
}

}  // namespace records::toml
