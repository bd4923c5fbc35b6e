#pragma once
// Bounds that keep hostile descriptions (they come from online platforms)
// from exhausting the stack or the parser's time.

#include <cstddef>
#include <string_view>

namespace ui::components::markdown {

// Longer texts are cut, on a character boundary.
inline constexpr std::size_t kMaxTextBytes = std::size_t{1} << 20;
// Readers and converters nest no deeper; deeper content is kept as text.
inline constexpr int kMaxDepth = 64;
// A table delimiter row with more columns stays text (the parser's table
// extension is quadratic in the column count).
inline constexpr std::size_t kMaxTableColumns = 128;

// The text cut to kMaxTextBytes without splitting a UTF-8 sequence; a cut is logged.
[[nodiscard]] std::string_view bounded_text(std::string_view text);

}  // namespace ui::components::markdown
