#pragma once
// The instance the player has chosen and the news that the stored instances
// or accounts changed, for every area that follows them. The game view writes
// the choice; the other areas read it, and ask for a new listing here instead
// of reaching into the game view. UI thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "support/runtime/origin.hpp"

namespace ui::services {

// Ends its listener when it goes (or on `reset()`); outliving the notice is harmless.
class Subscription {
 public:
  Subscription() = default;
  explicit Subscription(std::function<void()> drop) : drop_(std::move(drop)) {}
  Subscription(Subscription&& other) noexcept : drop_(std::exchange(other.drop_, nullptr)) {}
  Subscription& operator=(Subscription&& other) noexcept {
    if (this != &other) {
      reset();
      drop_ = std::exchange(other.drop_, nullptr);
    }
    return *this;
  }
  Subscription(const Subscription&) = delete;
  Subscription& operator=(const Subscription&) = delete;
  ~Subscription() { reset(); }
  void reset() {
    if (auto drop = std::exchange(drop_, nullptr)) drop();
  }

 private:
  std::function<void()> drop_;
};

// A notice many may follow, in the order they subscribed. A listener may
// subscribe or end a subscription while the notice runs; the change counts
// from the next notice. Each listener runs with the origin of the code that
// subscribed it (see support/runtime/origin.hpp), not of the one that told.
template <class... Args>
class Notice {
 public:
  [[nodiscard]] Subscription subscribe(std::function<void(Args...)> listener) {
    const std::uint64_t id = listeners_->next++;
    listeners_->entries.emplace_back(id, support::runtime::with_origin(std::move(listener)));
    return Subscription([weak = std::weak_ptr<Listeners>(listeners_), id] {
      if (auto listeners = weak.lock())
        std::erase_if(listeners->entries, [id](const auto& entry) { return entry.first == id; });
    });
  }
  void notify(const Args&... args) const {
    const auto entries = listeners_->entries;
    for (const auto& [id, listener] : entries) {
      if (still_subscribed(id)) listener(args...);
    }
  }

 private:
  struct Listeners {
    std::uint64_t next = 0;
    std::vector<std::pair<std::uint64_t, std::function<void(Args...)>>> entries;
  };
  bool still_subscribed(std::uint64_t id) const {
    for (const auto& entry : listeners_->entries) {
      if (entry.first == id) return true;
    }
    return false;
  }
  std::shared_ptr<Listeners> listeners_ = std::make_shared<Listeners>();
};

class Selection {
 public:
  // The chosen instance's id; empty while none is chosen.
  const std::string& current_instance() const { return current_; }
  // Tells the followers when the id changes.
  void set_current_instance(std::string id);
  [[nodiscard]] Subscription on_current_instance(std::function<void()> listener);

  // Instances were created, changed or deleted: whoever lists them lists them
  // again, and `select` becomes the chosen one once it is listed.
  void instances_changed(std::optional<std::string> select = std::nullopt);
  [[nodiscard]] Subscription on_instances_changed(
      std::function<void(const std::optional<std::string>& select)> listener);

  // The files of one instance were written and its listing did not change:
  // whoever holds its record reads it again.
  void instance_saved(const std::string& id);
  [[nodiscard]] Subscription on_instance_saved(std::function<void(const std::string& id)> listener);

  // The content of one instance (its saves, mods, resource packs or
  // screenshots) was changed in the launcher: whoever counts it counts again.
  void content_changed(const std::string& id);
  [[nodiscard]] Subscription on_content_changed(
      std::function<void(const std::string& id)> listener);

  // An account was stored: whoever shows the accounts reads them again.
  void account_added();
  [[nodiscard]] Subscription on_account_added(std::function<void()> listener);

 private:
  std::string current_;
  Notice<> current_changed_;
  Notice<std::optional<std::string>> instances_changed_;
  Notice<std::string> instance_saved_;
  Notice<std::string> content_changed_;
  Notice<> account_added_;
};

}  // namespace ui::services
