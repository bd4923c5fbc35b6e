#include "ui/overlays/content/body.hpp"

#include <QFontDatabase>

#include <algorithm>
#include <array>
#include <cmath>
#include <set>

#include "logging/log.hpp"
#include "support/runtime/runtime.hpp"
#include "support/ui/post.hpp"
#include "ui/common/while_alive.hpp"
#include "ui/components/markdown/layout/blocks.hpp"
#include "ui/components/markdown/layout/text.hpp"
#include "ui/components/markdown/parse/html/html.hpp"
#include "ui/components/markdown/parse/parse.hpp"
#include "ui/globals/ui_globals.hpp"
#include "ui/overlays/content/icon.hpp"
#include "ui/overlays/content/state.hpp"
#include "ui/text/language_font.hpp"

namespace ui::overlays::content::body {

namespace {

using globals::ContentOverlayBridge;

// Every item carries two role names: shared texts, not one allocation each.
const QString& role_name(md::ColorRole role) {
  static const auto names = [] {
    std::array<QString, static_cast<std::size_t>(md::ColorRole::Placeholder) + 1> out;
    for (std::size_t i = 0; i < out.size(); ++i) {
      const auto name = md::to_name(static_cast<md::ColorRole>(i));
      out[i] = QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
    }
    return out;
  }();
  const auto index = static_cast<std::size_t>(role);
  return index < names.size() ? names[index] : names[0];
}

void collect_inline_urls(const md::Inlines& inlines, std::vector<std::string>& out);

void collect_block_urls(const md::Blocks& blocks, std::vector<std::string>& out) {
  for (const auto& block : blocks) {
    std::visit(
        [&](const auto& b) {
          using T = std::decay_t<decltype(b)>;
          if constexpr (std::is_same_v<T, md::blocks::Heading> ||
                        std::is_same_v<T, md::blocks::Paragraph>) {
            collect_inline_urls(b.inlines, out);
          } else if constexpr (std::is_same_v<T, md::blocks::List>) {
            for (const auto& item : b.items) collect_block_urls(item.blocks, out);
          } else if constexpr (std::is_same_v<T, md::blocks::Quote> ||
                               std::is_same_v<T, md::blocks::FootnoteDefinition>) {
            collect_block_urls(b.blocks, out);
          } else if constexpr (std::is_same_v<T, md::blocks::Table>) {
            for (const auto& cell : b.header) collect_inline_urls(cell.inlines, out);
            for (const auto& row : b.rows) {
              for (const auto& cell : row) collect_inline_urls(cell.inlines, out);
            }
          } else if constexpr (std::is_same_v<T, md::blocks::Image>) {
            out.push_back(b.url);
          } else if constexpr (std::is_same_v<T, md::blocks::Details>) {
            collect_inline_urls(b.summary, out);
            collect_block_urls(b.body, out);
          }
        },
        block.value);
  }
}

void collect_inline_urls(const md::Inlines& inlines, std::vector<std::string>& out) {
  for (const auto& node : inlines) {
    std::visit(
        [&](const auto& n) {
          using T = std::decay_t<decltype(n)>;
          if constexpr (std::is_same_v<T, md::inlines::Image>) {
            out.push_back(n.url);
          } else if constexpr (requires { n.children; }) {
            collect_inline_urls(n.children, out);
          }
        },
        node.value);
  }
}

void create_state(Overlay& o) {
  auto& slot = o.description;
  if (slot) return;
  DescriptionState state;
  const QString family = choose_code_family(
      QFontDatabase::families(), QFontDatabase::systemFont(QFontDatabase::FixedFont).family());
  state.style.body_family = text::current_ui_face().toStdString();
  state.style.monospace_family = family.toStdString();
  slot = std::move(state);
}

bool section_open(const DescriptionState& state, const md::DetailsRegion& section) {
  const auto id = static_cast<std::int32_t>(section.index);
  auto remembered = std::find_if(state.section_states.begin(), state.section_states.end(),
                                 [&](const auto& pair) { return pair.first == id; });
  return remembered != state.section_states.end() ? remembered->second : section.open;
}

QVariantList open_flags(const DescriptionState& state) {
  QVariantList flags;
  for (const auto& row : state.rows) flags.append(row.section && section_open(state, *row.section));
  return flags;
}

void build_state_rows(DescriptionState& state) {
  state.rows = build_rows(state.items, state.sections, state.height,
                          [&state](const md::DetailsRegion& s) { return section_open(state, s); });
}

// Whether other sections sit inside this one, so its rows depend on its state.
bool holds_sections(const DescriptionState& state, std::int32_t id) {
  auto found = std::find_if(state.sections.begin(), state.sections.end(), [&](const auto& s) {
    return static_cast<std::int32_t>(s.index) == id;
  });
  if (found == state.sections.end()) return false;
  return std::any_of(state.sections.begin(), state.sections.end(), [&](const auto& s) {
    return &s != &*found && s.y >= found->y && s.y < found->end;
  });
}

void lay_out(DescriptionState& state) {
  const double width =
      std::isfinite(state.last_width) && state.last_width > 1 ? state.last_width : 1.0;
  md::LayoutContext context;
  context.style = state.style;
  context.shapes = &state.shapes;
  const auto& images = state.images;
  context.images = [&images](const QString& url) -> std::optional<md::LoadedImage> {
    auto found = images.find(url.toStdString());
    if (found == images.end()) return std::nullopt;
    return md::LoadedImage{found->second.image, found->second.width, found->second.height};
  };
  const double bottom = md::layout::layout_document(context, state.blocks, width);
  state.height = md::layout::round64(bottom);
  state.items = std::move(context.primitives);
  state.sections = sort_sections(std::move(context.details));
  build_state_rows(state);
  state.dirty = false;
}

}  // namespace

QString choose_code_family(const QStringList& installed, const QString& generic) {
  for (const char* family :
       {"DejaVu Sans Mono", "Liberation Mono", "Noto Sans Mono", "Ubuntu Mono"}) {
    if (installed.contains(QString::fromLatin1(family), Qt::CaseInsensitive))
      return QString::fromLatin1(family);
  }
  if (!generic.isEmpty()) return generic;
  logging::warn(kBodyTarget, "no monospace family is registered; code will draw in the body face");
  return QStringLiteral("monospace");
}

namespace {

// A section with the sections that sit directly inside it.
struct SectionNode {
  md::DetailsRegion region;
  std::vector<SectionNode> children;
};

// Nests sections sorted by top: one starts inside another when its top lies
// above the other's end.
std::vector<SectionNode> nest_sections(const std::vector<md::DetailsRegion>& sorted) {
  std::vector<SectionNode> roots;
  std::vector<SectionNode*> open;
  for (const auto& region : sorted) {
    while (!open.empty() && region.y >= open.back()->region.end) open.pop_back();
    auto& siblings = open.empty() ? roots : open.back()->children;
    siblings.push_back({region, {}});
    open.push_back(&siblings.back());
  }
  return roots;
}

class RowBuilder {
 public:
  RowBuilder(const std::vector<md::LayoutPrimitive>& items, const SectionOpen& is_open)
      : items_(items), is_open_(is_open) {}

