/*
 * Parses markdown with cmark-gfm and converts the node tree into blocks and inlines.
 * parse_markdown bounds the text, opens an arena for the parser's memory, walks the tree with a
 * Converter, appends the footnote definitions and at last writes their numbers into the
 * references. HTML blocks steer the walk: their details tags open and close frames in a
 * BlockBuilder, and the markdown blocks in between land in the frame that is open. The nodes live
 * in the arena, so whatever the result needs is copied out of them before parse_markdown returns.
 * Nesting is bounded throughout; deeper content is reduced to text.
 */
#include "ui/components/markdown/parse/parse.hpp"

#include "ui/components/markdown/limits.hpp"
#include "ui/components/markdown/parse/cmark_extensions.hpp"
#include "ui/components/markdown/parse/html/html.hpp"

#include <cmark-gfm-core-extensions.h>
#include <cmark-gfm-extension_api.h>
#include <cmark-gfm.h>
#include <cmark-gfm/node.h>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace ui::components::markdown::parse {

namespace {

// Frees the parser alone: the tree that cmark_parser_finish hands out does not belong to it and
// can be used afterwards.
struct ParserDeleter {
  void operator()(cmark_parser* parser) const { cmark_parser_free(parser); }
};

// The parser's nodes and buffers for one reading, cut from large blocks that
// are dropped together once the tree is converted: no walk over the tree to
// free it node by node, and nodes made one after another lie side by side.
// The parser's allocation hooks take no context, so the arena in use is the
// thread's current one.
class ParseArena {
 public:
  // Makes itself the thread's current arena and remembers the one before, so arenas may be nested.
  // They have to end on the same thread in reverse order, or current_ would point to a dead one.
  ParseArena() : previous_(current_) { current_ = this; }
  ~ParseArena() {
    current_ = previous_;
    // Frees whole blocks, and with them every node of the tree: no cmark_node pointer may be used
    // after this.
    for (void* block : blocks_) std::free(block);
  }
  // A copy would free the same blocks a second time.
  ParseArena(const ParseArena&) = delete;
  ParseArena& operator=(const ParseArena&) = delete;

  // One set of hooks serves all threads, as it holds no state; the hooks find their arena through
  // current_.
  static cmark_mem* mem() {
    static cmark_mem hooks{&arena_calloc, &arena_realloc, &arena_free};
    return &hooks;
  }

 private:
  // Every piece starts with its size, 16 bytes keep the alignment of malloc.
  static constexpr std::size_t kHeader = 16;
  static constexpr std::size_t kBlock = std::size_t{1} << 20;

  // Up to the next multiple of 16: 1 and 16 give 16, 17 gives 32. Together with the 16-byte header
  // this keeps all pieces aligned.
  static std::size_t rounded(std::size_t n) { return (n + 15) & ~std::size_t{15}; }
  static std::size_t& size_of(void* piece) {
    return *reinterpret_cast<std::size_t*>(static_cast<char*>(piece) - kHeader);
  }

  // Where the next piece of one kind is cut.
  struct Lane {
    char* next = nullptr;
    std::size_t left = 0;
    // The piece cut last, the one piece that has free space right behind it.
    void* last = nullptr;
  };

  // Cuts a piece off the lane. A request for 100 bytes is rounded to 112 and moves the lane on by
  // 128 with its header. The memory is not cleared.
  void* take(std::size_t n, Lane& lane) {
    n = rounded(std::max<std::size_t>(n, 1));
    if (kHeader + n > lane.left) {
      // A request larger than a block gets a block of its own size. What was left of the old block
      // goes unused until the arena ends.
      const std::size_t size = std::max(kBlock, kHeader + n);
      char* block = static_cast<char*>(std::malloc(size));
      // As the parser's own allocator does: nothing can unwind through it.
      if (block == nullptr) std::abort();
      blocks_.push_back(block);
      lane.next = block;
      lane.left = size;
    }
    char* piece = lane.next + kHeader;
    size_of(piece) = n;
    lane.next += kHeader + n;
    lane.left -= kHeader + n;
    lane.last = piece;
    return piece;
  }

