#pragma once
// The one-pass JSON form of records: reads a record (records/record.hpp) from
// text without building a tree of the whole text, or from an already parsed
// value, following the same `fields(self, visit)` description, member kinds,
// nesting limit and messages as the tree reader (records/json.hpp). For large
// remote documents, where the tree would cost more than the reading.
// After the value only JSON white space may follow. An error carries its
// message, where it stands in the text (none for a parsed value) and the key
// path below the root, e.g. "missing field `url` at line 3 column 9 in
// `libraries[2].downloads.artifact`".
// Where the two readers differ: this one refuses an array form with values
// left over as "trailing characters" (text) or "invalid length N, expected
// fewer elements in array" (parsed value), and the JSON syntax messages are
// its own ("expected `:`", "EOF while parsing an object", ...).

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <expected>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "records/json_kinds.hpp"
#include "records/record.hpp"

namespace records::json {

// A general JSON tree: objects keep their members sorted by key, numbers keep
// their kind (unsigned, signed, floating).
using Value = nlohmann::json;

struct ReadError {
  std::string message;
  std::size_t line = 0;  // 0 when read from a parsed value (no position)
  std::size_t column = 0;
  std::string path;  // below the root, as "libraries[2].name"; empty at the root

  // The message, then " at line L column C" when it has a position, then
  // " in `path`" below the root.
  std::string to_string() const;
  bool operator==(const ReadError&) const = default;
};

template <class T>
using Result = std::expected<T, ReadError>;

enum class Kind { Null, Boolean, Number, String, Array, Object };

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
  [[nodiscard]] virtual Result<bool> boolean() = 0;
  [[nodiscard]] virtual Result<Number> number() = 0;
  [[nodiscard]] virtual Result<std::string> string() = 0;
  [[nodiscard]] virtual Result<Value> any() = 0;
  [[nodiscard]] virtual Result<void> skip() = 0;

  [[nodiscard]] virtual Result<void> begin_object() = 0;
  [[nodiscard]] virtual Result<std::optional<std::string>> next_key() = 0;
  [[nodiscard]] virtual Result<void> begin_array() = 0;
  [[nodiscard]] virtual Result<bool> next_element() = 0;
  // A record given as an array has read all its members: the array must end here.
  [[nodiscard]] virtual Result<void> end_positional() = 0;

  // Remembers the position; calling the result goes back to it.
  virtual std::function<void()> checkpoint() = 0;
};

// Reads JSON text (UTF-8, no byte order mark).
class TextSource final : public Source {
 public:
  explicit TextSource(std::string_view text) : text_(text) {}

  [[nodiscard]] Result<Kind> peek() override;
  ReadError error(std::string message) override;
  ReadError invalid_type(std::string_view expected) override;
  [[nodiscard]] Result<void> null() override;
  [[nodiscard]] Result<bool> boolean() override;
  [[nodiscard]] Result<Number> number() override;
  [[nodiscard]] Result<std::string> string() override;
  [[nodiscard]] Result<Value> any() override;
  [[nodiscard]] Result<void> skip() override;
  [[nodiscard]] Result<void> begin_object() override;
  [[nodiscard]] Result<std::optional<std::string>> next_key() override;
  [[nodiscard]] Result<void> begin_array() override;
  [[nodiscard]] Result<bool> next_element() override;
  [[nodiscard]] Result<void> end_positional() override;
  std::function<void()> checkpoint() override;

  // Fails with "trailing characters" unless only white space is left.
  [[nodiscard]] Result<void> finish();

