/*
 * Turns inline Markdown into positioned drawing primitives in stages. inline_spans flattens the
 * inline tree into styled spans, a Paragraph shapes them into clusters and notes where lines may
 * break, break_lines fills lines for a given width, and place appends the resulting primitives to
 * the LayoutContext. Shaping does not depend on the width, so one Paragraph can be broken again at
 * another width, but place draws nothing until break_lines has run. Font entries, shaped spans and
 * measured runs are cached, and these caches empty themselves when font_generation reports a new
 * value.
 */
#include "ui/components/markdown/layout/text.hpp"

#include "ui/components/markdown/limits.hpp"
#include "ui/text/ui_faces.hpp"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QScreen>
#include <QTextBoundaryFinder>
#include <QTextLayout>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <memory>
#include <mutex>
#include <unordered_map>

namespace ui::components::markdown::layout {
namespace {

// inline_spans emits this character as a span of its own for a LineBreak, and the Paragraph
// constructor cuts the text into pieces there.
constexpr char16_t kLineSeparator = u'\u2028';

// Values as QFontMetricsF reports them, relative to the baseline: ascent and strike_offset count
// upwards, descent and underline_offset downwards.
struct FontMetrics {
  double ascent = 0;
  double descent = 0;
  double strike_offset = 0;
  double line_thickness = 0;
  double underline_offset = 0;
};

// The style names its families as UTF-8; spans ask for them by the thousand.
const QString& family_of(const LayoutContext& context, const SpanStyle& style) {
  // Slot 0 holds the body family, slot 1 the monospace one. The returned reference points into
  // this storage, so a later call on the same thread with another name in the same slot changes
  // what it refers to; copy it to keep it.
  thread_local std::string last_name[2];
  thread_local QString last_family[2];
  thread_local bool known[2] = {false, false};
  const int slot = style.monospace ? 1 : 0;
  const std::string& name =
      style.monospace ? context.style.monospace_family : context.style.body_family;
  if (!known[slot] || name != last_name[slot]) {
    last_name[slot] = name;
    last_family[slot] = QString::fromStdString(name);
    known[slot] = true;
  }
  return last_family[slot];
}

// Fonts and their metrics are asked for again and again with few distinct keys.
// Entries are shared, so a paragraph keeps its fonts when the cache starts over.
struct FontEntry {
  QFont font;
  FontMetrics metrics;
};
// Sizes are compared exactly, so two sizes that differ by a rounding error get separate entries.
struct FontKey {
  QString family;
  double size = 0;
  int weight = 0;
  bool italic = false;
  bool operator==(const FontKey&) const = default;
};
struct FontKeyHash {
  std::size_t operator()(const FontKey& key) const noexcept {
    // Covers the same four fields that the comparison covers, so equal keys hash equally.
    return qHashMulti(0, key.family, key.size, key.weight, key.italic);
  }
};
// Looks the font up in a per-thread cache, which needs no lock, and builds it with markdown_font
// on a miss.
std::shared_ptr<const FontEntry> font_entry(const QString& family, double size, int weight,
                                            bool italic) {
  thread_local std::unordered_map<FontKey, std::shared_ptr<const FontEntry>, FontKeyHash> cache;
  // font_generation starts counting at 1, so the first call on a thread takes the branch below and
  // merely clears an empty map.
  thread_local std::uint64_t generation = 0;
  // A font keeps the faces it once found for each script: after the faces
  // behind the application font changed, fonts are built anew.
  if (const auto now = font_generation(); now != generation) {
    cache.clear();
    generation = now;
  }
  FontKey key{family, size, weight, italic};
  if (auto it = cache.find(key); it != cache.end()) return it->second;
  // Tested before the insertion, so the map holds at most 513 entries before it starts over.
  // Entries still held by a paragraph outlive the clearing.
  if (cache.size() > 512) cache.clear();
  auto entry = std::make_shared<FontEntry>();
  entry->font = markdown_font(family, size, weight, italic);
  const QFontMetricsF metrics(entry->font);
  // The braces fill FontMetrics by position, so this order has to follow the order of its fields.
  entry->metrics = {metrics.ascent(), metrics.descent(), metrics.strikeOutPos(),
                    metrics.lineWidth(), metrics.underlinePos()};
  return cache.emplace(std::move(key), std::move(entry)).first->second;
}

// Font database changes since start-up (a language switch raises one as it
// puts another CJK face behind the UI face); the watch is set on the running
// application, again after one ended and another began.
std::atomic<std::uint64_t> g_font_changes{1};
// True while the running application's signals are connected; keeps watch_fonts from connecting
// twice.
std::atomic<bool> g_font_watch{false};

// Connects to the application once. The flag is read first without the lock, which is the usual
// case, and again under it, so that two threads arriving together make only one set of
// connections.
void watch_fonts() {
  if (g_font_watch.load(std::memory_order_acquire)) return;
  static std::mutex mutex;
  const std::lock_guard lock(mutex);
  auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
  // With no application yet the flag stays false, so the next call tries again.
  if (app == nullptr || g_font_watch.load(std::memory_order_acquire)) return;
  // Touches only the global counter and captures nothing, so the connections may outlive this
  // call.
  const auto bump = [] { g_font_changes.fetch_add(1, std::memory_order_acq_rel); };
  QObject::connect(app, &QGuiApplication::fontDatabaseChanged, bump);
  // Lets a later application be watched in its turn, and raises the count so that fonts built
  // under the ended one are not handed out again.
  QObject::connect(app, &QObject::destroyed, [bump] {
    g_font_watch.store(false, std::memory_order_release);
    bump();
  });
  // Set only after both connections exist. The bump that follows voids entries cached while
  // nothing was watched; as font_generation reads the counter after this function, its caller
  // already sees the raised value.
  g_font_watch.store(true, std::memory_order_release);
  bump();
}

// Joins a surrogate pair that starts at index into one code point; an unpaired surrogate comes
// back as its own value. The index must lie inside the text.
char32_t code_point_at(const QString& text, int index) {
  const QChar c = text.at(index);
  if (c.isHighSurrogate() && index + 1 < text.size() && text.at(index + 1).isLowSurrogate()) {
    return QChar::surrogateToUcs4(c, text.at(index + 1));
  }
  return c.unicode();
}
// The counterpart of code_point_at for the character that ends just before `end`, which must be at
// least 1.
char32_t code_point_before(const QString& text, int end) {
  const QChar c = text.at(end - 1);
  if (c.isLowSurrogate() && end >= 2 && text.at(end - 2).isHighSurrogate()) {
    return QChar::surrogateToUcs4(text.at(end - 2), c);
  }
  return c.unicode();
}
bool is_space(char32_t c) {
  return QChar::isSpace(c);
}

// One per character of a long description, kept twice (the paragraph's and the
// shape cache's), so the flags share a word with the count.
struct Cluster {
  // Width of the cluster, including the run padding that shape adds to the first and last cluster
  // of a padded span.
  double advance = 0;
  // Index into the paragraph's whole span list, not into the spans of one piece.
  int span = 0;
  // Offset in UTF-16 units within the span's text.
  int start = 0;
  int length = 0;
  unsigned blank_lines : 29 = 0;  // empty code lines after the hard break
  bool whitespace : 1 = false;
  bool hard_break : 1 = false;
  bool image : 1 = false;
};
// Eight bytes of advance, three ints and one word of flags. One more member outside the flag word
// would bring the size to 32 for the sake of alignment.
static_assert(sizeof(Cluster) == 24);
// The text bound keeps the count of empty lines far below the field's range.
static_assert(kMaxTextBytes < (std::size_t{1} << 29));

// What shaping found for the TextSpan of the same index.
struct ShapedSpan {
  std::shared_ptr<const FontEntry> font;
  // Set once the lookup returns an image, even one without a size. Such a span gets no cluster, so
  // neither a picture nor its alternative text takes up room.
  bool image = false;
  double natural_width = 0;  // of a loaded image
  double natural_height = 0;
  double image_width = 0;  // as shown at the paragraph's width

