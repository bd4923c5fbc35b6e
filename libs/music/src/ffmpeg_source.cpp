// Audio files through FFmpeg: the file is read through our own I/O callbacks
// (no protocol is ever opened), only audio demuxers may claim it, and every
// stream but the chosen audio one is discarded (cover art, subtitles).
//
// The FFmpeg libraries and the hundred libraries they pull in are loaded when
// the first file is opened, not when the program starts: linked in, they made
// every start-up wait for them, also when no music ever plays.

#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/intreadwrite.h>
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
}

#include <cerrno>
#include <cmath>
#include <cstring>
#include <limits>
#include <mutex>
#include <string>

#include "music/source.hpp"

namespace music::player {
namespace {

// The demuxers of the extensions the music folder lists: mp3, wav, ogg (Vorbis,
// Opus), flac, mov (m4a), aac (ADTS), asf (wma), aiff.
constexpr const char* kAudioDemuxers = "mp3,wav,w64,ogg,flac,mov,aac,asf,aiff";
constexpr int kIoBufferSize = 32768;

// The functions this file calls, looked up once in the loaded libraries.
#define PELMO_FFMPEG_FUNCTIONS(X)  \
  X(av_channel_layout_default)     \
  X(av_find_best_stream)           \
  X(av_frame_alloc)                \
  X(av_frame_clone)                \
  X(av_frame_free)                 \
  X(av_frame_unref)                \
  X(av_freep)                      \
  X(av_get_bytes_per_sample)       \
  X(av_log_set_level)              \
  X(av_malloc)                     \
  X(av_packet_alloc)               \
  X(av_packet_free)                \
  X(av_packet_get_side_data)       \
  X(av_packet_unref)               \
  X(av_read_frame)                 \
  X(av_rescale_q)                  \
  X(av_sample_fmt_is_planar)       \
  X(av_seek_frame)                 \
  X(av_strdup)                     \
  X(av_strerror)                   \
  X(avcodec_alloc_context3)        \
  X(avcodec_flush_buffers)         \
  X(avcodec_free_context)          \
  X(avcodec_open2)                 \
  X(avcodec_parameters_to_context) \
  X(avcodec_receive_frame)         \
  X(avcodec_send_packet)           \
  X(avformat_alloc_context)        \
  X(avformat_close_input)          \
  X(avformat_find_stream_info)     \
  X(avformat_flush)                \
  X(avformat_open_input)           \
  X(avio_alloc_context)            \
  X(avio_context_free)             \
  X(swr_alloc_set_opts2)           \
  X(swr_convert)                   \
  X(swr_free)                      \
  X(swr_get_out_samples)           \
  X(swr_init)                      \
  X(swr_set_matrix)

struct Ffmpeg {
#define PELMO_FFMPEG_MEMBER(name) decltype(&::name) name = nullptr;
  PELMO_FFMPEG_FUNCTIONS(PELMO_FFMPEG_MEMBER)
#undef PELMO_FFMPEG_MEMBER
};

// The sonames of the versions the headers describe.
constexpr const char* kLibraries[] = {
    "libavutil.so." AV_STRINGIFY(LIBAVUTIL_VERSION_MAJOR),
    "libswresample.so." AV_STRINGIFY(LIBSWRESAMPLE_VERSION_MAJOR),
    "libavcodec.so." AV_STRINGIFY(LIBAVCODEC_VERSION_MAJOR),
    "libavformat.so." AV_STRINGIFY(LIBAVFORMAT_VERSION_MAJOR),
};

// Loads the libraries on the first call (any thread); later calls return the
// same table or the same failure. The libraries stay loaded to the end.
std::expected<const Ffmpeg*, std::string> load_ffmpeg() {
  static std::once_flag once;
  static Ffmpeg table;
  static std::string failure;
  std::call_once(once, [] {
    std::vector<void*> handles;
    for (const char* name : kLibraries) {
      void* handle = ::dlopen(name, RTLD_NOW | RTLD_LOCAL);
      if (handle == nullptr) {
        const char* why = ::dlerror();
        failure = std::string("the audio decoder is not available: ") + (why ? why : name);
        return;
      }
      handles.push_back(handle);
    }
    auto find = [&](const char* symbol) -> void* {
      for (void* handle : handles) {
        if (void* found = ::dlsym(handle, symbol)) return found;
      }
      failure = std::string("the audio decoder lacks ") + symbol;
      return nullptr;
    };
#define PELMO_FFMPEG_LOOKUP(name) table.name = reinterpret_cast<decltype(&::name)>(find(#name));
    PELMO_FFMPEG_FUNCTIONS(PELMO_FFMPEG_LOOKUP)
#undef PELMO_FFMPEG_LOOKUP
  });
  if (!failure.empty()) return std::unexpected(failure);
  return &table;
}

std::string av_text(const Ffmpeg& ff, int code) {
  char text[AV_ERROR_MAX_STRING_SIZE] = {};
  ff.av_strerror(code, text, sizeof text);
  return text;
}

int read_fd(void* opaque, std::uint8_t* buffer, int size) {
  const int fd = *static_cast<int*>(opaque);
  for (;;) {
    const ssize_t n = ::read(fd, buffer, static_cast<size_t>(size));
    if (n > 0) return static_cast<int>(n);
    if (n == 0) return AVERROR_EOF;
    if (errno != EINTR) return AVERROR(errno);
  }
}

std::int64_t seek_fd(void* opaque, std::int64_t offset, int whence) {
  const int fd = *static_cast<int*>(opaque);
  if (whence & AVSEEK_SIZE) {
    const off_t here = ::lseek(fd, 0, SEEK_CUR);
    const off_t end = ::lseek(fd, 0, SEEK_END);
    ::lseek(fd, here, SEEK_SET);
    return end < 0 ? AVERROR(errno) : end;
  }
  const off_t at = ::lseek(fd, offset, whence & ~AVSEEK_FORCE);
  return at < 0 ? AVERROR(errno) : at;
}

class FfmpegSource final : public AudioSource {
 public:
  explicit FfmpegSource(const Ffmpeg& ff) : ff_(&ff) {}
  ~FfmpegSource() override {
    drop_held();
    ff_->av_frame_free(&frame_);
    ff_->av_packet_free(&packet_);
    ff_->swr_free(&swr_);
    ff_->avcodec_free_context(&codec_);
    if (format_ != nullptr) ff_->avformat_close_input(&format_);
    if (io_ != nullptr) {
      ff_->av_freep(&io_->buffer);
      ff_->avio_context_free(&io_);
    }
    if (fd_ >= 0) ::close(fd_);
  }

