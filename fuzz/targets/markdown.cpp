// Descriptions (Markdown, or HTML from a platform) through the reader and the
// layout. The first byte picks the reader (even: HTML, odd: Markdown), the next
// two the width; the rest is the text. Every primitive must be finite and on
// the 1/64 grid, link ids numbered in document order, details regions in order.

#include <QGuiApplication>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "common.hpp"
#include "ui/components/markdown/layout/blocks.hpp"
#include "ui/components/markdown/parse/html/html.hpp"
#include "ui/components/markdown/parse/parse.hpp"

namespace md = ui::components::markdown;

// The system's font configuration keeps its pattern caches past exit.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\n";
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::scratch();
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  static int argc = 1;
  static char name[] = "fuzz_markdown";
  static char* argv[] = {name, nullptr};
  static QGuiApplication app(argc, argv);
  return 0;
}

namespace {

bool on_grid(float value) {
  return std::isfinite(value) && double(value) * 64 == std::round(double(value) * 64);
}

// "l<n>" with n in 1..count, or nothing.
std::uint32_t link_number(const QString& id, std::uint32_t count) {
  if (id.isEmpty()) return 0;
  bool ok = false;
  const auto n = id.startsWith(u'l') ? id.mid(1).toUInt(&ok) : 0u;
  fuzz::check(ok && n >= 1 && n <= count, "malformed link id", id.toStdString());
  return n;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 3) return 0;
  const bool html = (data[0] & 1) == 0;
  const double width = 1 + ((data[1] << 8) | data[2]) % 1600;
  const auto text = fuzz::as_text(data + 3, size - 3);

  const md::Blocks blocks =
      html ? md::parse::html::parse_html(text) : md::parse::parse_markdown(text);
  md::LayoutContext context;
  context.style.body_family = "DejaVu Sans";
  context.style.monospace_family = "DejaVu Sans Mono";
  // Images whose address mentions "loaded" have pixels; "flat" ones no height.
  context.images = [](const QString& url) -> std::optional<md::LoadedImage> {
    if (url.contains(u"loaded")) return md::LoadedImage{QImage(), 64, 32};
    if (url.contains(u"flat")) return md::LoadedImage{QImage(), 64, 0};
    return std::nullopt;
  };
  const double height = md::layout::layout_document(context, blocks, width);
  fuzz::check(std::isfinite(height) && height >= 0, "height not finite");
  fuzz::check(std::isfinite(context.content_width), "content width not finite");

  std::uint32_t last_text_link = 0;
  for (const auto& p : context.primitives) {
    fuzz::check(on_grid(p.x) && on_grid(p.y) && on_grid(p.width) && on_grid(p.height),
                "primitive off the 1/64 grid", p.text.toStdString());
    fuzz::check(p.width >= 0 && p.height >= 0, "negative size", p.text.toStdString());
    const auto link = link_number(p.link_id, context.link_counter);
    // Text runs come in reading order: once a link showed, no earlier one follows.
    if (p.kind == md::PrimitiveKind::Text && link != 0) {
      fuzz::check(link >= last_text_link, "link ids out of order", p.text.toStdString());
      last_text_link = link;
    }
  }
  for (std::size_t i = 0; i < context.details.size(); ++i) {
    const auto& region = context.details[i];
    fuzz::check(region.index == i, "details regions out of order");
    fuzz::check(std::isfinite(region.end) && region.end >= region.body_top,
                "details region ends before its body");
  }
  return 0;
}
