#pragma once
// The command palette.

#include "ui/globals/global.hpp"

namespace ui::globals {

class CommandPaletteBridge : public Global {
  Q_OBJECT
  PELMO_GLOBAL(CommandPaletteBridge, CommandPalette)
  // Id of the row last under the pointer; "" when none.
  PELMO_PROPERTY(CommandPaletteBridge, QString, focused_entry_text, QString())
  PELMO_LIST(PaletteEntry, entries)
  // Rows and captions stacked, px.
  PELMO_PROPERTY(CommandPaletteBridge, qreal, content_height, 0.0)
  // Changes when a rebuild puts the list back at its top.
  PELMO_PROPERTY(CommandPaletteBridge, int, scroll_serial, 0)
  // "root", "launch-instance" or "search-online".
  PELMO_PROPERTY(CommandPaletteBridge, QString, page, QStringLiteral("root"))
  PELMO_PROPERTY(CommandPaletteBridge, bool, search_failed, false)
  // Why the search failed, in the player's words with the detail.
  PELMO_PROPERTY(CommandPaletteBridge, QString, search_error, QString())
  PELMO_PROPERTY(CommandPaletteBridge, bool, searching, false)
  PELMO_PROPERTY(CommandPaletteBridge, QString, query, QString())
  // The query is empty once trimmed.
  PELMO_PROPERTY(CommandPaletteBridge, bool, query_empty, false)
  // The highlighted row: its id, its action ("select", "launch", "open"), its
  // top and height in the list; all empty or 0 without one.
  PELMO_PROPERTY(CommandPaletteBridge, QString, highlighted_id, QString())
  PELMO_PROPERTY(CommandPaletteBridge, QString, highlighted_action, QString())
  PELMO_PROPERTY(CommandPaletteBridge, qreal, highlight_height, 0.0)
  PELMO_PROPERTY(CommandPaletteBridge, qreal, highlight_y, 0.0)
  // Changes when another row becomes the highlighted one.
  PELMO_PROPERTY(CommandPaletteBridge, int, highlight_serial, 0)
  // The online search's platform: "modrinth" or "curseforge".
  PELMO_PROPERTY(CommandPaletteBridge, QString, platform, QStringLiteral("modrinth"))
  PELMO_PROPERTY(CommandPaletteBridge, bool, open, false)
  PELMO_CALLBACK0(void, show_root)
  PELMO_CALLBACK0(void, clear_query)
  PELMO_CALLBACK1(void, entry_clicked, int)
  PELMO_CALLBACK0(void, dismissed)
  PELMO_CALLBACK2(void, open_page, QString, QString)
  PELMO_CALLBACK1(void, entry_focused, int)
  PELMO_CALLBACK1(void, move_highlight, int)
  PELMO_CALLBACK0(void, open_requested)
  PELMO_CALLBACK0(void, run_highlighted)
  PELMO_CALLBACK0(void, query_edited)
  PELMO_CALLBACK0(void, search_online)
  PELMO_CALLBACK0(void, toggle)

 public:
  using Global::Global;
};

}  // namespace ui::globals
