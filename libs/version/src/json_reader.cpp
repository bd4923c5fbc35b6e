#include "version/json_reader.hpp"

#include <charconv>
#include <cmath>

namespace version::json {

std::string ReadError::to_string() const {
  if (line == 0) return message;
  return message + " at line " + std::to_string(line) + " column " + std::to_string(column);
}

std::string describe(const Number& number) {
  switch (number.type) {
    case Number::Type::Unsigned:
      return "integer `" + std::to_string(number.u) + "`";
    case Number::Type::Signed:
      return "integer `" + std::to_string(number.i) + "`";
    case Number::Type::Float:
      break;
  }
  char buf[64];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, number.f);
  std::string text(buf, ec == std::errc() ? end : buf);
  if (std::isfinite(number.f) && text.find_first_of(".e") == std::string::npos) text += ".0";
  return "floating point `" + text + "`";
}

std::string describe_string(std::string_view string) {
  std::string out = "string \"";
  for (char c : string) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + "\"";
}

std::string describe(const Value& value) {
  switch (value.type()) {
    case Value::value_t::null:
    case Value::value_t::discarded:
      return "null";
    case Value::value_t::boolean:
      return std::string("boolean `") + (value.get<bool>() ? "true" : "false") + "`";
    case Value::value_t::number_unsigned:
      return describe(Number{Number::Type::Unsigned, value.get<std::uint64_t>(), 0, 0});
    case Value::value_t::number_integer:
      return describe(Number{Number::Type::Signed, 0, value.get<std::int64_t>(), 0});
    case Value::value_t::number_float:
      return describe(Number{Number::Type::Float, 0, 0, value.get<double>()});
    case Value::value_t::string:
      return describe_string(value.get_ref<const std::string&>());
    case Value::value_t::array:
    case Value::value_t::binary:
      return "sequence";
    case Value::value_t::object:
      return "map";
  }
  return "null";
}

// --- text ------------------------------------------------------------------