  double image_height = 0;
  QImage picture;
  // Positions within the clusters of the piece that holds the span, or -1 if it has none. place
  // compares runs with them to learn which run carries the span's padding.
  int first_cluster = -1;
  int last_cluster = -1;
};

// A half-open range of clusters within one piece; begin equals end for an empty line.
struct Line {
  int begin = 0;
  int end = 0;  // one past the last cluster
  bool blank = false;
};

// Shown image size: never wider than the space, aspect ratio kept.
std::pair<double, double> image_size(double natural_width, double natural_height,
                                     double max_width) {
  // A 400 by 200 image in a space of 300 becomes 300 by 150, while one of 100 by 50 keeps its
  // size. Both natural sizes must be above zero, which shape ensures before it makes an image
  // cluster.
  const double width = round64(std::min(natural_width, max_width));
  return {width, round64(width / (natural_width / natural_height))};
}

// Shapes the span's text in pieces cut after white space (long pieces at any
// cluster), so that reading cluster positions stays linear in the text.
void shape_text(const TextSpan& span, int span_index, const FontEntry& font, bool preserve_newlines,
                std::vector<Cluster>& clusters) {
  const QString& text = span.text;
  std::vector<int> bounds;
  QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
  // The finder reports only boundaries after its start, so zero is put in by hand. Cluster k then
  // runs from bounds[k] to bounds[k + 1].
  bounds.push_back(0);
  for (int b = finder.toNextBoundary(); b > 0; b = finder.toNextBoundary()) bounds.push_back(b);
  // The last bound has to be the end of the text. Empty text leaves the single bound 0, hence a
  // count of zero and no clusters.
  if (bounds.back() != text.size()) bounds.push_back(int(text.size()));

  // Looks at the first unit of a cluster. A carriage return with its line feed is one grapheme, so
  // the pair counts as a single newline.
  const auto is_newline = [&](int i) {
    const QChar c = text.at(bounds[i]);
    return c == u'\n' || c == u'\r';
  };
  QTextOption option;
  option.setWrapMode(QTextOption::NoWrap);
  option.setFlags(QTextOption::IncludeTrailingSpaces);
  // Unhinted advances, as Qt Quick's text items draw them.
  option.setUseDesignMetrics(true);

  std::size_t i = 0;
  const std::size_t count = bounds.size() - 1;
  while (i < count) {
    if (is_newline(int(i))) {
      if (preserve_newlines) {
        // A line feed ends the line of the cluster before it; further ones
        // leave empty lines.
        Cluster* previous = clusters.empty() ? nullptr : &clusters.back();
        // The previous cluster may belong to an earlier span, as the vector is shared by the spans
        // of a piece.
        if (previous != nullptr && !previous->hard_break) {
          previous->hard_break = true;
        } else if (previous != nullptr) {
          // For "a\n\n\nb" the first feed sets hard_break on "a" and the next two raise its
          // blank_lines to 2, which gives two empty lines before "b".
          ++previous->blank_lines;
        } else {
          // Line feeds before any text: an empty line each.
          clusters.push_back(
              {.span = span_index, .start = bounds[i], .whitespace = true, .hard_break = true});
        }
      } else {
        // Where lines are not kept, a newline is a white-space cluster without width: the line may
        // break beside it, and offsets into the text stay right.
        clusters.push_back({.span = span_index,
                            .start = bounds[i],
                            .length = bounds[i + 1] - bounds[i],
                            .whitespace = true});
      }
      ++i;
      continue;
    }
    // A piece: up to a newline, cut after white space once long enough.
    std::size_t end = i;
    // A piece ends after the first white space that brings it to 64 units or more, or at 256 units
    // without one. White space is preferred because kerning and ligatures do not reach across a
    // cut.
    while (end < count && !is_newline(int(end))) {
      const bool space = is_space(code_point_at(text, bounds[end]));
      ++end;
      const int length = bounds[end] - bounds[i];
      if ((space && length >= 64) || length >= 256) break;
    }
    const int piece_start = bounds[i];
    QTextLayout layout(text.mid(piece_start, bounds[end] - piece_start), font.font);
    layout.setTextOption(option);
    layout.setCacheEnabled(true);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    // Wide enough to hold the whole piece on one line, so a single QTextLine gives the positions
    // of its clusters.
    line.setLineWidth(1e9);
    layout.endLayout();
    double previous_x = line.cursorToX(0);
    for (std::size_t k = i; k < end; ++k) {
      // Cursor positions count from the start of the piece, whereas bounds count from the start of
      // the span. The distance is taken as an absolute value because the cursor moves to the left
      // in right-to-left text.
      const double next_x = line.cursorToX(bounds[k + 1] - piece_start);
      clusters.push_back({.advance = std::abs(next_x - previous_x),
                          .span = span_index,
                          .start = bounds[k],
                          .length = bounds[k + 1] - bounds[k],
                          .whitespace = is_space(code_point_at(text, bounds[k]))});
      previous_x = next_x;
    }
    i = end;
  }
}

}  // namespace

// Shaped spans by text, font and newline handling; valid for one font generation.
struct ShapeCache::Impl {
  // Newline handling is part of the key since it changes the clusters. Colour, strike and padding
  // are not: they leave the shape alone, and shape adds the padding after the lookup.
  struct Key {
    QString text;
    FontKey font;
    bool preserve_newlines = false;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    std::size_t operator()(const Key& key) const noexcept {
      return qHashMulti(FontKeyHash{}(key.font), key.text, key.preserve_newlines);
    }
  };
  std::unordered_map<Key, std::vector<Cluster>, KeyHash> spans;
  // Total over the stored spans, held against kMaxCachedClusters.
  std::size_t clusters = 0;
  std::uint64_t generation = 0;

