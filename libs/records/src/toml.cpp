/*
 * Turns a Tree of records into TOML text or ordered JSON, and supplies the checks and messages
 * used when TOML is read into records. For text, emit walks the tree and appends to one shared
 * string, calling format_value for typed values and format_raw for kept toml++ nodes. Each table's
 * plain values go out before its headed children, because TOML gives any key after a header to
 * that header's table. quote_text does not check its input, so a text has to pass check_text
 * before it enters a Tree. Failures come back as message strings that carry a dotted key path or a
 * key.
 */
#include "records/toml.hpp"

#include <fmt/format.h>

#include <sstream>

#include "shared/utf8.hpp"

namespace records::toml {
namespace {

// An empty key must be quoted, as TOML has no empty bare key. A dot is refused too: written bare,
// a.b would mean a key b inside a table a.
bool is_bare_key(std::string_view key) {
  if (key.empty()) return false;
  for (char c : key) {
    bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
              c == '_' || c == '-';
    if (!ok) return false;
  }
  return true;
}

// Quotes valid UTF-8 text as a TOML basic string.
std::string quote_text(std::string_view text) {
  std::string out = "\"";
  for (char ch : text) {
    // Plain char may be signed. Byte 0xC3 would then be negative, pass the test for values under
    // 0x20 and be escaped as a control character.
    auto c = static_cast<unsigned char>(ch);
    switch (ch) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\b':
        out += "\\b";
        break;
      case '\t':
        out += "\\t";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\f':
        out += "\\f";
        break;
      case '\r':
        out += "\\r";
        break;
      default:
        if (c < 0x20 || c == 0x7F) {
          out += fmt::format("\\u{:04X}", c);
        } else {
          out.push_back(ch);
        }
    }
  }
  out.push_back('"');
  return out;
}

// Chooses which of emit's two passes writes the entry: true for the first, before any header,
// false for the second.
bool is_plain(const Tree::Entry& entry) {
  switch (entry.kind) {
    case Tree::Kind::Value:
      return true;
    case Tree::Kind::Table:
    case Tree::Kind::TableArray:
      return false;
    case Tree::Kind::Raw: {
      // A table gets a header; an array of tables is written with headers only when
      // its tables are not inline ones (the formatter's rule). Everything else is a
      // plain value and must come before the first header.
      if (entry.raw->is_table()) return false;
      const auto* array = entry.raw->as_array();
      // Past this line the array has a first element and it is a table, which the next line relies
      // on.
      if (array == nullptr || array->empty() || !array->is_array_of_tables()) return true;
      return array->get(0)->as_table()->is_inline();
    }
  }
  return true;
}

// std::visit picks the overload by the alternative held, so each alternative of Tree::Value needs
// one here.
std::string format_value(const Tree::Value& value) {
  struct Format {
    std::string operator()(bool v) const { return v ? "true" : "false"; }
    std::string operator()(std::int64_t v) const { return std::to_string(v); }
    // Texts were checked to be UTF-8 when they were added.
    std::string operator()(const std::string& v) const { return quote_text(v); }
    std::string operator()(const std::vector<std::string>& v) const {
      std::string out = "[";
      for (std::size_t i = 0; i < v.size(); ++i) {
        out += (i == 0 ? "" : ", ") + quote_text(v[i]);
      }
      return out + "]";
    }
  };
  return std::visit(Format{}, value);
}

// A kept value under its key, spelled by toml++ (a table gets a header, never inline).
std::string format_raw(std::string_view key, const ::toml::node& node) {
  ::toml::table holder;
  // The insertion copies the node, so the inline flag changed below belongs to the copy and the
  // tree's own node keeps its flag.
  holder.insert(key, node);
  // is_plain puts tables in the second pass. Written inline there, the table would be read as a
  // key of whatever header came last.
  if (auto* table = holder.get(key)->as_table()) table->is_inline(false);
  std::ostringstream out;
  // Basic strings only: a multi-line string would lose a newline right after its
  // opening quotes when read again.
  out << ::toml::toml_formatter(holder, ::toml::toml_formatter::default_flags &
                                            ~::toml::format_flags::indentation &
                                            ~::toml::format_flags::allow_literal_strings &
                                            ~::toml::format_flags::allow_multi_line_strings);
  std::string text = out.str();
  if (!text.ends_with('\n')) text.push_back('\n');
  return text;
}

// Appends the entries of one table; path is its dotted header name with keys already quoted, empty
// for the root. Both passes keep the order of the entries, so just the split between plain and
// headed ones can move an entry.
void emit(const Tree& tree, const std::string& path, std::string& out) {
  for (const auto& entry : tree.entries) {
    if (!is_plain(entry)) continue;
    if (entry.kind == Tree::Kind::Raw) {
      out += format_raw(entry.key, *entry.raw);
    } else {
      out += key_text(entry.key) + " = " + format_value(entry.value) + "\n";
    }
  }
  for (const auto& entry : tree.entries) {
    if (is_plain(entry)) continue;
    const std::string child = path.empty() ? key_text(entry.key) : path + "." + key_text(entry.key);
    // out is shared by the whole recursion, so this leaves out the blank line just when nothing at
    // all has been written yet.
    if (!out.empty()) out += "\n";
    if (entry.kind == Tree::Kind::Raw) {
      out += format_raw(entry.key, *entry.raw);
    } else if (entry.kind == Tree::Kind::Table) {
      out += "[" + child + "]\n";
      // A Table entry must hold a child, as front() on an empty list is undefined; to_json relies
      // on the same.
      emit(entry.children.front(), child, out);
    } else {
      for (std::size_t i = 0; i < entry.children.size(); ++i) {
        if (i > 0) out += "\n";
        out += "[[" + child + "]]\n";
        // The path carries no index: a header such as [list.sub] after [[list]] belongs to the
        // latest element of list.
        emit(entry.children[i], child, out);
      }
    }
  }
}

// Recurses through tables and arrays. Keys come out in the sorted order in which toml++ holds a
// table, not in the order of the file.
nlohmann::ordered_json raw_to_json(const ::toml::node& node) {
  if (const auto* table = node.as_table()) {
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    for (const auto& [key, value] : *table) out[std::string(key.str())] = raw_to_json(value);
    return out;
  }
  if (const auto* array = node.as_array()) {
    nlohmann::ordered_json out = nlohmann::ordered_json::array();
    for (const auto& value : *array) out.push_back(raw_to_json(value));
    return out;
  }
  if (const auto* v = node.as_string()) return v->get();
  if (const auto* v = node.as_integer()) return v->get();
  if (const auto* v = node.as_floating_point()) return v->get();
  if (const auto* v = node.as_boolean()) return v->get();
  // JSON has no type for these, so they become the text that toml++ prints for them.
  std::ostringstream text;  // dates and times
  node.visit([&](const auto& value) { text << value; });
  return text.str();
}

}  // namespace