 private:
  ReadError error_at(std::size_t pos, std::string message) const;
  ReadError error_next(std::string message);
  void skip_ws();
  [[nodiscard]] Result<void> literal(std::string_view rest);
  [[nodiscard]] Result<void> enter();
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
  [[nodiscard]] Result<bool> boolean() override;
  [[nodiscard]] Result<Number> number() override;
  [[nodiscard]] Result<std::string> string() override;
  [[nodiscard]] Result<Value> any() override;
  [[nodiscard]] Result<void> skip() override;
  [[nodiscard]] Result<void> begin_object() override;
  [[nodiscard]] Result<std::optional<std::string>> next_key() override;
  [[nodiscard]] Result<void> begin_array() override;
  [[nodiscard]] Result<bool> next_element() override;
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

// Reads the next value into `out`. A type with its own form declares
// `static Result<void> read_json(Source&, T&)`.
template <class T>
[[nodiscard]] Result<void> read_value(Source& source, T& out);

namespace stream_detail {

// An error below the current value: `step` goes in front of its key path.
inline ReadError below(ReadError error, std::string_view step) {
  prepend_step(error.path, step);
  return error;
}

// Which members of a record were given, and under which spelling.
class Seen {
 public:
  bool given(std::size_t index) const;
  bool by_alias(std::size_t index) const;
  void set(std::size_t index, bool alias);

 private:
  std::uint64_t given_ = 0;
  std::uint64_t aliased_ = 0;
  std::vector<std::uint8_t> more_;  // members past the 64th: 1 given, 2 given by alias
};

// Reads the member of record R given under `key`, if R has one.
template <class R>
struct KeyedReader {
  Source& source;
  std::string_view key;
  Seen& seen;
  std::size_t index = 0;
  bool found = false;
  Result<void> result{};

  template <class M>
  void operator()(std::string_view name, M& member) {
    const std::size_t at = index++;
    if (found) return;
    const std::string_view alias = records::key_alias<R>(name);
    const bool by_alias = !alias.empty() && key == alias;
    if (key != name && !by_alias) return;
    found = true;
    if (seen.given(at)) {
      // Repeated under one spelling, or given under both.
      result = std::unexpected(
          source.error(message::duplicate_field(seen.by_alias(at) == by_alias ? key : name)));
      return;
    }
    seen.set(at, by_alias);
    if (auto r = json::read_value(source, member); !r) {
      result = std::unexpected(below(std::move(r.error()), key));
    }
  }
};

// The first required member that was not given.
template <class R>
struct MissingFinder {
  const Seen& seen;
  std::size_t index = 0;
  std::optional<std::string_view> missing;

  template <class M>
  void operator()(std::string_view name, const M&) {
    const std::size_t at = index++;
    if (!missing && !seen.given(at) && !records::is_optional<M>::value &&
        !records::key_defaulted<R>(name)) {
      missing = name;
    }
  }
};

// Reads the members of record R from its array form, in order.
template <class R>
struct PositionalReader {
  Source& source;
  std::size_t index = 0;
  std::optional<ReadError> failure;