  // Leaves the generation as it is; shape_span sets that when the fonts changed.
  void clear() {
    spans.clear();
    clusters = 0;
  }
};

// The special members are defined here because unique_ptr needs the complete Impl to destroy it.
ShapeCache::ShapeCache() : impl_(std::make_unique<Impl>()) {}
ShapeCache::~ShapeCache() = default;
ShapeCache::ShapeCache(ShapeCache&&) noexcept = default;
ShapeCache& ShapeCache::operator=(ShapeCache&&) noexcept = default;
void ShapeCache::clear() {
  // A cache that was moved from has no Impl left.
  if (impl_) impl_->clear();
}

namespace {

// About one cluster per character: a description at the text bound fills at
// most this (some 40 MB); past it the cache starts over.
constexpr std::size_t kMaxCachedClusters = kMaxTextBytes;

// shape_text through the context's cache. A span that begins with a line feed
// whose lines are kept marks the cluster before it, so it is shaped in place.
void shape_span(LayoutContext& context, const TextSpan& span, int span_index, FontKey font_key,
                const FontEntry& font, bool preserve_newlines, std::vector<Cluster>& clusters) {
  // With "a" in one span and "\nb" in the next, the feed has to set hard_break on the cluster of
  // "a". A stored copy of the second span's clusters could not carry that change.
  const bool leading_break = preserve_newlines && !span.text.isEmpty() &&
                             (span.text.front() == u'\n' || span.text.front() == u'\r');
  if (context.shapes == nullptr || leading_break) {
    shape_text(span, span_index, font, preserve_newlines, clusters);
    return;
  }
  auto& cache = context.shapes->impl();
  // Stored advances belong to the fonts they were measured with, so a new generation drops them
  // before the lookup.
  if (const auto now = font_generation(); now != cache.generation) {
    cache.clear();
    cache.generation = now;
  }
  ShapeCache::Impl::Key key{span.text, std::move(font_key), preserve_newlines};
  if (auto it = cache.spans.find(key); it != cache.spans.end()) {
    for (Cluster cluster : it->second) {
      // The stored index is that of the span which was shaped first; the same text may stand
      // elsewhere now.
      cluster.span = span_index;
      clusters.push_back(cluster);
    }
    return;
  }
  const auto first = clusters.size();
  // Shapes straight into the caller's vector and then stores a copy of the part that was added,
  // before shape puts any padding on it.
  shape_text(span, span_index, font, preserve_newlines, clusters);
  const auto added = clusters.size() - first;
  // Clearing first keeps the total within the bound, unless this span alone exceeds it.
  if (cache.clusters + added > kMaxCachedClusters) cache.clear();
  cache.clusters += added;
  cache.spans.emplace(std::move(key),
                      std::vector<Cluster>(clusters.begin() + first, clusters.end()));
}

// The three flag vectors run parallel to clusters. rules keeps the result of the break rules,
// while allowed is working data that break_lines resets for the width at hand.
struct Shaped {
  std::vector<Cluster> clusters;
  std::vector<bool> rules;    // break allowed before cluster i by the break rules
  std::vector<bool> allowed;  // the same, plus anywhere inside over-long words
  std::vector<bool> forced;   // line must end before cluster i
};

// Shapes spans [begin, end) of `spans` into `shaped_spans` (same indices);
// images at their natural width until a width is known.
Shaped shape(LayoutContext& context, const std::vector<TextSpan>& spans, std::size_t begin,
             std::size_t end, std::vector<ShapedSpan>& shaped_spans, bool preserve_newlines) {
  Shaped shaped;
  for (std::size_t s = begin; s < end; ++s) {
    const TextSpan& span = spans[s];
    ShapedSpan& out = shaped_spans[s];
    FontKey font_key{family_of(context, span.style), span.style.size, span.style.weight,
                     span.style.italic};
    out.font = font_entry(font_key.family, font_key.size, font_key.weight, font_key.italic);
    const auto first = shaped.clusters.size();
    // If the lookup has nothing for the URL, the span falls through to text shaping and shows its
    // alternative text.
    if (span.image_url && context.images) {
      if (auto loaded = context.images(*span.image_url)) {
        out.image = true;
        if (loaded->width > 0 && loaded->height > 0) {
          out.natural_width = loaded->width;
          out.natural_height = loaded->height;
          out.picture = loaded->image;
          // An image is one cluster that spans its whole alternative text, so it can never be
          // split over lines.
          shaped.clusters.push_back({.advance = out.natural_width + 2 * span.style.padding_x,
                                     .span = int(s),
                                     .length = int(span.text.size()),
                                     .image = true});
        }
      }
    }
    if (!out.image) {
      shape_span(context, span, int(s), std::move(font_key), *out.font, preserve_newlines,
                 shaped.clusters);
    }
    if (shaped.clusters.size() > first) {
      out.first_cluster = int(first);
      out.last_cluster = int(shaped.clusters.size() - 1);
      // Reserves room at both ends of inline code. With a padding of 3, a span of one cluster 8
      // wide takes both sides and becomes 14. place subtracts the same amounts again.
      if (!out.image && span.style.padding_x > 0) {
        shaped.clusters[first].advance += span.style.padding_x;
        shaped.clusters.back().advance += span.style.padding_x;
      }
    }
  }

  const auto& clusters = shaped.clusters;
  shaped.allowed.assign(clusters.size(), false);
  shaped.forced.assign(clusters.size(), false);
  // Decides for each pair of neighbours, also where they come from different spans, so a change of
  // style within a word opens no break.
  for (std::size_t i = 1; i < clusters.size(); ++i) {
    const Cluster& a = clusters[i - 1];
    const Cluster& b = clusters[i];
    if (a.hard_break) {
      shaped.forced[i] = shaped.allowed[i] = true;
      continue;
    }
    // White space and images allow a break on either side, whatever character stands next to them.
    if (a.whitespace || b.whitespace || a.image || b.image) {
      shaped.allowed[i] = true;
      continue;
    }
    // The two reads below need at least one character in each cluster.
    if (a.length == 0 || b.length == 0) continue;
    const char32_t c1 = code_point_before(spans[a.span].text, a.start + a.length);
    const char32_t c2 = code_point_at(spans[b.span].text, b.start);
    // Comes before the dash test, so "a-b" may break after the hyphen but "-)" may not.
    if (no_break_before(c2) || no_break_after(c1)) continue;
    if (c1 == U'\u2010' || c1 == U'\u2013' || c1 == U'\u2014' || c1 == U'\u2026' || c1 == U'-' ||
        c1 == U'/') {
      shaped.allowed[i] = true;
      continue;
    }
    // Two wide characters may be parted; a wide one next to a Latin letter stays with it.
    shaped.allowed[i] = is_wide(c1) && is_wide(c2);
  }
  shaped.rules = shaped.allowed;
  return shaped;
}

// Images shown no wider than the space, aspect ratio kept.
void fit_images(Shaped& shaped, std::vector<ShapedSpan>& shaped_spans,
                const std::vector<TextSpan>& spans, double max_width) {
  // Starts from the natural size each time, so an image shrunk for a narrow width grows back when
  // the paragraph is broken at a wider one.
  for (auto& cluster : shaped.clusters) {
    if (!cluster.image) continue;
    ShapedSpan& span = shaped_spans[cluster.span];
    std::tie(span.image_width, span.image_height) =
        image_size(span.natural_width, span.natural_height, std::max(max_width, 1.0));
    cluster.advance = span.image_width + 2 * spans[cluster.span].style.padding_x;
  }
}

// Greedy filling over words (runs between break opportunities).
std::vector<Line> break_lines(Shaped& shaped, bool wrap, double max_width) {
  auto& clusters = shaped.clusters;
  const std::size_t n = clusters.size();
  // Drops the extra breaks that an earlier, narrower width opened inside words.
  shaped.allowed = shaped.rules;
  if (wrap && max_width > 0) {
    // A word wider than the space may break anywhere.
    std::size_t start = 0;
    double width = 0;
    // Runs one step past the last cluster so that the final word is checked too.
    for (std::size_t i = 0; i <= n; ++i) {
      if (i == n || (i > 0 && shaped.allowed[i])) {
        if (width > max_width) {
          // A word of clusters 4 to 9 that is too wide gets breaks before 5 to 9. Those positions
          // are already behind the scan, so its own tests are not affected.
          for (std::size_t k = start + 1; k < i; ++k) shaped.allowed[k] = true;
        }
        start = i;
        width = 0;
      }
      if (i < n) width += clusters[i].advance;
    }
  }
  // The tolerance lets text fit into its own measured width: a line of 100.007 is reported as
  // 100.0 after rounding to 1/64 and must not wrap when broken at that width.
  const double limit = max_width + 0.05;
  std::vector<Line> lines;
  Line line;
  double line_width = 0;
  bool has_content = false;
  // Closes the current line before cluster `end`, adds the empty lines noted on its last cluster
  // and opens the next line there. `end` must be at least 1.
  const auto finish = [&](int end) {
    line.end = end;
    lines.push_back(line);
    const Cluster& last = clusters[end - 1];
    for (int b = 0; b < last.blank_lines; ++b) lines.push_back({end, end, true});
    line = {end, end, false};
    line_width = 0;
    has_content = false;
  };
  if (n > 0 && clusters[0].length == 0 && clusters[0].hard_break) {
    // Line feeds before the first text of a code block.
    for (int b = 0; b <= clusters[0].blank_lines; ++b) lines.push_back({1, 1, true});
    line = {1, 1, false};
  }
  std::size_t i = line.begin;
  while (i < n) {
    // Finds the end of the word that starts at i; clusters i to j - 1 stay together.
    std::size_t j = i + 1;
    while (j < n && !shaped.allowed[j]) ++j;
    double word = 0;
    bool only_space = true;
    for (std::size_t k = i; k < j; ++k) {
      word += clusters[k].advance;
      only_space = only_space && clusters[k].whitespace;
    }
    // White space never starts a new line but may hang over the limit. A line without content is
    // not closed either, so a word that is too wide for an empty line is still placed and the loop
    // moves on.
    if (wrap && has_content && !only_space && line_width + word > limit) finish(int(i));
    line_width += word;
    has_content = has_content || !only_space;
    if (j < n && shaped.forced[j]) {
      finish(int(j));
    } else if (j == n && clusters[j - 1].hard_break && clusters[j - 1].blank_lines > 0) {
      // Trailing feeds: "a\n" stays one line, closed after the loop, while "a\n\n" comes here and
      // gets an empty line after "a".
      finish(int(j));
    }
    i = j;
  }
  // Closes the line still open at the end. No clusters means no lines, and nothing is left over
  // when the loop has already finished at n.
  if (line.end < int(n) || (line.begin < int(n))) finish(int(n));
  return lines;
}

}  // namespace

}  // namespace ui::components::markdown::layout

