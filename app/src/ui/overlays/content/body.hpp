#pragma once
// The project description of the detail panel: the parsed document, its layout
// at the panel's width grouped into rows (one per <details> section, one per
// stretch of content between them), the rows handed to MarkdownView with as
// little model churn as possible, the section toggles and the pictures.

#include <QImage>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ui/components/markdown/layout/style.hpp"
#include "ui/components/markdown/layout/text.hpp"
#include "ui/components/markdown/model.hpp"
#include "ui/overlays/content/entry.hpp"
#include "ui/widgets/markdown_view.hpp"

namespace ui::overlays::content {
struct Overlay;
}

namespace ui::overlays::content::body {

namespace md = ::ui::components::markdown;

inline constexpr const char* kBodyTarget = "pelmo_launcher::ui::overlays::content::body";
inline constexpr std::size_t kMaxImageFetches = 32;
inline constexpr std::size_t kMaxPendingImages = 8;

// One slice of the layout's primitives; `section` for a <details> row.
struct LayoutRow {
  std::size_t start = 0, end = 0;
  float y = 0, height = 0;
  std::optional<md::DetailsRegion> section;
};

struct LoadedPicture {
  QImage image;
  double width = 0, height = 0;
};

struct DescriptionState {
  md::MarkdownStyle style;
  std::string source;
  md::Blocks blocks;
  std::vector<md::LayoutPrimitive> items;
  std::vector<md::DetailsRegion> sections;  // sorted by top, on the item grid
  std::vector<LayoutRow> rows;
  double height = 0;
  std::map<std::string, LoadedPicture> images;
  double last_width = 0;
  double width = 0;
  bool dirty = false;
  std::vector<std::pair<std::int32_t, bool>> section_states;
  // The document's shaped text, so a new width or picture only breaks lines.
  md::layout::ShapeCache shapes;
};

// The code face: the first of the preferred monospace families that is
// installed, else the generic monospace family, else "monospace".
QString choose_code_family(const QStringList& installed, const QString& generic);

// Whether a section shows its content now.
using SectionOpen = std::function<bool(const md::DetailsRegion&)>;

// Sections on the items' 1/64 grid, sorted by top (ties keep layout order).
std::vector<md::DetailsRegion> sort_sections(std::vector<md::DetailsRegion> sections);
// Rows of a layout: sections sorted by top; content between them one row each.
// A section inside a closed one stays in that row; an open section that holds
// others is cut at each of them, so every visible head has a row of its own.
std::vector<LayoutRow> build_rows(
    const std::vector<md::LayoutPrimitive>& items, std::vector<md::DetailsRegion> sections,
    double height, const SectionOpen& is_open = [](const md::DetailsRegion& s) { return s.open; });
// A row as MarkdownView draws it.
widgets::MarkdownLine to_line(const LayoutRow& row, const std::vector<md::LayoutPrimitive>& items);

// Image addresses of a document, in document order, each once.
std::vector<std::string> image_urls(const md::Blocks& blocks);

// A new project is opening: an empty document.
void reset_document(Overlay& o);
// Its description arrived (Markdown, or HTML for CurseForge).
void set_document(Overlay& o, const std::string& source, bool is_html);
// Renders at the known width, or empties the area while none is known.
void show_document(Overlay& o);
void render_description(Overlay& o);
void clear_description();
// Fetches up to 32 of the document's pictures that are not loaded yet.
void prefetch_images(Overlay& o);
void store_image(Overlay& o, const std::string& url, std::optional<IconPixels> pixels);

// ContentOverlayBridge.detail_width_changed and details_toggled.
void on_width_changed(Overlay& o, double width);
void on_details_toggled(Overlay& o, std::int32_t id);

void register_handlers(Overlay& o);

}  // namespace ui::overlays::content::body
