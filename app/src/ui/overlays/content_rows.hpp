#pragma once
// The pure rules of the content pages' tiles and chips: which of a tile's
// click zones a pointer position hits, how wide the text card is, and what a
// detail chip or a filter chip shows and in which Theme colours. The markup
// calls them through the singleton ContentRules.

#include <QtQml/qqml.h>
#include <QObject>
#include <QString>

#include <vector>

#include "ui/globals/theme_roles.hpp"

namespace ui::overlays {

// What a click on a content tile raises.
enum class RowClick { none, play, folder, favorite, remove, link, card };
const char* to_name(RowClick click);

// A tile as its zones see it: its size, the width of its icon column (64 for
// worlds, 72 otherwise), whether the pointer is on it, and its record's kind.
struct RowTile {
  double width = 0;
  double height = 0;
  double column = 72;
  bool hovered = false;
  bool is_world = false;
  QString actions;  // "", "file" or "favorite"
};

// The strip the action icons need while the pointer is on the tile.
inline constexpr double kActionReserve = 16;

[[nodiscard]] bool play_zone(const RowTile& tile, double x, double y);
[[nodiscard]] bool top_zone(const RowTile& tile, double x, double y);
[[nodiscard]] bool bottom_zone(const RowTile& tile, double x, double y);
// The text card's width with `reserve` kept free on the right; never negative.
[[nodiscard]] double card_width(double width, double column, double reserve);
// The right edge of the area that opens the entry: the card's final right edge.
[[nodiscard]] double click_limit(const RowTile& tile);
// First match wins: play, top icon, bottom icon, the card, nothing.
[[nodiscard]] RowClick row_click(const RowTile& tile, double x, double y);

// The Theme member a chip rule's colour role stands for ("" for none).
[[nodiscard]] QString theme_member(const QString& role);
// The tables behind theme_member and filter_chip_fill.
[[nodiscard]] const std::vector<globals::RoleTable>& chip_role_tables();
// A detail chip's gap before and after its box.
[[nodiscard]] double chip_left_margin(const QString& kind);
[[nodiscard]] double chip_right_margin(const QString& kind);
// The Theme member filling a filter chip.
[[nodiscard]] QString filter_chip_fill(const QString& accent, bool selected, bool pressed,
                                       bool hovered);
// A page number moved by `delta`, held within the 32-bit range.
[[nodiscard]] int page_step(int page, int delta);

class ContentRules : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON

 public:
  using QObject::QObject;

  Q_INVOKABLE QString row_click(const QString& actions, bool is_world, bool hovered, double width,
                                double height, double column, double x, double y) const;
  Q_INVOKABLE bool top_zone(const QString& actions, bool hovered, double width, double height,
                            double x, double y) const;
  Q_INVOKABLE bool bottom_zone(const QString& actions, bool hovered, double width, double height,
                               double x, double y) const;
  Q_INVOKABLE bool play_zone(bool is_world, bool hovered, double height, double x, double y) const;
  Q_INVOKABLE double card_width(double width, double column, double reserve) const;
  Q_INVOKABLE double click_limit(double width, double column, bool hovered) const;

  // Detail chips: the label, the look by kind, and the gaps around the box.
  Q_INVOKABLE QString chip_label(const QString& kind, const QString& hint, const QString& text,
                                 const QString& relative_date, const QString& language = {}) const;
  Q_INVOKABLE bool chip_badge(const QString& kind) const;
  Q_INVOKABLE QString chip_fill(const QString& kind) const;
  Q_INVOKABLE bool chip_outlined(const QString& kind) const;
  Q_INVOKABLE QString chip_text_colour(const QString& kind) const;
  Q_INVOKABLE double chip_text_faded(const QString& kind) const;
  Q_INVOKABLE double chip_left_margin(const QString& kind) const;
  Q_INVOKABLE double chip_right_margin(const QString& kind) const;

  Q_INVOKABLE QString filter_chip_fill(const QString& accent, bool selected, bool pressed,
                                       bool hovered) const;
  Q_INVOKABLE int page_step(int page, int delta) const;
};

}  // namespace ui::overlays