namespace ui::components::markdown {

// The role's number is the index into the table, so the names must keep the order of ColorRole. A
// number beyond the table gives "text".
std::string_view to_name(ColorRole role) {
  static constexpr std::string_view names[] = {"text",
                                               "heading",
                                               "link",
                                               "code-text",
                                               "code-background",
                                               "code-block-text",
                                               "code-block-background",
                                               "quote-text",
                                               "quote-bar",
                                               "table-border",
                                               "table-head-text",
                                               "table-head-background",
                                               "rule",
                                               "strike",
                                               "marker",
                                               "placeholder"};
  const auto index = static_cast<std::size_t>(role);
  return index < std::size(names) ? names[index] : "text";
}

}  // namespace ui::components::markdown

namespace ui::components::markdown::layout {

// Builds a font from a size in pixels. An empty family leaves the application's default in place.
QFont markdown_font(const QString& family, double size, int weight, bool italic) {
  QFont font;
  if (::ui::text::is_ui_face(family)) {
    ::ui::text::set_ui_face(font, family);
  } else if (!family.isEmpty()) {
    font.setFamilies(QStringList{family});
  }
  // Point sizes are the only fractional sizes a QFont takes.
  double dpi = 96;
  // Without an application or a screen the resolution stays at 96.
  if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
    if (QScreen* screen = app->primaryScreen()) dpi = screen->logicalDotsPerInchY();
  }
  // A size of 14 at 96 dots per inch becomes 10.5 points. The lower bound keeps the value above
  // zero, as QFont does not accept a point size of zero or less.
  font.setPointSizeF(std::max(size, 0.01) * 72.0 / dpi);
  font.setWeight(static_cast<QFont::Weight>(std::clamp(weight, 1, 1000)));
  font.setItalic(italic);
  font.setKerning(true);
  return font;
}