  // Does the work of realloc: a null piece means a new one, and a request that fits the rounded
  // size returns the same pointer, so shrinking gives nothing back.
  void* grow(void* piece, std::size_t n) {
    if (piece == nullptr) return take(n, buffers_);
    std::size_t& size = size_of(piece);
    n = rounded(std::max<std::size_t>(n, 1));
    if (n <= size) return piece;
    // A buffer that grows while nothing else was cut after it grows in place.
    if (piece == buffers_.last && n - size <= buffers_.left) {
      buffers_.next += n - size;
      buffers_.left -= n - size;
      // Written last, because both differences above need the old size.
      size = n;
      return piece;
    }
    const std::size_t old = size;
    void* moved = take(n, buffers_);
    // Copies the whole old piece, which is smaller than the new one. The old one stays behind
    // unused, since single pieces are not freed.
    std::memcpy(moved, piece, old);
    return moved;
  }

  // The nodes lie side by side in blocks of their own, in the order they are
  // made, which is nearly the order of the tree: the parser's walks over a
  // long document then read memory front to back instead of jumping between
  // nodes and text.
  static void* arena_calloc(std::size_t count, std::size_t size) {
    // The product would overflow and give a piece smaller than the parser asked for.
    if (size != 0 && count > SIZE_MAX / size) std::abort();
    ParseArena& arena = *current_;
    // A node is recognised by its request: exactly one element of the size of cmark_node.
    // Everything else goes to the buffers.
    Lane& lane = count == 1 && size == sizeof(cmark_node) ? arena.nodes_ : arena.buffers_;
    void* piece = arena.take(count * size, lane);
    // calloc promises zeroed memory, while a block from malloc may hold anything.
    std::memset(piece, 0, count * size);
    return piece;
  }
  static void* arena_realloc(void* piece, std::size_t size) { return current_->grow(piece, size); }
  // Does nothing on purpose: the memory goes when the arena does.
  static void arena_free(void*) {}

  // One per thread, so parses on different threads do not mix their memory. The hooks use it
  // without a null test, so the parser may run just while an arena is open on this thread.
  static thread_local ParseArena* current_;
  ParseArena* previous_;
  std::vector<char*> blocks_;
  Lane nodes_;
  Lane buffers_;
};

thread_local ParseArena* ParseArena::current_ = nullptr;

const char* const kExtensions[] = {"table", "strikethrough", "autolink", "tagfilter", "tasklist"};

// Registration changes state shared by the process, so call_once lets one thread do it while
// others wait.
void ensure_extensions() {
  static std::once_flag once;
  std::call_once(once, [] {
    cmark_gfm_core_extensions_ensure_registered();
    (void)superscript_extension();
  });
}

// The tree lives in the current arena, which frees it.
cmark_node* run_parser(std::string_view text) {
  ensure_extensions();
  // Footnotes cost the parser two more walks over the whole tree, which on a
  // long description no longer fits the processor's caches; a text without
  // "[^" holds no footnote reference or definition, so it is read without them.
  const bool footnotes = text.find("[^") != std::string_view::npos;
  std::unique_ptr<cmark_parser, ParserDeleter> parser(cmark_parser_new_with_mem(
      CMARK_OPT_DEFAULT | CMARK_OPT_VALIDATE_UTF8 | (footnotes ? CMARK_OPT_FOOTNOTES : 0),
      ParseArena::mem()));
  for (const char* name : kExtensions) {
    // An extension that is not registered is left out, and its syntax then stays ordinary text.
    if (auto* ext = cmark_find_syntax_extension(name)) {
      cmark_parser_attach_syntax_extension(parser.get(), ext);
    }
  }
  cmark_parser_attach_syntax_extension(parser.get(), superscript_extension());
  // The parser switches its extensions' special characters on and off in
  // process-wide tables around the inline pass, so parses take turns.
  static std::mutex parse_mutex;
  // Held over both feeding and finishing; the return value is computed before the lock is
  // released.
  const std::lock_guard lock(parse_mutex);
  cmark_parser_feed(parser.get(), text.data(), text.size());
  return cmark_parser_finish(parser.get());
}

std::string type_string(cmark_node* node) {
  const char* s = cmark_node_get_type_string(node);
  return s ? s : "";
}

std::string literal(cmark_node* node) {
  const char* s = cmark_node_get_literal(node);
  return s ? s : "";
}

// Footnote labels are kept in the node's literal, which the getter does not serve.
std::string footnote_name(cmark_node* node) {
  // The chunk comes with a length, so it is copied by that length and not up to a terminating
  // zero.
  const auto& chunk = node->as.literal;
  return chunk.data ? std::string(reinterpret_cast<const char*>(chunk.data),
                                  static_cast<std::size_t>(chunk.len))
                    : std::string();
}

// Accepts a string just when all of it is a number that fits: "12" gives 12, while "", "1a" and
// "-1" give nothing.
std::optional<std::uint64_t> read_number(std::string_view s) {
  std::uint64_t value = 0;
  const auto* last = s.data() + s.size();
  auto [end, ec] = std::from_chars(s.data(), last, value);
  if (s.empty() || ec != std::errc{} || end != last) return std::nullopt;
  return value;
}

bool is_blank(std::string_view s) {
  return std::all_of(s.begin(), s.end(), [](char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
  });
}

// The readable text of a subtree, for content past the nesting bound. Walked
// with the parser's iterator, so any depth is fine.
std::string subtree_text(cmark_node* root) {
  std::string out;
  cmark_iter* iter = cmark_iter_new(root);
  cmark_event_type event;
  while ((event = cmark_iter_next(iter)) != CMARK_EVENT_DONE) {
    cmark_node* node = cmark_iter_get_node(iter);
    const auto type = cmark_node_get_type(node);
    if (event == CMARK_EVENT_EXIT) {
      // Ends each nested block with a line feed, so a quote with the paragraphs "a" and "b" reads
      // "a\nb". The mask looks at the class bits in the type, so block types added by extensions
      // count as well.
      if ((type & CMARK_NODE_TYPE_MASK) == CMARK_NODE_TYPE_BLOCK && node != root && !out.empty() &&
          out.back() != '\n') {
        out += '\n';
      }
      continue;
    }
    switch (type) {
      case CMARK_NODE_TEXT:
      case CMARK_NODE_CODE:
      case CMARK_NODE_CODE_BLOCK:
        out += literal(node);
        break;
      case CMARK_NODE_HTML_BLOCK:
      case CMARK_NODE_HTML_INLINE:
        out += html::html_text(literal(node));
        break;
      case CMARK_NODE_SOFTBREAK:
      case CMARK_NODE_LINEBREAK:
        // Both kinds of break become a space: line feeds are kept for the borders between blocks.
        out += ' ';
        break;
      default:
        break;
    }
  }
  cmark_iter_free(iter);
  while (!out.empty() && out.back() == '\n') out.pop_back();
  return out;
}

// A details section that is open and still collecting. It becomes a block when its end tag is met
// or its builder is closed.
struct DetailsFrame {
  Inlines summary;
  Blocks body;
  bool open = false;
};

// Collects the blocks of one container. The open sections form a stack, and new blocks go to the
// innermost. `blocks` is complete once close_all has run; until then the content of open sections
// is missing from it.
struct BlockBuilder {
  Blocks blocks;
  std::vector<DetailsFrame> frames;
  int ignored_frames = 0;  // details opened past the nesting bound