namespace {

bool is_ws(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

void append_utf8(std::string& out, std::uint32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// Length of the valid UTF-8 sequence starting at s[i], or 0.
std::size_t utf8_length(std::string_view s, std::size_t i) {
  auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
  unsigned char c = byte(i);
  std::size_t n;
  std::uint32_t cp;
  if (c < 0x80) return 1;
  if ((c & 0xE0) == 0xC0) {
    n = 2;
    cp = c & 0x1F;
  } else if ((c & 0xF0) == 0xE0) {
    n = 3;
    cp = c & 0x0F;
  } else if ((c & 0xF8) == 0xF0) {
    n = 4;
    cp = c & 0x07;
  } else {
    return 0;
  }
  if (i + n > s.size()) return 0;
  for (std::size_t k = 1; k < n; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (byte(i + k) & 0x3F);
  }
  static constexpr std::uint32_t kMin[] = {0, 0, 0x80, 0x800, 0x10000};
  if (cp < kMin[n] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
  return n;
}

}  // namespace

ReadError TextSource::error_at(std::size_t pos, std::string message) const {
  pos = std::min(pos, text_.size());
  std::size_t line = 1, line_start = 0;
  for (std::size_t i = 0; i < pos; ++i) {
    if (text_[i] == '\n') {
      ++line;
      line_start = i + 1;
    }
  }
  return ReadError{std::move(message), line, pos - line_start};
}

ReadError TextSource::error(std::string message) {
  return error_at(pos_, std::move(message));
}

// An error about the character that comes next: its own column.
ReadError TextSource::error_next(std::string message) {
  return error_at(pos_ < text_.size() ? pos_ + 1 : pos_, std::move(message));
}

void TextSource::skip_ws() {
  while (pos_ < text_.size() && is_ws(text_[pos_])) ++pos_;
}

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
  return error("invalid type: " + what + ", expected " + std::string(expected));
}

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
  bool value = pos_ < text_.size() && text_[pos_] == 't';
  if (auto r = literal(value ? "true" : "false"); !r) return std::unexpected(r.error());
  return value;
}

Result<Number> TextSource::number() {
  skip_ws();
  const std::size_t start = pos_;
  auto digit = [&] { return pos_ < text_.size() && text_[pos_] >= '0' && text_[pos_] <= '9'; };
  bool negative = pos_ < text_.size() && text_[pos_] == '-';
  if (negative) ++pos_;
  if (!digit()) return std::unexpected(error_next("invalid number"));
  if (text_[pos_] == '0') {
    ++pos_;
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
  if (!is_float) {
    if (negative) {
      std::int64_t v;
      if (std::from_chars(first, last, v).ec == std::errc()) {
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
  if (ec != std::errc() || !std::isfinite(v)) return std::unexpected(error("number out of range"));
  n.type = Number::Type::Float;
  n.f = v;
  return n;
}

Result<std::string> TextSource::string() {
  skip_ws();
  if (pos_ >= text_.size() || text_[pos_] != '"') {
    return std::unexpected(error_next("invalid type: expected a string"));
  }
  ++pos_;
  std::string out;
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
    if (static_cast<unsigned char>(c) < 0x20) {
      return std::unexpected(
          error_next("control character (\\u0000-\\u001F) found while parsing a string"));
    }
    if (c != '\\') {
      // Plain ASCII runs are copied in one go.
      std::size_t run = pos_;
      while (run < text_.size()) {
        auto b = static_cast<unsigned char>(text_[run]);
        if (b < 0x20 || b >= 0x80 || b == '"' || b == '\\') break;
        ++run;
      }
      if (run > pos_) {
        out.append(text_.substr(pos_, run - pos_));
        pos_ = run;
        continue;
      }
      std::size_t n = utf8_length(text_, pos_);
      if (n == 0) return std::unexpected(error_next("invalid unicode code point"));
      out.append(text_.substr(pos_, n));
      pos_ += n;
      continue;
    }
    ++pos_;
    if (pos_ >= text_.size()) return std::unexpected(error("EOF while parsing a string"));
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
        append_utf8(out, *cp);
        break;
      }
      default:
        return std::unexpected(error("invalid escape"));
    }
  }
}

Result<void> TextSource::enter() {
  if (first_.size() >= kMaxDepth) return std::unexpected(error_next("recursion limit exceeded"));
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

Result<std::optional<std::string>> TextSource::next_key() {
  skip_ws();
  if (pos_ >= text_.size()) return std::unexpected(error("EOF while parsing an object"));
  const bool first = first_.back();
  if (text_[pos_] == '}') {
    ++pos_;
    first_.pop_back();
    return std::optional<std::string>();
  }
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

Result<void> TextSource::end_positional() {
  skip_ws();
  if (pos_ >= text_.size()) return std::unexpected(error("EOF while parsing a list"));
  if (text_[pos_] != ']') return std::unexpected(error_next("trailing characters"));
  ++pos_;
  first_.pop_back();
  return {};
}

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

Result<void> TextSource::skip() {
  return value_into(nullptr);
}

std::function<void()> TextSource::checkpoint() {
  return [this, pos = pos_, first = first_] {
    pos_ = pos;
    first_ = first;
  };
}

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
  return ReadError{std::move(message), 0, 0};
}

ReadError ValueSource::invalid_type(std::string_view expected) {
  return error("invalid type: " + describe(*current_) + ", expected " + std::string(expected));
}

Result<void> ValueSource::null() {
  return {};
}

Result<bool> ValueSource::boolean() {
  return current_->get<bool>();
}

Result<Number> ValueSource::number() {
  Number n;
  if (current_->is_number_unsigned()) {
    n.u = current_->get<std::uint64_t>();
  } else if (current_->is_number_integer()) {
    n.i = current_->get<std::int64_t>();
    n.type = n.i < 0 ? Number::Type::Signed : Number::Type::Unsigned;
    if (n.i >= 0) n.u = static_cast<std::uint64_t>(n.i);
  } else {
    n.type = Number::Type::Float;
    n.f = current_->get<double>();
  }
  return n;
}

Result<std::string> ValueSource::string() {
  return current_->get<std::string>();
}

Result<Value> ValueSource::any() {
  return *current_;
}

Result<void> ValueSource::skip() {
  return {};
}

Result<void> ValueSource::begin_object() {
  frames_.push_back({current_, current_->begin()});
  return {};
}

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
  auto frame = frames_.back();
  frames_.pop_back();
  if (frame.it != frame.node->end()) {
    return std::unexpected(error("invalid length " + std::to_string(frame.node->size()) +
                                 ", expected fewer elements in array"));
  }
  return {};
}

std::function<void()> ValueSource::checkpoint() {
  return [this, current = current_, frames = frames_] {
    current_ = current;
    frames_ = frames;
  };
}

}  // namespace version::json
