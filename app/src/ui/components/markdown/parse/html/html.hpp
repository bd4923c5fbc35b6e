#pragma once
// A small HTML reader for descriptions: a flat tokenizer and recursive readers
// that know a fixed set of block and inline elements. It builds no document
// tree and does not follow the HTML parsing standard; malformed markup
// degrades to text.

#include "ui/components/markdown/model.hpp"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace ui::components::markdown {

using HtmlAttribute = std::pair<std::string, std::string>;

// The value of the first attribute with exactly this name.
[[nodiscard]] std::optional<std::string> find_attribute(
    const std::vector<HtmlAttribute>& attributes, std::string_view name);

}  // namespace ui::components::markdown

namespace ui::components::markdown::parse::html {

struct TextToken {
  std::string text;  // entities decoded, whitespace normalised, never empty
  bool operator==(const TextToken&) const = default;
};
struct StartTag {
  std::string name;  // lower-case
  std::vector<HtmlAttribute> attributes;
  bool self_closing = false;
  bool operator==(const StartTag&) const = default;
};
struct EndTag {
  std::string name;
  bool operator==(const EndTag&) const = default;
};
using HtmlToken = std::variant<TextToken, StartTag, EndTag>;

// Reading position in a token list; readers only move forwards.
struct TokenCursor {
  std::vector<HtmlToken> tokens;
  std::size_t position = 0;

  [[nodiscard]] const HtmlToken* peek() const {
    return position < tokens.size() ? &tokens[position] : nullptr;
  }
  void take() { ++position; }
};

struct InlineStyleContext {
  bool bold = false;
  bool italic = false;
  bool strike = false;
  bool code = false;
  bool superscript = false;
  bool subscript = false;
};

[[nodiscard]] bool is_block_tag(std::string_view name);
[[nodiscard]] bool is_dropped_element(std::string_view name);
[[nodiscard]] InlineStyleContext apply_inline_tag(InlineStyleContext context,
                                                  std::string_view name);

// Replaces the named (a fixed table of 53) and numeric character references.
[[nodiscard]] std::string decode_entities(std::string_view text);

// Texts over the size bound are cut first.
[[nodiscard]] std::vector<HtmlToken> tokenize_html(std::string_view text);

// Block content up to the end or a stop name.
[[nodiscard]] Blocks parse_nodes(TokenCursor& cursor, const std::vector<std::string>& stop_names);

[[nodiscard]] Inlines parse_inline_nodes(TokenCursor& cursor, InlineStyleContext context,
                                         const std::vector<std::string>& stop_names);

// The visible text of an HTML fragment: its text tokens joined by one space, trimmed.
[[nodiscard]] std::string html_text(std::string_view text);

// A whole HTML description.
[[nodiscard]] Blocks parse_html(std::string_view text);

}  // namespace ui::components::markdown::parse::html
