/*
 * Models a document as two variant wrappers that nest through vectors: block kinds may hold blocks
 * or inlines, while inline kinds hold only inlines or plain strings. A node is built by converting
 * one kind into its wrapper and read by asking the wrapper for a kind and testing the pointer for
 * null. Equality is defaulted at every level, so comparing two trees descends through all their
 * content.
 */
#pragma once
// The rich-text tree that the Markdown and HTML readers produce and the
// layout consumes. Plain values: every node owns its children, copies are deep.

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace ui::components::markdown {

// Declared ahead because the kinds contain lists of the wrappers that contain them. A vector may
// name an incomplete element type, but a variant needs complete alternatives, so each wrapper
// follows its kinds.
struct MarkdownInline;
struct MarkdownBlock;
using Inlines = std::vector<MarkdownInline>;
using Blocks = std::vector<MarkdownBlock>;

namespace inlines {
struct Text {
  std::string text;
  bool operator==(const Text&) const = default;
};
struct Emphasis {
  Inlines children;
  bool operator==(const Emphasis&) const = default;
};
struct Strong {
  Inlines children;
  bool operator==(const Strong&) const = default;
};
struct Strikethrough {
  Inlines children;
  bool operator==(const Strikethrough&) const = default;
};
struct Code {
  std::string text;
  bool operator==(const Code&) const = default;
};
struct Link {
  std::string url;
  std::string title;
  Inlines children;
  bool operator==(const Link&) const = default;
};
struct Image {
  std::string url;
  std::string title;
  std::string alt;
  bool operator==(const Image&) const = default;
};
struct LineBreak {
  bool operator==(const LineBreak&) const = default;
};
struct FootnoteReference {
  std::uint64_t number = 0;  // 0: no definition known
  std::string name;
  bool operator==(const FootnoteReference&) const = default;
};
struct Superscript {
  Inlines children;
  bool operator==(const Superscript&) const = default;
};
}  // namespace inlines

struct MarkdownInline {
  using Value = std::variant<inlines::Text, inlines::Emphasis, inlines::Strong,
                             inlines::Strikethrough, inlines::Code, inlines::Link, inlines::Image,
                             inlines::LineBreak, inlines::FootnoteReference, inlines::Superscript>;
  Value value;

  // Holds an empty Text, the variant's first alternative; reordering the alternatives would change
  // this default.
  MarkdownInline() = default;
  // Implicit, so a kind can be pushed straight into an Inlines. Excluding the wrapper's own type
  // leaves copies and moves to the ordinary constructors.
  template <typename T>
  requires std::is_constructible_v<Value, T&&> &&
      (!std::is_same_v<std::remove_cvref_t<T>, MarkdownInline>)MarkdownInline(T&& v)
      : value(std::forward<T>(v)) {}

  // Null when the node holds another kind. The pointer refers into this node, so it dies when the
  // value is replaced or the owning vector reallocates.
  template <typename T>
  [[nodiscard]] const T* get() const {
    return std::get_if<T>(&value);
  }
  bool operator==(const MarkdownInline&) const = default;
};

// Zero means Unchecked, not "no checkbox", so a plain item needs None set explicitly, as
// MarkdownListItem does.
enum class TaskState : std::uint8_t { Unchecked = 0, Checked = 1, None = 2 };
enum class CellAlignment : std::uint8_t { None = 0, Left = 1, Center = 2, Right = 3 };

struct MarkdownListItem {
  Blocks blocks;
  TaskState task = TaskState::None;
  bool operator==(const MarkdownListItem&) const = default;
};

// The alignment here is separate from the per-column list in Table; the types do not tie the two
// together.
struct MarkdownTableCell {
  Inlines inlines;
  bool header = false;
  CellAlignment alignment = CellAlignment::None;
  bool operator==(const MarkdownTableCell&) const = default;
};

namespace blocks {
struct Heading {
  std::uint8_t level = 0;  // 0 = level 1 ... 5 = level 6
  Inlines inlines;
  bool operator==(const Heading&) const = default;
};
struct Paragraph {
  Inlines inlines;
  bool operator==(const Paragraph&) const = default;
};
struct CodeBlock {
  std::string language;
  std::string code;
  bool operator==(const CodeBlock&) const = default;
};
struct List {
  bool ordered = false;
  bool tight = true;
  // Takes part in equality even when the list is unordered.
  std::uint64_t start = 1;
  std::vector<MarkdownListItem> items;
  bool operator==(const List&) const = default;
};
struct Quote {
  Blocks blocks;
  bool operator==(const Quote&) const = default;
};
struct Rule {
  bool operator==(const Rule&) const = default;
};
struct Table {
  std::vector<MarkdownTableCell> header;
  std::vector<std::vector<MarkdownTableCell>> rows;
  std::vector<CellAlignment> alignments;
  bool operator==(const Table&) const = default;
};
struct Image {
  std::string url;
  std::string title;
  std::string alt;
  bool operator==(const Image&) const = default;
};
struct Details {
  bool open = false;
  Inlines summary;
  Blocks body;
  bool operator==(const Details&) const = default;
};
// Holds a bare string instead of inlines, so it cannot carry styling or links.
struct Text {
  std::string text;
  bool operator==(const Text&) const = default;
};
struct FootnoteDefinition {
  std::uint64_t number = 0;
  std::string name;
  Blocks blocks;
  bool operator==(const FootnoteDefinition&) const = default;
};
}  // namespace blocks

struct MarkdownBlock {
  using Value = std::variant<blocks::Heading, blocks::Paragraph, blocks::CodeBlock, blocks::List,
                             blocks::Quote, blocks::Rule, blocks::Table, blocks::Image,
                             blocks::Details, blocks::Text, blocks::FootnoteDefinition>;
  Value value;

  // Holds an empty Heading with level 0, a top-level heading rather than an empty paragraph.
  MarkdownBlock() = default;
  template <typename T>
  requires std::is_constructible_v<Value, T&&> &&
      (!std::is_same_v<std::remove_cvref_t<T>, MarkdownBlock>)MarkdownBlock(T&& v)
      : value(std::forward<T>(v)) {}

  template <typename T>
  [[nodiscard]] const T* get() const {
    return std::get_if<T>(&value);
  }
  // Allows a block to be edited in place; the inline wrapper has only the const form.
  template <typename T>
  [[nodiscard]] T* get() {
    return std::get_if<T>(&value);
  }
  bool operator==(const MarkdownBlock&) const = default;
};

// The plain text of an inline list: text and code as they are, images by their
// alt text, a line break as one space, a footnote reference as "[n]".
[[nodiscard]] std::string plain_text(const Inlines& inlines);

}  // namespace ui::components::markdown
