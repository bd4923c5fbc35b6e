#pragma once
// One record completed from another, driven by both records' lists of members
// (`fields`): every member of the source is copied into the target member of
// the same key, or of the key a rename names. Only what the source gives
// replaces: an absent optional, empty text or an empty list keeps the target's
// value. A source member is copied only when its value assigns to the target
// member (an optional one's value into a plain one too); the members copied by
// hand are named as left, and `unmatched` finds a source member that is
// neither, so that a member added to one record and not the other fails a test.

#include <algorithm>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace content::copy {

struct Rename {
  std::string_view from;
  std::string_view to;
};

struct Plan {
  std::span<const Rename> renames;
  std::span<const std::string_view> left;  // copied by hand, or not at all
};

namespace detail {

// std::optional, or a type made from one (the platforms' lenient members).
template <class T>
struct IsOptional : std::false_type {};
template <class T>
requires std::is_base_of_v<std::optional<typename T::value_type>, T>
struct IsOptional<T> : std::true_type {
};

template <class T>
bool given(const T& value) {
  if constexpr (IsOptional<T>::value) {
    return value.has_value() && given(*value);
  } else if constexpr (requires { value.empty(); }) {
    return !value.empty();
  } else {
    return true;
  }
}

template <class To, class From>
constexpr bool assigns() {
  if constexpr (std::is_assignable_v<To&, const From&>) {
    return true;
  } else if constexpr (IsOptional<From>::value) {
    return std::is_assignable_v<To&, const typename From::value_type&>;
  } else {
    return false;
  }
}

template <class To, class From>
void assign(To& to, const From& from) {
  if constexpr (std::is_assignable_v<To&, const From&>) {
    to = from;
  } else {
    to = *from;
  }
}

inline std::string_view target_key(std::string_view key, const Plan& plan) {
  auto renamed = std::ranges::find(plan.renames, key, &Rename::from);
  return renamed == plan.renames.end() ? key : renamed->to;
}

inline bool is_left(std::string_view key, const Plan& plan) {
  return std::ranges::find(plan.left, key) != plan.left.end();
}

}  // namespace detail

template <class To, class From>
void copy_given(const From& from, To& to, const Plan& plan) {
  auto each_source = [&](std::string_view key, const auto& value) {
    if (detail::is_left(key, plan) || !detail::given(value)) return;
    const std::string_view wanted = detail::target_key(key, plan);
    auto each_target = [&](std::string_view target, auto& member) {
      using Member = std::remove_cvref_t<decltype(member)>;
      using Value = std::remove_cvref_t<decltype(value)>;
      if constexpr (detail::assigns<Member, Value>()) {
        if (target == wanted) detail::assign(member, value);
      }
    };
    To::fields(to, each_target);
  };
  From::fields(from, each_source);
}

// The source members that are not left and have no target member their value
// assigns to (a misspelt rename, a member added to one record only).
template <class To, class From>
std::vector<std::string> unmatched(const Plan& plan) {
  std::vector<std::string> out;
  const From from{};
  To to{};
  auto each_source = [&](std::string_view key, const auto& value) {
    if (detail::is_left(key, plan)) return;
    const std::string_view wanted = detail::target_key(key, plan);
    bool found = false;
    auto each_target = [&](std::string_view target, auto& member) {
      using Member = std::remove_cvref_t<decltype(member)>;
      using Value = std::remove_cvref_t<decltype(value)>;
      if constexpr (detail::assigns<Member, Value>()) found = found || target == wanted;
    };
    To::fields(to, each_target);
    if (!found) out.emplace_back(key);
  };
  From::fields(from, each_source);
  return out;
}

}  // namespace content::copy