  std::expected<void, Error> open(const std::filesystem::path& path) {
    path_ = path.string();
    fd_ = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd_ < 0) return std::unexpected(Error::io(std::strerror(errno)));
    auto* buffer = static_cast<std::uint8_t*>(ff_->av_malloc(kIoBufferSize));
    io_ = ff_->avio_alloc_context(buffer, kIoBufferSize, 0, &fd_, read_fd, nullptr, seek_fd);
    format_ = ff_->avformat_alloc_context();
    if (io_ == nullptr || format_ == nullptr) return no_track();
    format_->pb = io_;
    format_->flags |= AVFMT_FLAG_CUSTOM_IO;
    format_->format_whitelist = ff_->av_strdup(kAudioDemuxers);
    // The path only lends its extension to the probe; the file is read through io_.
    if (ff_->avformat_open_input(&format_, path_.c_str(), nullptr, nullptr) < 0) {
      format_ = nullptr;  // freed by the failed call
      return no_track();
    }
    if (ff_->avformat_find_stream_info(format_, nullptr) < 0) return no_track();
    const AVCodec* decoder = nullptr;
    stream_ = ff_->av_find_best_stream(format_, AVMEDIA_TYPE_AUDIO, -1, -1, &decoder, 0);
    if (stream_ < 0 || decoder == nullptr) return no_track();
    for (unsigned i = 0; i < format_->nb_streams; ++i) {
      if (static_cast<int>(i) != stream_) format_->streams[i]->discard = AVDISCARD_ALL;
    }
    AVStream* stream = format_->streams[stream_];
    codec_ = ff_->avcodec_alloc_context3(decoder);
    if (codec_ == nullptr) return no_track();
    if (int rc = ff_->avcodec_parameters_to_context(codec_, stream->codecpar); rc < 0) {
      return std::unexpected(Error::decode(path_, av_text(*ff_, rc)));
    }
    if (int rc = ff_->avcodec_open2(codec_, decoder, nullptr); rc < 0) {
      return std::unexpected(Error::decode(path_, av_text(*ff_, rc)));
    }
    packet_ = ff_->av_packet_alloc();
    frame_ = ff_->av_frame_alloc();
    rate_ = codec_->sample_rate > 0 ? static_cast<std::uint32_t>(codec_->sample_rate) : 0;
    channels_ = static_cast<std::uint16_t>(std::max(codec_->ch_layout.nb_channels, 0));
    time_base_ = stream->time_base;
    if (rate_ == 0 || channels_ == 0) return no_track();
    // MP3 lengths in the header count the encoder's padding; the packets say
    // how much of it the decoder drops.
    const bool mp3 = std::strcmp(format_->iformat->name, "mp3") == 0;
    duration_ = mp3 ? 0 : container_duration(stream);
    if (duration_ <= 0) duration_ = scanned_duration();
    // A file that the probe accepted but whose packets never decode is no
    // audio file either: decode up to the first frames now and keep them until
    // the player has said which channels it wants.
    for (int empty = 0; held_.empty(); ++empty) {
      auto read = next_packet(nullptr);
      if (!read || (*read == ReadResult::EndOfStream && held_.empty()) || empty > 256) {
        return no_track();
      }
    }
    return {};
  }

