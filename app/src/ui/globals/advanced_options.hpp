#pragma once
// The advanced launch options as the settings and instance forms show them:
// each form member (named as the setting) with the value it shows by default,
// in the order a reset writes them back.

#include <QByteArray>
#include <QObject>
#include <QVariant>

#include <vector>

namespace ui::globals {

struct AdvancedOption {
  QByteArray member;
  QVariant standard;
};

const std::vector<AdvancedOption>& advanced_launch_options();

// Whether any of them differs from its default on `form`. Every member is
// read, so that a binding over this depends on all of them.
bool advanced_customised(const QObject& form);

}  // namespace ui::globals
