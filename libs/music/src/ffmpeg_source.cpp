// Audio files through FFmpeg: the file is read through our own I/O callbacks
// (no protocol is ever opened), only audio demuxers may claim it, and every
// stream but the chosen audio one is discarded (cover art, subtitles).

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
#include <string>

#include "music/source.hpp"

namespace music::player {
namespace {

// The demuxers of the extensions the music folder lists: mp3, wav, ogg (Vorbis,
// Opus), flac, mov (m4a), aac (ADTS), asf (wma), aiff.
constexpr const char* kAudioDemuxers = "mp3,wav,w64,ogg,flac,mov,aac,asf,aiff";
constexpr int kIoBufferSize = 32768;

std::string av_text(int code) {
  char text[AV_ERROR_MAX_STRING_SIZE] = {};
  av_strerror(code, text, sizeof text);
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
  ~FfmpegSource() override {
    av_frame_free(&frame_);
    av_packet_free(&packet_);
    swr_free(&swr_);
    avcodec_free_context(&codec_);
    if (format_ != nullptr) avformat_close_input(&format_);
    if (io_ != nullptr) {
      av_freep(&io_->buffer);
      avio_context_free(&io_);
    }
    if (fd_ >= 0) ::close(fd_);
  }

  std::expected<void, Error> open(const std::filesystem::path& path) {
    path_ = path.string();
    fd_ = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd_ < 0) return std::unexpected(Error::io(std::strerror(errno)));
    auto* buffer = static_cast<std::uint8_t*>(av_malloc(kIoBufferSize));
    io_ = avio_alloc_context(buffer, kIoBufferSize, 0, &fd_, read_fd, nullptr, seek_fd);
    format_ = avformat_alloc_context();
    if (io_ == nullptr || format_ == nullptr) return no_track();
    format_->pb = io_;
    format_->flags |= AVFMT_FLAG_CUSTOM_IO;
    format_->format_whitelist = av_strdup(kAudioDemuxers);
    // The path only lends its extension to the probe; the file is read through io_.
    if (avformat_open_input(&format_, path_.c_str(), nullptr, nullptr) < 0) {
      format_ = nullptr;  // freed by the failed call
      return no_track();
    }
    if (avformat_find_stream_info(format_, nullptr) < 0) return no_track();
    const AVCodec* decoder = nullptr;
    stream_ = av_find_best_stream(format_, AVMEDIA_TYPE_AUDIO, -1, -1, &decoder, 0);
    if (stream_ < 0 || decoder == nullptr) return no_track();
    for (unsigned i = 0; i < format_->nb_streams; ++i) {
      if (static_cast<int>(i) != stream_) format_->streams[i]->discard = AVDISCARD_ALL;
    }
    AVStream* stream = format_->streams[stream_];
    codec_ = avcodec_alloc_context3(decoder);
    if (codec_ == nullptr) return no_track();
    if (int rc = avcodec_parameters_to_context(codec_, stream->codecpar); rc < 0) {
      return std::unexpected(Error::decode(path_, av_text(rc)));
    }
    if (int rc = avcodec_open2(codec_, decoder, nullptr); rc < 0) {
      return std::unexpected(Error::decode(path_, av_text(rc)));
    }
    packet_ = av_packet_alloc();
    frame_ = av_frame_alloc();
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
    // audio file either: decode up to the first samples now and keep them.
    for (;;) {
      auto read = read_packet(pending_);
      if (!read || *read == ReadResult::EndOfStream) return no_track();
      if (!pending_.empty()) break;
      if (++empty_packets_ > 256) return no_track();
    }
    return {};
  }

  std::uint32_t source_rate() const override { return rate_; }
  std::uint16_t source_channels() const override { return channels_; }
  double duration() const override { return duration_; }

  std::expected<ReadResult, Error> read_packet(std::vector<std::int16_t>& out) override {
    if (!pending_.empty() && &out != &pending_) {
      out.insert(out.end(), pending_.begin(), pending_.end());
      pending_.clear();
      return ReadResult::Samples;
    }
    if (flushed_) return ReadResult::EndOfStream;
    const int rc = av_read_frame(format_, packet_);
    if (rc == AVERROR_EOF || rc == AVERROR(EPIPE)) {
      // Drain what the decoder still holds.
      flushed_ = true;
      avcodec_send_packet(codec_, nullptr);
      const auto before = out.size();
      receive_frames(out);
      return out.size() > before ? ReadResult::Samples : ReadResult::EndOfStream;
    }
    if (rc < 0) return std::unexpected(Error::decode(path_, av_text(rc)));
    if (packet_->stream_index == stream_ && avcodec_send_packet(codec_, packet_) >= 0) {
      receive_frames(out);
    }
    av_packet_unref(packet_);
    return ReadResult::Samples;
  }

