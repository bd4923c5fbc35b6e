#pragma once
// The C++ side of MarkdownView: its row records (lines, items, images), its
// colour and icon records, the per-line list models and the view's pure rules.
// The view draws laid-out primitives only; it lays nothing out itself.

#include <QtQml/qqmlparserstatus.h>
#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>

#include <vector>

#include "ui/models/row_model.hpp"

namespace ui::widgets {

// One drawing primitive of a line; positions relative to the line.
struct MarkdownItem {
  Q_GADGET
  Q_PROPERTY(bool filled MEMBER filled)
  Q_PROPERTY(bool italic MEMBER italic)
  Q_PROPERTY(int font_weight MEMBER font_weight)
  Q_PROPERTY(bool monospace MEMBER monospace)
  Q_PROPERTY(bool link_underline MEMBER link_underline)
  Q_PROPERTY(QString border_role MEMBER border_role)
  Q_PROPERTY(double border_width MEMBER border_width)
  Q_PROPERTY(QString color_role MEMBER color_role)
  Q_PROPERTY(double font_size MEMBER font_size)
  Q_PROPERTY(double height MEMBER height)
  Q_PROPERTY(QString kind MEMBER kind)
  Q_PROPERTY(QString link MEMBER link)
  Q_PROPERTY(QString link_target MEMBER link_target)
  Q_PROPERTY(double radius MEMBER radius)
  Q_PROPERTY(double underline_y MEMBER underline_y)
  Q_PROPERTY(QString text MEMBER text)
  Q_PROPERTY(double width MEMBER width)
  Q_PROPERTY(double x MEMBER x)
  Q_PROPERTY(double y MEMBER y)
 public:
  bool filled = false;
  bool italic = false;
  int font_weight = 400;
  bool monospace = false;
  bool link_underline = false;
  QString border_role;
  double border_width = 0;
  QString color_role;
  double font_size = 14;
  double height = 0;
  QString kind;
  QString link;
  QString link_target;
  double radius = 0;
  double underline_y = 0;
  QString text;
  double width = 0;
  double x = 0;
  double y = 0;
  bool operator==(const MarkdownItem&) const = default;
};

// One picture of a line; positions relative to the line.
struct MarkdownImage {
  Q_GADGET
  Q_PROPERTY(QString alt MEMBER alt)
  Q_PROPERTY(QImage image MEMBER image)
  Q_PROPERTY(double height MEMBER height)
  Q_PROPERTY(QString link MEMBER link)
  Q_PROPERTY(QString link_target MEMBER link_target)
  Q_PROPERTY(double radius MEMBER radius)
  Q_PROPERTY(double width MEMBER width)
  Q_PROPERTY(double x MEMBER x)
  Q_PROPERTY(double y MEMBER y)
 public:
  QString alt;
  QImage image;
  double height = 0;
  QString link;
  QString link_target;
  double radius = 0;
  double width = 0;
  double x = 0;
  double y = 0;
  // Pictures compare by identity: comparing pixels would cost more than redrawing.
  bool operator==(const MarkdownImage& other) const {
    return alt == other.alt && image.cacheKey() == other.image.cacheKey() &&
           height == other.height && link == other.link && link_target == other.link_target &&
           radius == other.radius && width == other.width && x == other.x && y == other.y;
  }
};

// One laid-out line or block; a details block is one line with a head.
struct MarkdownLine {
  Q_GADGET
  Q_PROPERTY(int details MEMBER details)
  Q_PROPERTY(double head_height MEMBER head_height)
  Q_PROPERTY(double head_radius MEMBER head_radius)
  Q_PROPERTY(double head_width MEMBER head_width)
  Q_PROPERTY(double head_x MEMBER head_x)
  Q_PROPERTY(double head_y MEMBER head_y)
  Q_PROPERTY(double height MEMBER height)
  Q_PROPERTY(double details_body_height MEMBER details_body_height)
  Q_PROPERTY(QList<ui::widgets::MarkdownImage> images MEMBER images)
  Q_PROPERTY(QList<ui::widgets::MarkdownItem> items MEMBER items)
  Q_PROPERTY(double marker_size MEMBER marker_size)
  Q_PROPERTY(double marker_x MEMBER marker_x)
  Q_PROPERTY(double marker_y MEMBER marker_y)
  Q_PROPERTY(double top MEMBER top)
 public:
  int details = -1;
  double head_height = 0;
  double head_radius = 0;
  double head_width = 0;
  double head_x = 0;
  double head_y = 0;
  double height = 0;
  double details_body_height = 0;
  QList<MarkdownImage> images;
  QList<MarkdownItem> items;
  double marker_size = 0;
  double marker_x = 0;
  double marker_y = 0;
  double top = 0;
  bool operator==(const MarkdownLine&) const = default;
};

using MarkdownLineModel = models::RowModel<MarkdownLine>;

// The view's colours, one per colour role, in the alphabetical order of the roles.
struct MarkdownStyle {
  Q_GADGET
  QML_VALUE_TYPE(markdownStyle)
  Q_PROPERTY(QColor code_background MEMBER code_background)
  Q_PROPERTY(QColor code_block_background MEMBER code_block_background)
  Q_PROPERTY(QColor code_block_text MEMBER code_block_text)
  Q_PROPERTY(QColor code_text MEMBER code_text)
  Q_PROPERTY(QColor details_head MEMBER details_head)
  Q_PROPERTY(QColor details_head_active MEMBER details_head_active)
  Q_PROPERTY(QColor details_head_hover MEMBER details_head_hover)
  Q_PROPERTY(QColor details_marker MEMBER details_marker)
  Q_PROPERTY(QColor heading MEMBER heading)
  Q_PROPERTY(QColor link MEMBER link)
  Q_PROPERTY(QColor marker MEMBER marker)
  Q_PROPERTY(QColor placeholder MEMBER placeholder)
  Q_PROPERTY(QColor quote_bar MEMBER quote_bar)
  Q_PROPERTY(QColor quote_text MEMBER quote_text)
  Q_PROPERTY(QColor rule MEMBER rule)
  Q_PROPERTY(QColor strike MEMBER strike)
  Q_PROPERTY(QColor table_border MEMBER table_border)
  Q_PROPERTY(QColor table_head_background MEMBER table_head_background)
  Q_PROPERTY(QColor table_head_text MEMBER table_head_text)
  Q_PROPERTY(QColor text MEMBER text)
 public:
  QColor code_background{0xCC, 0xCC, 0xCC};
  QColor code_block_background{0xEE, 0xEE, 0xEE};
  QColor code_block_text{0, 0, 0};
  QColor code_text{0, 0, 0};
  QColor details_head{0xFF, 0xFF, 0xFF};
  QColor details_head_active{0xE0, 0xE0, 0xE0};
  QColor details_head_hover{0xF0, 0xF0, 0xF0};
  QColor details_marker{0x44, 0x44, 0x44};
  QColor heading{0, 0, 0};
  QColor link{0xEE, 0, 0};
  QColor marker{0, 0, 0};
  QColor placeholder{0, 0, 0};
  QColor quote_bar{0x88, 0x88, 0x88};
  QColor quote_text{0x55, 0x55, 0x55};
  QColor rule{0x88, 0x88, 0x88};
  QColor strike{0, 0, 0};
  QColor table_border{0xAA, 0xAA, 0xAA};
  QColor table_head_background{0xDD, 0xDD, 0xDD};
  QColor table_head_text{0, 0, 0};
  QColor text{0, 0, 0};
  bool operator==(const MarkdownStyle&) const = default;
};

// A path icon for the details marker; a viewbox of 0 or less means none.
struct MarkdownIcon {
  Q_GADGET
  QML_VALUE_TYPE(markdownIcon)
  Q_PROPERTY(QString commands MEMBER commands)
  Q_PROPERTY(int stroke_width MEMBER stroke_width)
  Q_PROPERTY(int viewbox_size MEMBER viewbox_size)
 public:
  QString commands;
  int stroke_width = 0;
  int viewbox_size = 0;
  bool operator==(const MarkdownIcon&) const = default;
};

// The colour of a role: the style field of that role name, `text` for any other.
[[nodiscard]] QColor markdown_color(const MarkdownStyle& style, const QString& role);

// Whether an element whose box starts `top` below the visible window's top
// and is `height` high is kept; without culling everything is.
[[nodiscard]] bool markdown_present(bool cull, double top, double height, double viewport_height);

// The items and images of one line as list models, updated in place when the
// line's lists change, so that their delegates survive a new layout. With
// culling on, the models hold only the elements near the visible window, so a
// long description makes delegates for what can show rather than for all of
// it; scrolling inserts and removes elements at the edges and leaves the rest.
class MarkdownLineParts : public QObject, public QQmlParserStatus {
  Q_OBJECT
  Q_INTERFACES(QQmlParserStatus)
  QML_ELEMENT
  Q_PROPERTY(QVariant item_list READ item_list WRITE set_item_list NOTIFY item_listChanged)
  Q_PROPERTY(QVariant image_list READ image_list WRITE set_image_list NOTIFY image_listChanged)
  Q_PROPERTY(bool cull READ cull WRITE set_cull NOTIFY windowChanged)
  // The line's top relative to the visible window's top.
  Q_PROPERTY(double window_top READ window_top WRITE set_window_top NOTIFY windowChanged)
  Q_PROPERTY(
      double viewport_height READ viewport_height WRITE set_viewport_height NOTIFY windowChanged)
  Q_PROPERTY(QAbstractItemModel* items READ items CONSTANT)
  Q_PROPERTY(QAbstractItemModel* images READ images CONSTANT)