  void append(MarkdownBlock block) {
    (frames.empty() ? blocks : frames.back().body).push_back(std::move(block));
  }
  void close_details() {
    if (frames.empty()) return;
    DetailsFrame frame = std::move(frames.back());
    // Popped before the append, so that the finished section lands in the one around it and not in
    // itself.
    frames.pop_back();
    append(blocks::Details{frame.open, std::move(frame.summary), std::move(frame.body)});
  }
  void close_all() {
    while (!frames.empty()) close_details();
  }
};

// Keeps the name and number after the blocks have been moved into the result, because
// resolve_footnotes still needs them.
struct FootnoteEntry {
  std::string name;
  std::uint64_t number = 0;
  Blocks blocks;
};

// One details or summary tag of an HTML block, in the order of the source. `open` has a meaning
// for Open alone; `summary` holds the raw HTML of a Summary.
struct DetailsEvent {
  enum class Kind { Open, Close, Summary } kind;
  bool open = false;
  std::string summary;
};

// `word` must be given in lower case, as just the letters of the text are lowered. A text too
// short for the word is no match.
bool ascii_iequals_prefix(std::string_view text, std::size_t at, std::string_view word) {
  if (at + word.size() > text.size()) return false;
  for (std::size_t k = 0; k < word.size(); ++k) {
    char c = text[at + k];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != word[k]) return false;
  }
  return true;
}

