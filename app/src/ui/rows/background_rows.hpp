#pragma once
// The rows of a background picture that the settings and an instance share.

#include "ui/rows/row_list_builder.hpp"

namespace ui::rows {

// The picture's row: it picks a picture while `no_image` holds and offers to
// remove the one there is; the caller adds what tells the two states apart.
OptionRowSpec& add_background_image_row(RowListBuilder& b, const char* title,
                                        const char* description, const AnyOf& no_image);

// The darkness over the picture, dimmed and out of reach while `no_image` holds.
OptionRowSpec& add_background_darkness_row(RowListBuilder& b, const AnyOf& no_image);

}  // namespace ui::rows