  std::uint32_t source_rate() const override { return rate_; }
  std::uint16_t source_channels() const override { return channels_; }
  double duration() const override { return duration_; }

  void deliver_channels(std::uint16_t channels) override {
    out_channels_ = channels;
    ff_->swr_free(&swr_);  // made again for these channels on the next frame
  }

  std::expected<ReadResult, Error> read_packet(std::vector<float>& out) override {
    if (!held_.empty()) {
      for (AVFrame* frame : held_) append_frame(frame, out);
      drop_held();
      return ReadResult::Samples;
    }
    if (flushed_) return ReadResult::EndOfStream;
    return next_packet(&out);
  }

  std::expected<void, Error> seek(double seconds) override {
    if (!std::isfinite(seconds) || seconds < 0) return {};
    if (duration_ > 0) seconds = std::min(seconds, duration_);
    const auto ts =
        static_cast<std::int64_t>(std::floor(seconds * time_base_.den / time_base_.num));
    int rc = ff_->av_seek_frame(format_, stream_, ts, AVSEEK_FLAG_BACKWARD);
    if (rc < 0)
      rc = ff_->av_seek_frame(format_, stream_, ts, AVSEEK_FLAG_BACKWARD | AVSEEK_FLAG_ANY);
    if (rc < 0) return std::unexpected(Error::decode(path_, av_text(*ff_, rc)));
    ff_->avcodec_flush_buffers(codec_);
    drop_held();
    flushed_ = false;
    // Decoding restarts at a packet at or before the target; the samples
    // before it are dropped as they come.
    skip_until_ = static_cast<std::int64_t>(std::llround(seconds * rate_));
    next_sample_ = -1;
    return {};
  }

 private:
  std::unexpected<Error> no_track() const {
    return std::unexpected(Error::decode(path_, kNoAudioTrack));
  }

  double container_duration(const AVStream* stream) const {
    if (stream->duration != AV_NOPTS_VALUE && stream->duration > 0) {
      return static_cast<double>(stream->duration) * av_q2d(stream->time_base);
    }
    if (format_->duration != AV_NOPTS_VALUE && format_->duration > 0) {
      return static_cast<double>(format_->duration) / AV_TIME_BASE;
    }
    return 0;
  }