// Looks for details and summary tags alone and passes over the rest. "<details
// open><summary>A</summary>" gives an Open with open set and a Summary with "A"; the "</summary>"
// causes no event.
std::vector<DetailsEvent> scan_details_tags(std::string_view html) {
  std::vector<DetailsEvent> events;
  std::size_t pos = 0;
  while (true) {
    const auto lt = html.find('<', pos);
    if (lt == std::string_view::npos) break;
    const auto gt = html.find('>', lt + 1);
    if (gt == std::string_view::npos) break;
    std::string_view tag = html.substr(lt, gt - lt);
    const bool end_tag = tag.starts_with("</");
    while (!tag.empty() && tag.front() == '<') tag.remove_prefix(1);
    while (!tag.empty() && tag.front() == '/') tag.remove_prefix(1);
    while (!tag.empty() && tag.back() == '>') tag.remove_suffix(1);
    std::string name;
    for (char c : tag) {
      const bool alnum = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
      if (!alnum) break;
      name += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    }
    pos = gt + 1;
    if (end_tag) {
      if (name == "details") events.push_back({DetailsEvent::Kind::Close, false, {}});
    } else if (name == "details") {
      bool open = false;
      // The first word is the tag name itself and must not be taken for an attribute.
      bool first = true;
      std::size_t k = 0;
      while (k < tag.size()) {
        while (k < tag.size() && std::strchr(" \t\n\r\f\v", tag[k]) && tag[k]) ++k;
        const std::size_t start = k;
        while (k < tag.size() && !std::strchr(" \t\n\r\f\v", tag[k])) ++k;
        // Reached at the end of the tag, and also at a NUL byte: strchr finds the terminating
        // zero, so a NUL ends a word but is not skipped as a space. Without the break the loop
        // would not move on from it.
        if (k == start) break;
        const std::string_view word = tag.substr(start, k - start);
        // Matches the bare word and also forms with a value, such as open="".
        if (!first && (word == "open" || (word.size() >= 5 && word.starts_with("open")))) {
          open = true;
        }
        first = false;
      }
      events.push_back({DetailsEvent::Kind::Open, open, {}});
    } else if (name == "summary") {
      std::size_t close = std::string_view::npos;
      for (auto at = html.find("</", gt + 1); at != std::string_view::npos;
           at = html.find("</", at + 1)) {
        if (ascii_iequals_prefix(html, at + 2, "summary")) {
          close = at;
          break;
        }
      }
      // A summary that is not closed takes the rest of the block.
      const auto text_end = close == std::string_view::npos ? html.size() : close;
      events.push_back({DetailsEvent::Kind::Summary, false,
                        std::string(html.substr(gt + 1, text_end - gt - 1))});
      // The scan resumes at the closing tag, so tags inside the summary cause no events of their
      // own.
      pos = text_end;
    }
  }
  return events;
}

// Has a cursor of its own and no stop names, so it reads to the end of the fragment or to the
// first block tag in it.
Inlines summary_inlines(std::string_view html_source) {
  html::TokenCursor cursor{html::tokenize_html(html_source), 0};
  return html::parse_inline_nodes(cursor, {}, {});
}

// One converter serves the whole document, since footnote_nodes gathers the definitions across all
// nested calls. Containers call children, which gives each of them a builder of its own.
class Converter {
 public:
  // `nesting` counts every container level (the bound); `depth` counts
  // enclosing lists only (the image rule).
  void blocks(cmark_node* parent, int depth, int nesting, BlockBuilder& builder);
  Blocks children(cmark_node* node, int depth, int nesting);
  Inlines inlines(cmark_node* parent, int nesting);

  // Pointers into the parser's tree, valid as long as the arena is.
  std::vector<cmark_node*> footnote_nodes;

 private:
  void block(cmark_node* node, int depth, int nesting, BlockBuilder& builder);
  void html_block(cmark_node* node, int nesting, BlockBuilder& builder);
  void table(cmark_node* node, int nesting, BlockBuilder& builder);
};

Blocks Converter::children(cmark_node* node, int depth, int nesting) {
  BlockBuilder builder;
  blocks(node, depth, nesting, builder);
  // A details section opened inside a quote or list item ends with it at the latest, so it cannot
  // take in what follows outside.
  builder.close_all();
  // The move is written out because a member of a local variable is not moved by a plain return;
  // it would be copied.
  return std::move(builder.blocks);
}

void Converter::blocks(cmark_node* parent, int depth, int nesting, BlockBuilder& builder) {
  // The next sibling is asked for after the child has been converted, so nodes put in behind it
  // during the conversion are visited too.
  for (cmark_node* child = cmark_node_first_child(parent); child; child = cmark_node_next(child)) {
    block(child, depth, nesting, builder);
  }
}

