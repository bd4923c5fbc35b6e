#pragma once
// The tables that name bridge members by text, checked against the bridges:
// the option row lists with the forms their views give them, the record
// mirrors and the advanced launch options. A misspelt name would otherwise
// read as nothing and write nowhere.

#include <QStringList>

namespace ui {

// One text per name that fits nothing; empty when every name fits.
QStringList member_faults();

// Ends the program with the faults in builds with assertions, before a view
// binds a misspelt name; nothing otherwise.
void assert_members_fit();

}  // namespace ui
