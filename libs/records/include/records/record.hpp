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
// the member's default).
//
// Tagged alternatives derive from std::variant and name their alternatives in
// `kVariantNames` (in order); they are stored as {"type": name, "data": record}.
// Enumerations are stored as their names: `to_name(E)` and `from_name(E&, text)`
// found by argument-dependent lookup.

#include <concepts>
#include <cstddef>
#include <optional>
#include <string_view>
#include <type_traits>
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

template <class T>
concept Tagged = requires(const T& value) {
  T::kVariantNames;
  value.as_variant();
};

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
