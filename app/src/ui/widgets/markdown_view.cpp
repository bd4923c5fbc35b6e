/*
 * Keeps two row models, one of text items and one of images, filled with just those elements of a
 * markdown line that lie near the viewport, and answers the markup's questions on colours, row
 * heights, fonts and links. The setters store a new list or window value and call `refresh`, which
 * does nothing until `componentComplete` has run. `refresh` tests each element with
 * `markdown_present` and lets `apply_window` turn the difference into row removals, insertions and
 * updates. `MarkdownRules` uses the same presence test, so whole rows and the parts inside them
 * follow one rule.
 */
#include "ui/widgets/markdown_view.hpp"

#include "ui/components/markdown/layout/text.hpp"

#include <QJSValue>
#include <QUrl>

#include <algorithm>
#include <vector>

namespace ui::widgets {

QColor markdown_color(const MarkdownStyle& style, const QString& role) {
  const std::pair<QStringView, const QColor MarkdownStyle::*> fields[] = {
      {u"code-background", &MarkdownStyle::code_background},
      {u"code-block-background", &MarkdownStyle::code_block_background},
      {u"code-block-text", &MarkdownStyle::code_block_text},
      {u"code-text", &MarkdownStyle::code_text},
      {u"details-head", &MarkdownStyle::details_head},
      {u"details-head-active", &MarkdownStyle::details_head_active},
      {u"details-head-hover", &MarkdownStyle::details_head_hover},
      {u"details-marker", &MarkdownStyle::details_marker},
      {u"heading", &MarkdownStyle::heading},
      {u"link", &MarkdownStyle::link},
      {u"marker", &MarkdownStyle::marker},
      {u"placeholder", &MarkdownStyle::placeholder},
      {u"quote-bar", &MarkdownStyle::quote_bar},
      {u"quote-text", &MarkdownStyle::quote_text},
      {u"rule", &MarkdownStyle::rule},
      {u"strike", &MarkdownStyle::strike},
      {u"table-border", &MarkdownStyle::table_border},
      {u"table-head-background", &MarkdownStyle::table_head_background},
      {u"table-head-text", &MarkdownStyle::table_head_text},
  };
  for (const auto& [name, field] : fields) {
    if (role == name) return style.*field;
  }
  // A role that matches no name exactly, case included, gets the plain text colour.
  return style.text;
}

MarkdownLineParts::MarkdownLineParts(QObject* parent) : QObject(parent) {}

namespace {

// QML hands a line's list back either as it came from the model or as a list
// of single values.
template <class Row>
QList<Row> rows_of(const QVariant& value) {
  if (value.metaType() == QMetaType::fromType<QList<Row>>()) return value.value<QList<Row>>();
  if (value.metaType() == QMetaType::fromType<QJSValue>()) {
    const QVariant plain = value.value<QJSValue>().toVariant();
    // Converting a script value can yield a script value again; going on only with another type
    // keeps this from calling itself forever.
    if (plain.metaType() != QMetaType::fromType<QJSValue>()) return rows_of<Row>(plain);
    return {};
  }
  QList<Row> out;
  for (const QVariant& entry : value.toList()) out.append(entry.value<Row>());
  return out;
}

// Moves `model` from the elements at `shown` to those of `all` that `keep`
// accepts, both in list order: leaving runs are removed and arriving runs
// inserted where they belong, so the delegates of staying elements survive.
template <class Row, class Keep>
void apply_window(models::RowModel<Row>& model, std::vector<int>& shown, const QList<Row>& all,
                  bool lists_changed, Keep keep) {
  // Indexes into `all`, ascending by construction. The merge below relies on that order in both
  // `next` and `shown`.
  std::vector<int> next;
  for (int i = 0; i < all.size(); ++i) {
    if (keep(all[i])) next.push_back(i);
  }
  // With new lists the same indexes may stand for other elements, so equal indexes alone don't end
  // the work.
  if (next == shown && !lists_changed) return;
  std::size_t old_at = 0;
  std::size_t new_at = 0;
  int position = 0;
  // Merges the two index lists while `position` tracks the model row. From {0, 1, 2} to {1, 2, 3}:
  // index 0 leaves as a run of one at row 0, 1 and 2 stay as rows 0 and 1, and 3 is inserted at
  // row 2.
  while (old_at < shown.size() || new_at < next.size()) {
    const bool leaves =
        new_at == next.size() || (old_at < shown.size() && shown[old_at] < next[new_at]);
    const bool arrives =
        old_at == shown.size() || (new_at < next.size() && next[new_at] < shown[old_at]);
    if (leaves) {
      int run = 0;
      while (old_at < shown.size() && (new_at == next.size() || shown[old_at] < next[new_at])) {
        ++old_at;
        ++run;
      }
      // `position` stays put: the rows after the removed run move up to it.
      model.remove_rows(position, run);
    } else if (arrives) {
      std::vector<Row> rows;
      while (new_at < next.size() && (old_at == shown.size() || next[new_at] < shown[old_at])) {
        rows.push_back(all[next[new_at]]);
        ++new_at;
      }
      const int run = static_cast<int>(rows.size());
      model.insert_rows(position, std::move(rows));
      position += run;
    } else {
      // Rows are matched by index, not content, so after a list change a staying row has to take
      // the element now at its index.
      if (lists_changed) model.set_row(position, all[next[new_at]]);
      ++old_at;
      ++new_at;
      ++position;
    }
  }
  shown = std::move(next);
}

}  // namespace

// Keeps what lies within one viewport height above or below the visible part; `top` is measured
// from the viewport's top. With a height of 600, a top of 1199 stays and 1200 goes, while a box
// 1000 tall at -1500 stays because its bottom, -500, is below -600. A negative height counts as
// zero.
bool markdown_present(bool cull, double top, double height, double viewport_height) {
  if (!cull) return true;
  // The whole box counts, so a tall code block stays while its middle shows.
  return top < 2 * viewport_height && top + std::max(height, 0.0) > -viewport_height;
}

void MarkdownLineParts::set_item_list(const QVariant& list) {
  auto next = rows_of<MarkdownItem>(list);
  if (next == item_list_) return;
  item_list_ = std::move(next);
  // The models are brought up to date before the signal, so its handlers find rows that match the
  // new list.
  refresh(true);
  emit item_listChanged();
}

void MarkdownLineParts::set_image_list(const QVariant& list) {
  auto next = rows_of<MarkdownImage>(list);
  if (next == image_list_) return;
  image_list_ = std::move(next);
  refresh(true);
  emit image_listChanged();
}

void MarkdownLineParts::set_cull(bool cull) {
  if (cull_ == cull) return;
  cull_ = cull;
  refresh(false);
  emit windowChanged();
}

void MarkdownLineParts::set_window_top(double top) {
  if (window_top_ == top) return;
  window_top_ = top;
  refresh(false);
  emit windowChanged();
}

void MarkdownLineParts::set_viewport_height(double height) {
  if (viewport_height_ == height) return;
  viewport_height_ = height;
  refresh(false);
  emit windowChanged();
}

void MarkdownLineParts::componentComplete() {
  complete_ = true;
  // Values set earlier were only stored, so this first pass fills both models from them.
  refresh(true);
}

void MarkdownLineParts::refresh(bool lists_changed) {
  // While the markup sets the first values, nothing is made: the window may
  // not be known yet, and a line would briefly make all its elements.
  if (!complete_) return;
  auto keep = [this](const auto& element) {
    // An element's `y` counts from the top of its line; adding the line's own offset gives the
    // viewport position the test expects.
    return markdown_present(cull_, window_top_ + element.y, element.height, viewport_height_);
  };
  apply_window(items_, shown_items_, item_list_, lists_changed, keep);
  apply_window(images_, shown_images_, image_list_, lists_changed, keep);
}

// A negative `details` leaves the height as it is. Otherwise `fraction` is how much of the body is
// unfolded: at 0.25, a height of 300 with a body of 200 gives 300 - 0.75 * 200 = 150.
double MarkdownRules::row_height(double height, double details_body_height, int details,
                                 double fraction) const {
  if (details < 0) return height;
  return height - (1 - fraction) * details_body_height;
}

bool MarkdownRules::present(bool cull, double top, double height, double viewport_height) const {
  return markdown_present(cull, top, height, viewport_height);
}

// The points are fractions of `size` and trace a closed outline pointing right: down the outer
// edge, then back up the inner one. A size of 10 starts with "M 3.6 2.2 L 6.6 5".
QString MarkdownRules::chevron_path(double size) const {
  const std::pair<double, double> points[] = {{0.36, 0.22}, {0.66, 0.5}, {0.36, 0.78},
                                              {0.26, 0.68}, {0.46, 0.5}, {0.26, 0.32}};
  QString path;
  for (const auto& [x, y] : points) {
    path += path.isEmpty() ? QStringLiteral("M ") : QStringLiteral(" L ");
    path += QString::number(x * size) + u' ' + QString::number(y * size);
  }
  return path + QStringLiteral(" Z");
}

QFont MarkdownRules::font(const QString& family, double size, int weight, bool italic) const {
  return components::markdown::layout::markdown_font(family, size, weight, italic);
}

// Requiring a host turns down targets such as "https:page", and one without a scheme fails the
// scheme test.
bool MarkdownRules::opens_link(const QString& target) const {
  const QUrl url(target, QUrl::StrictMode);
  const QString scheme = url.scheme().toLower();
  return url.isValid() && (scheme == u"http" || scheme == u"https") && !url.host().isEmpty();
}

}  // namespace ui::widgets
