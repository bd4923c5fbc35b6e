#pragma once
// Records: plain structs that list their members once, in file order, in
//
//   static constexpr std::string_view kRecordName = "Name";
//   template <class Self, class Visit>
//   static void fields(Self& self, Visit& visit) { visit("key", self.member); ... }
//
// That list drives both file forms (records/json.hpp, records/toml.hpp). A member
// of type std::optional is optional; all others are required unless the record
// declares `static constexpr bool kKeysDefaulted = true` (then a missing key keeps
// the member's default); single keys keep their default when the record lists them
// in `kDefaultedKeys`. Keys in `kUnwrittenKeys` are read when given but never
// written. A record that declares `kPositional = true` may also be given in TOML
// as an array of all its members in order.
//
// Tagged alternatives derive from std::variant and name their alternatives in
// `kVariantNames` (in order); they are stored as {"type": name, "data": record}.
// A plain std::variant that is not tagged is untagged: its alternatives are tried
// in order and the first that reads is kept.
// Enumerations are stored as their names: `to_name(E)` and `from_name(E&, text)`
// found by argument-dependent lookup.

#include <array>
#include <concepts>
#include <cstddef>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>

namespace records {

template <class T>
concept Record = requires {
  T::kRecordName;
};

template <class T>
struct is_optional : std::false_type {};
template <class T>
struct is_optional<std::optional<T>> : std::true_type {};

template <class T>
constexpr bool keys_defaulted() {
  if constexpr (requires { T::kKeysDefaulted; }) {
    return T::kKeysDefaulted;
  } else {
    return false;
  }
}

// Whether a missing key `name` of record T keeps the member's default.
template <class T>
constexpr bool key_defaulted(std::string_view name) {
  if constexpr (requires { T::kDefaultedKeys; }) {
    for (std::string_view key : T::kDefaultedKeys) {
      if (key == name) return true;
    }
  }
  return keys_defaulted<T>();
}

// Whether writers put key `name` of record T in the file (see `kUnwrittenKeys`).
template <class T>
constexpr bool key_written(std::string_view name) {
  if constexpr (requires { T::kUnwrittenKeys; }) {
    for (std::string_view key : T::kUnwrittenKeys) {
      if (key == name) return false;
    }
  }
  return true;
}

// The second spelling a reader also accepts for key `name` of record T, from the
// record's `kKeyAliases` ({key, alias} pairs); empty when there is none. Giving
// both spellings is giving the member twice.
template <class T>
constexpr std::string_view key_alias(std::string_view name) {
  if constexpr (requires { T::kKeyAliases; }) {
    for (const auto& [key, alias] : T::kKeyAliases) {
      if (key == name) return alias;
    }
  }
  return {};
}

// The name of an untagged alternative (a plain std::variant whose alternatives are
// tried in order) in messages; specialise it for the variants that have one.
template <class T>
inline constexpr std::string_view kUntaggedName = "variant";

template <class T>
constexpr bool positional() {
  if constexpr (requires { T::kPositional; }) {
    return T::kPositional;
  } else {
    return false;
  }
}

// Counts the members of a record.
struct CountFields {
  std::size_t count = 0;
  template <class M>
  void operator()(std::string_view, const M&) {
    ++count;
  }
};

template <class T>
std::size_t field_count() {
  CountFields counter;
  T record{};
  T::fields(std::as_const(record), counter);
  return counter.count;
}

// Copies every member of `overrides` that has a value over the member of the
// same name and type in `base` (members `base` lacks are skipped); the rest
// keeps `base`'s.
template <class Base, class Overrides>
Base merge_given(Base base, const Overrides& overrides) {
  auto from_overrides = [&](std::string_view name, const auto& given) {
    using Given = std::remove_cvref_t<decltype(given)>;
    if constexpr (is_optional<Given>::value) {
      if (!given) return;
      auto into_base = [&](std::string_view base_name, auto& member) {
        using M = std::remove_cvref_t<decltype(member)>;
        using V = typename Given::value_type;
        if constexpr (std::is_same_v<M, V> || std::is_same_v<M, std::optional<V>>) {
          if (base_name == name) member = *given;
        }
      };
      Base::fields(base, into_base);
    }
  };
  Overrides::fields(overrides, from_overrides);
  return base;
}

// Enumerations whose names stand in a table in enumerator order (0, 1, ...).
template <class E, std::size_t N>
constexpr std::string_view name_in(const std::array<std::string_view, N>& names, E value) {
  return names.at(static_cast<std::size_t>(value));
}

// The enumerator named exactly `text`, if any.
template <class E, std::size_t N>
constexpr std::optional<E> named_in(const std::array<std::string_view, N>& names,
                                    std::string_view text) {
  for (std::size_t i = 0; i < N; ++i) {
    if (names[i] == text) return static_cast<E>(i);
  }
  return std::nullopt;
}

// `from_name` over such a table: sets `out` and tells whether the name was known.
template <class E, std::size_t N>
constexpr bool assign_named(const std::array<std::string_view, N>& names, E& out,
                            std::string_view text) {
  auto value = named_in<E>(names, text);
  if (value) out = *value;
  return value.has_value();
}

template <class T>
concept Tagged = requires(const T& value) {
  T::kVariantNames;
  value.as_variant();
};

template <class T>
struct is_variant : std::false_type {};
template <class... A>
struct is_variant<std::variant<A...>> : std::true_type {};

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E e, std::string_view text) {
  { to_name(e) } -> std::convertible_to<std::string_view>;
  { from_name(e, text) } -> std::same_as<bool>;
};

namespace detail {

template <class T>
using VariantOf = std::remove_cvref_t<decltype(std::declval<T&>().as_variant())>;

// Calls `read(out.emplace<I>())` for the alternative at `index`; false when there is none.
template <class T, class Read, std::size_t... I>
bool with_alternative(T& out, std::size_t index, Read&& read, std::index_sequence<I...>) {
  bool found = false;
  ((I == index ? (void)(found = true, read(out.as_variant().template emplace<I>())) : void()), ...);
  return found;
}

}  // namespace detail

// Makes the alternative of `out` named `name` and reads it with `read(alternative&)`.
// False when no alternative has that name.
template <Tagged T, class Read>
bool emplace_named(T& out, std::string_view name, Read&& read) {
  constexpr std::size_t count = std::variant_size_v<detail::VariantOf<T>>;
  for (std::size_t i = 0; i < count; ++i) {
    if (T::kVariantNames[i] == name) {
      return detail::with_alternative(out, i, read, std::make_index_sequence<count>{});
    }
  }
  return false;
}

}  // namespace records
