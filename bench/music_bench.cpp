// The music player's decode path over a 3-minute stereo 44.1 kHz MP3 (lame):
// decoded, resampled to 48 kHz and played out in 16 ms buffers, as fast as the
// worker goes, at transform sizes 512 and 16384 (the spectrum bars are not
// shown, so the output analyses nothing: the two differ only by chance),
// against FFmpeg's libraries doing the same conversion as `ffmpeg -af
// aresample=48000:filter_size=1:linear_interp=1 -c:a pcm_f32le` does it: the
// same file opened and probed, decoded, and resampled to 48 kHz interleaved
// float by one converter with the cheapest resampler, linear interpolation.
// Each run is a fresh process, and neither side's start-up counts: the libraries
// are loaded before the clock starts (the player opens a 2-second file first),
// and each side is timed from opening the 3-minute file to its last sample.
// Eleven rounds, interleaved, the order turned every round.
// Reported, as medians: CPU seconds per second of audio against the libraries'
// (target: at most 1.3x), and the output call's p99 against its 16 ms period.

#include <sys/resource.h>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
}

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "music/player.hpp"
#include "testing/audio.hpp"
#include "testing/fixtures.hpp"

namespace {

using namespace music::player;

double cpu_seconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
         static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

struct Run {
  double cpu;    // seconds
  double audio;  // seconds played
  double p99_us;
};

Run play_through(const std::filesystem::path& file, std::size_t analysis_size, int seconds) {
  auto shared = std::make_shared<PlayerShared>(48000, 2);
  shared->analysis_size = analysis_size;
  std::thread worker([shared] { run_worker(shared); });
  auto playlist = std::make_shared<std::vector<music::Track>>(
      std::vector<music::Track>{{"bench.mp3", file.string()}});
  const double start_cpu = cpu_seconds();
  (void)send_command(*shared, Start{music::SavedTrack{file.string(), 0}, playlist, true, true});
  std::vector<float> buffer(768 * 2);  // 16 ms
  std::vector<double> calls;
  calls.reserve(static_cast<std::size_t>(seconds) * 1000 / 16 + 1);
  auto now = Clock::now();
  std::size_t frames = 0;  // played from the ring, underruns not counted
  // Within a buffer of the end: the worker, two seconds ahead, has decoded the
  // whole file and not yet started the one-track playlist again.
  const std::size_t wanted = static_cast<std::size_t>(seconds) * 48000 - 768;
  while (frames < wanted) {
    std::size_t available = 0;
    {
      // The worker does not wake the output (a real device asks on its own
      // clock): look again every millisecond, so the worker never waits on a
      // full ring while this output idles, and goes as fast as it can.
      std::unique_lock lock(shared->lock);
      shared->wake.wait_for(lock, std::chrono::milliseconds(1), [&] {
        return shared->state.ring.size() >= buffer.size() || shared->state.ended;
      });
      // Before the first buffer the track is loaded a moment before it plays.
      const bool stopped = frames > 0 && shared->state.loaded && !shared->state.playing;
      if (shared->state.ended || stopped) break;
      available = std::min(shared->state.ring.size(), buffer.size());
    }
    if (available == 0) continue;  // nothing decoded yet
    const auto t0 = std::chrono::steady_clock::now();
    render_output(*shared, buffer, 2, now);
    calls.push_back(
        std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count());
    now += std::chrono::milliseconds(16);
    frames += available / 2;
  }
  close_channel(*shared);
  worker.join();
  const double cpu = cpu_seconds() - start_cpu;
  std::sort(calls.begin(), calls.end());
  const double p99 = calls.empty() ? 0 : calls[calls.size() * 99 / 100];
  return {cpu, static_cast<double>(frames) / 48000, p99};
}

// The player's run, with the decoder's libraries loaded beforehand by opening `warm_up`.
Run player_run(const std::filesystem::path& file, const std::filesystem::path& warm_up,
               std::size_t analysis_size, int seconds) {
  if (!open_audio_file(warm_up)) {
    std::fprintf(stderr, "the player cannot open %s\n", warm_up.c_str());
    std::exit(1);
  }
  return play_through(file, analysis_size, seconds);
}

[[noreturn]] void reference_failed(const char* what) {
  std::fprintf(stderr, "the reference failed: %s\n", what);
  std::exit(1);
}

// What ffmpeg does for `-af aresample=48000:filter_size=1:linear_interp=1 -c:a
// pcm_f32le`, called directly: open and probe, decode every frame and convert
// it to 48 kHz interleaved float in one converter. Returns the CPU seconds and
// the seconds of audio made.
std::pair<double, double> reference_run(const std::filesystem::path& file) {
  av_log_set_level(AV_LOG_QUIET);
  const double start_cpu = cpu_seconds();
  AVFormatContext* format = nullptr;
  if (avformat_open_input(&format, file.c_str(), nullptr, nullptr) < 0) reference_failed("open");
  if (avformat_find_stream_info(format, nullptr) < 0) reference_failed("probe");
  const AVCodec* decoder = nullptr;
  const int stream = av_find_best_stream(format, AVMEDIA_TYPE_AUDIO, -1, -1, &decoder, 0);
  if (stream < 0) reference_failed("no audio stream");
  AVCodecContext* codec = avcodec_alloc_context3(decoder);
  if (avcodec_parameters_to_context(codec, format->streams[stream]->codecpar) < 0 ||
      avcodec_open2(codec, decoder, nullptr) < 0) {
    reference_failed("decoder");
  }
  SwrContext* swr = nullptr;
  if (swr_alloc_set_opts2(&swr, &codec->ch_layout, AV_SAMPLE_FMT_FLT, 48000, &codec->ch_layout,
                          codec->sample_fmt, codec->sample_rate, 0, nullptr) < 0 ||
      av_opt_set_int(swr, "filter_size", 1, 0) < 0 ||
      av_opt_set_int(swr, "linear_interp", 1, 0) < 0 || swr_init(swr) < 0) {
    reference_failed("converter");
  }
  AVPacket* packet = av_packet_alloc();
  AVFrame* frame = av_frame_alloc();
  std::vector<float> out;
  std::int64_t made = 0;
  auto convert = [&](const AVFrame* in) {
    const int capacity = swr_get_out_samples(swr, in ? in->nb_samples : 0);
    out.resize(static_cast<std::size_t>(capacity) * 2);
    auto* target = reinterpret_cast<std::uint8_t*>(out.data());
    const int n = swr_convert(swr, &target, capacity,
                              in ? const_cast<const std::uint8_t**>(in->extended_data) : nullptr,
                              in ? in->nb_samples : 0);
    if (n < 0) reference_failed("convert");
    made += n;
  };
  auto receive = [&] {
    while (avcodec_receive_frame(codec, frame) >= 0) {
      convert(frame);
      av_frame_unref(frame);
    }
  };
  while (av_read_frame(format, packet) >= 0) {
    if (packet->stream_index == stream && avcodec_send_packet(codec, packet) >= 0) receive();
    av_packet_unref(packet);
  }
  avcodec_send_packet(codec, nullptr);
  receive();
  convert(nullptr);
  av_frame_free(&frame);
  av_packet_free(&packet);
  swr_free(&swr);
  avcodec_free_context(&codec);
  avformat_close_input(&format);
  return {cpu_seconds() - start_cpu, static_cast<double>(made) / 48000};
}

constexpr int kRounds = 11;

double median(std::vector<double> values) {
  std::ranges::sort(values);
  return values[values.size() / 2];
}

std::string self() {
  return "'" + std::filesystem::read_symlink("/proc/self/exe").string() + "'";
}

// One run of the player in a fresh process of this program.
Run player_process(const std::filesystem::path& file, const std::filesystem::path& warm_up,
                   std::size_t analysis_size, int seconds) {
  const auto out = pelmo_testing::run_command(
      self() + " --play '" + file.string() + "' '" + warm_up.string() + "' " +
      std::to_string(analysis_size) + " " + std::to_string(seconds));
  Run run{};
  // A run that stopped short of the file's end is no figure.
  if (out.status != 0 ||
      std::sscanf(out.out.c_str(), "%lf %lf %lf", &run.cpu, &run.audio, &run.p99_us) != 3 ||
      run.audio < seconds - 1) {
    std::fprintf(stderr, "the player run failed: %s\n", out.out.c_str());
    std::exit(1);
  }
  return run;
}

// CPU seconds per second of audio of one reference run in a fresh process.
double reference_process(const std::filesystem::path& file) {
  const auto out = pelmo_testing::run_command(self() + " --reference '" + file.string() + "'");
  double cpu = 0, audio = 0;
  if (out.status != 0 || std::sscanf(out.out.c_str(), "%lf %lf", &cpu, &audio) != 2 || audio <= 0) {
    std::fprintf(stderr, "the reference run failed: %s\n", out.out.c_str());
    std::exit(1);
  }
  return cpu / audio;
}

std::filesystem::path mp3_of(const pelmo_testing::TempHome& home, const char* name,
                             double seconds) {
  const auto wav = home.tmp() / (std::string(name) + ".wav");
  pelmo_testing::write_wav(wav, 44100, 2, pelmo_testing::sine(440, seconds, 44100, 2, 0.4));
  const auto mp3 = home.tmp() / (std::string(name) + ".mp3");
  pelmo_testing::encode(wav, mp3, true);
  return mp3;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 6 && std::strcmp(argv[1], "--play") == 0) {
    const auto run = player_run(argv[2], argv[3], std::stoul(argv[4]), std::stoi(argv[5]));
    std::printf("%.6f %.3f %.3f\n", run.cpu, run.audio, run.p99_us);
    return 0;
  }
  if (argc == 3 && std::strcmp(argv[1], "--reference") == 0) {
    const auto [cpu, audio] = reference_run(argv[2]);
    std::printf("%.6f %.3f\n", cpu, audio);
    return 0;
  }
  pelmo_testing::TempHome home;
  const auto mp3 = mp3_of(home, "bench", 180);
  const auto short_mp3 = mp3_of(home, "short", 2);

