#include "ui/components/background/renderer_thread.hpp"

#include <pthread.h>

#include <array>
#include <cmath>
#include <system_error>
#include <tuple>
#include <vector>

#include "logging/log.hpp"
#include "ui/components/background/raster.hpp"
#include "ui/components/background/scene.hpp"
#include "ui/components/background/sky.hpp"

namespace ui::components::background::controller {

namespace {

constexpr std::string_view kRendererTarget = "background";

// The sky is one colour (black, or white when dark) at many strengths, so it
// is kept as 8-bit strengths with a colour table from strength to colour: a
// quarter of the memory of its RGBA words, and the same pixels when drawn.
QImage to_qimage(const sky::Image& sky, bool dark) {
  QImage image(static_cast<int>(sky.width), static_cast<int>(sky.height), QImage::Format_Indexed8);
  if (image.isNull()) return image;
  const int grey = dark ? 255 : 0;
  QList<QRgb> colours(256);
  for (int a = 0; a < 256; ++a) colours[a] = qRgba(grey, grey, grey, a);
  image.setColorTable(colours);
  for (std::uint32_t y = 0; y < sky.height; ++y) {
    const std::uint32_t* words = sky.pixels.data() + std::size_t{y} * sky.width;
    uchar* line = image.scanLine(static_cast<int>(y));
    for (std::uint32_t x = 0; x < sky.width; ++x) line[x] = static_cast<uchar>(words[x] >> 24);
  }
  return image;
}

}  // namespace

RendererThread::RendererThread(Deliver deliver) : deliver_(std::move(deliver)) {}

std::expected<std::unique_ptr<RendererThread>, std::string> RendererThread::spawn(Deliver deliver) {
  std::unique_ptr<RendererThread> self(new RendererThread(std::move(deliver)));
  try {
    self->thread_ = std::thread([raw = self.get()] {
      pthread_setname_np(pthread_self(), "pelmo-backdrop");
      raw->run();
    });
  } catch (const std::system_error& e) {
    return std::unexpected(std::string(e.what()));
  }
  return self;
}

RendererThread::~RendererThread() {
  {
    std::lock_guard lock(mutex_);
    closed_ = true;
  }
  ready_.notify_all();
  if (thread_.joinable()) thread_.join();
}

bool RendererThread::try_send(const FrameRequest& request) {
  {
    std::lock_guard lock(mutex_);
    if (closed_ || slot_) return false;
    slot_ = request;
  }
  ready_.notify_one();
  return true;
}

void RendererThread::run() {
  raster::Canvas canvas;
  std::optional<scene::Scene> scene;  // made with the first world frame
  std::vector<std::array<raster::Projected, 4>> projected;
  std::array<QImage, 2> buffers;
  int current = 1;  // the first frame draws into buffer 0
  std::optional<std::tuple<std::uint32_t, std::uint32_t, long, bool>> sky_key;

  for (;;) {
    FrameRequest request;
    {
      std::unique_lock lock(mutex_);
      ready_.wait(lock, [&] { return closed_ || slot_.has_value(); });
      if (closed_) return;
      request = *slot_;
      slot_.reset();
    }

    std::optional<QImage> world;
    if (!request.world && !buffers[0].isNull()) {
      // The world is drawn elsewhere now or not at all (the GPU took over,
      // or there is only the sky): its buffers and faces go until it is
      // asked for again.
      buffers = {};
      canvas = raster::Canvas();
      scene.reset();
      // Assigning {} would keep the storage.
      std::vector<std::array<raster::Projected, 4>>().swap(projected);
    }
    if (request.world) {
      current ^= 1;
      QImage& buffer = buffers[current];
      const QSize size(static_cast<int>(request.width), static_cast<int>(request.height));
      if (buffer.size() != size) buffer = QImage(size, QImage::Format_RGBA8888_Premultiplied);
      if (!buffer.isNull()) {
        // bits() copies a buffer the UI still shows before it is written.
        canvas.set_target(reinterpret_cast<std::uint32_t*>(buffer.bits()));
        if (!scene) scene.emplace();
        raster::draw_world(
            canvas, *scene,
            raster::FrameRequest{request.width, request.height, request.scale, request.camera_depth,
                                 request.red, request.green, request.blue, request.dark},
            projected);
        canvas.set_target(nullptr);
        world = buffer;
      }
    }

    std::optional<QImage> sky;
    const auto key =
        std::make_tuple(request.width, request.height,
                        static_cast<long>(std::floor(request.sky_scale * 1000.0)), request.dark);
    if (sky_key != key) {
      logging::debug(kRendererTarget, "sky redrawn at {}x{}", request.width, request.height);
      sky = to_qimage(sky::draw(request.width, request.height, request.sky_scale, request.dark),
                      request.dark);
      sky_key = key;
    }
    deliver_(std::move(world), std::move(sky));
  }
}

}  // namespace ui::components::background::controller