  std::expected<void, Error> seek(double seconds) override {
    if (!std::isfinite(seconds) || seconds < 0) return {};
    if (duration_ > 0) seconds = std::min(seconds, duration_);
    const auto ts =
        static_cast<std::int64_t>(std::floor(seconds * time_base_.den / time_base_.num));
    int rc = av_seek_frame(format_, stream_, ts, AVSEEK_FLAG_BACKWARD);
    if (rc < 0) rc = av_seek_frame(format_, stream_, ts, AVSEEK_FLAG_BACKWARD | AVSEEK_FLAG_ANY);
    if (rc < 0) return std::unexpected(Error::decode(path_, av_text(rc)));
    avcodec_flush_buffers(codec_);
    pending_.clear();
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
    AVPacket* packet = av_packet_alloc();
    while (av_read_frame(format_, packet) >= 0) {
      if (packet->stream_index == stream_ && packet->duration > 0) {
        total += packet->duration;
        std::size_t size = 0;
        const std::uint8_t* skip = av_packet_get_side_data(packet, AV_PKT_DATA_SKIP_SAMPLES, &size);
        if (skip != nullptr && size >= 8 && rate_ > 0) {
          const auto dropped = static_cast<std::int64_t>(AV_RL32(skip)) + AV_RL32(skip + 4);
          total -= av_rescale_q(dropped, AVRational{1, static_cast<int>(rate_)}, time_base_);
        }
      }
      av_packet_unref(packet);
    }
    av_packet_free(&packet);
    av_seek_frame(format_, stream_, 0, AVSEEK_FLAG_BACKWARD);
    avformat_flush(format_);
    return static_cast<double>(total) * av_q2d(time_base_);
  }

  void receive_frames(std::vector<std::int16_t>& out) {
    while (avcodec_receive_frame(codec_, frame_) >= 0) {
      append_frame(out);
      av_frame_unref(frame_);
    }
  }

  void append_frame(std::vector<std::int16_t>& out) {
    const int frames = frame_->nb_samples;
    if (frames <= 0 || frame_->ch_layout.nb_channels != channels_) return;
    if (swr_ == nullptr || frame_->format != swr_format_) {
      swr_free(&swr_);
      if (swr_alloc_set_opts2(&swr_, &frame_->ch_layout, AV_SAMPLE_FMT_S16, frame_->sample_rate,
                              &frame_->ch_layout, static_cast<AVSampleFormat>(frame_->format),
                              frame_->sample_rate, 0, nullptr) < 0 ||
          swr_init(swr_) < 0) {
        swr_free(&swr_);
        return;
      }
      swr_format_ = frame_->format;
    }
    // Where this frame starts, in samples of the source rate.
    std::int64_t start = next_sample_;
    if (frame_->best_effort_timestamp != AV_NOPTS_VALUE) {
      start = static_cast<std::int64_t>(std::llround(
          static_cast<double>(frame_->best_effort_timestamp) * av_q2d(time_base_) * rate_));
    }
    if (start < 0 && next_sample_ < 0) start = 0;
    next_sample_ = start + frames;
    const std::size_t at = out.size();
    out.resize(at + static_cast<std::size_t>(frames) * channels_);
    auto* target = reinterpret_cast<std::uint8_t*>(out.data() + at);
    const int converted = swr_convert(
        swr_, &target, frames, const_cast<const std::uint8_t**>(frame_->extended_data), frames);
    out.resize(at + static_cast<std::size_t>(std::max(converted, 0)) * channels_);
    if (skip_until_ > start) {
      const auto drop =
          std::min<std::int64_t>(skip_until_ - start, std::max(converted, 0)) * channels_;
      out.erase(out.begin() + static_cast<std::ptrdiff_t>(at),
                out.begin() + static_cast<std::ptrdiff_t>(at + static_cast<std::size_t>(drop)));
    }
    if (next_sample_ >= skip_until_) skip_until_ = -1;
  }

  std::string path_;
  int fd_ = -1;
  AVIOContext* io_ = nullptr;
  AVFormatContext* format_ = nullptr;
  AVCodecContext* codec_ = nullptr;
  SwrContext* swr_ = nullptr;
  int swr_format_ = -1;
  AVPacket* packet_ = nullptr;
  AVFrame* frame_ = nullptr;
  int stream_ = -1;
  AVRational time_base_{1, 1};
  std::uint32_t rate_ = 0;
  std::uint16_t channels_ = 0;
  double duration_ = 0;
  std::vector<std::int16_t> pending_;
  int empty_packets_ = 0;
  bool flushed_ = false;
  std::int64_t skip_until_ = -1;
  std::int64_t next_sample_ = -1;
};

}  // namespace

std::expected<std::unique_ptr<AudioSource>, Error> open_audio_file(
    const std::filesystem::path& path) {
  av_log_set_level(AV_LOG_QUIET);
  auto source = std::make_unique<FfmpegSource>();
  if (auto opened = source->open(path); !opened) return std::unexpected(opened.error());
  return source;
}

}  // namespace music::player