  const std::size_t sizes[] = {512, 16384};
  std::vector<double> reference_per_s;  // CPU s per s of audio
  std::vector<double> per_s[2], p99[2], ratios[2];
  for (int round = 0; round < kRounds; ++round) {
    // The three runs of a round in turned order: the reference first, last or between.
    double reference = 0;
    Run runs[2]{};
    for (int slot = 0; slot < 3; ++slot) {
      const int which = (slot + round) % 3;  // 0: the reference, 1 and 2: the player's sizes
      if (which == 0) {
        reference = reference_process(mp3);
      } else {
        runs[which - 1] = player_process(mp3, short_mp3, sizes[which - 1], 180);
      }
    }
    reference_per_s.push_back(reference);
    for (int i = 0; i < 2; ++i) {
      const double player = runs[i].cpu / std::max(runs[i].audio, 1.0);
      per_s[i].push_back(player);
      p99[i].push_back(runs[i].p99_us);
      ratios[i].push_back(player / std::max(reference, 1e-9));
    }
  }
  std::printf(
      "FFmpeg's libraries, decode and linear resample to 48 kHz float: %.5f CPU s per s of audio, "
      "without start-up, median of %d\n",
      median(reference_per_s), kRounds);
  for (int i = 0; i < 2; ++i) {
    std::printf(
        "player, n = %zu: %.5f CPU s per s of audio, without start-up, %.3fx FFmpeg's libraries "
        "(target <= 1.3x; rounds %.3f to %.3f); output call p99 %.1f us of a 16000 us period "
        "(%.4f)\n",
        sizes[i], median(per_s[i]), median(ratios[i]), *std::ranges::min_element(ratios[i]),
        *std::ranges::max_element(ratios[i]), median(p99[i]), median(p99[i]) / 16000);
  }
  return 0;  // reported, not failed: shared machines vary
}