// Looks at no more than `depth` ancestors, the parent first, and answers with the tightness of the
// first list it meets. With depth 0 it looks at none, and a lone image becomes a block.
bool tight_rule_keeps_paragraph(cmark_node* paragraph, int depth) {
  cmark_node* ancestor = cmark_node_parent(paragraph);
  for (int k = 0; k < depth && ancestor; ++k, ancestor = cmark_node_parent(ancestor)) {
    if (cmark_node_get_type(ancestor) == CMARK_NODE_LIST) {
      return cmark_node_get_list_tight(ancestor) != 0;
    }
  }
  return false;
}

// Reduces the info string of a code fence to its language: "Cpp title" gives "cpp". An empty or
// blank one gives an empty string.
std::string first_word_lower(std::string_view info) {
  std::size_t start = info.find_first_not_of(" \t\n\r\f\v");
  if (start == std::string_view::npos) return {};
  std::size_t end = info.find_first_of(" \t\n\r\f\v", start);
  std::string word(info.substr(start, end == std::string_view::npos ? end : end - start));
  for (auto& c : word) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return word;
}

void Converter::block(cmark_node* node, int depth, int nesting, BlockBuilder& builder) {
  const auto type = cmark_node_get_type(node);
  // Paragraphs and headings are left out because their children are inlines, which inlines()
  // bounds by itself.
  const bool container = cmark_node_first_child(node) != nullptr && type != CMARK_NODE_PARAGRAPH &&
                         type != CMARK_NODE_HEADING;
  // Open details sections count as levels too: the parser's tree does not show them, but the
  // result is nested by them.
  if (container && nesting + static_cast<int>(builder.frames.size()) >= kMaxDepth &&
      type != CMARK_NODE_DOCUMENT) {
    // The usual splitting happens when a paragraph is converted, which is not reached here, so it
    // is done for the subtree before its text is read.
    split_description_lists(node);
    if (auto text = subtree_text(node); !is_blank(text)) {
      builder.append(blocks::Text{std::move(text)});
    }
    return;
  }
  switch (type) {
    case CMARK_NODE_DOCUMENT:
      blocks(node, depth, nesting, builder);
      return;
    case CMARK_NODE_BLOCK_QUOTE:
      // Raises `nesting` but not `depth`, because a quote is not a list.
      builder.append(blocks::Quote{children(node, depth, nesting + 1)});
      return;
    case CMARK_NODE_LIST: {
      blocks::List list;
      list.ordered = cmark_node_get_list_type(node) == CMARK_ORDERED_LIST;
      list.tight = cmark_node_get_list_tight(node) != 0;
      // A negative start becomes 0, since the field is unsigned; bullet lists get 1.
      list.start = list.ordered
                       ? static_cast<std::uint64_t>(std::max(0, cmark_node_get_list_start(node)))
                       : 1;
      for (cmark_node* item = cmark_node_first_child(node); item; item = cmark_node_next(item)) {
        MarkdownListItem converted;
        // The type of task items is registered at run time, so it is recognised by its name.
        if (type_string(item) == "tasklist") {
          converted.task = cmark_gfm_extensions_get_tasklist_item_checked(item)
                               ? TaskState::Checked
                               : TaskState::Unchecked;
        }
        converted.blocks = children(item, depth + 1, nesting + 1);
        list.items.push_back(std::move(converted));
      }
      builder.append(std::move(list));
      return;
    }
    case CMARK_NODE_CODE_BLOCK: {
      std::string code = literal(node);
      while (!code.empty() && code.back() == '\n') code.pop_back();
      builder.append(blocks::CodeBlock{
          first_word_lower(cmark_node_get_fence_info(node) ? cmark_node_get_fence_info(node) : ""),
          std::move(code)});
      return;
    }
    case CMARK_NODE_HTML_BLOCK:
      html_block(node, nesting, builder);
      return;
    case CMARK_NODE_PARAGRAPH: {
      // Split here rather than in a pass of its own over the whole tree: the
      // definitions come next among the siblings and are converted in turn.
      split_description_list(node);
      Inlines content = inlines(node, nesting);
      // An image alone in its paragraph becomes an image block, unless the rule for tight lists
      // keeps the paragraph.
      if (content.size() == 1 && !tight_rule_keeps_paragraph(node, depth)) {
        if (const auto* image = content.front().get<inlines::Image>()) {
          builder.append(blocks::Image{image->url, image->title, image->alt});
          return;
        }
      }
      builder.append(blocks::Paragraph{std::move(content)});
      return;
    }
    case CMARK_NODE_HEADING: {
      // Levels 1 to 6 become 0 to 5, as for HTML headings.
      const int level = std::clamp(cmark_node_get_heading_level(node) - 1, 0, 5);
      builder.append(blocks::Heading{static_cast<std::uint8_t>(level), inlines(node, nesting)});
      return;
    }
    case CMARK_NODE_THEMATIC_BREAK:
      builder.append(blocks::Rule{});
      return;
    case CMARK_NODE_FOOTNOTE_DEFINITION:
      // Numbered later, in the order of the definitions in the text.
      footnote_nodes.push_back(node);
      return;
    case CMARK_NODE_TEXT:
      builder.append(blocks::Text{literal(node)});
      return;
    default:
      break;
  }
  // An extension type is no compile-time constant and cannot be a case above.
  if (type_string(node) == "table") {
    table(node, nesting, builder);
    return;
  }
  // Everything else (description lists, inline kinds at block level): its
  // children in place, or its text.
  Blocks converted = children(node, depth, nesting + 1);
  if (!converted.empty()) {
    for (auto& b : converted) builder.append(std::move(b));
    return;
  }
  std::string fallback;
  // A leaf has no children to put in its place, so inline code and inline HTML at block level are
  // kept as text.
  if (type == CMARK_NODE_CODE) fallback = literal(node);
  if (type == CMARK_NODE_HTML_INLINE) fallback = html::html_text(literal(node));
  if (!is_blank(fallback)) builder.append(blocks::Text{std::move(fallback)});
}

