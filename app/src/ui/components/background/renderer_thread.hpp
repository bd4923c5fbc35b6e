#pragma once
// The thread "pelmo-backdrop": waits for frame requests (a channel of
// capacity 1), draws the CPU world and the sky, and hands the images to the
// UI through `deliver`. It owns the scene, the canvas and the two frame
// buffers that alternate; the UI shares a finished buffer without a copy and
// a buffer the UI still holds is copied before it is drawn again.

#include <QImage>

#include <condition_variable>
#include <expected>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "ui/components/background/controller.hpp"

namespace ui::components::background::controller {

class RendererThread {
 public:
  using Deliver = std::function<void(std::optional<QImage> world, std::optional<QImage> sky)>;

  [[nodiscard]] static std::expected<std::unique_ptr<RendererThread>, std::string> spawn(
      Deliver deliver);
  // Closes the channel and waits for the thread to end.
  ~RendererThread();
  RendererThread(const RendererThread&) = delete;
  RendererThread& operator=(const RendererThread&) = delete;

  // False when a request is already waiting or the channel is closed.
  bool try_send(const FrameRequest& request);

 private:
  explicit RendererThread(Deliver deliver);
  void run();

  Deliver deliver_;
  std::mutex mutex_;
  std::condition_variable ready_;
  std::optional<FrameRequest> slot_;
  bool closed_ = false;
  std::thread thread_;
};

}  // namespace ui::components::background::controller