// Sets up the watch before reading, so a cache that compares this value learns of font changes
// from its first use with an application on.
std::uint64_t font_generation() {
  watch_fonts();
  return g_font_changes.load(std::memory_order_acquire);
}

QFont layout_font(const QString& family, double size, int weight, bool italic) {
  return font_entry(family, size, weight, italic)->font;
}

// Rounds to the nearest 1/64: 10.3 becomes 659/64, which is 10.296875.
double round64(double value) {
  return std::round(value * 64.0) / 64.0;
}

void push_primitive(LayoutContext& context, LayoutPrimitive primitive) {
  // The content width grows with the right edge as it was before rounding; primitives without
  // width do not count.
  if (primitive.width > 0) {
    context.content_width = std::max(context.content_width, double(primitive.x + primitive.width));
  }
  primitive.x = float(round64(primitive.x));
  primitive.y = float(round64(primitive.y));
  primitive.width = float(round64(primitive.width));
  primitive.height = float(round64(primitive.height));
  context.primitives.push_back(std::move(primitive));
}

// Runs of white space become one space, "a \n b" turning into "a b". Runs at the ends also leave
// one space, which keeps words of neighbouring spans apart.
QString normalize_whitespace(const QString& text) {
  bool any_space = false;
  bool any_other = false;
  for (const QChar c : text) (c.isSpace() ? any_space : any_other) = true;
  // Text made up of white space alone is returned unchanged, as is text without any.
  if (!any_space || !any_other) return text;
  QString out;
  out.reserve(text.size());
  bool in_space = false;
  for (const QChar c : text) {
    if (c.isSpace()) {
      if (!in_space) out += u' ';
      in_space = true;
    } else {
      out += c;
      in_space = false;
    }
  }
  return out;
}

