#include "ui/components/markdown/parse/cmark_extensions.hpp"

#include "ui/components/markdown/limits.hpp"

#include <cmark-gfm/node.h>
#include <cmark-gfm/parser.h>

#include <cstring>
#include <mutex>
#include <vector>

namespace ui::components::markdown::parse {

namespace {

cmark_node_type g_superscript_type = CMARK_NODE_NONE;

bool has_space(const char* s) {
  for (; s && *s; ++s) {
    const char c = *s;
    if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v') return true;
  }
  return false;
}

// Whether the inlines between two carets are fit for a superscript: present,
// and free of white space and line breaks.
bool superscript_content_ok(cmark_node* first, cmark_node* closer) {
  if (first == nullptr || first == closer) return false;
  for (cmark_node* node = first; node && node != closer; node = cmark_node_next(node)) {
    cmark_iter* iter = cmark_iter_new(node);
    bool ok = true;
    cmark_event_type event;
    while (ok && (event = cmark_iter_next(iter)) != CMARK_EVENT_DONE) {
      if (event != CMARK_EVENT_ENTER) continue;
      cmark_node* current = cmark_iter_get_node(iter);
      const auto type = cmark_node_get_type(current);
      if (type == CMARK_NODE_SOFTBREAK || type == CMARK_NODE_LINEBREAK) ok = false;
      if ((type == CMARK_NODE_TEXT || type == CMARK_NODE_CODE) &&
          has_space(cmark_node_get_literal(current))) {
        ok = false;
      }
    }
    cmark_iter_free(iter);
    if (!ok) return false;
  }
  return true;
}

cmark_node* match_caret(cmark_syntax_extension*, cmark_parser* parser, cmark_node*,
                        unsigned char character, cmark_inline_parser* inline_parser) {
  if (character != '^') return nullptr;
  // Inside brackets a caret is left to the core parser: "[^name]" is a
  // footnote label, whose nodes the parser replaces.
  if (cmark_inline_parser_in_bracket(inline_parser, 0) ||
      cmark_inline_parser_in_bracket(inline_parser, 1)) {
    return nullptr;
  }
  int left_flanking = 0;
  int right_flanking = 0;
  int punct_before = 0;
  int punct_after = 0;
  const int delims = cmark_inline_parser_scan_delimiters(
      inline_parser, 100, '^', &left_flanking, &right_flanking, &punct_before, &punct_after);
  std::string carets(static_cast<std::size_t>(delims), '^');
  // From the parser's own memory, like every other node of its tree.
  cmark_node* text = cmark_node_new_with_mem(CMARK_NODE_TEXT, parser->mem);
  cmark_node_set_literal(text, carets.c_str());
  if (delims == 1 && (left_flanking || right_flanking)) {
    cmark_inline_parser_push_delimiter(inline_parser, '^', left_flanking, right_flanking, text);
  }
  return text;
}

delimiter* insert_superscript(cmark_syntax_extension* self, cmark_parser*,
                              cmark_inline_parser* inline_parser, delimiter* opener,
                              delimiter* closer) {
  delimiter* result = closer->next;
  cmark_node* node = opener->inl_text;
  if (superscript_content_ok(cmark_node_next(node), closer->inl_text) &&
      cmark_node_set_type(node, g_superscript_type)) {
    cmark_node_set_syntax_extension(node, self);
    cmark_node* child = cmark_node_next(node);
    while (child && child != closer->inl_text) {
      cmark_node* next = cmark_node_next(child);
      cmark_node_append_child(node, child);
      child = next;
    }
    cmark_node_free(closer->inl_text);
    closer->inl_text = nullptr;
  }
  delimiter* delim = closer;
  while (delim != nullptr && delim != opener) {
    delimiter* previous = delim->previous;
    cmark_inline_parser_remove_delimiter(inline_parser, delim);
    delim = previous;
  }
  cmark_inline_parser_remove_delimiter(inline_parser, opener);
  return result;
}

const char* superscript_type_string(cmark_syntax_extension*, cmark_node* node) {
  return cmark_node_get_type(node) == g_superscript_type ? "superscript" : "<unknown>";
}

int superscript_can_contain(cmark_syntax_extension*, cmark_node* node, cmark_node_type child) {
  return cmark_node_get_type(node) == g_superscript_type &&
                 (child & CMARK_NODE_TYPE_MASK) == CMARK_NODE_TYPE_INLINE
             ? 1
             : 0;
}

cmark_syntax_extension* make_superscript() {
  g_superscript_type = cmark_syntax_extension_add_node(1);
  cmark_syntax_extension* ext = cmark_syntax_extension_new("superscript");
  cmark_syntax_extension_set_match_inline_func(ext, match_caret);
  cmark_syntax_extension_set_inline_from_delim_func(ext, insert_superscript);
  cmark_syntax_extension_set_get_type_string_func(ext, superscript_type_string);
  cmark_syntax_extension_set_can_contain_func(ext, superscript_can_contain);
  cmark_llist* chars = nullptr;
  chars = cmark_llist_append(cmark_get_default_mem_allocator(), chars,
                             reinterpret_cast<void*>(static_cast<std::uintptr_t>('^')));
  cmark_syntax_extension_set_special_inline_chars(ext, chars);
  return ext;
}

// The text at the start of a run of text nodes, up to n bytes.
std::string leading_text(cmark_node* node, std::size_t n) {
  std::string out;
  for (; node && out.size() < n && cmark_node_get_type(node) == CMARK_NODE_TEXT;
       node = cmark_node_next(node)) {
    out += cmark_node_get_literal(node);
  }
  return out.substr(0, std::min(out.size(), n));
}

// Removes n bytes from the start of a run of text nodes.
void drop_leading(cmark_node* node, std::size_t n) {
  while (node && n > 0 && cmark_node_get_type(node) == CMARK_NODE_TEXT) {
    std::string literal = cmark_node_get_literal(node);
    cmark_node* next = cmark_node_next(node);
    const std::size_t take = std::min(n, literal.size());
    n -= take;
    literal.erase(0, take);
    if (literal.empty()) {
      cmark_node_free(node);
    } else {
      cmark_node_set_literal(node, literal.c_str());
    }
    node = next;
  }
}

bool is_break(cmark_node* node) {
  const auto type = cmark_node_get_type(node);
  return type == CMARK_NODE_SOFTBREAK || type == CMARK_NODE_LINEBREAK;
}

void split_paragraph(cmark_node* paragraph) {
  // The breaks that end a line before ": ", found first so that every node
  // moves once (a long list of definitions stays linear).
  std::vector<cmark_node*> breaks;
  for (cmark_node* child = cmark_node_first_child(paragraph); child;
       child = cmark_node_next(child)) {
    cmark_node* next = cmark_node_next(child);
    if (is_break(child) && next && leading_text(next, 2) == ": ") breaks.push_back(child);
  }
  cmark_node* current = paragraph;
  for (std::size_t k = 0; k < breaks.size(); ++k) {
    cmark_node* const stop = k + 1 < breaks.size() ? breaks[k + 1] : nullptr;
    cmark_node* definition =
        cmark_node_new_with_mem(CMARK_NODE_PARAGRAPH, cmark_node_mem(paragraph));
    if (!cmark_node_insert_after(current, definition)) {
      cmark_node_free(definition);
      return;
    }
    // The line after the break, up to the next such break, is the definition.
    for (cmark_node* move = cmark_node_next(breaks[k]); move && move != stop;) {
      cmark_node* following = cmark_node_next(move);
      cmark_node_append_child(definition, move);
      move = following;
    }
    cmark_node_free(breaks[k]);
    drop_leading(cmark_node_first_child(definition), 2);
    current = definition;
  }
}

}  // namespace

cmark_syntax_extension* superscript_extension() {
  static cmark_syntax_extension* ext = make_superscript();
  return ext;
}

cmark_node_type superscript_node_type() {
  (void)superscript_extension();
  return g_superscript_type;
}

void split_description_lists(cmark_node* document) {
  std::vector<cmark_node*> paragraphs;
  cmark_iter* iter = cmark_iter_new(document);
  cmark_event_type event;
  while ((event = cmark_iter_next(iter)) != CMARK_EVENT_DONE) {
    cmark_node* node = cmark_iter_get_node(iter);
    if (event == CMARK_EVENT_ENTER && cmark_node_get_type(node) == CMARK_NODE_PARAGRAPH) {
      paragraphs.push_back(node);
    }
  }
  cmark_iter_free(iter);
  for (cmark_node* paragraph : paragraphs) split_paragraph(paragraph);
}

void split_description_list(cmark_node* paragraph) {
  split_paragraph(paragraph);
}

namespace {

bool is_space(char c) {
  return c == ' ' || c == '\t';
}

// The number of cells of a table delimiter row ("| --- | :-: |"), 0 when the
// line is not one. Container markers before the row (quotes) are skipped.
std::size_t delimiter_row_cells(std::string_view line) {
  while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.remove_suffix(1);
  std::size_t cells = 0;
  bool any_pipe = false;
  std::size_t start = 0;
  while (start <= line.size()) {
    auto end = line.find('|', start);
    if (end == std::string_view::npos) end = line.size();
    std::string_view cell = line.substr(start, end - start);
    while (!cell.empty() && is_space(cell.front())) cell.remove_prefix(1);
    while (!cell.empty() && is_space(cell.back())) cell.remove_suffix(1);
    if (!cell.empty()) {
      std::string_view body = cell;
      if (body.front() == ':') body.remove_prefix(1);
      if (!body.empty() && body.back() == ':') body.remove_suffix(1);
      const bool dashes = !body.empty() && body.find_first_not_of('-') == std::string_view::npos;
      if (dashes) {
        ++cells;
      } else if (cells > 0 || any_pipe) {
        return 0;  // text among the cells: not a delimiter row
      }
    }
    if (end == line.size()) break;
    any_pipe = true;
    start = end + 1;
  }
  return any_pipe ? cells : 0;
}

bool is_fence(std::string_view line, char& fence_char) {
  std::size_t i = 0;
  while (i < line.size() && (is_space(line[i]) || line[i] == '>')) ++i;
  if (i + 3 > line.size()) return false;
  const char c = line[i];
  if ((c != '`' && c != '~') || line[i + 1] != c || line[i + 2] != c) return false;
  fence_char = c;
  return true;
}

}  // namespace

std::string guard_wide_tables(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  char open_fence = 0;
  std::size_t start = 0;
  while (start < text.size()) {
    auto end = text.find('\n', start);
    const std::size_t line_end = end == std::string_view::npos ? text.size() : end + 1;
    const std::string_view line = text.substr(start, line_end - start);
    char fence = 0;
    if (is_fence(line, fence)) {
      if (open_fence == 0) {
        open_fence = fence;
      } else if (fence == open_fence) {
        open_fence = 0;
      }
    }
    const auto pipe = line.find('|');
    if (open_fence == 0 && pipe != std::string_view::npos &&
        delimiter_row_cells(line) > kMaxTableColumns) {
      // An escaped first pipe keeps the row from being a delimiter row; the
      // escape itself vanishes from the text.
      out.append(line.substr(0, pipe));
      out += '\\';
      out.append(line.substr(pipe));
    } else if (open_fence == 0 && pipe != std::string_view::npos) {
      // Any other row is cut into cells too, just as slowly: pipes past the
      // bound are escaped. In running text that changes nothing; in a table
      // those cells lie past the last column, where they are dropped anyway.
      std::size_t pipes = 0;
      for (std::size_t k = 0; k < line.size(); ++k) {
        if (line[k] == '|' && (k == 0 || line[k - 1] != '\\') && ++pipes > kMaxTableColumns + 1) {
          out += '\\';
        }
        out += line[k];
      }
    } else {
      out.append(line);
    }
    start = line_end;
  }
  return out;
}

}  // namespace ui::components::markdown::parse
