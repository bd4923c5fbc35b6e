#pragma once
// The named values of an enumeration, found by the compiler rather than listed
// by hand, so that a value added anywhere in it is walked with the others.

#include <string_view>
#include <utility>
#include <vector>

namespace pelmo_testing {

namespace detail {

// The compiler writes a named value as its name and any other as a cast:
// "[with auto V = launch::ErrorKind::Io]" against "[with auto V = (launch::ErrorKind)18]".
template <auto V>
constexpr bool is_named() {
  constexpr std::string_view signature = __PRETTY_FUNCTION__;
  constexpr auto at = signature.rfind("V = ");
  static_assert(at != std::string_view::npos);
  return signature[at + 4] != '(';
}

template <typename E, int... I>
std::vector<E> named(std::integer_sequence<int, I...>) {
  std::vector<E> out;
  ((is_named<static_cast<E>(I)>() ? out.push_back(static_cast<E>(I)) : void()), ...);
  return out;
}

}  // namespace detail

// Every named value of `E` from 0 to `Limit - 1`, in order.
template <typename E, int Limit = 128>
std::vector<E> enumerators() {
  return detail::named<E>(std::make_integer_sequence<int, Limit>{});
}

}  // namespace pelmo_testing
