#pragma once
// Builds an option row list section by section: a row belongs to the section
// opened last, and each section counts its own rows, so a row added or moved
// changes no number anywhere else.

#include <QVariant>

#include <utility>

#include "ui/rows/option_row_spec.hpp"

namespace ui::rows {

inline RowCondition when(const char* member, QVariant value) {
  return RowCondition{QByteArray(member), std::move(value)};
}

class RowListBuilder {
 public:
  // `edit_callback` is what an edit of a row tied to a member raises.
  explicit RowListBuilder(const char* edit_callback) : edit_callback_(edit_callback) {}

  // The page of a paged view that the sections opened next are shown on.
  void page(int page) { page_ = page; }
  // Opens a section; the rows added next belong to it.
  OptionSectionSpec& section(const char* label = "", bool collapsible = false) {
    list_.sections.push_back({.label = label,
                              .first = static_cast<int>(list_.rows.size()),
                              .count = 0,
                              .collapsible = collapsible,
                              .page = page_});
    return list_.sections.back();
  }
  // A row of the open section, tied to `member` when one is given.
  OptionRowSpec& add(const char* key, const char* title, ControlKind kind,
                     const char* member = nullptr, const char* description = nullptr) {
    OptionRowSpec spec;
    spec.key = key;
    spec.section = static_cast<int>(list_.sections.size()) - 1;
    spec.title = title;
    spec.kind = kind;
    if (member != nullptr) {
      spec.value_member = member;
      spec.edit_callback = edit_callback_;
    }
    if (description != nullptr) {
      spec.description_kind = DescriptionKind::Text;
      spec.description = description;
    }
    list_.rows.push_back(spec);
    ++list_.sections.back().count;
    return list_.rows.back();
  }
  // A switch over the member of its own key.
  OptionRowSpec& toggle(const char* key, const char* title, const char* description = nullptr) {
    return add(key, title, ControlKind::Switch, key, description);
  }
  OptionRowList take() { return std::move(list_); }

 private:
  const char* edit_callback_;
  int page_ = 0;
  OptionRowList list_;
};

}  // namespace ui::rows
