/*
 * Maps a chip's kind, given by name, to its label, look and size, and picks the fill of a source
 * button from its state. The look functions read one ChipLook from look_of, so fill, border, text
 * and width of a kind come from the same entry. Fills are returned as names, not as colours.
 * Nothing is kept between calls, and an unknown kind gets the default badge with the two label
 * parts joined.
 */
#include "ui/rows/tag_rules.hpp"

#include <QCoreApplication>
#include <QStringList>

#include <optional>

#include "ui/rows/chip_kind.hpp"
#include "ui/text/catalogue.hpp"

namespace ui::rows {
namespace {

constexpr const char* kContext = "TagRules";

// How a chip of one kind looks; a kind the rules do not know is a bare badge.
struct ChipLook {
  const char* fill = "";  // Theme member, "" for none
  bool badge = true;
  bool outlined = false;
  double extra_width = 0;  // beyond the box around the label
  double left_margin = 0;  // the part of `extra_width` before the box
  const char* text = "badge_text";
  double faded_percent = 0;
};

ChipLook look_of(ChipKind kind) {
  // The start for text drawn without a box; LastPlayed copies it and makes room on the left.
  constexpr ChipLook bare{.badge = false, .text = "text", .faded_percent = 30};
  switch (kind) {
    case ChipKind::Plain:
      return bare;
    case ChipKind::LastPlayed: {
      ChipLook look = bare;
      look.extra_width = 4;
      look.left_margin = 4;
      return look;
    }
    case ChipKind::Version:
      return {.outlined = true, .extra_width = 4, .text = "text", .faded_percent = 10};
    case ChipKind::LoaderFabric:
    case ChipKind::LoaderLiteLoader:
      return {.fill = "tag_fabric", .extra_width = 4};
    case ChipKind::LoaderForge:
      return {.fill = "border", .extra_width = 4};
    case ChipKind::LoaderNeoForge:
      return {.fill = "tag_neoforge", .extra_width = 4};
    case ChipKind::LoaderQuilt:
      return {.fill = "tag_quilt", .extra_width = 4};
    case ChipKind::GameModeSurvival:
      return {.fill = "tag_survival"};
    case ChipKind::GameModeCreative:
      return {.fill = "tag_quilt"};
    case ChipKind::GameModeAdventure:
      return {.fill = "tag_neoforge"};
    case ChipKind::GameModeSpectator:
      return {.fill = "border"};
    case ChipKind::CommandEnabled:
      return {.fill = "tag_fabric", .extra_width = 4, .left_margin = 4};
    case ChipKind::Unreadable:
      return {.fill = "tag_unreadable"};
  }
  // Reached only by a value that no case lists. The switch has no default, so compilers can warn
  // when a new ChipKind is left out.
  return {};
}

std::optional<ChipKind> kind_of(const QString& kind) {
  ChipKind out{};
  if (!from_name(out, kind.toStdString())) return std::nullopt;
  return out;
}

ChipLook look_of(const QString& kind) {
  const auto known = kind_of(kind);
  return known ? look_of(*known) : ChipLook{};
}

}  // namespace

QString chip_label(const QString& kind, const QString& first, const QString& second,
                   const QString& relative_date) {
  const auto known = kind_of(kind);
  if (!known) return first + second;
  switch (*known) {
    case ChipKind::LastPlayed:
      // The only kind that uses relative_date; the space before it is part of the translated text.
      return text::translated(kContext, QT_TRANSLATE_NOOP("TagRules", "Last played: ")) +
             relative_date;
    case ChipKind::GameModeSurvival:
      return text::translated(kContext, QT_TRANSLATE_NOOP("TagRules", "Survival"));
    case ChipKind::GameModeCreative:
      return text::translated(kContext, QT_TRANSLATE_NOOP("TagRules", "Creative"));
    case ChipKind::GameModeAdventure:
      return text::translated(kContext, QT_TRANSLATE_NOOP("TagRules", "Adventure"));
    case ChipKind::GameModeSpectator:
      return text::translated(kContext, QT_TRANSLATE_NOOP("TagRules", "Spectator"));
    case ChipKind::CommandEnabled:
      return text::translated(kContext, QT_TRANSLATE_NOOP("TagRules", "Cheats"));
    // The marker the game view's list uses for an instance that does not load.
    case ChipKind::Unreadable:
      // Looked up in the GameView context, so it shares that view's translation; under TagRules it
      // would need one of its own.
      return QCoreApplication::translate("GameView", QT_TRANSLATE_NOOP("GameView", "Unreadable"));
    case ChipKind::Plain:
    case ChipKind::Version:
    case ChipKind::LoaderFabric:
    case ChipKind::LoaderForge:
    case ChipKind::LoaderNeoForge:
    case ChipKind::LoaderQuilt:
    case ChipKind::LoaderLiteLoader:
      break;
  }
  return first + second;
}

bool chip_is_badge(const QString& kind) {
  return look_of(kind).badge;
}

QString chip_fill(const QString& kind) {
  return QString::fromLatin1(look_of(kind).fill);
}

int chip_border(const QString& kind) {
  return look_of(kind).outlined ? 1 : 0;
}

ChipText chip_text(const QString& kind) {
  const ChipLook look = look_of(kind);
  return {QString::fromLatin1(look.text), look.faded_percent};
}

double chip_width(const QString& kind, double label_width) {
  const ChipLook look = look_of(kind);
  // A box adds 12 to the label. With a label 40 wide, Version gives 40 + 12 + 4 = 56, and
  // LastPlayed, which has no box, gives 44, its extra 4 being the left margin.
  return (look.badge ? label_width + 12 : label_width) + look.extra_width;
}

double chip_left_margin(const QString& kind) {
  return look_of(kind).left_margin;
}

QString source_button_fill(bool pressed, bool hovered, bool selected) {
  // The first match wins, so a selected button under the pointer gets control_hover. With none of
  // the three states the result is empty.
  if (pressed) return QStringLiteral("control_pressed");
  if (hovered) return QStringLiteral("control_hover");
  if (selected) return QStringLiteral("control_selected");
  return {};
}

}  // namespace ui::rows
