/*
 * Reads a list of HTML tokens into markdown blocks and inlines by recursive descent. All nested
 * reads share one cursor by reference, so a token taken deep inside is gone for the callers too,
 * and each reader relies on what the one below it took or left. Block reading gathers loose inline
 * content in a run, which turns into a paragraph when a block starts or the read ends. A depth is
 * passed down, and from kMaxDepth on elements that would recurse are flattened to their text. The
 * functions after the class are the way in: each makes a reader at depth 0, and parse_html
 * tokenizes first.
 */
#include "ui/components/markdown/limits.hpp"
#include "ui/components/markdown/parse/html/html.hpp"

#include <algorithm>
#include <charconv>

namespace ui::components::markdown::parse::html {

namespace {

using Names = std::vector<std::string>;

// An exact, case-sensitive match, which works because the tokenizer lower-cases tag names. The
// stop lists built here hold at most three names, so a linear search does.
bool contains(const Names& names, std::string_view name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

// True for an empty string as well, so an empty run counts as blank and is dropped. The set is
// ASCII: a no-break space counts as content.
bool is_blank(std::string_view s) {
  return std::all_of(s.begin(), s.end(), [](char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
  });
}

// Expects the start tag to be taken already, hence the depth of 1 at the start. Without a matching
// end tag it takes all remaining tokens.
void skip_element(TokenCursor& cursor, std::string_view name) {
  int depth = 1;
  while (const auto* token = cursor.peek()) {
    if (const auto* start = std::get_if<StartTag>(token); start && start->name == name) {
      ++depth;
    } else if (const auto* end = std::get_if<EndTag>(token); end && end->name == name) {
      --depth;
    }
    // Taken before the depth is tested, so the closing tag goes with the element.
    cursor.take();
    if (depth == 0) return;
  }
}

// Past the nesting bound an element is read flat: its text, up to the end tag
// that closes it (same-name elements nest), joined by spaces.
std::string element_text(TokenCursor& cursor, std::string_view name) {
  std::string out;
  // The caller has taken the start tag, so one level is open.
  int depth = 1;
  while (const auto* token = cursor.peek()) {
    if (const auto* text = std::get_if<TextToken>(token)) {
      // The space goes between text tokens: the content "a<b>b</b>c" comes out as "a b c".
      if (!out.empty()) out += ' ';
      out += text->text;
    } else if (const auto* start = std::get_if<StartTag>(token)) {
      // A self-closing tag has no end tag to bring the depth back down, so it must not count.
      if (start->name == name && !start->self_closing) ++depth;
    } else if (const auto* end = std::get_if<EndTag>(token); end && end->name == name) {
      --depth;
    }
    cursor.take();
    if (depth == 0) break;
  }
  return out;
}

// The text of a loose inline run, to decide whether it holds anything.
std::string run_text(const Inlines& run) {
  std::string out;
  for (const auto& node : run) {
    std::visit(
        [&](const auto& n) {
          using T = std::decay_t<decltype(n)>;
          if constexpr (std::is_same_v<T, inlines::Text> || std::is_same_v<T, inlines::Code>) {
            out += n.text;
          } else if constexpr (std::is_same_v<T, inlines::LineBreak>) {
            // A break adds a line feed, which is_blank takes for white space, so a run of nothing
            // but breaks is dropped.
            out += '\n';
          } else if constexpr (std::is_same_v<T, inlines::Emphasis> ||
                               std::is_same_v<T, inlines::Strong> ||
                               std::is_same_v<T, inlines::Strikethrough> ||
                               std::is_same_v<T, inlines::Superscript> ||
                               std::is_same_v<T, inlines::Link>) {
            out += plain_text(n.children);
          }
        },
        node.value);
  }
  return out;
}

blocks::Image image_block(const inlines::Image& image) {
  return blocks::Image{image.url, image.title, image.alt};
}

// A missing attribute becomes an empty string, so an img without a src still gives an image node,
// with an empty url.
inlines::Image image_inline(const StartTag& tag) {
  return inlines::Image{find_attribute(tag.attributes, "src").value_or(""),
                        find_attribute(tag.attributes, "title").value_or(""),
                        find_attribute(tag.attributes, "alt").value_or("")};
}

// Holds the cursor by reference, so the cursor must outlive the reader. The methods call each
// other, and a call that goes one element deeper gets the depth plus one, which is what bounds the
// recursion.
class Reader {
 public:
  explicit Reader(TokenCursor& cursor) : cursor_(cursor) {}

  // `own_end`: a generic container's own end tag, which ends the read without
  // being taken (a start tag of that name is a nested container).
  Blocks nodes(const Names& stops, int depth, std::string_view own_end = {});
  // Differs from nodes in how it ends: the end tag that stops it is taken, a start tag from
  // `stops` is left, and a block start tag ends it after being taken.
  Inlines inline_nodes(InlineStyleContext context, const Names& stops, int depth);

 private:
  void flush_run(Inlines& run, Blocks& out);
  void block_element(const StartTag& tag, const Names& stops, int depth, Inlines& run, Blocks& out);
  std::vector<MarkdownListItem> list_items(const Names& stops, int depth);
  void table(Blocks& out, int depth);
  std::string pre_text();

  TokenCursor& cursor_;
};

// Turns the collected run into at most one block and leaves it empty for the next one. An image
// alone in the run becomes an image block instead of a paragraph around it.
void Reader::flush_run(Inlines& run, Blocks& out) {
  if (run.size() == 1) {
    if (const auto* image = run.front().get<inlines::Image>()) {
      out.emplace_back(image_block(*image));
      run.clear();
      return;
    }
  }
  if (!is_blank(run_text(run))) out.emplace_back(blocks::Paragraph{std::move(run)});
  // Needed after the move as well, since a moved-from vector may hold anything.
  run.clear();
}

// Reads blocks until a start or end tag named in `stops`, which stays at the cursor for the
// caller. Other stray end tags are taken and ignored. With no stops and no own_end it reads to the
// end of the tokens.
Blocks Reader::nodes(const Names& stops, int depth, std::string_view own_end) {
  Blocks out;
  Inlines run;
  while (const auto* token = cursor_.peek()) {
    if (const auto* text = std::get_if<TextToken>(token)) {
      // A lone space between inline elements separates words; runs of
      // nothing but spaces are dropped when the run is flushed.
      run.emplace_back(inlines::Text{text->text});
      cursor_.take();
    } else if (const auto* end = std::get_if<EndTag>(token)) {
      // An empty own_end means there is none, so it is tested first. The tag is left in place
      // because the caller may have to see it.
      if (contains(stops, end->name) || (!own_end.empty() && end->name == own_end)) break;
      cursor_.take();
    } else {
      // A copy, as the name and attributes are still needed after the cursor has moved on.
      const StartTag tag = std::get<StartTag>(*token);
      if (is_dropped_element(tag.name)) {
        cursor_.take();
        // A self-closing element has no content; skipping from it would eat what follows.
        if (!tag.self_closing) skip_element(cursor_, tag.name);
      } else if (contains(stops, tag.name)) {
        // A start tag can end the read too: in "<li>a<li>b" the second li ends the first item and
        // is left for list_items to open the next.
        break;
      } else if (is_block_tag(tag.name)) {
        // Flushed before the block is read, to keep the order of the text: "a<hr>b" gives a
        // paragraph, a rule and a paragraph.
        flush_run(run, out);
        cursor_.take();
        block_element(tag, stops, depth, run, out);
      } else if (tag.name == "img") {
        // A banner image directly in block content is kept, as is a break.
        cursor_.take();
        run.emplace_back(image_inline(tag));
      } else if (tag.name == "br") {
        cursor_.take();
        run.emplace_back(inlines::LineBreak{});
      } else {
        // Other inline elements in block content give only what is inside them.
        cursor_.take();
        if (depth >= kMaxDepth) {
          if (tag.self_closing) continue;
          if (auto text = element_text(cursor_, tag.name); !is_blank(text)) {
            run.emplace_back(inlines::Text{std::move(text)});
          }
          continue;
        }
        // The element itself leaves no node: "<b>x <i>y</i></b>" gives the text "x " and an
        // emphasis around "y". The children join the run, so text before and after stays in the
        // same paragraph.
        for (auto& child : inline_nodes({}, Names{tag.name}, depth + 1)) {
          run.push_back(std::move(child));
        }
      }
    }
  }
  // Whatever was collected after the last block still has to become a paragraph.
  flush_run(run, out);
  return out;
}

// Called with the start tag already taken. Results go to `out`, except past the nesting bound,
// where the flattened text joins the caller's `run` and so flows into the surrounding paragraph.
void Reader::block_element(const StartTag& tag, const Names& stops, int depth, Inlines& run,
                           Blocks& out) {
  const std::string& name = tag.name;
  if (name == "hr") {
    out.emplace_back(blocks::Rule{});
    return;
  }
  if (name == "pre") {
    // Handled before the depth test because pre_text does not recurse. HTML gives no language
    // here, so that field stays empty.
    out.emplace_back(blocks::CodeBlock{"", pre_text()});
    return;
  }
  if (depth >= kMaxDepth) {
    if (tag.self_closing) return;
    if (auto text = element_text(cursor_, name); !is_blank(text)) {
      run.emplace_back(inlines::Text{std::move(text)});
    }
    return;
  }
  const int inner = depth + 1;
  if (name == "p") {
    auto inlines = inline_nodes({}, Names{"p"}, inner);
    if (inlines.empty()) return;
    if (inlines.size() == 1) {
      if (const auto* image = inlines.front().get<inlines::Image>()) {
        out.emplace_back(image_block(*image));
        return;
      }
    }
    out.emplace_back(blocks::Paragraph{std::move(inlines)});
  } else if (name.size() == 2 && name[0] == 'h' && name[1] >= '1' && name[1] <= '6') {
    // Levels count from 0, so "h3" gives '3' - '1' = 2. The size and digit tests keep "hr" and
    // "header" out.
    out.emplace_back(blocks::Heading{static_cast<std::uint8_t>(name[1] - '1'),
                                     inline_nodes({}, Names{name}, inner)});
  } else if (name == "blockquote") {
    // The closing tag is left at the cursor; the calling nodes does not have this name among its
    // stops and drops it as a stray end tag.
    out.emplace_back(blocks::Quote{nodes(Names{"blockquote"}, inner)});
  } else if (name == "ul" || name == "ol") {
    blocks::List list;
    list.ordered = name == "ol";
    list.tight = true;
    list.start = 1;
    if (const auto start = find_attribute(tag.attributes, "start")) {
      std::uint64_t value = 0;
      const auto* first = start->data();
      const auto* last = first + start->size();
      // The whole value must be a number that fits: "5" starts the list at 5, while "", "5a", "-1"
      // or an overflowing value leave it at 1.
      if (auto [end, ec] = std::from_chars(first, last, value); ec == std::errc{} && end == last) {
        list.start = value;
      }
    }
    list.items = list_items(Names{name}, inner);
    out.emplace_back(std::move(list));
  } else if (name == "li") {
    // A list item outside any list: its own content is kept.
    for (auto& block : nodes(Names{"li", "ul", "ol"}, inner)) out.push_back(std::move(block));
  } else if (name == "details") {
    blocks::Details details;
    details.open = find_attribute(tag.attributes, "open").has_value();
    // Stops at the summary, so content written before it comes first in the body. For
    // "<details><summary>A</summary>B</details>" this read gives nothing, the summary becomes "A"
    // and the next read adds a paragraph "B". Without a summary this one read is the whole body.
    details.body = nodes(Names{"summary", "details"}, inner);
    if (const auto* next = cursor_.peek()) {
      if (const auto* summary = std::get_if<StartTag>(next);
          summary && summary->name == "summary" && !summary->self_closing) {
        cursor_.take();
        details.summary = inline_nodes({}, Names{"summary"}, inner);
        for (auto& block : nodes(Names{"details"}, inner)) details.body.push_back(std::move(block));
      }
    }
    out.emplace_back(std::move(details));
  } else if (name == "table") {
    table(out, inner);
  } else {
    // A generic container ends at its own end tag or where an enclosing
    // reader's stop name ends it.
    if (tag.self_closing) return;
    // The enclosing stops are passed on, so an unclosed container cannot run past its parent: in
    // "<li><div>a</li>" the div ends at "</li>".
    for (auto& block : nodes(stops, inner, name)) out.push_back(std::move(block));
    if (const auto* next = cursor_.peek()) {
      // Taken just when it is this container's own end tag. A tag that stopped the read for an
      // outer reader has to stay for that reader.
      if (const auto* end = std::get_if<EndTag>(next); end && end->name == name) cursor_.take();
    }
  }
}

// Counts pre and code tags alike, starting inside the outer pre: in "<pre><code>x</code></pre>"
// the code tags go to 1 and back to 0, and "</pre>" at 0 ends the read, already taken. Other tags
// are ignored and their text is kept, without added spaces.
std::string Reader::pre_text() {
  std::string code;
  int depth = 0;
  while (const auto* token = cursor_.peek()) {
    cursor_.take();
    if (const auto* text = std::get_if<TextToken>(token)) {
      code += text->text;
    } else if (const auto* start = std::get_if<StartTag>(token)) {
      if (start->name == "pre" || start->name == "code") ++depth;
    } else if (const auto* end = std::get_if<EndTag>(token)) {
      if (end->name == "pre" || end->name == "code") {
        if (depth == 0) break;
        --depth;
      }
    }
  }
  while (!code.empty() && (code.back() == '\n' || code.back() == '\r')) code.pop_back();
  return code;
}

// Collects li elements up to the list's end tag, which is left for the caller to drop. Anything
// between the items, text included, is taken and ignored.
std::vector<MarkdownListItem> Reader::list_items(const Names& stops, int depth) {
  std::vector<MarkdownListItem> items;
  while (const auto* token = cursor_.peek()) {
    if (const auto* end = std::get_if<EndTag>(token); end && contains(stops, end->name)) break;
    const auto* start = std::get_if<StartTag>(token);
    const bool item = start && start->name == "li" && !start->self_closing;
    cursor_.take();
    // Must come after the take, so that the item's reader starts behind its own start tag and does
    // not stop at it.
    if (item) items.push_back(MarkdownListItem{nodes(Names{"li"}, depth), TaskState::None});
  }
  return items;
}

// Unlike the other block readers it takes its own end tag. Outside rows everything is skipped
// token by token, so thead and tbody have no effect.
void Reader::table(Blocks& out, int depth) {
  blocks::Table table;
  bool has_header = false;
  while (const auto* token = cursor_.peek()) {
    if (const auto* end = std::get_if<EndTag>(token); end && end->name == "table") {
      cursor_.take();
      break;
    }
    const auto* start = std::get_if<StartTag>(token);
    const bool row_start = start && start->name == "tr";
    cursor_.take();
    if (!row_start) continue;
    std::vector<MarkdownTableCell> row;
    bool row_has_th = false;
    while (const auto* cell_token = cursor_.peek()) {
      if (const auto* end = std::get_if<EndTag>(cell_token);
          end && (end->name == "tr" || end->name == "table")) {
        // Both end tags are left for the outer loop: it passes over "</tr>" and ends the table at
        // "</table>".
        break;
      }
      const auto* cell = std::get_if<StartTag>(cell_token);
      if (!cell || (cell->name != "td" && cell->name != "th")) {
        // A cell's reader stops at a block tag (a paragraph in a cell); what
        // follows up to the cell's end still belongs to that cell.
        const bool content = std::holds_alternative<TextToken>(*cell_token) ||
                             (cell && cell->name != "tr" && cell->name != "table");
        if (content && !row.empty()) {
          // This moves the cursor by at least one token, since inline_nodes takes a block tag
          // before it stops there; otherwise the loop would stand still on a "<p>".
          for (auto& node : inline_nodes({}, Names{"td", "th"}, depth)) {
            row.back().inlines.push_back(std::move(node));
          }
        } else {
          cursor_.take();
        }
        continue;
      }
      const StartTag tag = *cell;
      cursor_.take();
      row_has_th = row_has_th || tag.name == "th";
      const auto align = find_attribute(tag.attributes, "align");
      // A missing align equals neither word, so it gives Left.
      const CellAlignment alignment = align == "center"  ? CellAlignment::Center
                                      : align == "right" ? CellAlignment::Right
                                                         : CellAlignment::Left;
      row.push_back(
          MarkdownTableCell{inline_nodes({}, Names{tag.name}, depth), row_has_th, alignment});
    }
    // The first row with a th becomes the header; later ones stay among the body rows.
    if (row_has_th && !has_header) {
      table.header = std::move(row);
      has_header = true;
    } else {
      table.rows.push_back(std::move(row));
    }
  }
  if (table.header.empty() && table.rows.empty()) return;
  std::size_t columns = table.header.size();
  // The widest row sets the column count. With a header of two cells and a body row of three there
  // are three columns, and the third takes its alignment from the first row that reaches it.
  for (const auto& row : table.rows) columns = std::max(columns, row.size());
  for (std::size_t j = 0; j < columns; ++j) {
    CellAlignment alignment = CellAlignment::None;
    if (j < table.header.size()) {
      alignment = table.header[j].alignment;
    } else {
      for (const auto& row : table.rows) {
        if (j < row.size()) {
          alignment = row[j].alignment;
          break;
        }
      }
    }
    table.alignments.push_back(alignment);
  }
  out.emplace_back(std::move(table));
}

// `context` holds the styles already in force around this content, so an element adds a node just
// for a style that is new. End tags not in `stops` are taken and ignored.
Inlines Reader::inline_nodes(InlineStyleContext context, const Names& stops, int depth) {
  Inlines out;
  while (const auto* token = cursor_.peek()) {
    if (const auto* text = std::get_if<TextToken>(token)) {
      // Kept even when it is a lone space: it separates the words of two elements.
      out.emplace_back(inlines::Text{text->text});
      cursor_.take();
      continue;
    }
    if (const auto* end = std::get_if<EndTag>(token)) {
      const bool stop = contains(stops, end->name);
      cursor_.take();
      if (stop) break;
      continue;
    }
    const StartTag tag = std::get<StartTag>(*token);
    if (contains(stops, tag.name)) break;
    cursor_.take();
    if (is_dropped_element(tag.name)) {
      if (!tag.self_closing) skip_element(cursor_, tag.name);
    } else if (tag.name == "br") {
      out.emplace_back(inlines::LineBreak{});
    } else if (tag.name == "img") {
      out.emplace_back(image_inline(tag));
    } else if (is_block_tag(tag.name)) {
      // The block tag is taken by now, so the caller goes on with the content of that block.
      break;
    } else if (depth >= kMaxDepth) {
      if (tag.self_closing) continue;
      if (auto text = element_text(cursor_, tag.name); !is_blank(text)) {
        out.emplace_back(inlines::Text{std::move(text)});
      }
    } else if (tag.name == "a") {
      auto children = inline_nodes(context, Names{"a"}, depth + 1);
      // A link with nothing inside is dropped; one around an image has a child and is kept.
      if (!children.empty()) {
        out.emplace_back(inlines::Link{find_attribute(tag.attributes, "href").value_or(""),
                                       find_attribute(tag.attributes, "title").value_or(""),
                                       std::move(children)});
      }
    } else {
      const auto child = apply_inline_tag(context, tag.name);
      auto children = inline_nodes(child, Names{tag.name}, depth + 1);
      // Compares the styles before and after the tag: in "<b><strong>x</strong></b>" the inner tag
      // changes nothing, so there is no Strong inside a Strong.
      if (child.bold && !context.bold) {
        out.emplace_back(inlines::Strong{std::move(children)});
      } else if (child.italic && !context.italic) {
        out.emplace_back(inlines::Emphasis{std::move(children)});
      } else if (child.strike && !context.strike) {
        out.emplace_back(inlines::Strikethrough{std::move(children)});
      } else if (child.code && !context.code) {
        // Code holds a plain string, so markup inside it is reduced to its text.
        out.emplace_back(inlines::Code{plain_text(children)});
      } else if (child.superscript && !context.superscript) {
        out.emplace_back(inlines::Superscript{std::move(children)});
      } else if (children.size() == 1) {
        out.push_back(std::move(children.front()));
      } else {
        out.emplace_back(inlines::Emphasis{std::move(children)});
      }
    }
  }
  return out;
}

}  // namespace

// The cursor is the caller's and stays where the read stopped, at the stop tag, if there was one.
Blocks parse_nodes(TokenCursor& cursor, const std::vector<std::string>& stop_names) {
  return Reader(cursor).nodes(stop_names, 0);
}

Inlines parse_inline_nodes(TokenCursor& cursor, InlineStyleContext context,
                           const std::vector<std::string>& stop_names) {
  return Reader(cursor).inline_nodes(context, stop_names, 0);
}

// With no stop names, stray end tags cannot end the read, so it reaches the end of the tokens.
Blocks parse_html(std::string_view text) {
  TokenCursor cursor{tokenize_html(text), 0};
  return parse_nodes(cursor, {});
}

}  // namespace ui::components::markdown::parse::html
