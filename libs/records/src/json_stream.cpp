/*
 * Reads JSON piece by piece through one set of calls, either from raw text with a cursor or from a
 * tree that is already parsed. A caller peeks at the kind of the next value and then makes the
 * matching read. Containers are opened with a begin call and walked with next_key or next_element,
 * and in text each value must be consumed before the next step. Failures come back as ReadError
 * values, with a line and column when the input is text. The helpers at the end work on either
 * source and check the kind before they read.
 */
#include "records/json_stream.hpp"

#include <charconv>
#include <cmath>

#include "shared/utf8.hpp"

namespace records::json {

std::string ReadError::to_string() const {
  if (line != 0) return located(message, Position{line, column}, path);
  if (path.empty()) return message;
  return message + " in `" + path + "`";
}

// --- text ------------------------------------------------------------------

namespace {

bool is_ws(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

}  // namespace

// The position is worked out from the start of the text only when an error is made, so normal
// reading has no line counting to do.
ReadError TextSource::error_at(std::size_t pos, std::string message) const {
  const Position at = position_in(text_, pos);
  return ReadError{std::move(message), at.line, at.column, {}};
}

ReadError TextSource::error(std::string message) {
  return error_at(pos_, std::move(message));
}

// An error about the character that comes next: its own column.
ReadError TextSource::error_next(std::string message) {
  // Columns count the bytes before an offset, so one more byte makes the column that of the
  // character itself: a bad first character is at column 1. At the end of the text there is no
  // such character and the offset stays.
  return error_at(pos_ < text_.size() ? pos_ + 1 : pos_, std::move(message));
}

void TextSource::skip_ws() {
  while (pos_ < text_.size() && is_ws(text_[pos_])) ++pos_;
}

// Decides from the first character and consumes only whitespace, so it can be repeated. It
// promises nothing about the rest: "tru" is reported as Boolean here and fails in boolean().
Result<Kind> TextSource::peek() {
  skip_ws();
  if (pos_ >= text_.size()) return std::unexpected(error("EOF while parsing a value"));
  switch (text_[pos_]) {
    case 'n':
      return Kind::Null;
    case 't':
    case 'f':
      return Kind::Boolean;
    case '"':
      return Kind::String;
    case '[':
      return Kind::Array;
    case '{':
      return Kind::Object;
    case '-':
      return Kind::Number;
    default:
      if (text_[pos_] >= '0' && text_[pos_] <= '9') return Kind::Number;
      return std::unexpected(error_next("expected value"));
  }
}

// Reads a scalar so that the message can quote it, which leaves the cursor after it. If the scalar
// is itself malformed, that syntax error is returned instead. Arrays and objects are named without
// being entered, so the position stays at their opening bracket.
ReadError TextSource::invalid_type(std::string_view expected) {
  auto kind = peek();
  if (!kind) return kind.error();
  std::string what;
  switch (*kind) {
    case Kind::Null:
      if (auto r = null(); !r) return r.error();
      what = "null";
      break;
    case Kind::Boolean: {
      auto b = boolean();
      if (!b) return b.error();
      what = std::string("boolean `") + (*b ? "true" : "false") + "`";
      break;
    }
    case Kind::Number: {
      auto n = number();
      if (!n) return n.error();
      what = describe(*n);
      break;
    }
    case Kind::String: {
      auto s = string();
      if (!s) return s.error();
      what = describe_string(*s);
      break;
    }
    case Kind::Array:
      what = "sequence";
      break;
    case Kind::Object:
      what = "map";
      break;
  }
  return error(message::invalid_type(what, expected));
}

// Compares one character at a time so that the error points at the first one that differs. What
// follows the word is not looked at here; the next call meets it.
Result<void> TextSource::literal(std::string_view word) {
  for (char c : word) {
    if (pos_ >= text_.size()) return std::unexpected(error("EOF while parsing a value"));
    if (text_[pos_] != c) return std::unexpected(error_next("expected ident"));
    ++pos_;
  }
  return {};
}

Result<void> TextSource::null() {
  skip_ws();
  return literal("null");
}

Result<bool> TextSource::boolean() {
  skip_ws();
  // Anything that doesn't start with 't' is matched against "false", so literal also reports the
  // error for a wrong character.
  bool value = pos_ < text_.size() && text_[pos_] == 't';
  if (auto r = literal(value ? "true" : "false"); !r) return std::unexpected(r.error());
  return value;
}

// The JSON grammar is checked by hand before any conversion, because std::from_chars accepts forms
// that JSON forbids, such as "007" or "1.". The conversion then runs over exactly the scanned
// characters.
Result<Number> TextSource::number() {
  skip_ws();
  const std::size_t start = pos_;
  auto digit = [&] { return pos_ < text_.size() && text_[pos_] >= '0' && text_[pos_] <= '9'; };
  bool negative = pos_ < text_.size() && text_[pos_] == '-';
  if (negative) ++pos_;
  if (!digit()) return std::unexpected(error_next("invalid number"));
  if (text_[pos_] == '0') {
    ++pos_;
    // A leading zero must stand alone: "0" and "0.5" pass, "01" fails at the 1.
    if (digit()) return std::unexpected(error_next("invalid number"));
  } else {
    while (digit()) ++pos_;
  }
  bool is_float = false;
  if (pos_ < text_.size() && text_[pos_] == '.') {
    is_float = true;
    ++pos_;
    if (!digit()) {
      return std::unexpected(pos_ >= text_.size() ? error("EOF while parsing a value")
                                                  : error_next("invalid number"));
    }
    while (digit()) ++pos_;
  }
  if (pos_ < text_.size() && (text_[pos_] == 'e' || text_[pos_] == 'E')) {
    is_float = true;
    ++pos_;
    if (pos_ < text_.size() && (text_[pos_] == '+' || text_[pos_] == '-')) ++pos_;
    if (!digit()) {
      return std::unexpected(pos_ >= text_.size() ? error("EOF while parsing a value")
                                                  : error_next("invalid number"));
    }
    while (digit()) ++pos_;
  }
  const char* first = text_.data() + start;
  const char* last = text_.data() + pos_;
  Number n;
  // An integer that doesn't fit makes from_chars report an error, and control falls through to the
  // double below. So 18446744073709551615 stays an exact integer, while 18446744073709551616
  // becomes a float.
  if (!is_float) {
    if (negative) {
      std::int64_t v;
      if (std::from_chars(first, last, v).ec == std::errc()) {
        // An integer "-0" counts as Unsigned, in line with Number::of, where Signed is kept for
        // values below zero.
        n.type = v == 0 ? Number::Type::Unsigned : Number::Type::Signed;
        n.i = v;
        return n;
      }
    } else {
      std::uint64_t v;
      if (std::from_chars(first, last, v).ec == std::errc()) {
        n.type = Number::Type::Unsigned;
        n.u = v;
        return n;
      }
    }
  }
  // Fractions, exponents and integers beyond 64 bits are floating point.
  double v = 0;
  auto [ptr, ec] = std::from_chars(first, last, v);
  // Text such as "1e400" follows the grammar but has no finite double, so it is refused rather
  // than read as infinity.
  if (ec != std::errc() || !std::isfinite(v)) return std::unexpected(error("number out of range"));
  n.type = Number::Type::Float;
  n.f = v;
  return n;
}

// Returns the decoded text and leaves the cursor after the closing quote. On failure the cursor
// stays near the fault, because the error position is taken from it.
Result<std::string> TextSource::string() {
  skip_ws();
  if (pos_ >= text_.size() || text_[pos_] != '"') {
    return std::unexpected(error_next("invalid type: expected a string"));
  }
  ++pos_;
  std::string out;
  // Reads exactly four hex digits in either case, starting just after the 'u'. "00e9" gives 14 *
  // 16 + 9 = 233.
  auto hex4 = [&]() -> Result<std::uint32_t> {
    std::uint32_t v = 0;
    for (int k = 0; k < 4; ++k) {
      if (pos_ >= text_.size()) return std::unexpected(error("EOF while parsing a string"));
      char c = text_[pos_];
      int d = c >= '0' && c <= '9'   ? c - '0'
              : c >= 'a' && c <= 'f' ? c - 'a' + 10
              : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                     : -1;
      if (d < 0) return std::unexpected(error_next("invalid escape"));
      v = v * 16 + static_cast<std::uint32_t>(d);
      ++pos_;
    }
    return v;
  };
  while (true) {
    if (pos_ >= text_.size()) return std::unexpected(error("EOF while parsing a string"));
    const char c = text_[pos_];
    if (c == '"') {
      ++pos_;
      return out;
    }
    // The cast is needed because char may be signed: bytes from 0x80 up would then be negative and
    // be taken for control characters.
    if (static_cast<unsigned char>(c) < 0x20) {
      return std::unexpected(
          error_next("control character (\\u0000-\\u001F) found while parsing a string"));
    }
    if (c != '\\') {
      // Runs without quotes, escapes and control characters are copied in one
      // go, checked as UTF-8 when they hold other than ASCII.
      std::size_t run = pos_;
      // Tracks whether the run is pure ASCII, which is valid UTF-8 by definition and can skip the
      // check.
      bool ascii = true;
      while (run < text_.size()) {
        auto b = static_cast<unsigned char>(text_[run]);
        if (b < 0x20 || b == '"' || b == '\\') break;
        ascii = ascii && b < 0x80;
        ++run;
      }
      const std::string_view piece = text_.substr(pos_, run - pos_);
      const std::size_t valid = ascii ? piece.size() : shared::utf8::valid_prefix(piece).valid;
      out.append(piece.substr(0, valid));
      // The cursor moves over the valid part only, so the error below points at the first byte
      // that breaks the encoding.
      pos_ += valid;
      if (valid < piece.size()) return std::unexpected(error_next("invalid unicode code point"));
      continue;
    }
    ++pos_;
    if (pos_ >= text_.size()) return std::unexpected(error("EOF while parsing a string"));
    // The cursor is now past the escape letter, so the default case uses error and not error_next
    // to point at that letter.
    const char e = text_[pos_++];
    switch (e) {
      case '"':
      case '\\':
      case '/':
        out += e;
        break;
      case 'b':
        out += '\b';
        break;
      case 'f':
        out += '\f';
        break;
      case 'n':
        out += '\n';
        break;
      case 'r':
        out += '\r';
        break;
      case 't':
        out += '\t';
        break;
      case 'u': {
        auto cp = hex4();
        if (!cp) return std::unexpected(cp.error());
        // Values from DC00 to DFFF are second halves of a surrogate pair and can't come first.
        if (*cp >= 0xDC00 && *cp <= 0xDFFF) {
          return std::unexpected(error("lone leading surrogate in hex escape"));
        }
        if (*cp >= 0xD800 && *cp <= 0xDBFF) {
          if (pos_ + 1 >= text_.size() || text_[pos_] != '\\' || text_[pos_ + 1] != 'u') {
            return std::unexpected(error("unexpected end of hex escape"));
          }
          pos_ += 2;
          auto low = hex4();
          if (!low) return std::unexpected(low.error());
          if (*low < 0xDC00 || *low > 0xDFFF) {
            return std::unexpected(error("lone leading surrogate in hex escape"));
          }
          *cp = 0x10000 + ((*cp - 0xD800) << 10) + (*low - 0xDC00);
        }
        shared::utf8::append(out, static_cast<char32_t>(*cp));
        break;
      }
      default:
        return std::unexpected(error("invalid escape"));
    }
  }
}

// Steps over the opening bracket without checking it, so the caller must have seen it through
// peek. first_ holds one entry per open container and thus also measures depth. The limit bounds
// the recursion in value_into, which would otherwise grow the stack with the input.
Result<void> TextSource::enter() {
  if (first_.size() >= kMaxDepth) {
    return std::unexpected(error_next(std::string(message::kRecursionLimit)));
  }
  ++pos_;
  first_.push_back(true);
  return {};
}

Result<void> TextSource::begin_object() {
  skip_ws();
  return enter();
}

Result<void> TextSource::begin_array() {
  skip_ws();
  return enter();
}

// Returns an empty optional when the object closes, which also drops its entry from first_.
// Otherwise the cursor ends up after the colon, and the caller must read or skip the value before
// calling again.
Result<std::optional<std::string>> TextSource::next_key() {
  skip_ws();
  if (pos_ >= text_.size()) return std::unexpected(error("EOF while parsing an object"));
  const bool first = first_.back();
  if (text_[pos_] == '}') {
    ++pos_;
    first_.pop_back();
    return std::optional<std::string>();
  }
  // From the second member on a comma is required, and after a comma another key must follow, so
  // `{"a":1,}` is refused.
  if (!first) {
    if (text_[pos_] != ',') return std::unexpected(error_next("expected `,` or `}`"));
    ++pos_;
    skip_ws();
    if (pos_ >= text_.size()) return std::unexpected(error("EOF while parsing a value"));
    if (text_[pos_] == '}') return std::unexpected(error_next("trailing comma"));
  }
  first_.back() = false;
  if (text_[pos_] != '"') return std::unexpected(error_next("key must be a string"));
  auto key = string();
  if (!key) return std::unexpected(key.error());
  skip_ws();
  if (pos_ >= text_.size()) return std::unexpected(error("EOF while parsing an object"));
  if (text_[pos_] != ':') return std::unexpected(error_next("expected `:`"));
  ++pos_;
  return std::optional<std::string>(std::move(*key));
}

// True means that an element follows, still unread; false means that the bracket was consumed and
// the array is closed. The caller must consume each element before the next call: in "[1 2]" the 2
// is met where a comma is due.
Result<bool> TextSource::next_element() {
  skip_ws();
  if (pos_ >= text_.size()) return std::unexpected(error("EOF while parsing a list"));
  const bool first = first_.back();
  if (text_[pos_] == ']') {
    ++pos_;
    first_.pop_back();
    return false;
  }
  if (!first) {
    if (text_[pos_] != ',') return std::unexpected(error_next("expected `,` or `]`"));
    ++pos_;
    skip_ws();
    if (pos_ >= text_.size()) return std::unexpected(error("EOF while parsing a value"));
    if (text_[pos_] == ']') return std::unexpected(error_next("trailing comma"));
  }
  first_.back() = false;
  return true;
}

// Closes an array whose elements were taken by position, when the caller stopped after the last
// one it wanted. It must not follow a next_element that returned false, since that call has
// already removed the entry from first_. A further element shows up as a comma here and is an
// error.
Result<void> TextSource::end_positional() {
  skip_ws();
  if (pos_ >= text_.size()) return std::unexpected(error("EOF while parsing a list"));
  if (text_[pos_] != ']') return std::unexpected(error_next("trailing characters"));
  ++pos_;
  first_.pop_back();
  return {};
}

// Builds the value in out, or only checks and passes over it when out is null. Both modes share
// one path, so skipped input must meet the same syntax rules as input that is kept.
Result<void> TextSource::value_into(Value* out) {
  auto kind = peek();
  if (!kind) return std::unexpected(kind.error());
  switch (*kind) {
    case Kind::Null: {
      if (auto r = null(); !r) return r;
      if (out) *out = nullptr;
      return {};
    }
    case Kind::Boolean: {
      auto b = boolean();
      if (!b) return std::unexpected(b.error());
      if (out) *out = *b;
      return {};
    }
    case Kind::Number: {
      auto n = number();
      if (!n) return std::unexpected(n.error());
      if (out) {
        // Each number type is assigned separately so that integers keep all 64 bits and don't pass
        // through a double.
        switch (n->type) {
          case Number::Type::Unsigned:
            *out = n->u;
            break;
          case Number::Type::Signed:
            *out = n->i;
            break;
          case Number::Type::Float:
            *out = n->f;
            break;
        }
      }
      return {};
    }
    case Kind::String: {
      auto s = string();
      if (!s) return std::unexpected(s.error());
      if (out) *out = std::move(*s);
      return {};
    }
    case Kind::Array: {
      if (auto r = begin_array(); !r) return r;
      // Set before the loop so that "[]" yields an empty array and not a null.
      if (out) *out = Value::array();
      while (true) {
        auto more = next_element();
        if (!more) return std::unexpected(more.error());
        if (!*more) return {};
        if (out) {
          Value element;
          if (auto r = value_into(&element); !r) return r;
          out->push_back(std::move(element));
        } else if (auto r = value_into(nullptr); !r) {
          return r;
        }
      }
    }
    case Kind::Object: {
      if (auto r = begin_object(); !r) return r;
      if (out) *out = Value::object();
      while (true) {
        auto key = next_key();
        if (!key) return std::unexpected(key.error());
        if (!*key) return {};
        if (out) {
          Value element;
          if (auto r = value_into(&element); !r) return r;
          (*out)[std::move(**key)] = std::move(element);  // a repeated key: later wins
        } else if (auto r = value_into(nullptr); !r) {
          return r;
        }
      }
    }
  }
  return {};
}

Result<Value> TextSource::any() {
  Value out;
  if (auto r = value_into(&out); !r) return std::unexpected(r.error());
  return out;
}

// The value is still parsed in full, so a syntax error inside a skipped value is reported.
Result<void> TextSource::skip() {
  return value_into(nullptr);
}

// The returned function puts back the cursor and the open containers as they were, so the same
// input can be read again in another way. It holds a pointer to this source and must not be run
// after the source is gone. It keeps its own copies and can run more than once.
std::function<void()> TextSource::checkpoint() {
  return [this, pos = pos_, first = first_] {
    pos_ = pos;
    first_ = first;
  };
}

// To be called after the outermost value: only whitespace may remain, so "1 2" fails at the 2.
Result<void> TextSource::finish() {
  skip_ws();
  if (pos_ < text_.size()) return std::unexpected(error_next("trailing characters"));
  return {};
}

// --- parsed value ------------------------------------------------------------

Result<Kind> ValueSource::peek() {
  switch (current_->type()) {
    case Value::value_t::null:
    case Value::value_t::discarded:
      return Kind::Null;
    case Value::value_t::boolean:
      return Kind::Boolean;
    case Value::value_t::number_integer:
    case Value::value_t::number_unsigned:
    case Value::value_t::number_float:
      return Kind::Number;
    case Value::value_t::string:
      return Kind::String;
    case Value::value_t::array:
    case Value::value_t::binary:
      return Kind::Array;
    case Value::value_t::object:
      return Kind::Object;
  }
  return Kind::Null;
}

ReadError ValueSource::error(std::string message) {
  // Zero for line and column marks the missing position, since a parsed tree no longer knows where
  // its text was.
  return ReadError{std::move(message), 0, 0};
}

ReadError ValueSource::invalid_type(std::string_view expected) {
  return error(message::invalid_type(describe(*current_), expected));
}

// Nothing is consumed here or in the other scalar reads: current_ changes only in next_key,
// next_element and a restored checkpoint.
Result<void> ValueSource::null() {
  return {};
}

// The JSON library throws if the value has another type, so the kind must be checked with peek
// first. The same goes for string().
Result<bool> ValueSource::boolean() {
  return current_->get<bool>();
}

Result<Number> ValueSource::number() {
  return Number::of(*current_);
}

Result<std::string> ValueSource::string() {
  return current_->get<std::string>();
}

Result<Value> ValueSource::any() {
  // Copies the whole subtree, so the result doesn't depend on the tree being read.
  return *current_;
}

Result<void> ValueSource::skip() {
  return {};
}

// Pushes the container with an iterator to its first child. current_ still points at the container
// itself until next_key or next_element moves it to a child. Arrays take the same route, since the
// library's iterators cover both.
Result<void> ValueSource::begin_object() {
  frames_.push_back({current_, current_->begin()});
  return {};
}

// Moves the iterator on before the child is read, so a child may be left unread without upsetting
// the walk. After a nested container ends, current_ still points inside it; the next call here
// sets it from this frame again.
Result<std::optional<std::string>> ValueSource::next_key() {
  auto& frame = frames_.back();
  if (frame.it == frame.node->end()) {
    frames_.pop_back();
    return std::optional<std::string>();
  }
  std::string key = frame.it.key();
  current_ = &*frame.it;
  ++frame.it;
  return std::optional<std::string>(std::move(key));
}

Result<void> ValueSource::begin_array() {
  return begin_object();
}

Result<bool> ValueSource::next_element() {
  auto& frame = frames_.back();
  if (frame.it == frame.node->end()) {
    frames_.pop_back();
    return false;
  }
  current_ = &*frame.it;
  ++frame.it;
  return true;
}

Result<void> ValueSource::end_positional() {
  // The frame is copied because pop_back destroys the entry and the check below still needs it.
  auto frame = frames_.back();
  frames_.pop_back();
  if (frame.it != frame.node->end()) {
    // The message gives the full size of the array: with two of three elements read it says
    // "invalid length 3".
    return std::unexpected(error("invalid length " + std::to_string(frame.node->size()) +
                                 ", expected fewer elements in array"));
  }
  return {};
}

// Copying the frames keeps every open iterator, so going back also works from inside containers
// that were opened later. The tree must stay unchanged in the meantime.
std::function<void()> ValueSource::checkpoint() {
  return [this, current = current_, frames = frames_] {
    current_ = current;
    frames_ = frames;
  };
}

// --- reading ---------------------------------------------------------------

namespace stream_detail {

// The first 64 fields are bits in a word, and only higher indexes need more_. There 0 means not
// given, 1 given and 2 given by an alias, so index 70 looks at more_[6]. An index beyond the
// vector was never set.
bool Seen::given(std::size_t index) const {
  if (index < 64) return (given_ >> index) & 1U;
  return index - 64 < more_.size() && more_[index - 64] != 0;
}

bool Seen::by_alias(std::size_t index) const {
  if (index < 64) return (aliased_ >> index) & 1U;
  return index - 64 < more_.size() && more_[index - 64] == 2;
}

void Seen::set(std::size_t index, bool alias) {
  if (index < 64) {
    given_ |= std::uint64_t{1} << index;
    if (alias) aliased_ |= std::uint64_t{1} << index;
    return;
  }
  // The new size is index - 64 + 1: index 70 makes seven slots, and added ones start at 0, meaning
  // not given.
  if (more_.size() <= index - 64) more_.resize(index - 63);
  more_[index - 64] = alias ? 2 : 1;
}

// Walks the whole object and returns the text of "type". Both keys are required but may come in
// either order, so their absence is checked only after the loop. The content of "data" is passed
// over, and reading it afterwards takes a checkpoint made before this call.
Result<std::string> tagged_name(Source& source) {
  if (auto r = source.begin_object(); !r) return std::unexpected(r.error());
  std::optional<std::string> name;
  bool data = false;
  while (true) {
    auto key = source.next_key();
    if (!key) return std::unexpected(key.error());
    if (!*key) break;
    if (**key == "type") {
      if (name) return std::unexpected(source.error(message::duplicate_field("type")));
      auto kind = source.peek();
      if (!kind) return std::unexpected(kind.error());
      if (*kind != Kind::String) {
        return std::unexpected(below(source.invalid_type(expecting::kVariantName), "type"));
      }
      auto text = source.string();
      if (!text) return std::unexpected(text.error());
      name = std::move(*text);
      continue;
    }
    if (**key == "data") {
      if (data) return std::unexpected(source.error(message::duplicate_field("data")));
      data = true;
    }
    // Passes over "data" and unknown keys alike. With text this is needed, because next_key
    // expects the cursor to be after the value.
    if (auto r = source.skip(); !r) return std::unexpected(r.error());
  }
  if (!name) return std::unexpected(source.error(message::missing_field("type")));
  if (!data) return std::unexpected(source.error(message::missing_field("data")));
  return std::move(*name);
}

// Peeks first so that a wrong kind gives an error naming what was found. As in the readers below,
// out is written only on success.
Result<void> read_text(Source& source, std::string& out) {
  auto kind = source.peek();
  if (!kind) return std::unexpected(kind.error());
  if (*kind != Kind::String) return std::unexpected(source.invalid_type(expecting::kText));
  auto text = source.string();
  if (!text) return std::unexpected(text.error());
  out = std::move(*text);
  return {};
}

Result<void> read_bool(Source& source, bool& out) {
  auto kind = source.peek();
  if (!kind) return std::unexpected(kind.error());
  if (*kind != Kind::Boolean) return std::unexpected(source.invalid_type(expecting::kBoolean));
  auto value = source.boolean();
  if (!value) return std::unexpected(value.error());
  out = *value;
  return {};
}

// The caller passes the wording for what it expected and gets the number with its type intact, so
// range checks can be made on the exact integer.
Result<Number> read_number(Source& source, std::string_view expected) {
  auto kind = source.peek();
  if (!kind) return std::unexpected(kind.error());
  if (*kind != Kind::Number) return std::unexpected(source.invalid_type(expected));
  return source.number();
}

Result<void> read_float(Source& source, double& out) {
  auto number = read_number(source, expecting::kFloat);
  if (!number) return std::unexpected(number.error());
  // Integers are accepted too, so 3 becomes 3.0. Those beyond 2^53 may be rounded.
  out = number->as_double();
  return {};
}

Result<void> read_uuid(Source& source, uuid::Uuid& out) {
  auto kind = source.peek();
  if (!kind) return std::unexpected(kind.error());
  if (*kind != Kind::String) return std::unexpected(source.invalid_type(expecting::kUuid));
  auto text = source.string();
  if (!text) return std::unexpected(text.error());
  auto parsed = uuid::Uuid::parse(*text);
  // The string has been consumed by now, so with text the error position is just after its closing
  // quote.
  if (!parsed) return std::unexpected(source.error(message::uuid_failed(parsed.error())));
  out = *parsed;
  return {};
}

}  // namespace stream_detail

}  // namespace records::json
