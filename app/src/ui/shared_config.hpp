#pragma once
// The one in-memory settings record of the running launcher, shared by the
// controllers: they read it, change it through the store (which saves it) and
// give a task on a worker thread a copy, never the cell itself.

#include <memory>

#include "context/settings_store.hpp"

namespace ui {

using SharedConfig = std::shared_ptr<context::SettingsStore>;

}  // namespace ui