  template <class M>
  void operator()(std::string_view, M& member) {
    if (failure) return;
    const std::size_t at = index++;
    auto more = source.next_element();
    if (!more) {
      failure = std::move(more.error());
    } else if (!*more) {
      failure = source.error(message::invalid_length(at, R::kRecordName, field_count<R>()));
    } else if (auto r = json::read_value(source, member); !r) {
      failure = below(std::move(r.error()), index_step(at));
    }
  }
};

template <Record T>
[[nodiscard]] Result<void> read_record(Source& source, T& out) {
  auto kind = source.peek();
  if (!kind) return std::unexpected(kind.error());
  if (*kind == Kind::Object) {
    if (auto r = source.begin_object(); !r) return r;
    Seen seen;
    while (true) {
      auto key = source.next_key();
      if (!key) return std::unexpected(key.error());
      if (!*key) break;
      KeyedReader<T> reader{source, **key, seen};
      T::fields(out, reader);
      if (!reader.found) {
        if (auto r = source.skip(); !r) return r;
      } else if (!reader.result) {
        return reader.result;
      }
    }
    MissingFinder<T> finder{seen};
    T::fields(std::as_const(out), finder);
    if (finder.missing)
      return std::unexpected(source.error(message::missing_field(*finder.missing)));
    return {};
  }
  if (*kind == Kind::Array) {
    if (auto r = source.begin_array(); !r) return r;
    PositionalReader<T> reader{source};
    T::fields(out, reader);
    if (reader.failure) return std::unexpected(std::move(*reader.failure));
    return source.end_positional();
  }
  return std::unexpected(source.invalid_type(message::record(T::kRecordName)));
}

// Reads only the member `key` of an object into `member`; the others are skipped.
template <class M>
[[nodiscard]] Result<void> read_one_member(Source& source, std::string_view key, M& member) {
  if (auto r = source.begin_object(); !r) return r;
  while (true) {
    auto given = source.next_key();
    if (!given) return std::unexpected(given.error());
    if (!*given) return {};
    if (**given != key) {
      if (auto r = source.skip(); !r) return r;
    } else if (auto r = json::read_value(source, member); !r) {
      return std::unexpected(below(std::move(r.error()), key));
    }
  }
}

// The name in "type" of a tagged record, after checking that "data" is there too.
[[nodiscard]] Result<std::string> tagged_name(Source& source);

template <Tagged T>
[[nodiscard]] Result<void> read_tagged(Source& source, T& out) {
  auto kind = source.peek();
  if (!kind) return std::unexpected(kind.error());
  if (*kind != Kind::Object) return std::unexpected(source.invalid_type(expecting::kTagged));
  auto rewind = source.checkpoint();
  auto name = tagged_name(source);
  if (!name) return std::unexpected(std::move(name.error()));
  rewind();
  Result<void> result{};
  if (!records::emplace_named(
          out, *name, [&](auto& record) { result = read_one_member(source, "data", record); })) {
    // Past the whole object, so that the error stands after it.
    if (auto r = source.skip(); !r) return r;
    return std::unexpected(
        below(source.error(message::unknown_variant(*name, T::kVariantNames)), "type"));
  }
  return result;
}

template <class T, std::size_t I = 0>
bool read_untagged(Source& source, T& out, const std::function<void()>& rewind) {
  if constexpr (I == std::variant_size_v<T>) {
    return false;
  } else {
    std::variant_alternative_t<I, T> alternative{};
    if (json::read_value(source, alternative)) {
      out = std::move(alternative);
      return true;
    }
    rewind();
    return read_untagged<T, I + 1>(source, out, rewind);
  }
}

// An enumeration's name, or the object {"<name>": null} of older writers.
template <class E>
[[nodiscard]] Result<void> read_enum(Source& source, E& out) {
  auto kind = source.peek();
  if (!kind) return std::unexpected(kind.error());
  if (*kind == Kind::String) {
    auto text = source.string();
    if (!text) return std::unexpected(text.error());
    if (from_name(out, *text)) return {};
    return std::unexpected(
        source.error(message::invalid_type(describe_string(*text), expecting::kEnum)));
  }
  if (*kind != Kind::Object) return std::unexpected(source.invalid_type(expecting::kEnum));
  auto value = source.any();
  if (!value) return std::unexpected(value.error());
  if (value->size() == 1 && value->begin()->is_null() && from_name(out, value->begin().key())) {
    return {};
  }
  return std::unexpected(source.error(message::invalid_type(describe(*value), expecting::kEnum)));
}

[[nodiscard]] Result<void> read_text(Source& source, std::string& out);
[[nodiscard]] Result<void> read_bool(Source& source, bool& out);
[[nodiscard]] Result<void> read_float(Source& source, double& out);
[[nodiscard]] Result<void> read_uuid(Source& source, uuid::Uuid& out);
// The next number, or "invalid type" naming `expected` for anything else.
[[nodiscard]] Result<Number> read_number(Source& source, std::string_view expected);

}  // namespace stream_detail

template <class T>
[[nodiscard]] Result<void> read_value(Source& source, T& out) {
  if constexpr (requires(Source & s, T & t) { T::read_json(s, t); }) {
    return T::read_json(source, out);
  } else {
    constexpr MemberKind kKind = member_kind<T>();
    if constexpr (kKind == MemberKind::Any) {
      auto value = source.any();
      if (!value) return std::unexpected(value.error());
      out = std::move(*value);
      return {};
    } else if constexpr (kKind == MemberKind::Text) {
      return stream_detail::read_text(source, out);
    } else if constexpr (kKind == MemberKind::Boolean) {
      return stream_detail::read_bool(source, out);
    } else if constexpr (kKind == MemberKind::Float) {
      return stream_detail::read_float(source, out);
    } else if constexpr (kKind == MemberKind::Integer) {
      auto number = stream_detail::read_number(source, integer_name<T>());
      if (!number) return std::unexpected(number.error());
      auto integer = integer_from<T>(*number);
      if (!integer) return std::unexpected(source.error(std::move(integer.error())));
      out = *integer;
      return {};
    } else if constexpr (kKind == MemberKind::Path) {
      std::string text;
      if (auto r = stream_detail::read_text(source, text); !r) return r;
      out = std::move(text);
      return {};
    } else if constexpr (kKind == MemberKind::Uuid) {
      return stream_detail::read_uuid(source, out);
    } else if constexpr (kKind == MemberKind::Enum) {
      return stream_detail::read_enum(source, out);
    } else if constexpr (kKind == MemberKind::Tagged) {
      return stream_detail::read_tagged(source, out);
    } else if constexpr (kKind == MemberKind::Untagged) {
      auto rewind = source.checkpoint();
      if (stream_detail::read_untagged(source, out, rewind)) return {};
      if (auto r = source.skip(); !r) return r;
      return std::unexpected(source.error(message::no_variant_matched(kUntaggedName<T>)));
    } else if constexpr (kKind == MemberKind::Optional) {
      auto kind = source.peek();
      if (!kind) return std::unexpected(kind.error());
      if (*kind == Kind::Null) {
        out.reset();
        return source.null();
      }
      typename T::value_type inner{};
      if (auto r = json::read_value(source, inner); !r) return r;
      out = std::move(inner);
      return {};
    } else if constexpr (kKind == MemberKind::Record) {
      return stream_detail::read_record(source, out);
    } else if constexpr (kKind == MemberKind::Map) {
      auto kind = source.peek();
      if (!kind) return std::unexpected(kind.error());
      if (*kind != Kind::Object) return std::unexpected(source.invalid_type(expecting::kMap));
      if (auto r = source.begin_object(); !r) return r;
      out.clear();
      while (true) {
        auto key = source.next_key();
        if (!key) return std::unexpected(key.error());
        if (!*key) return {};
        typename T::mapped_type item{};
        if (auto r = json::read_value(source, item); !r) {
          return std::unexpected(stream_detail::below(std::move(r.error()), **key));
        }
        out.insert_or_assign(std::move(**key), std::move(item));  // a repeated key: later wins
      }
    } else {
      static_assert(kKind == MemberKind::List);
      auto kind = source.peek();
      if (!kind) return std::unexpected(kind.error());
      if (*kind != Kind::Array) return std::unexpected(source.invalid_type(expecting::kList));
      if (auto r = source.begin_array(); !r) return r;
      out.clear();
      for (std::size_t index = 0;; ++index) {
        auto more = source.next_element();
        if (!more) return std::unexpected(more.error());
        if (!*more) return {};
        typename T::value_type item{};
        if (auto r = json::read_value(source, item); !r) {
          return std::unexpected(stream_detail::below(std::move(r.error()), index_step(index)));
        }
        out.push_back(std::move(item));
      }
    }
  }
}

// Reads one complete JSON text as T; only white space may follow it.
template <class T>
[[nodiscard]] Result<T> parse_text(std::string_view text) {
  if (text.starts_with("\xEF\xBB\xBF")) {
    return std::unexpected(ReadError{std::string(message::kByteOrderMark), 1, 0, {}});
  }
  try {
    TextSource source(text);
    T out{};
    if (auto r = json::read_value(source, out); !r) return std::unexpected(std::move(r.error()));
    if (auto r = source.finish(); !r) return std::unexpected(std::move(r.error()));
    return out;
  } catch (const std::exception& e) {  // allocation failures
    return std::unexpected(ReadError{exception_text(e), 0, 0, {}});
  }
}

// Reads a parsed value as T.
template <class T>
[[nodiscard]] Result<T> parse_value(const Value& value) {
  try {
    ValueSource source(value);
    T out{};
    if (auto r = json::read_value(source, out); !r) return std::unexpected(std::move(r.error()));
    return out;
  } catch (const std::exception& e) {
    return std::unexpected(ReadError{exception_text(e), 0, 0, {}});
  }
}

}  // namespace records::json