// Puts a LineBreak after each line, the last included: "a\nb" gives Text, LineBreak, Text,
// LineBreak. Empty input gives an empty Text and one LineBreak.
Inlines line_items(std::string_view text) {
  Inlines items;
  std::size_t start = 0;
  while (true) {
    const auto end = text.find('\n', start);
    items.emplace_back(inlines::Text{std::string(text.substr(start, end - start))});
    items.emplace_back(inlines::LineBreak{});
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return items;
}

namespace {

void collect_spans(const Inlines& list, const SpanStyle& style, LayoutContext& context,
                   std::vector<TextSpan>& out, int depth);

// Appends the spans of one node. Styles are changed on a copy and handed down, so a node's style
// does not reach its siblings.
void collect_span(const MarkdownInline& node, const SpanStyle& style, LayoutContext& context,
                  std::vector<TextSpan>& out, int depth) {
  const auto children = [&](const Inlines& list, const SpanStyle& inner) {
    // Bounds the recursion between collect_span and collect_spans.
    if (depth >= kMaxDepth) {
      // Deeper nesting keeps its text, without further styling.
      const QString text = normalize_whitespace(QString::fromStdString(plain_text(list)));
      if (!text.isEmpty()) out.push_back({text, inner, std::nullopt});
      return;
    }
    collect_spans(list, inner, context, out, depth + 1);
  };
  std::visit(
      [&](const auto& n) {
        using T = std::decay_t<decltype(n)>;
        SpanStyle inner = style;
        if constexpr (std::is_same_v<T, inlines::Text>) {
          QString text = normalize_whitespace(QString::fromStdString(n.text));
          if (!text.isEmpty()) out.push_back({std::move(text), style, std::nullopt});
        } else if constexpr (std::is_same_v<T, inlines::Emphasis>) {
          inner.italic = true;
          children(n.children, inner);
        } else if constexpr (std::is_same_v<T, inlines::Strong>) {
          // Raises a heading's 600 to 700 and leaves a heavier weight as it is.
          inner.weight = std::max(700, style.weight);
          children(n.children, inner);
        } else if constexpr (std::is_same_v<T, inlines::Strikethrough>) {
          inner.strike = true;
          children(n.children, inner);
        } else if constexpr (std::is_same_v<T, inlines::Code>) {
          if (n.text.empty()) return;
          // With a base size of 14 and a scale of 0.85 the code is 11.9 high. The default factors
          // then give an overhang of 4.76 and a padding of 2.975 to each side, and 2.38 above and
          // below.
          const double c = style.size * style.code_scale;
          inner.monospace = true;
          inner.code_background = true;
          inner.preserve_whitespace = true;
          inner.role = ColorRole::CodeText;
          inner.size = c;
          inner.overhang_x = style.code_factors[0] * c;
          inner.padding_x = style.code_factors[1] * c;
          inner.overhang_y = style.code_factors[2] * c;
          out.push_back({QString::fromStdString(n.text), inner, std::nullopt});
        } else if constexpr (std::is_same_v<T, inlines::Link>) {
          inner.role = ColorRole::Link;
          // A link inside another keeps the outer id and address. The spans within one link share
          // its id, which is how its parts are known to belong together.
          if (!inner.link) {
            ++context.link_counter;
            inner.link = SpanLink{u'l' + QString::number(context.link_counter),
                                  QString::fromStdString(n.url)};
          }
          children(n.children, inner);
        } else if constexpr (std::is_same_v<T, inlines::Image>) {
          inner.role = ColorRole::Placeholder;
          const QString url = QString::fromStdString(n.url);
          // Carries both the address for the lookup and the text to show until the image is
          // loaded; the address itself serves when there is no alternative text.
          out.push_back({n.alt.empty() ? url : QString::fromStdString(n.alt), inner, url});
        } else if constexpr (std::is_same_v<T, inlines::LineBreak>) {
          out.push_back({QString(QChar(kLineSeparator)), style, std::nullopt});
        } else if constexpr (std::is_same_v<T, inlines::FootnoteReference>) {
          inner.role = ColorRole::Link;
          // Takes the link colour but opens no link of its own.
          out.push_back({u'[' + QString::number(n.number) + u']', inner, std::nullopt});
        } else if constexpr (std::is_same_v<T, inlines::Superscript>) {
          // Nested superscripts shrink again: 14, then 9.8, then 6.86.
          inner.size = 0.7 * style.size;
          children(n.children, inner);
        }
      },
      node.value);
}

void collect_spans(const Inlines& list, const SpanStyle& style, LayoutContext& context,
                   std::vector<TextSpan>& out, int depth) {
  for (const auto& node : list) collect_span(node, style, context, out, depth);
}

}  // namespace

// Advances the context's link counter, so flattening the same inlines twice gives their links new
// ids.
std::vector<TextSpan> inline_spans(const Inlines& inlines, const SpanStyle& style,
                                   LayoutContext& context) {
  std::vector<TextSpan> out;
  // Starts at the depth of the surrounding block, so block and inline nesting share one limit.
  collect_spans(inlines, style, context, out, context.depth);
  return out;
}

// Characters that must not start a line: closing brackets and quotes, sentence punctuation, and
// Japanese small kana and repeat marks.
bool no_break_before(char32_t c) {
  static constexpr char32_t set[] = {
      U')',      U']',      U'}',      U'\u00BB', U'\u201D', U'\u2019', U'\u3009', U'\u300B',
      U'\u300D', U'\u300F', U'\u3011', U'\u3015', U'\uFF5D', U'\uFF09', U'\uFF3D', U'\u3001',
      U'\u3002', U'\uFF0C', U'\uFF0E', U'\u30FB', U'\uFF1A', U'\uFF1B', U'\uFF01', U'\uFF1F',
      U'\u2026', U'\u30FC', U'\u3005', U'\u3041', U'\u3043', U'\u3045', U'\u3047', U'\u3049',
      U'\u3063', U'\u3083', U'\u3085', U'\u3087', U'\u308E', U'\u30A1', U'\u30A3', U'\u30A5',
      U'\u30A7', U'\u30A9', U'\u30C3', U'\u30E3', U'\u30E5', U'\u30E7', U'\u30EE', U'%',
      U',',      U'.',      U':',      U';',      U'?',      U'!'};
  return std::find(std::begin(set), std::end(set), c) != std::end(set);
}

// Opening brackets and quotes, which must not be left at the end of a line.
bool no_break_after(char32_t c) {
  static constexpr char32_t set[] = {U'(',      U'[',      U'{',      U'\u00AB', U'\u201C',
                                     U'\u2018', U'\u3008', U'\u300A', U'\u300C', U'\u300E',
                                     U'\u3010', U'\u3014', U'\uFF5B', U'\uFF08', U'\uFF3B'};
  return std::find(std::begin(set), std::end(set), c) != std::end(set);
}

// Ranges of East Asian wide characters, among them ideographs, kana and Hangul. The full-width
// block stops at U+FF60, so half-width katakana do not count.
bool is_wide(char32_t c) {
  return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0x303E) ||
         (c >= 0x3041 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0xA4CF) ||
         (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) ||
         (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
         (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x20000 && c <= 0x3FFFD);
}

// Cluster indices start anew in each piece, while span indices hold for the whole paragraph.
struct Paragraph::Impl {
  struct Piece {
    Shaped shaped;
    std::vector<Line> lines;
  };
  struct Metrics {
    double ascent = 0, descent = 0, height = 0;
  };
  std::vector<TextSpan> spans;
  // Parallel to spans; both are addressed by Cluster::span.
  std::vector<ShapedSpan> shaped_spans;
  std::vector<Piece> pieces;
  double width = 0;
  double height = 0;
  double min_line_thickness = 1.0;

  // Height and baseline data of one line. Text of size 14 with a line height of 1.6, an ascent of
  // 13 and a descent of 4 gives 22.4; an image 100 high on the same line raises that to 104.
  Metrics line_metrics(const Piece& piece, const Line& line) const {
    Metrics m;
    double tallest = 0;
    const auto take = [&](int s, bool image_cluster) {
      const ShapedSpan& shaped = shaped_spans[s];
      const SpanStyle& style = spans[s].style;
      if (image_cluster) {
        // Images stand on the baseline and so add no descent.
        m.ascent = std::max(m.ascent, shaped.image_height);
      } else {
        m.ascent = std::max(m.ascent, shaped.font->metrics.ascent);
        m.descent = std::max(m.descent, shaped.font->metrics.descent);
      }
      tallest = std::max(tallest, style.size * style.line_height);
    };
    // An empty line at the end of the text begins one past the last cluster, hence the clamp to
    // the last one when its span is looked up.
    if (line.begin == line.end) {
      // An empty code line keeps the height of a line of its text.
      const int s =
          piece.shaped.clusters.empty()
              ? 0
              : piece.shaped
                    .clusters[std::min<std::size_t>(line.begin, piece.shaped.clusters.size() - 1)]
                    .span;
      if (!spans.empty()) take(s, false);
    }
    for (int i = line.begin; i < line.end; ++i) {
      const Cluster& c = piece.shaped.clusters[i];
      if (c.length == 0 && !c.image) continue;
      take(c.span, c.image);
    }
    m.height = std::max(tallest, m.ascent + m.descent);
    return m;
  }
};

Paragraph::Paragraph(LayoutContext& context, std::vector<TextSpan> spans, double max_width,
                     bool wrap, bool preserve_newlines)
    : Paragraph(context, std::move(spans), preserve_newlines) {
  break_lines(max_width, wrap);
}

// Only shapes the text. Width and height stay zero until break_lines has been called, whereas
// widths() can be read at once.
Paragraph::Paragraph(LayoutContext& context, std::vector<TextSpan> spans, bool preserve_newlines)
    : impl_(std::make_unique<Impl>()) {
  impl_->spans = std::move(spans);
  impl_->min_line_thickness = context.style.min_line_thickness;
  const auto& all = impl_->spans;
  // shape writes its results by span index, so the slots must exist before the first piece is
  // shaped.
  impl_->shaped_spans.resize(all.size());
  // Hard breaks cut the spans into pieces, each broken on its own.
  std::size_t start = 0;
  // The step past the last span closes the final piece.
  for (std::size_t i = 0; i <= all.size(); ++i) {
    const bool cut =
        i == all.size() || (all[i].text.size() == 1 && all[i].text.at(0) == QChar(kLineSeparator) &&
                            !all[i].image_url);
    if (!cut) continue;
    Impl::Piece piece;
    piece.shaped = shape(context, all, start, i, impl_->shaped_spans, preserve_newlines);
    // A piece without clusters is dropped, so a LineBreak at the end adds no line.
    if (!piece.shaped.clusters.empty()) impl_->pieces.push_back(std::move(piece));
    start = i + 1;
  }
}

// Images count at the width they have at the moment: their natural one before break_lines, the
// fitted one after it.
SpanWidths Paragraph::widths() const {
  SpanWidths widths;
  for (const auto& piece : impl_->pieces) {
    double word = 0;
    const auto& clusters = piece.shaped.clusters;
    for (std::size_t k = 0; k < clusters.size(); ++k) {
      // Uses rules, not allowed, so that breaks opened inside over-long words at some width do not
      // make the widest word look narrower.
      if (k > 0 && piece.shaped.rules[k]) word = 0;
      word += clusters[k].advance;
      widths.natural += clusters[k].advance;
      if (!clusters[k].whitespace) widths.widest_word = std::max(widths.widest_word, word);
    }
  }
  for (const auto& span : impl_->spans) {
    // The background of inline code reaches beyond its run, so the natural width leaves room for
    // it on both sides.
    if (span.style.code_background) widths.natural += 2 * span.style.overhang_x;
  }
  return widths;
}

// May be called repeatedly. Images are fitted first, because both the filling of lines and the
// line heights depend on their shown size.
void Paragraph::break_lines(double max_width, bool wrap) {
  for (auto& piece : impl_->pieces) {
    fit_images(piece.shaped, impl_->shaped_spans, impl_->spans, max_width);
    piece.lines = layout::break_lines(piece.shaped, wrap, max_width);
  }
  double height = 0;
  double width = 0;
  for (const auto& piece : impl_->pieces) {
    for (const auto& line : piece.lines) {
      height += impl_->line_metrics(piece, line).height;
      double line_width = 0;
      int end = line.end;
      while (end > line.begin && piece.shaped.clusters[end - 1].whitespace) --end;
      for (int i = line.begin; i < end; ++i) line_width += piece.shaped.clusters[i].advance;
      width = std::max(width, line_width);
    }
  }
  // Rounded once after summing, so the errors of single lines do not add up.
  impl_->height = round64(height);
  impl_->width = round64(width);
}

Paragraph::~Paragraph() = default;
Paragraph::Paragraph(Paragraph&&) noexcept = default;
double Paragraph::width() const {
  return impl_->width;
}
double Paragraph::height() const {
  return impl_->height;
}

// Draws the lines from y downwards with their left edge at x. Within a line the primitives are
// appended in fixed order, so code backgrounds come before the text in the list and strike lines
// after it.
void Paragraph::place(LayoutContext& context, double x, double y) const {
  const Impl& p = *impl_;
  double top = y;
  struct Run {
    int span;
    int begin, end;  // clusters, trailing white space of the line removed
    double x;        // of the text
    double width;    // without run paddings
  };
  for (const auto& piece : p.pieces) {
    const auto& clusters = piece.shaped.clusters;
    for (const auto& line : piece.lines) {
      const auto metrics = p.line_metrics(piece, line);
      const double baseline =
          top + (metrics.height - metrics.ascent - metrics.descent) / 2 + metrics.ascent;
      int end = line.end;
      while (end > line.begin && clusters[end - 1].whitespace) --end;
      std::vector<Run> runs;
      double pen = x;
      // Gathers neighbouring clusters of one span into a run; i moves on in the inner loop.
      for (int i = line.begin; i < end;) {
        const int s = clusters[i].span;
        const ShapedSpan& shaped = p.shaped_spans[s];
        const double pad = p.spans[s].style.padding_x;
        Run run{s, i, i, pen, 0};
        double advance = 0;
        while (i < end && clusters[i].span == s) advance += clusters[i++].advance;
        run.end = i;
        double text_x = pen;
        double width = advance;
        // Only the run with the span's first cluster has padding on the left, and only the one
        // with its last cluster on the right. Code wrapped over two lines thus has padding at its
        // outer ends but none at the break.
        if (!shaped.image && pad > 0) {
          if (run.begin == shaped.first_cluster) {
            text_x += pad;
            width -= pad;
          }
          if (run.end - 1 == shaped.last_cluster) width -= pad;
        }
        run.x = text_x;
        run.width = std::max(width, 0.0);
        runs.push_back(run);
        // Moves by the full advance, padding included, which leaves the gap between code and the
        // text beside it.
        pen += advance;
      }
      const auto font_of = [&](const Run& r) { return p.shaped_spans[r.span].font->metrics; };
      // 1. Inline code backgrounds.
      for (const Run& r : runs) {
        const SpanStyle& style = p.spans[r.span].style;
        if (!style.code_background || p.shaped_spans[r.span].image) continue;
        const auto f = font_of(r);
        LayoutPrimitive rect;
        rect.kind = PrimitiveKind::Rect;
        rect.filled = true;
        rect.role = ColorRole::CodeBackground;
        rect.radius = float(context.style.code_background_radius);
        // Measured from the text, not from the padding: with an overhang of 4.76 and a padding of
        // 2.975 the background extends 1.785 past the room reserved for the run.
        rect.x = float(r.x - style.overhang_x);
        rect.width = float(r.width + 2 * style.overhang_x);
        rect.y = float(baseline - f.ascent - style.overhang_y);
        rect.height = float(f.ascent + f.descent + 2 * style.overhang_y);
        push_primitive(context, std::move(rect));
      }
      // 2. Images.
      for (const Run& r : runs) {
        const ShapedSpan& shaped = p.shaped_spans[r.span];
        if (!shaped.image || shaped.image_width <= 0) continue;
        const TextSpan& span = p.spans[r.span];
        LayoutPrimitive image;
        image.kind = PrimitiveKind::Image;
        image.image = shaped.picture;
        image.text = span.text;
        image.radius = float(context.style.image_radius);
        image.x = float(r.x + span.style.padding_x);
        image.y = float(baseline - shaped.image_height);
        image.width = float(shaped.image_width);
        image.height = float(shaped.image_height);
        if (span.style.link) {
          image.link_id = span.style.link->id;
          image.link_url = span.style.link->url;
        }
        push_primitive(context, std::move(image));
      }
      // 3. Text runs.
      for (const Run& r : runs) {
        if (p.shaped_spans[r.span].image) continue;
        const TextSpan& span = p.spans[r.span];
        const Cluster& first = clusters[r.begin];
        const Cluster& last = clusters[r.end - 1];
        // The clusters of a run are contiguous in the span's text, so one slice from the first to
        // the end of the last covers it.
        QString text = span.text.mid(first.start, last.start + last.length - first.start);
        text.replace(u'\n', u' ').replace(u'\r', u' ');
        if (text.isEmpty()) continue;
        const auto f = font_of(r);
        LayoutPrimitive run;
        run.kind = PrimitiveKind::Text;
        run.text = std::move(text);
        run.x = float(r.x);
        // Primitives are placed by their top edge, so the ascent is taken off the baseline.
        run.y = float(baseline - f.ascent);
        run.width = float(r.width);
        run.height = float(f.ascent + f.descent);
        run.size = float(span.style.size);
        // Clamped before the conversion, which would otherwise wrap a negative weight around.
        run.weight = std::uint16_t(std::clamp(span.style.weight, 1, 1000));
        run.italic = span.style.italic;
        run.monospace = span.style.monospace;
        run.role = span.style.role;
        if (span.style.link) {
          run.link_id = span.style.link->id;
          run.link_url = span.style.link->url;
        }
        push_primitive(context, std::move(run));
      }
      // 4. Strike lines.
      for (const Run& r : runs) {
        const SpanStyle& style = p.spans[r.span].style;
        if (!style.strike) continue;
        const auto f = font_of(r);
        LayoutPrimitive rect;
        rect.kind = PrimitiveKind::Rect;
        rect.filled = true;
        rect.role = ColorRole::Strike;
        rect.x = float(r.x);
        rect.width = float(r.width);
        rect.y = float(baseline - f.strike_offset);
        // Keeps the line visible with fonts that report a very thin one.
        rect.height = float(std::max(f.line_thickness, p.min_line_thickness));
        push_primitive(context, std::move(rect));
      }
      // 5. Link areas.
      for (const Run& r : runs) {
        const TextSpan& span = p.spans[r.span];
        // One unfilled area for each run, so a link wrapped over two lines yields two areas with
        // the same id.
        if (!span.style.link) continue;
        const ShapedSpan& shaped = p.shaped_spans[r.span];
        LayoutPrimitive area;
        area.kind = PrimitiveKind::Rect;
        area.role = ColorRole::Link;
        area.link_id = span.style.link->id;
        area.link_url = span.style.link->url;
        if (shaped.image) {
          if (shaped.image_width <= 0) continue;
          area.x = float(r.x + span.style.padding_x);
          area.y = float(baseline - shaped.image_height);
          area.width = float(shaped.image_width);
          area.height = float(shaped.image_height);
        } else {
          const auto f = font_of(r);
          // For a font without a positive underline position the offset is taken from the size,
          // 0.84 at size 14.
          const double offset =
              f.underline_offset > 0 ? f.underline_offset : 0.06 * span.style.size;
          area.x = float(r.x);
          area.y = float(baseline - f.ascent);
          area.width = float(r.width);
          area.height = float(f.ascent + f.descent);
          area.underlined = true;
          // Counted from the top of the area, not from the baseline: an ascent of 13, an offset of
          // 1 and a minimum thickness of 1 give 13.5.
          area.underline = float(std::max(0.0, f.ascent + offset - p.min_line_thickness / 2));
        }
        push_primitive(context, std::move(area));
      }
      // Advances by the unrounded height; push_primitive rounds the final positions, so long
      // paragraphs do not drift.
      top += metrics.height;
    }
  }
}

// Measures text as a single line, with the same unhinted advances as shape_text, and remembers the
// result per thread until the fonts change or the map passes its bound.
RunMetrics measure_run(const QString& family, const QString& text, double size, int weight,
                       bool italic) {
  // List markers and check marks repeat the same few runs throughout a document.
  struct RunKey {
    FontKey font;
    QString text;
    bool operator==(const RunKey&) const = default;
  };
  struct RunKeyHash {
    std::size_t operator()(const RunKey& key) const noexcept {
      return FontKeyHash{}(key.font) ^ qHash(key.text);
    }
  };
  thread_local std::unordered_map<RunKey, RunMetrics, RunKeyHash> measured;
  thread_local std::uint64_t generation = 0;
  if (const auto now = font_generation(); now != generation) {
    measured.clear();
    generation = now;
  }
  RunKey key{{family, size, weight, italic}, text};
  if (auto it = measured.find(key); it != measured.end()) return it->second;
  if (measured.size() > 512) measured.clear();
  const auto entry = font_entry(family, size, weight, italic);
  QTextLayout layout(text, entry->font);
  QTextOption option;
  option.setUseDesignMetrics(true);
  layout.setTextOption(option);
  layout.beginLayout();
  QTextLine line = layout.createLine();
  // The huge width keeps the text from wrapping, so the natural width is that of the whole run.
  line.setLineWidth(1e9);
  layout.endLayout();
  const RunMetrics metrics{line.naturalTextWidth(), entry->metrics.ascent, entry->metrics.descent};
  measured.emplace(std::move(key), metrics);
  return metrics;
}

double layout_paragraph(LayoutContext& context, const Inlines& inlines, const SpanStyle& style,
                        double x, double y, double max_width) {
  // Wraps, and treats newlines as white space. A width below 1 is raised to 1, so the text still
  // breaks in a space that has shrunk to nothing. The result is the height alone, without y.
  const Paragraph paragraph(context, inline_spans(inlines, style, context),
                            std::max(max_width, 1.0), true, false);
  paragraph.place(context, x, y);
  return paragraph.height();
}

}  // namespace ui::components::markdown::layout
