#include "reader_cover.hpp"

#include <algorithm>
#include <vector>

namespace ui::widgets {

namespace {

// Only the UI thread makes and reads covers.
std::vector<ReaderCover*>& all_covers() {
  static std::vector<ReaderCover*> covers;
  return covers;
}

}  // namespace

ReaderCover::ReaderCover(QObject* parent) : QObject(parent) {
  all_covers().push_back(this);
}

ReaderCover::~ReaderCover() {
  std::erase(all_covers(), this);
}

// The item it is declared in is its parent once the markup has placed it.
void ReaderCover::componentComplete() {
  item_ = qobject_cast<QQuickItem*>(parent());
}

QList<QQuickItem*> ReaderCover::covering_items() {
  QList<QQuickItem*> out;
  for (const ReaderCover* cover : all_covers()) {
    if (!cover->item_.isNull()) out.append(cover->item_.data());
  }
  return out;
}

}  // namespace ui::widgets