// Runs the details tags of one HTML block against the builder. A section usually spans several
// nodes, for instance a block that opens it, markdown, and a block that closes it, so the state
// lives in the builder between the calls.
void Converter::html_block(cmark_node* node, int nesting, BlockBuilder& builder) {
  const std::string source = literal(node);
  for (auto& event : scan_details_tags(source)) {
    switch (event.kind) {
      case DetailsEvent::Kind::Open:
        if (nesting + static_cast<int>(builder.frames.size()) >= kMaxDepth) {
          // Counted but not opened, so that its end tag can be matched later; its content goes to
          // the section around it.
          ++builder.ignored_frames;
        } else {
          builder.frames.push_back(DetailsFrame{{}, {}, event.open});
        }
        break;
      case DetailsEvent::Kind::Summary:
        if (builder.ignored_frames > 0) {
          // Past the bound the summary stays as a line of text.
          if (auto summary = summary_inlines(event.summary); !summary.empty()) {
            builder.append(blocks::Paragraph{std::move(summary)});
          }
        } else if (!builder.frames.empty() && builder.frames.back().summary.empty()) {
          builder.frames.back().summary = summary_inlines(event.summary);
        }
        break;
      case DetailsEvent::Kind::Close:
        // The ignored sections are the innermost ones, so end tags belong to them first. Otherwise
        // "</details>" would close an outer section too early.
        if (builder.ignored_frames > 0) {
          --builder.ignored_frames;
        } else {
          builder.close_details();
        }
        break;
    }
  }
  if (builder.frames.empty()) {
    // A block such as "<div>hi</div>" outside any section has no events and is kept as the text
    // "hi".
    if (auto text = html::html_text(source); !is_blank(text)) {
      builder.append(blocks::Text{std::move(text)});
    }
  }
}

void Converter::table(cmark_node* node, int nesting, BlockBuilder& builder) {
  blocks::Table table;
  const auto columns = cmark_gfm_extensions_get_table_columns(node);
  const uint8_t* aligns = cmark_gfm_extensions_get_table_alignments(node);
  // Without an alignment array the list stays empty, and the cells below fall back to None.
  for (std::uint16_t j = 0; aligns && j < columns; ++j) {
    switch (aligns[j]) {
      case 'l':
        table.alignments.push_back(CellAlignment::Left);
        break;
      case 'c':
        table.alignments.push_back(CellAlignment::Center);
        break;
      case 'r':
        table.alignments.push_back(CellAlignment::Right);
        break;
      default:
        table.alignments.push_back(CellAlignment::None);
    }
  }
  for (cmark_node* row = cmark_node_first_child(node); row; row = cmark_node_next(row)) {
    const bool header = cmark_gfm_extensions_get_table_row_is_header(row) != 0;
    std::vector<MarkdownTableCell> cells;
    std::size_t j = 0;
    for (cmark_node* cell = cmark_node_first_child(row); cell; cell = cmark_node_next(cell), ++j) {
      // The cell counts as one more level for its inlines. The index is tested because a row may
      // have more cells than there are alignments.
      cells.push_back(MarkdownTableCell{
          inlines(cell, nesting + 1), header,
          j < table.alignments.size() ? table.alignments[j] : CellAlignment::None});
    }
    if (header) {
      table.header = std::move(cells);
    } else {
      table.rows.push_back(std::move(cells));
    }
  }
  // A table without any row leaves no block.
  if (!table.header.empty() || !table.rows.empty()) builder.append(std::move(table));
}

