#pragma once
// The tables that name bridge members by text, checked against the bridges:
// the option row lists with the forms their views give them, the record
// mirrors, the advanced launch options, and the Theme colour roles handed to
// the markup. A misspelt name would otherwise read as nothing and write nowhere.

#include <QStringList>

#include <vector>

#include "ui/globals/theme_roles.hpp"

namespace ui::rows {
struct OptionRowList;
}

namespace ui {

// One text per name that fits nothing; empty when every name fits.
QStringList member_faults();

// The rows of `list` that edit a form member named in `unsourced` (the members
// no stored setting feeds): such an edit shows and is never saved.
QStringList unsaved_rows(const rows::OptionRowList& list, const QStringList& unsourced);

// The members of `stored` (the form members that stored settings feed) that no
// row of `list` edits and that are not edited elsewhere: such a setting is
// kept, shown to no one and never changed.
QStringList rowless_settings(const rows::OptionRowList& list,
                             const std::vector<QByteArray>& stored);

// The role tables that C++ hands to the markup, and what in them names no
// colour of the Theme.
std::vector<globals::RoleTable> theme_role_tables();
QStringList theme_role_faults(const std::vector<globals::RoleTable>& tables);

// Ends the program with the faults in builds with assertions, before a view
// binds a misspelt name; nothing otherwise.
void assert_members_fit();

}  // namespace ui
