#pragma once
// What a failed expectation prints: an enumerator by its name
// ("install::ErrorKind::Http", not "4-byte object <03-00 00-00>") and a QString
// as its text. Included by testing/fixtures.hpp.

#include <array>
#include <ostream>
#include <string_view>
#include <type_traits>
#include <utility>

#if __has_include(<QString>)
#include <QString>
#endif

namespace pelmo_testing {

namespace detail {

// "[with auto V = launch::ErrorKind::Io]"; an unnamed value is a cast.
template <auto V>
constexpr std::string_view value_name() {
  constexpr std::string_view signature = __PRETTY_FUNCTION__;
  constexpr auto at = signature.rfind("V = ") + 4;
  constexpr std::string_view name = signature.substr(at, signature.find_first_of(";]", at) - at);
  return name.starts_with('(') ? std::string_view() : name;
}

template <typename E, int... I>
constexpr std::array<std::string_view, sizeof...(I)> value_names(std::integer_sequence<int, I...>) {
  return {value_name<static_cast<E>(I)>()...};
}

}  // namespace detail

// The name of `value` (one of 0 to 127), or its number in brackets.
template <typename E>
requires std::is_enum_v<E>
void print_enumerator(E value, std::ostream* os) {
  static constexpr auto names = detail::value_names<E>(std::make_integer_sequence<int, 128>{});
  const auto number = static_cast<long long>(value);
  if (number >= 0 && number < static_cast<long long>(names.size()) && !names[number].empty()) {
    *os << names[number];
  } else {
    *os << "(" << number << ")";
  }
}

}  // namespace pelmo_testing

// GoogleTest finds a printer in the namespace of what it prints.
#define PELMO_TESTING_PRINTS_ENUMERATORS_OF(ns)    \
  namespace ns {                                   \
  template <typename E>                            \
  requires std::is_enum_v<E>                       \
  void PrintTo(const E& value, std::ostream* os) { \
    ::pelmo_testing::print_enumerator(value, os);  \
  }                                                \
  }

// The namespaces of the error kinds (and their neighbours' enumerations).
PELMO_TESTING_PRINTS_ENUMERATORS_OF(account)
PELMO_TESTING_PRINTS_ENUMERATORS_OF(config)
PELMO_TESTING_PRINTS_ENUMERATORS_OF(content)
PELMO_TESTING_PRINTS_ENUMERATORS_OF(content::worldmap)
PELMO_TESTING_PRINTS_ENUMERATORS_OF(curseforge)
PELMO_TESTING_PRINTS_ENUMERATORS_OF(download)
PELMO_TESTING_PRINTS_ENUMERATORS_OF(install)
PELMO_TESTING_PRINTS_ENUMERATORS_OF(instance)
PELMO_TESTING_PRINTS_ENUMERATORS_OF(java_discovery)
PELMO_TESTING_PRINTS_ENUMERATORS_OF(launch)
PELMO_TESTING_PRINTS_ENUMERATORS_OF(modrinth)
PELMO_TESTING_PRINTS_ENUMERATORS_OF(multiplayer)
PELMO_TESTING_PRINTS_ENUMERATORS_OF(music::player)
PELMO_TESTING_PRINTS_ENUMERATORS_OF(records::json)
PELMO_TESTING_PRINTS_ENUMERATORS_OF(records::toml)
PELMO_TESTING_PRINTS_ENUMERATORS_OF(shared)
PELMO_TESTING_PRINTS_ENUMERATORS_OF(single_instance)
PELMO_TESTING_PRINTS_ENUMERATORS_OF(statistics)
PELMO_TESTING_PRINTS_ENUMERATORS_OF(storage)
PELMO_TESTING_PRINTS_ENUMERATORS_OF(update)
PELMO_TESTING_PRINTS_ENUMERATORS_OF(version)
PELMO_TESTING_PRINTS_ENUMERATORS_OF(usecases::instance_content)
PELMO_TESTING_PRINTS_ENUMERATORS_OF(usecases::instance_removal)
PELMO_TESTING_PRINTS_ENUMERATORS_OF(usecases::storage)
PELMO_TESTING_PRINTS_ENUMERATORS_OF(ui::common)
PELMO_TESTING_PRINTS_ENUMERATORS_OF(ui::services::app_config)

#undef PELMO_TESTING_PRINTS_ENUMERATORS_OF

#if __has_include(<QString>)
inline void PrintTo(const QString& s, std::ostream* os) {
  *os << '"' << s.toStdString() << '"';
}
#endif
