#pragma once
// Strict reading of remote JSON records. One procedure, driven by a table of
// members per record, reads from text (one pass, no tree for the whole text)
// or from an already parsed value. It refuses repeated keys, missing required
// members, values of the wrong kind or range and trailing text, with messages
// such as "missing field `id` at line 1 column 2".

#include <nlohmann/json.hpp>

#include <array>
#include <cstddef>
#include <cstdint>
#include <expected>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace version::json {

// A general JSON tree: objects keep their members sorted by key, numbers keep
// their kind (unsigned, signed, floating).
using Value = nlohmann::json;

// Containers nested deeper than this are refused.
inline constexpr std::size_t kMaxDepth = 128;

struct ReadError {
  std::string message;
  std::size_t line = 0;  // 0 when read from a parsed value (no position)
  std::size_t column = 0;

  // The message, followed by " at line L column C" when it has a position.
  std::string to_string() const;
  bool operator==(const ReadError&) const = default;
};

template <class T>
using Result = std::expected<T, ReadError>;

enum class Kind { Null, Boolean, Number, String, Array, Object };

struct Number {
  enum class Type { Unsigned, Signed, Float } type = Type::Unsigned;
  std::uint64_t u = 0;
  std::int64_t i = 0;
  double f = 0;
};

// Describes a value for an "invalid type" message: "null", "boolean `true`",
// "integer `5`", "floating point `1.5`", "string \"x\"", "sequence", "map".
std::string describe(const Number& number);
std::string describe_string(std::string_view string);
std::string describe(const Value& value);

// Where values come from. A container is walked with begin_object/next_key or
// begin_array/next_element; the closing bracket is consumed when they report
// the end.
class Source {
 public:
  virtual ~Source() = default;

  [[nodiscard]] virtual Result<Kind> peek() = 0;
  virtual ReadError error(std::string message) = 0;
  // "invalid type: <what comes next>, expected <expected>".
  virtual ReadError invalid_type(std::string_view expected) = 0;

  [[nodiscard]] virtual Result<void> null() = 0;
  virtual Result<bool> boolean() = 0;
  [[nodiscard]] virtual Result<Number> number() = 0;
  virtual Result<std::string> string() = 0;
  [[nodiscard]] virtual Result<Value> any() = 0;
  virtual Result<void> skip() = 0;

  [[nodiscard]] virtual Result<void> begin_object() = 0;
  virtual Result<std::optional<std::string>> next_key() = 0;
  [[nodiscard]] virtual Result<void> begin_array() = 0;
  virtual Result<bool> next_element() = 0;
  // A positional record has read all its members: the array must end here.
  [[nodiscard]] virtual Result<void> end_positional() = 0;

  // Remembers the position; calling the result goes back to it.
  virtual std::function<void()> checkpoint() = 0;
};

// Reads JSON text. After the value only JSON white space may follow (`finish`).
class TextSource final : public Source {
 public:
  explicit TextSource(std::string_view text) : text_(text) {}

  [[nodiscard]] Result<Kind> peek() override;
  ReadError error(std::string message) override;
  ReadError invalid_type(std::string_view expected) override;
  [[nodiscard]] Result<void> null() override;
  Result<bool> boolean() override;
  [[nodiscard]] Result<Number> number() override;
  Result<std::string> string() override;
  [[nodiscard]] Result<Value> any() override;
  Result<void> skip() override;
  [[nodiscard]] Result<void> begin_object() override;
  Result<std::optional<std::string>> next_key() override;
  [[nodiscard]] Result<void> begin_array() override;
  Result<bool> next_element() override;
  [[nodiscard]] Result<void> end_positional() override;
  std::function<void()> checkpoint() override;

  // Fails with "trailing characters" unless only white space is left.
  [[nodiscard]] Result<void> finish();

 private:
  ReadError error_at(std::size_t pos, std::string message) const;
  ReadError error_next(std::string message);
  void skip_ws();
  [[nodiscard]] Result<void> literal(std::string_view rest);
  Result<void> enter();
  [[nodiscard]] Result<void> value_into(Value* out);

  std::string_view text_;
  std::size_t pos_ = 0;
  std::vector<bool> first_;  // per open container: no element read yet
};

// Reads a parsed value. Errors carry no position.
class ValueSource final : public Source {
 public:
  explicit ValueSource(const Value& root) : current_(&root) {}

  [[nodiscard]] Result<Kind> peek() override;
  ReadError error(std::string message) override;
  ReadError invalid_type(std::string_view expected) override;
  [[nodiscard]] Result<void> null() override;
  Result<bool> boolean() override;
  [[nodiscard]] Result<Number> number() override;
  Result<std::string> string() override;
  [[nodiscard]] Result<Value> any() override;
  Result<void> skip() override;
  [[nodiscard]] Result<void> begin_object() override;
  Result<std::optional<std::string>> next_key() override;
  [[nodiscard]] Result<void> begin_array() override;
  Result<bool> next_element() override;
  [[nodiscard]] Result<void> end_positional() override;
  std::function<void()> checkpoint() override;