std::string invalid(const ::toml::node& node, std::string_view path, std::string_view what) {
  return fmt::format("invalid value for `{}` at line {}: expected {}", path,
                     node.source().begin.line, what);
}

namespace detail {

// Accepts a table like { red = {} } or { red = [] } and gives "red"; two keys or a value with
// content give nothing. The view points into the node's own key, so the node must outlive it.
std::optional<std::string_view> unit_table_name(const ::toml::node& node) {
  const auto* table = node.as_table();
  if (table == nullptr || table->size() != 1) return std::nullopt;
  const auto first = table->begin();  // the iterator owns the pair it hands out
  const ::toml::node& value = first->second;
  const bool empty = (value.is_table() && value.as_table()->empty()) ||
                     (value.is_array() && value.as_array()->empty());
  if (!empty) return std::nullopt;
  return first->first.str();
}

}  // namespace detail

// Joins keys unquoted, since these paths go into messages. Headers are built in emit with key_text
// instead.
std::string join_path(std::string_view parent, std::string_view key) {
  if (parent.empty()) return std::string(key);
  return fmt::format("{}.{}", parent, key);
}

// The checks run in a fixed order: table, then `type`, then `data`. A missing `data` is therefore
// reported before a `type` that is no string, which comes back as an empty name.
std::expected<std::string, std::string> tagged_name(const ::toml::table* table,
                                                    const ::toml::node& node,
                                                    std::string_view path) {
  if (table == nullptr) return std::unexpected(invalid(node, path, "a table"));
  const ::toml::node* type = table->get("type");
  if (type == nullptr) return std::unexpected("missing key `" + join_path(path, "type") + "`");
  if (table->get("data") == nullptr) {
    return std::unexpected("missing key `" + join_path(path, "data") + "`");
  }
  if (const auto* name = type->as_string()) return name->get();
  return std::string();  // no alternative has an empty name
}

std::string unknown_variant(const ::toml::node& type, std::string_view path,
                            std::span<const std::string_view> names) {
  std::string expected;
  for (std::size_t i = 0; i < names.size(); ++i) {
    // Three names give "A", "B" or "C": before the second name i + 1 is 2, so a comma is added;
    // before the third it is 3, the size, so " or " is.
    if (i > 0) expected += i + 1 == names.size() ? " or " : ", ";
    expected += fmt::format("\"{}\"", names[i]);
  }
  return invalid(type, path, expected);
}

Result check_text(std::string_view text, std::string_view key) {
  if (shared::utf8::is_valid(text)) return {};
  return std::unexpected("the value of `" + std::string(key) + "` is not valid UTF-8");
}

std::expected<std::string, std::string> quote(std::string_view text) {
  if (!shared::utf8::is_valid(text)) return std::unexpected("a string is not valid UTF-8");
  return quote_text(text);
}

// Cannot fail, unlike quote: invalid bytes are replaced first, so k followed by 0xFF is written as
// a quoted k and U+FFFD.
std::string key_text(std::string_view key) {
  if (is_bare_key(key)) return std::string(key);
  return quote_text(shared::utf8::lossy(key));
}

std::string Tree::to_toml() const {
  std::string out;
  emit(*this, "", out);
  return out;
}

// Keeps the order of the entries, as ordered_json stores keys by insertion; JSON needs no split
// into plain and headed ones.
nlohmann::ordered_json Tree::to_json() const {
  nlohmann::ordered_json out = nlohmann::ordered_json::object();
  for (const auto& entry : entries) {
    switch (entry.kind) {
      case Kind::Value:
        out[entry.key] =
            std::visit([](const auto& v) { return nlohmann::ordered_json(v); }, entry.value);
        break;
      case Kind::Table:
        out[entry.key] = entry.children.front().to_json();
        break;
      case Kind::TableArray: {
        // list refers into out, whose ordered object keeps its members in a vector. Adding another
        // key to out while list is in use could leave it dangling.
        auto& list = out[entry.key] = nlohmann::ordered_json::array();
        for (const auto& child : entry.children) list.push_back(child.to_json());
        break;
      }
      case Kind::Raw:
        out[entry.key] = raw_to_json(*entry.raw);
        break;
    }
  }
  return out;
}

}  // namespace records::toml