// Converts the children of a node in order. Leaves are converted at any depth; a child with
// children of its own is flattened to text once the bound is reached, which ends the recursion.
Inlines Converter::inlines(cmark_node* parent, int nesting) {
  Inlines out;
  for (cmark_node* node = cmark_node_first_child(parent); node; node = cmark_node_next(node)) {
    const auto type = cmark_node_get_type(node);
    const bool container = cmark_node_first_child(node) != nullptr;
    if (container && nesting >= kMaxDepth) {
      if (auto text = subtree_text(node); !text.empty()) out.emplace_back(inlines::Text{text});
      continue;
    }
    switch (type) {
      case CMARK_NODE_TEXT:
        out.emplace_back(inlines::Text{literal(node)});
        continue;
      case CMARK_NODE_SOFTBREAK:
        // A line wrapped in the source reads on with a space between the words.
        out.emplace_back(inlines::Text{" "});
        continue;
      case CMARK_NODE_LINEBREAK:
        out.emplace_back(inlines::LineBreak{});
        continue;
      case CMARK_NODE_CODE:
        out.emplace_back(inlines::Code{literal(node)});
        continue;
      case CMARK_NODE_HTML_INLINE:
        // The parser gives each inline tag as a node of its own, with no text in it, so in "a
        // <b>x</b>" the tags vanish and "x" stays as a text node.
        if (auto text = html::html_text(literal(node)); !text.empty()) {
          out.emplace_back(inlines::Text{std::move(text)});
        }
        continue;
      case CMARK_NODE_EMPH:
        out.emplace_back(inlines::Emphasis{inlines(node, nesting + 1)});
        continue;
      case CMARK_NODE_STRONG:
        out.emplace_back(inlines::Strong{inlines(node, nesting + 1)});
        continue;
      case CMARK_NODE_LINK: {
        const char* url = cmark_node_get_url(node);
        const char* title = cmark_node_get_title(node);
        out.emplace_back(
            inlines::Link{url ? url : "", title ? title : "", inlines(node, nesting + 1)});
        continue;
      }
      case CMARK_NODE_IMAGE: {
        const char* url = cmark_node_get_url(node);
        const char* title = cmark_node_get_title(node);
        std::string alt;
        for (cmark_node* child = cmark_node_first_child(node); child;
             child = cmark_node_next(child)) {
          if (cmark_node_get_type(child) == CMARK_NODE_TEXT) alt += literal(child);
        }
        out.emplace_back(inlines::Image{url ? url : "", title ? title : "", std::move(alt)});
        continue;
      }
      case CMARK_NODE_FOOTNOTE_REFERENCE: {
        // The parser replaces a resolved reference's label with its own
        // number; the name stays on the definition it points to.
        std::string name =
            footnote_name(node->parent_footnote_def ? node->parent_footnote_def : node);
        // A provisional number: a name such as "3" gives 3, any other gives 0.
        // set_reference_numbers replaces it when a definition of that name was converted.
        out.emplace_back(inlines::FootnoteReference{read_number(name).value_or(0), name});
        continue;
      }
      default:
        break;
    }
    // The superscript type is known at run time, which is why it is compared here and not in the
    // switch.
    if (type == superscript_node_type()) {
      out.emplace_back(inlines::Superscript{inlines(node, nesting + 1)});
    } else if (type_string(node) == "strikethrough") {
      out.emplace_back(inlines::Strikethrough{inlines(node, nesting + 1)});
    } else {
      // An unknown container is unwrapped: its children take its place.
      for (auto& child : inlines(node, nesting + 1)) out.push_back(std::move(child));
    }
  }
  return out;
}

// Declared ahead because the overload for blocks calls the one for inlines.
void set_reference_numbers(Inlines& list,
                           const std::unordered_map<std::string, std::uint64_t>& map);