 private:
  struct Frame {
    const Value* node;
    Value::const_iterator it;
  };
  const Value* current_;
  std::vector<Frame> frames_;
};

// --- member tables -------------------------------------------------------

template <class T, class M>
struct Member {
  std::string_view name;
  M T::*ptr;
};

template <class T, class M>
constexpr Member<T, M> member(std::string_view name, M T::*ptr) {
  return {name, ptr};
}

// Specialised per record: `static constexpr std::string_view name` and
// `static constexpr auto members = std::make_tuple(member(...), ...)`, in
// declaration order.
template <class T>
struct Record;

// A type with its own reading procedure: `static Result<T> read(Source&)`.
template <class T>
concept CustomRead = requires(Source& s) {
  { T::read(s) } -> std::same_as<Result<T>>;
};

template <class T>
concept Described = requires {
  Record<T>::members;
};

namespace detail {

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};
template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};
template <class T>
struct IsMap : std::false_type {};
template <class T>
struct IsMap<std::map<std::string, T>> : std::true_type {};

template <class I>
constexpr std::string_view integer_name() {
  if constexpr (std::is_same_v<I, std::int32_t>) return "i32";
  if constexpr (std::is_same_v<I, std::int64_t>) return "i64";
  if constexpr (std::is_same_v<I, std::uint8_t>) return "u8";
  if constexpr (std::is_same_v<I, std::uint32_t>) return "u32";
  if constexpr (std::is_same_v<I, std::uint64_t>) return "u64";
}

template <class I>
[[nodiscard]] Result<I> read_integer(Source& s) {
  constexpr std::string_view expected = integer_name<I>();
  auto kind = s.peek();
  if (!kind) return std::unexpected(kind.error());
  if (*kind != Kind::Number) return std::unexpected(s.invalid_type(expected));
  auto n = s.number();
  if (!n) return std::unexpected(n.error());
  auto out_of_range = [&] {
    return s.error("invalid value: " + describe(*n) + ", expected " + std::string(expected));
  };
  switch (n->type) {
    case Number::Type::Float:
      return std::unexpected(
          s.error("invalid type: " + describe(*n) + ", expected " + std::string(expected)));
    case Number::Type::Unsigned:
      if (n->u > static_cast<std::uint64_t>(std::numeric_limits<I>::max())) {
        return std::unexpected(out_of_range());
      }
      return static_cast<I>(n->u);
    case Number::Type::Signed:
      if constexpr (std::is_unsigned_v<I>) {
        return std::unexpected(out_of_range());
      } else {
        if (n->i < std::numeric_limits<I>::min() || n->i > std::numeric_limits<I>::max()) {
          return std::unexpected(out_of_range());
        }
        return static_cast<I>(n->i);
      }
  }
  return std::unexpected(out_of_range());
}

}  // namespace detail

template <class T>
[[nodiscard]] Result<void> read_value(Source& s, T& out);

template <class T>
[[nodiscard]] Result<T> read_record(Source& s);

template <class T>
[[nodiscard]] Result<void> read_value(Source& s, T& out) {
  if constexpr (detail::IsOptional<T>::value) {
    auto kind = s.peek();
    if (!kind) return std::unexpected(kind.error());
    if (*kind == Kind::Null) {
      out.reset();
      return s.null();
    }
    typename T::value_type inner{};
    if (auto r = read_value(s, inner); !r) return r;
    out = std::move(inner);
    return {};
  } else if constexpr (std::is_same_v<T, std::string>) {
    auto kind = s.peek();
    if (!kind) return std::unexpected(kind.error());
    if (*kind != Kind::String) return std::unexpected(s.invalid_type("a string"));
    auto text = s.string();
    if (!text) return std::unexpected(text.error());
    out = std::move(*text);
    return {};
  } else if constexpr (std::is_same_v<T, bool>) {
    auto kind = s.peek();
    if (!kind) return std::unexpected(kind.error());
    if (*kind != Kind::Boolean) return std::unexpected(s.invalid_type("a boolean"));
    auto b = s.boolean();
    if (!b) return std::unexpected(b.error());
    out = *b;
    return {};
  } else if constexpr (std::is_integral_v<T>) {
    auto n = detail::read_integer<T>(s);
    if (!n) return std::unexpected(n.error());
    out = *n;
    return {};
  } else if constexpr (std::is_same_v<T, Value>) {
    auto v = s.any();
    if (!v) return std::unexpected(v.error());
    out = std::move(*v);
    return {};
  } else if constexpr (detail::IsVector<T>::value) {
    auto kind = s.peek();
    if (!kind) return std::unexpected(kind.error());
    if (*kind != Kind::Array) return std::unexpected(s.invalid_type("a sequence"));
    if (auto r = s.begin_array(); !r) return r;
    out.clear();
    while (true) {
      auto more = s.next_element();
      if (!more) return std::unexpected(more.error());
      if (!*more) return {};
      typename T::value_type element{};
      if (auto r = read_value(s, element); !r) return r;
      out.push_back(std::move(element));
    }
  } else if constexpr (detail::IsMap<T>::value) {
    auto kind = s.peek();
    if (!kind) return std::unexpected(kind.error());
    if (*kind != Kind::Object) return std::unexpected(s.invalid_type("a map"));
    if (auto r = s.begin_object(); !r) return r;
    out.clear();
    while (true) {
      auto key = s.next_key();
      if (!key) return std::unexpected(key.error());
      if (!*key) return {};
      typename T::mapped_type element{};
      if (auto r = read_value(s, element); !r) return r;
      out.insert_or_assign(std::move(**key), std::move(element));  // a repeated key: later wins
    }
  } else if constexpr (CustomRead<T>) {
    auto v = T::read(s);
    if (!v) return std::unexpected(v.error());
    out = std::move(*v);
    return {};
  } else {
    static_assert(Described<T>, "no reader for this type");
    auto v = read_record<T>(s);
    if (!v) return std::unexpected(v.error());
    out = std::move(*v);
    return {};
  }
}

