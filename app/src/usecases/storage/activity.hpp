#pragma once
// What writes into the storage roots right now: running games and running
// installs (a Play's install and launch, a content download, an instance
// being created). A root may move only while none runs: moving the
// instances folder under a running game loses what the game saves.

#include <atomic>
#include <memory>

namespace usecases::storage {

class Activity {
 public:
  enum class Kind { Game, Install };

  // Counts one running game or install until the last copy is dropped.
  using Hold = std::shared_ptr<const void>;
  [[nodiscard]] Hold hold(Kind kind);

  int running(Kind kind) const;
  bool busy() const { return running(Kind::Game) > 0 || running(Kind::Install) > 0; }

 private:
  std::shared_ptr<std::atomic<int>> games_ = std::make_shared<std::atomic<int>>(0);
  std::shared_ptr<std::atomic<int>> installs_ = std::make_shared<std::atomic<int>>(0);
};

// The process-wide record; the moves consult it.
Activity& activity();

}  // namespace usecases::storage