// Goes down into each block kind listed here that can hold inlines or blocks. A new kind with
// content has to be added, or references inside it keep their provisional numbers.
void set_reference_numbers(Blocks& list,
                           const std::unordered_map<std::string, std::uint64_t>& map) {
  for (auto& block : list) {
    std::visit(
        [&](auto& b) {
          using T = std::decay_t<decltype(b)>;
          if constexpr (std::is_same_v<T, blocks::Heading> ||
                        std::is_same_v<T, blocks::Paragraph>) {
            set_reference_numbers(b.inlines, map);
          } else if constexpr (std::is_same_v<T, blocks::List>) {
            for (auto& item : b.items) set_reference_numbers(item.blocks, map);
          } else if constexpr (std::is_same_v<T, blocks::Quote>) {
            set_reference_numbers(b.blocks, map);
          } else if constexpr (std::is_same_v<T, blocks::Table>) {
            for (auto& cell : b.header) set_reference_numbers(cell.inlines, map);
            for (auto& row : b.rows) {
              for (auto& cell : row) set_reference_numbers(cell.inlines, map);
            }
          } else if constexpr (std::is_same_v<T, blocks::Details>) {
            set_reference_numbers(b.summary, map);
            set_reference_numbers(b.body, map);
          } else if constexpr (std::is_same_v<T, blocks::FootnoteDefinition>) {
            set_reference_numbers(b.blocks, map);
          }
        },
        block.value);
  }
}

void set_reference_numbers(Inlines& list,
                           const std::unordered_map<std::string, std::uint64_t>& map) {
  for (auto& node : list) {
    std::visit(
        [&](auto& n) {
          using T = std::decay_t<decltype(n)>;
          if constexpr (std::is_same_v<T, inlines::FootnoteReference>) {
            // A reference without a definition in the map keeps the number it has.
            if (auto it = map.find(n.name); it != map.end()) n.number = it->second;
          } else if constexpr (requires { n.children; }) {
            set_reference_numbers(n.children, map);
          }
        },
        node.value);
  }
}

// The map comes from the definitions themselves rather than from the top
// level of the result: a details section left open at the end holds them.
void resolve_footnotes(Blocks& blocks, const std::vector<FootnoteEntry>& entries) {
  std::unordered_map<std::string, std::uint64_t> numbers;
  // If two entries share a name, the later one wins.
  for (const auto& entry : entries) numbers[entry.name] = entry.number;
  if (!numbers.empty()) set_reference_numbers(blocks, numbers);
}

}  // namespace

Blocks parse_markdown(std::string_view input) {
  const std::string text = guard_wide_tables(bounded_text(input));
  // Opened before run_parser, because the parser's hooks take memory from the current arena, and
  // alive until the return, because the converter and the definitions hold pointers into the tree.
  const ParseArena arena;
  cmark_node* const document = run_parser(text);
  if (!document) return {};

  Converter converter;
  // Collects the top level. A details section still open after the walk stays open, and the
  // footnote definitions then go into it.
  BlockBuilder top;
  converter.blocks(document, 0, 0, top);

  // The parser moves definitions to the end in the order of their first
  // reference; they are numbered in the order they were written.
  auto& definitions = converter.footnote_nodes;
  // Orders by line and then by column.
  std::stable_sort(definitions.begin(), definitions.end(), [](cmark_node* a, cmark_node* b) {
    const int la = cmark_node_get_start_line(a);
    const int lb = cmark_node_get_start_line(b);
    return la != lb ? la < lb : cmark_node_get_start_column(a) < cmark_node_get_start_column(b);
  });
  std::vector<FootnoteEntry> entries;
  // Goes by index and asks for the size each time: converting a definition may add further ones to
  // the same vector, which would invalidate iterators. Those are converted in turn.
  for (std::size_t k = 0; k < definitions.size(); ++k) {
    cmark_node* node = definitions[k];
    FootnoteEntry entry;
    entry.name = footnote_name(node);
    // A numeric name keeps its number, any other gets its position: "a", "7", "b" are numbered 1,
    // 7 and 3.
    entry.number = read_number(entry.name).value_or(entries.size() + 1);
    // Starts at nesting 1, as the definition itself is a level around its content.
    entry.blocks = converter.children(node, 0, 1);
    entries.push_back(std::move(entry));
  }
  for (auto& entry : entries) {
    top.append(blocks::FootnoteDefinition{entry.number, entry.name, std::move(entry.blocks)});
  }
  // Has to come before the numbers are resolved: the content of a section that is still open is
  // not yet in top.blocks, and its references would be missed.
  top.close_all();
  resolve_footnotes(top.blocks, entries);
  return std::move(top.blocks);
}

}  // namespace ui::components::markdown::parse
