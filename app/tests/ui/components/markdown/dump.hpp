/*
 * Turns a parsed tree into one string by recursion: a list overload joins its nodes inside
 * brackets, and a node overload visits the variant and hands any children back to a list overload.
 * Blocks pass their text on to the inline overloads, so one call on the top list walks the whole
 * tree. Texts are copied without escaping, so the result suits comparison, not reading back.
 */
#pragma once
// A compact text form of the rich-text tree, so that test tables can state
// the expected tree in one line and failures show what was produced.

#include "ui/components/markdown/model.hpp"

#include <string>

namespace markdown_test {

using namespace ui::components::markdown;

// Declared ahead because the node overloads call these, and their definitions in turn call the
// node overloads.
std::string dump(const Inlines& list);
std::string dump(const Blocks& list);

inline std::string dump_inline_list(const Inlines& list) {
  return dump(list);
}

inline std::string dump(const MarkdownInline& node) {
  // The generic lambda is instantiated for each alternative, and if constexpr drops the branches
  // that would read members the type lacks.
  return std::visit(
      [](const auto& n) -> std::string {
        using T = std::decay_t<decltype(n)>;
        // The quotes make blanks at either end visible in a failed comparison.
        if constexpr (std::is_same_v<T, inlines::Text>) return "'" + n.text + "'";
        if constexpr (std::is_same_v<T, inlines::Code>) return "Code'" + n.text + "'";
        if constexpr (std::is_same_v<T, inlines::Emphasis>) return "Em" + dump(n.children);
        if constexpr (std::is_same_v<T, inlines::Strong>) return "Strong" + dump(n.children);
        if constexpr (std::is_same_v<T, inlines::Strikethrough>) return "Del" + dump(n.children);
        if constexpr (std::is_same_v<T, inlines::Superscript>) return "Sup" + dump(n.children);
        if constexpr (std::is_same_v<T, inlines::Link>) {
          return "Link(" + n.url + (n.title.empty() ? "" : " " + n.title) + ")" + dump(n.children);
        }
        if constexpr (std::is_same_v<T, inlines::Image>) return "Img(" + n.url + "|" + n.alt + ")";
        if constexpr (std::is_same_v<T, inlines::LineBreak>) return "BR";
        if constexpr (std::is_same_v<T, inlines::FootnoteReference>) {
          return "Ref(" + n.name + "=" + std::to_string(n.number) + ")";
        }
        // An alternative that has no branch above prints as a question mark instead of stopping
        // the build.
        return "?";
      },
      node.value);
}

inline std::string dump(const Inlines& list) {
  std::string out = "[";
  for (std::size_t k = 0; k < list.size(); ++k) out += (k ? " " : "") + dump(list[k]);
  return out + "]";
}

inline const char* align_name(CellAlignment a) {
  switch (a) {
    case CellAlignment::Left:
      return "L";
    case CellAlignment::Center:
      return "C";
    case CellAlignment::Right:
      return "R";
    default:
      return "-";
  }
}

inline std::string dump_cells(const std::vector<MarkdownTableCell>& cells) {
  std::string out = "{";
  for (std::size_t k = 0; k < cells.size(); ++k) {
    // The tag follows the cell's own flag, not its row, so a plain cell in the header row still
    // shows as tdL['a'].
    out += (k ? " " : "") + std::string(cells[k].header ? "th" : "td") +
           align_name(cells[k].alignment) + dump(cells[k].inlines);
  }
  return out + "}";
}

inline std::string dump(const MarkdownBlock& block) {
  return std::visit(
      [](const auto& b) -> std::string {
        using T = std::decay_t<decltype(b)>;
        if constexpr (std::is_same_v<T, blocks::Heading>) {
          return "H" + std::to_string(b.level) + dump(b.inlines);
        }
        if constexpr (std::is_same_v<T, blocks::Paragraph>) return "P" + dump(b.inlines);
        if constexpr (std::is_same_v<T, blocks::CodeBlock>) {
          return "Code(" + b.language + ")'" + b.code + "'";
        }
        if constexpr (std::is_same_v<T, blocks::List>) {
          // A tilde marks a loose list, and the start number is shown for ordered lists only: a
          // tight one from 3 begins OL3( and a loose bulleted one UL~(.
          std::string out = std::string(b.ordered ? "OL" : "UL") + (b.tight ? "" : "~") +
                            (b.ordered ? std::to_string(b.start) : "") + "(";
          for (std::size_t k = 0; k < b.items.size(); ++k) {
            const auto& item = b.items[k];
            out += k ? " " : "";
            // An item in neither state gets no mark, which tells plain items from unchecked tasks.
            if (item.task == TaskState::Checked) out += "[x]";
            if (item.task == TaskState::Unchecked) out += "[ ]";
            out += dump(item.blocks);
          }
          return out + ")";
        }
        if constexpr (std::is_same_v<T, blocks::Quote>) return "Quote" + dump(b.blocks);
        if constexpr (std::is_same_v<T, blocks::Rule>) return "Rule";
        if constexpr (std::is_same_v<T, blocks::Table>) {
          std::string out = "Table(";
          for (auto a : b.alignments) out += align_name(a);
          // The header is printed even without cells, so the first braces are the header:
          // Table(LL){}{tdL['e']} has one body row.
          out += ")" + dump_cells(b.header);
          for (const auto& row : b.rows) out += dump_cells(row);
          return out;
        }
        if constexpr (std::is_same_v<T, blocks::Image>) return "Image(" + b.url + "|" + b.alt + ")";
        if constexpr (std::is_same_v<T, blocks::Details>) {
          // An empty summary still prints its brackets, so the first pair is the summary and the
          // second the body.
          return std::string(b.open ? "Details+" : "Details") + dump(b.summary) + dump(b.body);
        }
        if constexpr (std::is_same_v<T, blocks::Text>) return "Text'" + b.text + "'";
        if constexpr (std::is_same_v<T, blocks::FootnoteDefinition>) {
          return "Note(" + b.name + "=" + std::to_string(b.number) + ")" + dump(b.blocks);
        }
        return "?";
      },
      block.value);
}

inline std::string dump(const Blocks& list) {
  std::string out = "[";
  for (std::size_t k = 0; k < list.size(); ++k) out += (k ? " " : "") + dump(list[k]);
  return out + "]";
}

}  // namespace markdown_test