namespace detail {

template <class T, class Tuple, std::size_t... I>
[[nodiscard]] Result<void> read_member(Source& s, T& out, std::size_t index, const Tuple& members,
                                       std::index_sequence<I...>) {
  Result<void> result{};
  ((I == index ? (void)(result = read_value(s, out.*(std::get<I>(members).ptr))) : void()), ...);
  return result;
}

template <class Tuple, std::size_t... I>
int member_index(const Tuple& members, [[maybe_unused]] std::string_view key,
                 std::index_sequence<I...>) {
  int found = -1;
  ((std::get<I>(members).name == key && found < 0 ? (void)(found = static_cast<int>(I)) : void()),
   ...);
  return found;
}

template <class T, class Tuple, std::size_t... I>
std::optional<std::string_view> first_missing(const Tuple& members, const bool* seen,
                                              std::index_sequence<I...>) {
  std::optional<std::string_view> missing;
  [[maybe_unused]] auto check = [&](std::size_t i, std::string_view name, bool optional) {
    if (!missing && !seen[i] && !optional) missing = name;
  };
  (check(I, std::get<I>(members).name,
         IsOptional<
             std::remove_cvref_t<decltype(std::declval<T&>().*(std::get<I>(members).ptr))>>::value),
   ...);
  return missing;
}

}  // namespace detail

template <class T>
[[nodiscard]] Result<T> read_record(Source& s) {
  using R = Record<T>;
  constexpr auto& members = R::members;
  constexpr std::size_t count = std::tuple_size_v<std::remove_cvref_t<decltype(members)>>;
  using Indices = std::make_index_sequence<count>;
  auto expected = [] { return "struct " + std::string(R::name); };

  auto kind = s.peek();
  if (!kind) return std::unexpected(kind.error());
  T out{};
  if (*kind == Kind::Object) {
    if (auto r = s.begin_object(); !r) return std::unexpected(r.error());
    std::array<bool, count + 1> seen{};
    while (true) {
      auto key = s.next_key();
      if (!key) return std::unexpected(key.error());
      if (!*key) break;
      int index = detail::member_index(members, **key, Indices{});
      if (index < 0) {
        if (auto r = s.skip(); !r) return std::unexpected(r.error());
        continue;
      }
      if (seen[index]) return std::unexpected(s.error("duplicate field `" + **key + "`"));
      seen[index] = true;
      if (auto r = detail::read_member(s, out, index, members, Indices{}); !r) {
        return std::unexpected(r.error());
      }
    }
    if (auto missing = detail::first_missing<T>(members, seen.data(), Indices{})) {
      return std::unexpected(s.error("missing field `" + std::string(*missing) + "`"));
    }
    return out;
  }
  if (*kind == Kind::Array) {
    if (auto r = s.begin_array(); !r) return std::unexpected(r.error());
    for (std::size_t i = 0; i < count; ++i) {
      auto more = s.next_element();
      if (!more) return std::unexpected(more.error());
      if (!*more) {
        return std::unexpected(s.error("invalid length " + std::to_string(i) + ", expected " +
                                       expected() + " with " + std::to_string(count) +
                                       " elements"));
      }
      if (auto r = detail::read_member(s, out, i, members, Indices{}); !r) {
        return std::unexpected(r.error());
      }
    }
    if (auto r = s.end_positional(); !r) return std::unexpected(r.error());
    return out;
  }
  return std::unexpected(s.invalid_type(expected()));
}

// Reads one complete JSON text as T; only white space may follow it.
template <class T>
[[nodiscard]] Result<T> parse_text(std::string_view text) {
  TextSource source(text);
  T out{};
  if (auto r = read_value(source, out); !r) return std::unexpected(r.error());
  if (auto r = source.finish(); !r) return std::unexpected(r.error());
  return out;
}

// Reads a parsed value as T.
template <class T>
[[nodiscard]] Result<T> parse_value(const Value& value) {
  ValueSource source(value);
  T out{};
  if (auto r = read_value(source, out); !r) return std::unexpected(r.error());
  return out;
}

}  // namespace version::json