 public:
  explicit MarkdownLineParts(QObject* parent = nullptr);

  QVariant item_list() const { return QVariant::fromValue(item_list_); }
  void set_item_list(const QVariant& list);
  QVariant image_list() const { return QVariant::fromValue(image_list_); }
  void set_image_list(const QVariant& list);
  bool cull() const { return cull_; }
  void set_cull(bool cull);
  double window_top() const { return window_top_; }
  void set_window_top(double top);
  double viewport_height() const { return viewport_height_; }
  void set_viewport_height(double height);
  QAbstractItemModel* items() { return &items_; }
  QAbstractItemModel* images() { return &images_; }

  void classBegin() override { complete_ = false; }
  void componentComplete() override;

 signals:
  void item_listChanged();
  void image_listChanged();
  void windowChanged();

 private:
  // Brings both models to the elements kept now; `lists_changed` also
  // refreshes kept elements whose contents moved.
  void refresh(bool lists_changed);

  QList<MarkdownItem> item_list_;
  QList<MarkdownImage> image_list_;
  bool cull_ = false;
  double window_top_ = 0;
  double viewport_height_ = 0;
  bool complete_ = true;
  // Positions in the full lists of the elements the models hold, ascending.
  std::vector<int> shown_items_;
  std::vector<int> shown_images_;
  models::RowModel<MarkdownItem> items_;
  models::RowModel<MarkdownImage> images_;
};

// The view's pure rules: colours, row heights, culling, the built-in
// chevron, the run font and which link clicks are reported.
class MarkdownRules : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON

 public:
  using QObject::QObject;

  Q_INVOKABLE QColor color(const ui::widgets::MarkdownStyle& style, const QString& role) const {
    return markdown_color(style, role);
  }
  // The row's height with its details body open by `fraction` (0 closed, 1 open).
  Q_INVOKABLE double row_height(double height, double details_body_height, int details,
                                double fraction) const;
  // Whether an element whose box starts `top` below the visible window's top
  // (row y + element y + viewport offset) and is `height` high is kept.
  Q_INVOKABLE bool present(bool cull, double top, double height, double viewport_height) const;
  // The built-in disclosure chevron as path text in a square of edge `size`.
  Q_INVOKABLE QString chevron_path(double size) const;
  // The font of a text run: the layout's own, so drawn widths match measured ones.
  Q_INVOKABLE QFont font(const QString& family, double size, int weight, bool italic) const;
  // Only absolute http and https targets are reported to the host.
  Q_INVOKABLE bool opens_link(const QString& target) const;
};

}  // namespace ui::widgets