  // No length in the container: add up the packets, then start again.
  double scanned_duration() {
    std::int64_t total = 0;
    AVPacket* packet = ff_->av_packet_alloc();
    while (ff_->av_read_frame(format_, packet) >= 0) {
      if (packet->stream_index == stream_ && packet->duration > 0) {
        total += packet->duration;
        std::size_t size = 0;
        const std::uint8_t* skip =
            ff_->av_packet_get_side_data(packet, AV_PKT_DATA_SKIP_SAMPLES, &size);
        if (skip != nullptr && size >= 8 && rate_ > 0) {
          const auto dropped = static_cast<std::int64_t>(AV_RL32(skip)) + AV_RL32(skip + 4);
          total -= ff_->av_rescale_q(dropped, AVRational{1, static_cast<int>(rate_)}, time_base_);
        }
      }
      ff_->av_packet_unref(packet);
    }
    ff_->av_packet_free(&packet);
    ff_->av_seek_frame(format_, stream_, 0, AVSEEK_FLAG_BACKWARD);
    ff_->avformat_flush(format_);
    return static_cast<double>(total) * av_q2d(time_base_);
  }

  // Reads one packet and decodes it into `out`, or, without one, keeps the
  // decoded frames as they are.
  std::expected<ReadResult, Error> next_packet(std::vector<float>* out) {
    const int rc = ff_->av_read_frame(format_, packet_);
    if (rc == AVERROR_EOF || rc == AVERROR(EPIPE)) {
      // Drain what the decoder still holds.
      flushed_ = true;
      ff_->avcodec_send_packet(codec_, nullptr);
      const auto before = out ? out->size() : held_.size();
      receive_frames(out);
      const auto after = out ? out->size() : held_.size();
      return after > before ? ReadResult::Samples : ReadResult::EndOfStream;
    }
    if (rc < 0) return std::unexpected(Error::decode(path_, av_text(*ff_, rc)));
    if (packet_->stream_index == stream_ && ff_->avcodec_send_packet(codec_, packet_) >= 0) {
      receive_frames(out);
    }
    ff_->av_packet_unref(packet_);
    return ReadResult::Samples;
  }

  void receive_frames(std::vector<float>* out) {
    while (ff_->avcodec_receive_frame(codec_, frame_) >= 0) {
      if (out != nullptr) {
        append_frame(frame_, *out);
      } else if (frame_->nb_samples > 0) {
        if (AVFrame* kept = ff_->av_frame_clone(frame_)) held_.push_back(kept);
      }
      ff_->av_frame_unref(frame_);
    }
  }

  void drop_held() {
    for (AVFrame*& frame : held_) ff_->av_frame_free(&frame);
    held_.clear();
  }

  int delivered_channels() const { return out_channels_ > 0 ? out_channels_ : channels_; }

  // One converter from the frame's format and channels straight to interleaved
  // float of the delivered channels at the frame's rate (the player resamples),
  // made again when the frame's format or rate changes.
  bool converter_for(const AVFrame* frame) {
    if (swr_ != nullptr && frame->format == swr_format_ && frame->sample_rate == swr_rate_) {
      return true;
    }
    ff_->swr_free(&swr_);
    const int in_channels = frame->ch_layout.nb_channels;
    const int channels = delivered_channels();
    AVChannelLayout layout{};
    ff_->av_channel_layout_default(&layout, channels);
    // Each output channel takes one source channel whole (no mixing).
    std::vector<double> matrix(static_cast<std::size_t>(channels) * in_channels, 0.0);
    for (int c = 0; c < channels; ++c) matrix[c * in_channels + std::min(c, in_channels - 1)] = 1;
    if (ff_->swr_alloc_set_opts2(&swr_, &layout, AV_SAMPLE_FMT_FLT, frame->sample_rate,
                                 const_cast<AVChannelLayout*>(&frame->ch_layout),
                                 static_cast<AVSampleFormat>(frame->format), frame->sample_rate, 0,
                                 nullptr) < 0 ||
        ff_->swr_set_matrix(swr_, matrix.data(), in_channels) < 0 || ff_->swr_init(swr_) < 0) {
      ff_->swr_free(&swr_);
      return false;
    }
    swr_format_ = frame->format;
    swr_rate_ = frame->sample_rate;
    return true;
  }

