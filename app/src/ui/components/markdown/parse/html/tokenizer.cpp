/*
 * Splits HTML into start tags, end tags and text, and holds the name tables and lookups that the
 * reading of those tokens relies on. tokenize_html goes from "<" to "<", gathers the text between
 * in one pending string and decodes its character references when a tag or the end closes it.
 * White space is normalised last, over the finished list, because the trimming depends on the
 * neighbouring tokens. Tag and attribute names are lower-cased on the way, so later comparisons
 * are exact. Malformed input raises no error: it is dropped or kept as text.
 */
#include "ui/components/markdown/limits.hpp"
#include "ui/components/markdown/parse/html/html.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>

#include "shared/text.hpp"
#include "shared/utf8.hpp"

namespace ui::components::markdown {

// Keys are matched exactly, so `name` must be lower case; of duplicates the first wins. An
// attribute without a value gives an empty string, which differs from an absent one: that is how
// "open" is detected.
std::optional<std::string> find_attribute(const std::vector<HtmlAttribute>& attributes,
                                          std::string_view name) {
  for (const auto& [key, value] : attributes) {
    if (key == name) return value;
  }
  return std::nullopt;
}

}  // namespace ui::components::markdown

namespace ui::components::markdown::parse::html {

namespace {

struct Entity {
  std::string_view name;
  char32_t code;
};

// The size must equal the number of entries. A spare slot would have an empty name and code 0, and
// "&;" would then decode to U+0000.
constexpr std::array<Entity, 53> kEntities{{
    {"amp", U'&'},      {"lt", U'<'},       {"gt", U'>'},       {"quot", U'"'},
    {"apos", U'\''},    {"nbsp", 0x00A0},   {"ensp", 0x2002},   {"emsp", 0x2003},
    {"thinsp", 0x2009}, {"copy", 0x00A9},   {"reg", 0x00AE},    {"trade", 0x2122},
    {"hellip", 0x2026}, {"mdash", 0x2014},  {"ndash", 0x2013},  {"lsquo", 0x2018},
    {"rsquo", 0x2019},  {"ldquo", 0x201C},  {"rdquo", 0x201D},  {"laquo", 0x00AB},
    {"raquo", 0x00BB},  {"lsaquo", 0x2039}, {"rsaquo", 0x203A}, {"bull", 0x2022},
    {"middot", 0x00B7}, {"deg", 0x00B0},    {"plusmn", 0x00B1}, {"times", 0x00D7},
    {"divide", 0x00F7}, {"frac12", 0x00BD}, {"frac14", 0x00BC}, {"frac34", 0x00BE},
    {"sup2", 0x00B2},   {"sup3", 0x00B3},   {"micro", 0x00B5},  {"para", 0x00B6},
    {"sect", 0x00A7},   {"dagger", 0x2020}, {"euro", 0x20AC},   {"pound", 0x00A3},
    {"yen", 0x00A5},    {"cent", 0x00A2},   {"larr", 0x2190},   {"rarr", 0x2192},
    {"harr", 0x2194},   {"darr", 0x2193},   {"uarr", 0x2191},   {"infin", 0x221E},
    {"ne", 0x2260},     {"le", 0x2264},     {"ge", 0x2265},     {"check", 0x2713},
    {"star", 0x2605},
}};

// Used in two ways: the reader starts a block at these names, and normalise_text_tokens cuts the
// spaces next to them. A name added here changes both.
constexpr std::array<std::string_view, 34> kBlockTags{
    "p",          "div", "section", "article", "header",  "footer",     "main",   "aside", "figure",
    "figcaption", "h1",  "h2",      "h3",      "h4",      "h5",         "h6",     "ul",    "ol",
    "li",         "dl",  "dt",      "dd",      "pre",     "blockquote", "hr",     "table", "tr",
    "td",         "th",  "thead",   "tbody",   "address", "details",    "summary"};

// The tokenizer still emits the tokens of these elements; it is the reader that skips them
// together with their content.
constexpr std::array<std::string_view, 16> kDroppedElements{
    "script", "style", "head",   "title", "noscript", "template", "iframe",   "object",
    "svg",    "math",  "canvas", "audio", "video",    "select",   "textarea", "option"};

// Takes what stands between "&" and ";", either a name from the table or a number: "#65" and
// "#x41" both give "A". No result means that the caller keeps the text as written.
std::optional<char32_t> lookup_reference(std::string_view name) {
  for (const auto& entity : kEntities) {
    if (entity.name == name) return entity.code;
  }
  if (name.empty() || name[0] != '#') return std::nullopt;
  std::string_view digits = name.substr(1);
  int base = 10;
  if (!digits.empty() && (digits[0] == 'x' || digits[0] == 'X')) {
    base = 16;
    digits.remove_prefix(1);
  }
  if (digits.empty()) return std::nullopt;
  std::uint32_t value = 0;
  auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value, base);
  // The digits must be used up to the last one, so "#12a" is refused, as is a number too large for
  // 32 bits.
  if (ec != std::errc{} || end != digits.data() + digits.size()) return std::nullopt;
  // Past U+10FFFF there are no code points, and surrogates cannot be encoded as UTF-8.
  if (value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return std::nullopt;
  return static_cast<char32_t>(value);
}

bool is_ascii_space(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

bool is_ascii_letter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Length of the Unicode White_Space character at i, 0 when there is none.
std::size_t white_space_length(std::string_view s, std::size_t i) {
  // Gives 0 past the end, so a multi-byte character cut short matches nothing and no byte outside
  // the text is read.
  const auto b = [&](std::size_t k) {
    return k < s.size() ? static_cast<unsigned char>(s[k]) : 0u;
  };
  const unsigned c0 = b(i);
  if (c0 == ' ' || (c0 >= 0x09 && c0 <= 0x0D)) return 1;
  // U+0085 and the no-break space. References are decoded before the white space is collapsed, so
  // "&nbsp;" outside pre ends up as an ordinary space.
  if (c0 == 0xC2 && (b(i + 1) == 0x85 || b(i + 1) == 0xA0)) return 2;
  if (c0 == 0xE1 && b(i + 1) == 0x9A && b(i + 2) == 0x80) return 3;  // U+1680
  if (c0 == 0xE2 && b(i + 1) == 0x80) {
    // U+2000 to U+200A, the line and paragraph separators U+2028 and U+2029, and U+202F.
    const unsigned c2 = b(i + 2);
    if ((c2 >= 0x80 && c2 <= 0x8A) || c2 == 0xA8 || c2 == 0xA9 || c2 == 0xAF) return 3;
  }
  if (c0 == 0xE2 && b(i + 1) == 0x81 && b(i + 2) == 0x9F) return 3;  // U+205F
  if (c0 == 0xE3 && b(i + 1) == 0x80 && b(i + 2) == 0x80) return 3;  // U+3000
  return 0;
}

// Runs of white space become one space.
std::string collapse_white_space(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  bool in_space = false;
  for (std::size_t i = 0; i < s.size();) {
    if (const auto n = white_space_length(s, i)) {
      if (!in_space) out += ' ';
      in_space = true;
      i += n;
    } else {
      // Copying byte by byte is fine for multi-byte characters: their continuation bytes lie in
      // 0x80 to 0xBF, and no white space character starts with one of those.
      out += s[i];
      in_space = false;
      ++i;
    }
  }
  return out;
}

bool is_block_tag_token(const HtmlToken& token) {
  if (const auto* start = std::get_if<StartTag>(&token)) return is_block_tag(start->name);
  if (const auto* end = std::get_if<EndTag>(&token)) return is_block_tag(end->name);
  return false;
}

// For every position: where the first ">" outside quotes lies when a scan
// starts there outside any quote (npos: none). Computed backwards once, so a
// text full of unclosed "<" stays linear.
class TagEndTable {
 public:
  // One slot more than the text has characters, so that a scan starting right at the end, after a
  // final "<", finds "none".
  explicit TagEndTable(std::string_view text) : out_(text.size() + 1, kNone) {
    // The answers for a scan that is inside double or single quotes at the current position. Just
    // the latest value of each is needed, while the values outside quotes are kept for every
    // position.
    std::uint32_t in_double = kNone;
    std::uint32_t in_single = kNone;
    for (std::size_t k = text.size(); k-- > 0;) {
      const char c = text[k];
      // Values at k + 1 for each state, then step back one character.
      const std::uint32_t next_out = out_[k + 1];
      const std::uint32_t next_double = in_double;
      const std::uint32_t next_single = in_single;
      // A quote switches state, so its answer comes from the scan inside that quote. In a="x>">
      // the ">" at 4 is quoted: from 0 the table leads to the one at 6, from 3, inside the quotes,
      // to the one at 4.
      out_[k] = c == '>'    ? static_cast<std::uint32_t>(k)
                : c == '"'  ? next_double
                : c == '\'' ? next_single
                            : next_out;
      in_double = c == '"' ? next_out : next_double;
      in_single = c == '\'' ? next_out : next_single;
    }
  }
  [[nodiscard]] std::size_t find(std::size_t from) const {
    const auto v = out_[from];
    return v == kNone ? std::string_view::npos : v;
  }

 private:
  // Positions take 32 bits and the largest value stands for "none", so the text must be shorter
  // than that.
  static constexpr std::uint32_t kNone = 0xFFFFFFFFu;
  std::vector<std::uint32_t> out_;
};

// Reads the part of a tag after its name. For href="a" open it gives href with "a" and open with
// an empty value. Names are lower-cased and references in values are decoded.
std::vector<HtmlAttribute> read_attributes(std::string_view rest) {
  std::vector<HtmlAttribute> attributes;
  std::size_t i = 0;
  const auto skip_space = [&] {
    while (i < rest.size() && is_ascii_space(rest[i])) ++i;
  };
  while (true) {
    skip_space();
    if (i >= rest.size()) break;
    const std::size_t name_start = i;
    while (i < rest.size() && rest[i] != '=' && rest[i] != '/' && !is_ascii_space(rest[i])) ++i;
    std::string name = shared::text::ascii_lower(rest.substr(name_start, i - name_start));
    if (name.empty() && i < rest.size() && rest[i] == '/') {
      ++i;  // a stray slash between attributes
      continue;
    }
    skip_space();
    std::string value;
    if (i < rest.size() && rest[i] == '=') {
      ++i;
      skip_space();
      if (i >= rest.size()) break;
      if (rest[i] == '"' || rest[i] == '\'') {
        // Steps past the opening quote; the value then runs to the same kind of quote, so the
        // other kind may stand inside it.
        const char quote = rest[i++];
        const auto close = rest.find(quote, i);
        const auto end = close == std::string_view::npos ? rest.size() : close;
        value = decode_entities(rest.substr(i, end - i));
        i = close == std::string_view::npos ? rest.size() : close + 1;
      } else {
        // An unquoted value ends at white space alone, so href=a/b keeps its slash.
        const std::size_t start = i;
        while (i < rest.size() && !is_ascii_space(rest[i])) ++i;
        value = decode_entities(rest.substr(start, i - start));
      }
    } else if (name.empty()) {
      ++i;  // nothing readable here (a lone "="); move on
      continue;
    }
    // An "=" without a name has had its value read by now, so that the value is not taken for a
    // name; the pair is then dropped.
    if (!name.empty()) attributes.emplace_back(std::move(name), std::move(value));
  }
  return attributes;
}

// The tag between "<" and ">", or nothing when it yields no token.
std::optional<HtmlToken> read_tag(std::string_view raw) {
  std::string_view content = shared::text::trim(raw);
  if (content.empty()) return std::nullopt;
  // An end tag is reduced to its name: whatever follows the first white space is ignored, and
  // "</>" gives nothing.
  if (content[0] == '/') {
    content.remove_prefix(1);
    std::size_t end = 0;
    while (end < content.size() && !is_ascii_space(content[end])) ++end;
    if (end == 0) return std::nullopt;
    return EndTag{shared::text::ascii_lower(content.substr(0, end))};
  }
  StartTag tag;
  if (content.back() == '/') {
    // "<br/>" and "<br />" both end up here. The slashes are cut off before the name is read,
    // otherwise the first would be named "br/".
    tag.self_closing = true;
    while (!content.empty() && content.back() == '/') content.remove_suffix(1);
  }
  // A tag name starts with a letter, so "<3>" yields no token.
  if (content.empty() || !is_ascii_letter(content[0])) return std::nullopt;
  std::size_t end = 0;
  while (end < content.size() && !is_ascii_space(content[end])) ++end;
  tag.name = shared::text::ascii_lower(content.substr(0, end));
  tag.attributes = read_attributes(content.substr(end));
  return tag;
}

// Works on the whole list because the space at the edge of a text depends on the tag beside it. In
// "<p> a <b>b</b> </p>" the texts become "a " and "b", and the last space goes because a block end
// follows.
void normalise_text_tokens(std::vector<HtmlToken>& tokens) {
  std::vector<bool> block(tokens.size());
  // Noted beforehand, since the loop below moves tokens out and still asks about the one before.
  for (std::size_t k = 0; k < tokens.size(); ++k) block[k] = is_block_tag_token(tokens[k]);
  std::vector<HtmlToken> out;
  out.reserve(tokens.size());
  // Preformatted text keeps its white space: collapsed, code would lose its lines.
  int pre_depth = 0;
  bool after_pre_start = false;
  for (std::size_t k = 0; k < tokens.size(); ++k) {
    auto* text = std::get_if<TextToken>(&tokens[k]);
    if (!text) {
      const auto* start = std::get_if<StartTag>(&tokens[k]);
      const auto* end = std::get_if<EndTag>(&tokens[k]);
      // True just for the token right after the start tag: in "<pre><code>" the code tag clears it
      // again, and a line feed after that is kept.
      after_pre_start = start && start->name == "pre" && !start->self_closing;
      if (after_pre_start) ++pre_depth;
      // The test for a positive depth lets a stray "</pre>" pass without making the count
      // negative.
      if (end && end->name == "pre" && pre_depth > 0) --pre_depth;
      out.push_back(std::move(tokens[k]));
      continue;
    }
    if (pre_depth > 0) {
      std::string_view raw = text->text;
      // As in HTML, a line feed right after the start tag is not content.
      if (after_pre_start && raw.starts_with("\r\n")) raw.remove_prefix(2);
      if (after_pre_start && raw.starts_with('\n')) raw.remove_prefix(1);
      after_pre_start = false;
      if (!raw.empty()) out.push_back(TextToken{std::string(raw)});
      continue;
    }
    std::string s = collapse_white_space(text->text);
    // The end of the list cuts a trailing space just as a block tag does.
    const bool block_after = k + 1 >= tokens.size() || block[k + 1];
    const bool block_before = k > 0 && block[k - 1];
    if (block_after && !s.empty() && s.back() == ' ') s.pop_back();
    // A lone space may already have been removed by the line before, so emptiness is tested again.
    if (block_before && !s.empty() && s.front() == ' ') s.erase(0, 1);
    if (!s.empty()) out.push_back(TextToken{std::move(s)});
  }
  tokens = std::move(out);
}

}  // namespace

bool is_block_tag(std::string_view name) {
  return std::find(kBlockTags.begin(), kBlockTags.end(), name) != kBlockTags.end();
}

bool is_dropped_element(std::string_view name) {
  return std::find(kDroppedElements.begin(), kDroppedElements.end(), name) !=
         kDroppedElements.end();
}

// Takes and returns the context by value, so the caller still has the old one to compare with and
// sees which style the tag added. A name it does not know changes nothing.
InlineStyleContext apply_inline_tag(InlineStyleContext context, std::string_view name) {
  if (name == "strong" || name == "b") {
    context.bold = true;
  } else if (name == "em" || name == "i" || name == "cite" || name == "var") {
    context.italic = true;
  } else if (name == "del" || name == "s" || name == "strike") {
    context.strike = true;
  } else if (name == "code" || name == "kbd" || name == "samp" || name == "tt") {
    context.code = true;
  } else if (name == "sup") {
    context.superscript = true;
  } else if (name == "sub") {
    context.subscript = true;
  }
  return context;
}

// Decodes in one pass and does not look at its own output again: "&amp;lt;" becomes "&lt;" and
// stays so.
std::string decode_entities(std::string_view text) {
  if (text.find('&') == std::string_view::npos) return std::string(text);
  std::string out;
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    const auto amp = text.find('&', i);
    if (amp == std::string_view::npos) {
      out.append(text.substr(i));
      break;
    }
    out.append(text.substr(i, amp - i));
    // Twelve characters from the "&" on, so at most ten between it and the ";". The limit also
    // keeps a text full of bare "&" from being searched to its end each time.
    const auto window = text.substr(amp, 12);
    const auto semicolon = window.find(';');
    if (semicolon != std::string_view::npos) {
      if (const auto code = lookup_reference(window.substr(1, semicolon - 1))) {
        shared::utf8::append(out, *code);
        i = amp + semicolon + 1;
        continue;
      }
    }
    // Not a known reference: the "&" stays as text and the scan goes on right behind it.
    out += '&';
    i = amp + 1;
  }
  return out;
}

std::vector<HtmlToken> tokenize_html(std::string_view input) {
  const std::string_view text = bounded_text(input);
  std::vector<HtmlToken> tokens;
  // Grows across comments and unreadable tags, so "a<!-- x -->b" gives one text "ab" and not two.
  std::string pending;
  const auto flush = [&] {
    if (pending.empty()) return;
    // Decoded after the tags have been split off, so "&lt;b&gt;" becomes visible text and cannot
    // turn into a tag.
    tokens.push_back(TextToken{decode_entities(pending)});
    pending.clear();
  };
  std::optional<TagEndTable> tag_ends;
  std::size_t i = 0;
  while (i < text.size()) {
    const auto lt = text.find('<', i);
    if (lt == std::string_view::npos) {
      pending.append(text.substr(i));
      break;
    }
    pending.append(text.substr(i, lt - i));
    const auto rest = text.substr(lt);
    if (rest.starts_with("<!--")) {
      const auto close = text.find("-->", lt + 4);
      // A comment that is not closed swallows the rest of the text.
      i = close == std::string_view::npos ? text.size() : close + 3;
      continue;
    }
    if (rest.starts_with("<!") || rest.starts_with("<?")) {
      const auto close = text.find('>', lt + 2);
      i = close == std::string_view::npos ? text.size() : close + 1;
      continue;
    }
    // Built at the first possible tag, so text without one does not pay for the table.
    if (!tag_ends) tag_ends.emplace(text);
    const auto gt = tag_ends->find(lt + 1);
    if (gt == std::string_view::npos) {
      // No ">" closes it, so this "<" is ordinary text and the scan goes on with the next
      // character.
      pending += '<';
      i = lt + 1;
      continue;
    }
    i = gt + 1;
    // When read_tag gives nothing, everything between the brackets is dropped and the pending text
    // simply continues.
    if (auto token = read_tag(text.substr(lt + 1, gt - lt - 1))) {
      flush();
      tokens.push_back(std::move(*token));
    }
  }
  flush();
  normalise_text_tokens(tokens);
  return tokens;
}

// Joins the text tokens with single spaces. A string that holds just a tag, such as "<b>", gives
// an empty result, which callers use to leave it out.
std::string html_text(std::string_view text) {
  std::string out;
  for (const auto& token : tokenize_html(text)) {
    if (const auto* t = std::get_if<TextToken>(&token)) {
      if (!out.empty()) out += ' ';
      out += t->text;
    }
  }
  return std::string(shared::text::trim(out));
}

}  // namespace ui::components::markdown::parse::html
