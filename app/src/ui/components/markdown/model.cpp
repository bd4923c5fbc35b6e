/*
 * Flattens a tree of inline nodes into one plain string by depth-first recursion, and separately
 * caps the length of incoming text without copying it.
 */
#include "ui/components/markdown/model.hpp"

#include "ui/components/markdown/limits.hpp"

#include <logging/log.hpp>

namespace ui::components::markdown {

namespace {

void append_plain(const Inlines& list, std::string& out) {
  for (const auto& node : list) {
    std::visit(
        [&](const auto& n) {
          using T = std::decay_t<decltype(n)>;
          if constexpr (std::is_same_v<T, inlines::Text> || std::is_same_v<T, inlines::Code>) {
            out += n.text;
          } else if constexpr (std::is_same_v<T, inlines::Image>) {
            out += n.alt;
          } else if constexpr (std::is_same_v<T, inlines::LineBreak>) {
            out += ' ';
          } else if constexpr (std::is_same_v<T, inlines::FootnoteReference>) {
            out += '[';
            out += std::to_string(n.number);
            out += ']';
          } else {
            // Every other node type must have children; a new leaf type fails to compile until it
            // gets its own branch above.
            append_plain(n.children, out);
          }
        },
        node.value);
  }
}

}  // namespace

std::string plain_text(const Inlines& inlines) {
  std::string out;
  append_plain(inlines, out);
  return out;
}

std::string_view bounded_text(std::string_view text) {
  if (text.size() <= kMaxTextBytes) return text;
  // `end` indexes the first byte dropped, in range because the text is longer. A three-byte
  // character starting at 1048575 moves it back to 1048575, dropping that character whole.
  std::size_t end = kMaxTextBytes;
  // Back up over continuation bytes so no character is split.
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  logging::warn("pelmo_launcher::ui::components::markdown", "rich text of {} bytes cut to {}",
                text.size(), end);
  // Still views the caller's bytes, which must outlive the result.
  return text.substr(0, end);
}

}  // namespace ui::components::markdown