  // Converts `frames` frames from `input` (plane pointers) into `out`.
  void convert(const std::uint8_t* const* input, int frames, std::vector<float>& out) {
    const int capacity = ff_->swr_get_out_samples(swr_, frames);
    if (capacity <= 0) return;
    const auto channels = static_cast<std::size_t>(delivered_channels());
    const std::size_t at = out.size();
    out.resize(at + static_cast<std::size_t>(capacity) * channels);
    auto* target = reinterpret_cast<std::uint8_t*>(out.data() + at);
    const int converted =
        ff_->swr_convert(swr_, &target, capacity, const_cast<const std::uint8_t**>(input), frames);
    out.resize(at + static_cast<std::size_t>(std::max(converted, 0)) * channels);
  }

  void append_frame(const AVFrame* frame, std::vector<float>& out) {
    const int frames = frame->nb_samples;
    if (frames <= 0 || frame->ch_layout.nb_channels != channels_) return;
    if (!converter_for(frame)) return;
    // Where this frame starts, in samples of the source rate.
    std::int64_t start = next_sample_;
    if (frame->best_effort_timestamp != AV_NOPTS_VALUE) {
      start = static_cast<std::int64_t>(std::llround(
          static_cast<double>(frame->best_effort_timestamp) * av_q2d(time_base_) * rate_));
    }
    if (start < 0 && next_sample_ < 0) start = 0;
    next_sample_ = start + frames;
    // After a seek the samples before the target never reach the converter.
    const int skip = skip_until_ > start
                         ? static_cast<int>(std::min<std::int64_t>(skip_until_ - start, frames))
                         : 0;
    if (next_sample_ >= skip_until_) skip_until_ = -1;
    if (skip >= frames) return;
    const auto format = static_cast<AVSampleFormat>(frame->format);
    const bool planar = ff_->av_sample_fmt_is_planar(format) != 0;
    const int planes = planar ? channels_ : 1;
    const std::ptrdiff_t offset = static_cast<std::ptrdiff_t>(skip) *
                                  ff_->av_get_bytes_per_sample(format) * (planar ? 1 : channels_);
    input_.resize(static_cast<std::size_t>(planes));
    for (int p = 0; p < planes; ++p) input_[p] = frame->extended_data[p] + offset;
    convert(input_.data(), frames - skip, out);
  }

  const Ffmpeg* ff_;
  std::string path_;
  int fd_ = -1;
  AVIOContext* io_ = nullptr;
  AVFormatContext* format_ = nullptr;
  AVCodecContext* codec_ = nullptr;
  SwrContext* swr_ = nullptr;
  int swr_format_ = -1;
  int swr_rate_ = 0;
  std::uint16_t out_channels_ = 0;  // 0: the source's own
  std::vector<const std::uint8_t*> input_;
  AVPacket* packet_ = nullptr;
  AVFrame* frame_ = nullptr;
  int stream_ = -1;
  AVRational time_base_{1, 1};
  std::uint32_t rate_ = 0;
  std::uint16_t channels_ = 0;
  double duration_ = 0;
  std::vector<AVFrame*> held_;  // decoded while opening, not yet delivered
  bool flushed_ = false;
  std::int64_t skip_until_ = -1;
  std::int64_t next_sample_ = -1;
};

}  // namespace

std::expected<std::unique_ptr<AudioSource>, Error> open_audio_file(
    const std::filesystem::path& path) {
  auto ff = load_ffmpeg();
  if (!ff) return std::unexpected(Error::decode(path.string(), ff.error()));
  (*ff)->av_log_set_level(AV_LOG_QUIET);
  auto source = std::make_unique<FfmpegSource>(**ff);
  if (auto opened = source->open(path); !opened) return std::unexpected(opened.error());
  return source;
}

}  // namespace music::player
