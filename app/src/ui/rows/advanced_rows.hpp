#pragma once
// The rows of the advanced launch options that the settings and an instance
// share: the collector, the six texts and the two switches, in the order of
// config::kAdvancedLaunchOptions, each over the member of its own key.

#include "ui/rows/row_list_builder.hpp"

namespace ui::rows {

// Adds them to the open section; `text_width` is the text boxes' width (0: the default).
void add_advanced_option_rows(RowListBuilder& b, int text_width = 0);

}  // namespace ui::rows
