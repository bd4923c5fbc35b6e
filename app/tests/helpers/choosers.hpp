#pragma once
// Waiting for the file choosers, which answer on the UI thread once their
// program has ended, and a stand-in `zenity` that stays open until the test
// answers for the user.

#include <QCoreApplication>
#include <QTest>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "ui/services/app_config/chooser.hpp"

namespace choosers {

// Every chooser has ended and its answer (or its drop) has run.
[[nodiscard]] inline bool answered() {
  if (!QTest::qWaitFor([] { return ui::services::app_config::running_choosers() == 0; }, 10000))
    return false;
  QCoreApplication::sendPostedEvents();
  return true;
}

// A `zenity` first on PATH while it lives: each run notes itself and waits
// until the test answers it (or cancels it), runs in the order they started;
// one left waiting gives up after about 30 s, so a window that blocks on it
// fails instead of hanging.
class Gated {
 public:
  explicit Gated(std::filesystem::path dir) : dir_(std::move(dir)) {
    std::filesystem::create_directories(dir_ / "bin");
    const auto script = dir_ / "bin" / "zenity";
    std::ofstream(script) << "#!/bin/sh\n"
                             "d='"
                          << dir_.string()
                          << "'\n"
                             "echo run >> \"$d/runs\"\n"
                             "run=$(wc -l < \"$d/runs\")\n"
                             "n=0\n"
                             "while [ ! -e \"$d/gate-$run\" ]; do\n"
                             "  n=$((n+1)); [ \"$n\" -gt 600 ] && exit 1\n"
                             "  sleep 0.05\n"
                             "done\n"
                             "[ -s \"$d/answer-$run\" ] || exit 1\n"
                             "cat \"$d/answer-$run\"\n";
    std::filesystem::permissions(script, std::filesystem::perms::owner_all);
    old_path_ = std::getenv("PATH");
    setenv("PATH", ((dir_ / "bin").string() + ":" + old_path_).c_str(), 1);
  }
  ~Gated() { setenv("PATH", old_path_.c_str(), 1); }
  Gated(const Gated&) = delete;
  Gated& operator=(const Gated&) = delete;

  // How many times the chooser was started.
  int runs() const {
    std::ifstream in(dir_ / "runs");
    std::string all((std::istreambuf_iterator<char>(in)), {});
    return static_cast<int>(std::count(all.begin(), all.end(), '\n'));
  }
  // Waits until the chooser has been started `n` times in all.
  [[nodiscard]] bool wait_runs(int n) const {
    return QTest::qWaitFor([&] { return runs() >= n; }, 10000);
  }
  // The user picks `path` in the oldest chooser not answered yet.
  void answer(const std::string& path) { release(path + "\n"); }
  // The user closes the oldest chooser not answered yet.
  void cancel() { release(""); }

 private:
  void release(const std::string& output) {
    const std::string run = std::to_string(++answered_);
    std::ofstream(dir_ / ("answer-" + run)) << output;
    std::ofstream(dir_ / ("gate-" + run)).flush();
  }

  std::filesystem::path dir_;
  std::string old_path_;
  int answered_ = 0;
};

}  // namespace choosers
