#pragma once
// The Markdown reader: Markdown with raw HTML inside to the rich-text tree.

#include "ui/components/markdown/model.hpp"

#include <string_view>

namespace ui::components::markdown::parse {

// Never fails: malformed input degrades to text. Texts over the size bound are cut.
[[nodiscard]] Blocks parse_markdown(std::string_view text);

}  // namespace ui::components::markdown::parse