  std::vector<LayoutRow> build(const std::vector<SectionNode>& roots, double height) {
    std::size_t i = 0;
    float previous_end = 0;
    add_sections(roots, i, previous_end);
    if (i < items_.size()) {
      rows_.push_back({i, items_.size(), previous_end,
                       std::max(static_cast<float>(height) - previous_end, 0.0f), std::nullopt});
    }
    return std::move(rows_);
  }

 private:
  std::size_t first_ending_below(std::size_t from, float y) const {
    while (from < items_.size() && items_[from].y + items_[from].height <= y) ++from;
    return from;
  }
  std::size_t first_starting_at(std::size_t from, float y) const {
    while (from < items_.size() && items_[from].y < y) ++from;
    return from;
  }

  void add_sections(const std::vector<SectionNode>& sections, std::size_t& i, float& previous_end) {
    for (const auto& node : sections) {
      const auto& s = node.region;
      const std::size_t j = first_ending_below(i, s.y);
      if (j > i) {
        rows_.push_back({i, j, previous_end, std::max(s.y - previous_end, 0.0f), std::nullopt});
      }
      if (node.children.empty() || !is_open_(s)) {
        // A closed section hides what is inside it, nested heads included.
        const std::size_t k = first_starting_at(j, s.end);
        rows_.push_back({j, k, s.y, s.end - s.y, s});
        i = k;
      } else {
        // An open section with sections inside ends its own row at the first
        // of them, so that each nested head is a row of its own that the view
        // draws and toggles; the rest of its content follows as plain rows.
        const float split = node.children.front().region.y;
        const std::size_t k = first_ending_below(j, split);
        md::DetailsRegion head = s;
        const float closed = (s.end - s.y) - s.collapse_height;
        head.collapse_height = std::max(split - s.y - closed, 0.0f);
        rows_.push_back({j, k, s.y, split - s.y, head});
        std::size_t inner = k;
        float inner_end = split;
        add_sections(node.children, inner, inner_end);
        const std::size_t tail = first_starting_at(inner, s.end);
        if (tail > inner || s.end > inner_end) {
          rows_.push_back(
              {inner, tail, inner_end, std::max(s.end - inner_end, 0.0f), std::nullopt});
        }
        i = tail;
      }
      previous_end = s.end;
    }
  }

