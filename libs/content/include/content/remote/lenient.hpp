#pragma once
// Members of the platforms' replies. The platforms and their mirror do not
// agree on every member's type, and one odd member must not cost the whole
// reply: a member counts only when it has the type its record names, anything
// else (missing, null, another type) reads as no value. Records read this way
// declare `kKeysDefaulted`, so that a missing member is no failure either.

#include <nlohmann/json.hpp>

#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "records/json.hpp"

namespace content::remote {

// A member that has a value only when the reply gave it with type T; a record
// counts only when given as an object, a list only as an array.
template <class T>
struct Lenient : std::optional<T> {
  using std::optional<T>::optional;

  static std::expected<void, std::string> read_json(const records::json::Node& node, Lenient& out) {
    out.reset();
    if constexpr (records::Record<T>) {
      if (!node.value().is_object()) return {};
    }
    if constexpr (requires { T::kList; }) {
      if (!node.value().is_array()) return {};
    }
    T value{};
    if (records::json::read(node, value)) out.emplace(std::move(value));
    return {};
  }
};

// A list member: the elements that read as T, in order; anything but an array
// reads as an empty list. `LenientList<Lenient<T>>` keeps every position.
template <class T>
struct LenientList : std::vector<T> {
  using std::vector<T>::vector;
  static constexpr bool kList = true;

  static std::expected<void, std::string> read_json(const records::json::Node& node,
                                                    LenientList& out) {
    out.clear();
    if (!node.value().is_array()) return {};
    for (std::size_t i = 0; i < node.value().size(); ++i) {
      T value{};
      if constexpr (records::Record<T>) {
        if (!node.value()[i].is_object()) continue;
      }
      if (records::json::read(node.element(i), value)) out.push_back(std::move(value));
    }
    return {};
  }
};

// A count of downloads or followers: a whole number within 64 signed bits.
// `given` tells that the member was there with some value other than null,
// even one that is no count.
struct Count {
  std::optional<std::int64_t> value;
  bool given = false;

  static std::expected<void, std::string> read_json(const records::json::Node& node, Count& out);
};

// The decimal form of a count, "" when it is none.
std::string count_text(const Count& count);

// Reads a reply the clients already parsed as T: none when it is not an
// object (for a record) or an array (for a list).
template <class T>
std::optional<T> read_reply(const nlohmann::json& reply) {
  std::string text;
  try {
    text = reply.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  } catch (const std::exception&) {  // allocation failures
    return std::nullopt;
  }
  auto read = records::json::parse<Lenient<T>>(text);
  if (!read || !*read) return std::nullopt;
  return std::move(**read);
}

// A reply that is a list of T: the elements that read, none when it is no array.
template <class T>
LenientList<T> read_list(const nlohmann::json& reply) {
  return read_reply<LenientList<T>>(reply).value_or(LenientList<T>{});
}

}  // namespace content::remote
