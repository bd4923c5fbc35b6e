#pragma once
// What the Markdown parser lacks, added around it: superscript as an inline
// extension, description lists as a pass over the parsed tree, and the guard
// against very wide tables.

#include <cmark-gfm-extension_api.h>
#include <cmark-gfm.h>

#include <string>
#include <string_view>

namespace ui::components::markdown::parse {

// The "^x^" inline extension (one caret each side, no white space inside).
// Created once; safe to attach to parsers on any thread afterwards.
[[nodiscard]] cmark_syntax_extension* superscript_extension();
[[nodiscard]] cmark_node_type superscript_node_type();

// Splits every paragraph at each line beginning ": " into a term paragraph and
// a definition paragraph, in place.
void split_description_lists(cmark_node* document);

// The same for one paragraph: the definitions follow it as its next siblings.
void split_description_list(cmark_node* paragraph);

// Escapes table delimiter rows with more columns than the bound so that the
// table extension never sees them; they stay text. Rows inside fenced code are left alone.
[[nodiscard]] std::string guard_wide_tables(std::string_view text);

}  // namespace ui::components::markdown::parse
