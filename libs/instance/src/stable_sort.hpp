#pragma once
// A stable merge sort that stays within the list whatever the comparison
// answers. The game-version order is not a strict weak order for every input,
// and std::sort/std::stable_sort have undefined behaviour with such an order.

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

namespace instance::detail {

// Sorts `items` so that an element moves before an earlier one only when
// `before(later, earlier)` is true. Every index is bounded by the loop limits,
// never by what the comparison says.
template <typename T, typename Before>
void stable_sort(std::vector<T>& items, Before before) {
  const std::size_t n = items.size();
  if (n < 2) return;
  std::vector<T> buffer(n);
  std::vector<T>* from = &items;
  std::vector<T>* to = &buffer;
  for (std::size_t width = 1; width < n; width *= 2) {
    for (std::size_t lo = 0; lo < n; lo += 2 * width) {
      const std::size_t mid = std::min(lo + width, n);
      const std::size_t hi = std::min(lo + 2 * width, n);
      std::size_t i = lo, j = mid, k = lo;
      while (i < mid && j < hi) {
        // Take from the right run only when it must come first: equal keeps order.
        if (before((*from)[j], (*from)[i])) {
          (*to)[k++] = std::move((*from)[j++]);
        } else {
          (*to)[k++] = std::move((*from)[i++]);
        }
      }
      while (i < mid) (*to)[k++] = std::move((*from)[i++]);
      while (j < hi) (*to)[k++] = std::move((*from)[j++]);
    }
    std::swap(from, to);
  }
  if (from != &items) items = std::move(*from);
}

}  // namespace instance::detail