  const std::vector<md::LayoutPrimitive>& items_;
  const SectionOpen& is_open_;
  std::vector<LayoutRow> rows_;
};

}  // namespace

std::vector<md::DetailsRegion> sort_sections(std::vector<md::DetailsRegion> sections) {
  // Items are placed on a 1/64 grid; sections are compared on the same grid,
  // or content that starts right below a section could slip into its row.
  for (auto& section : sections) {
    section.y = static_cast<float>(md::layout::round64(section.y));
    section.end = static_cast<float>(md::layout::round64(section.end));
  }
  std::stable_sort(sections.begin(), sections.end(),
                   [](const auto& a, const auto& b) { return a.y < b.y; });
  return sections;
}

std::vector<LayoutRow> build_rows(const std::vector<md::LayoutPrimitive>& items,
                                  std::vector<md::DetailsRegion> sections, double height,
                                  const SectionOpen& is_open) {
  const auto sorted = sort_sections(std::move(sections));
  return RowBuilder(items, is_open).build(nest_sections(sorted), height);
}

widgets::MarkdownLine to_line(const LayoutRow& row, const std::vector<md::LayoutPrimitive>& items) {
  widgets::MarkdownLine line;
  line.top = row.y;
  line.height = row.height;
  if (row.section) {
    const auto& s = *row.section;
    line.details = static_cast<int>(s.index);
    line.head_x = s.x;
    line.head_y = s.y;
    line.head_width = s.width;
    line.head_height = s.head_height;
    line.head_radius = s.head_value;
    line.marker_x = s.marker_x;
    line.marker_y = s.marker_y;
    line.marker_size = s.marker_size;
    line.details_body_height = s.collapse_height;
  }
  const std::size_t end = std::min(row.end, items.size());
  // One row can hold most of a long description: grow its list once.
  line.items.reserve(static_cast<qsizetype>(end > row.start ? end - row.start : 0));
  for (std::size_t n = row.start; n < end; ++n) {
    const auto& p = items[n];
    if (p.kind == md::PrimitiveKind::Image) {
      widgets::MarkdownImage image;
      image.alt = p.text;
      image.image = p.image;
      image.x = p.x;
      image.y = p.y - row.y;
      image.width = p.width;
      image.height = p.height;
      image.radius = p.radius;
      image.link = p.link_id;
      image.link_target = p.link_url;
      line.images.append(image);
      continue;
    }
    widgets::MarkdownItem item;
    static const QString text_kind = QStringLiteral("text"), rect_kind = QStringLiteral("rect");
    item.kind = p.kind == md::PrimitiveKind::Text ? text_kind : rect_kind;
    item.text = p.text;
    item.x = p.x;
    item.y = p.y - row.y;
    item.width = p.width;
    item.height = p.height;
    item.font_size = p.size;
    item.font_weight = p.weight;
    item.italic = p.italic;
    item.monospace = p.monospace;
    item.filled = p.kind == md::PrimitiveKind::Text || p.filled;
    item.radius = p.radius;
    item.border_width = p.border;
    item.color_role = role_name(p.role);
    item.border_role = role_name(p.border_role);
    item.link = p.link_id;
    item.link_target = p.kind == md::PrimitiveKind::Rect ? p.link_url : QString();
    item.link_underline = p.underlined;
    item.underline_y = p.underline;
    line.items.append(item);
  }
  return line;
}

std::vector<std::string> image_urls(const md::Blocks& blocks) {
  std::vector<std::string> all;
  collect_block_urls(blocks, all);
  std::vector<std::string> out;
  std::set<std::string> seen;
  for (auto& url : all) {
    if (!url.empty() && seen.insert(url).second) out.push_back(std::move(url));
  }
  return out;
}

void reset_document(Overlay& o) {
  auto& state = o.description;
  if (!state) return;
  state->source.clear();
  state->blocks = md::parse::parse_markdown("");
  state->shapes.clear();
  state->dirty = true;
}

void set_document(Overlay& o, const std::string& source, bool is_html) {
  create_state(o);
  auto& state = *o.description;
  state.source = source;
  state.blocks = is_html ? md::parse::html::parse_html(source) : md::parse::parse_markdown(source);
  state.section_states.clear();
  state.shapes.clear();
  state.dirty = true;
}

void show_document(Overlay& o) {
  const auto& state = o.description;
  if (state && !(state->width <= 0)) {
    render_description(o);
  } else {
    clear_description();
  }
}

void render_description(Overlay& o) {
  auto& slot = o.description;
  if (!slot || slot->width <= 0) {
    clear_description();
    return;
  }
  auto& state = *slot;
  // The language may have changed the face since the last layout.
  const std::string face = text::current_ui_face().toStdString();
  if (state.style.body_family != face) {
    state.style.body_family = face;
    state.dirty = true;
  }
  if (state.dirty) lay_out(state);
  std::vector<widgets::MarkdownLine> lines;
  lines.reserve(state.rows.size());
  for (const auto& row : state.rows) lines.push_back(to_line(row, state.items));
  auto& bridge = ContentOverlayBridge::get();
  bridge.set_detail_body_font(QString::fromStdString(state.style.body_family));
  bridge.set_detail_code_font(QString::fromStdString(state.style.monospace_family));
  // Rows that did not change are not written, so their delegates stay.
  bridge.detail_body_rows().set_rows(std::move(lines));
  bridge.set_detail_section_open(open_flags(state));
  bridge.set_detail_body_height(state.height);
}

void clear_description() {
  auto& bridge = ContentOverlayBridge::get();
  bridge.set_detail_hovered_link({});
  bridge.set_detail_body_height(0);
  bridge.detail_body_rows().set_rows({});
  bridge.set_detail_section_open({});
}

void prefetch_images(Overlay& o) {
  const auto& state = o.description;
  if (!state) return;
  std::vector<std::string> wanted;
  for (auto& url : image_urls(state->blocks)) {
    // Pictures come only from the web; other schemes are never fetched.
    if (!is_web_address(url) || state->images.contains(url)) continue;
    wanted.push_back(std::move(url));
    if (wanted.size() == kMaxImageFetches) break;
  }
  if (wanted.empty()) return;
  const auto& svc = o.services;
  auto urls = std::make_shared<const std::vector<std::string>>(std::move(wanted));
  icon::load_in_parallel(
      urls->size(), kMaxPendingImages,
      [urls, cache = svc.http_cache, window = svc.window,
       weak = o.weak_from_this()](std::size_t at) {
        const auto& url = (*urls)[at];
        auto pixels = icon::load_icon(url, cache);
        support::ui::post(window,
                          on_overlay(weak, [url, pixels = std::move(pixels)](Overlay& o) mutable {
                            store_image(o, url, std::move(pixels));
                          }));
        return true;
      });
}

void store_image(Overlay& o, const std::string& url, std::optional<IconPixels> pixels) {
  if (!pixels || pixels->width == 0 || pixels->height == 0) return;
  auto& state = o.description;
  if (!state || state->images.contains(url)) return;
  QImage image(pixels->rgba.data(), static_cast<int>(pixels->width),
               static_cast<int>(pixels->height), QImage::Format_RGBA8888);
  state->images.emplace(url, LoadedPicture{image.copy(), static_cast<double>(pixels->width),
                                           static_cast<double>(pixels->height)});
  state->dirty = true;
  render_description(o);
}

void on_width_changed(Overlay& o, double width) {
  // The card reports its width once as it is made, which may be before the
  // first document of the run: the report is kept for it.
  create_state(o);
  auto& state = o.description;
  if (std::abs(width - state->last_width) > 0.5 ||
      std::isnan(width) != std::isnan(state->last_width)) {
    state->last_width = width;
    state->dirty = true;
  }
  if (!state->dirty) return;
  state->width = width;
  render_description(o);
}

void on_details_toggled(Overlay& o, std::int32_t id) {
  auto& state = o.description;
  auto& bridge = ContentOverlayBridge::get();
  const auto& rows = bridge.detail_body_rows().rows();
  auto found = std::find_if(rows.begin(), rows.end(),
                            [&](const widgets::MarkdownLine& line) { return line.details == id; });
  auto flags = bridge.detail_section_open();
  const auto index = static_cast<qsizetype>(found - rows.begin());
  if (!state || found == rows.end() || index >= flags.size()) {
    logging::warn(kBodyTarget, "a <details> was toggled that the engine no longer has: {}", id);
    return;
  }
  const bool open = !flags[index].toBool();
  flags[index] = open;
  std::erase_if(state->section_states, [&](const auto& pair) { return pair.first == id; });
  state->section_states.emplace_back(id, open);
  if (holds_sections(*state, id)) {
    // The nested heads come and go with this section: its rows are cut anew
    // from the last layout, without laying the text out again.
    build_state_rows(*state);
    render_description(o);
    return;
  }
  bridge.set_detail_section_open(flags);
}

void register_handlers(Overlay& o) {
  auto& bridge = ContentOverlayBridge::get();
  const auto overlay = o.shared_from_this();
  bridge.on_detail_width_changed(
      common::while_alive(overlay, [](Overlay& o, double width) { on_width_changed(o, width); }));
  bridge.on_details_toggled(
      common::while_alive(overlay, [](Overlay& o, int id) { on_details_toggled(o, id); }));
}

}  // namespace ui::overlays::content::body
