// The music player's decode path over a 3-minute stereo 44.1 kHz MP3 (lame):
// decoded, resampled to 48 kHz and played out in 16 ms buffers, as fast as the
// worker goes, at transform sizes 512 and 16384 (the spectrum bars are not
// shown, so the output analyses nothing: the two differ only by chance),
// against ffmpeg doing the same conversion (the same file decoded, resampled
// to 48 kHz with its cheapest resampler, linear interpolation, and made
// interleaved float): `ffmpeg -af aresample=48000:filter_size=1:linear_interp=1
// -c:a pcm_f32le -f null`.
// Each run is a fresh process. Neither side's start-up counts: each side also
// plays a 2-second file of the same encoder, and the figure is what the 178
// seconds more cost (ffmpeg's process start, library loading and probing, and
// the player's opening of the decoder, fall out). Five rounds, interleaved.
// Reported, as medians: CPU seconds per second of audio against ffmpeg's
// (target: at most 1.3x), and the output call's p99 against its 16 ms period.

#include <sys/resource.h>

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

double cpu_seconds(int who) {
  rusage usage{};
  getrusage(who, &usage);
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
  const double start_cpu = cpu_seconds(RUSAGE_SELF);
  (void)send_command(*shared, Start{music::SavedTrack{file.string(), 0}, playlist, true, true});
  std::vector<float> buffer(768 * 2);  // 16 ms
  std::vector<double> calls;
  auto now = Clock::now();
  std::size_t frames = 0;
  for (;;) {
    {
      std::unique_lock lock(shared->lock);
      shared->wake.wait_for(lock, std::chrono::milliseconds(50), [&] {
        return shared->state.ring.size() >= buffer.size() || shared->state.ended;
      });
      if (shared->state.ended || (shared->state.loaded && !shared->state.playing)) break;
    }
    const auto t0 = std::chrono::steady_clock::now();
    render_output(*shared, buffer, 2, now);
    calls.push_back(
        std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count());
    now += std::chrono::milliseconds(16);
    frames += 768;
    // The player starts the one-track playlist again at its end; stop after
    // the file's length instead.
    if (frames >= static_cast<std::size_t>(seconds) * 48000) break;
  }
  close_channel(*shared);
  worker.join();
  const double cpu = cpu_seconds(RUSAGE_SELF) - start_cpu;
  std::sort(calls.begin(), calls.end());
  const double p99 = calls.empty() ? 0 : calls[calls.size() * 99 / 100];
  return {cpu, static_cast<double>(frames) / 48000, p99};
}

constexpr int kRounds = 5;

double median(std::vector<double> values) {
  std::ranges::sort(values);
  return values[values.size() / 2];
}

// One run of the player in a fresh process of this program.
Run player_process(const std::filesystem::path& file, std::size_t analysis_size, int seconds) {
  const auto out = pelmo_testing::run_command(
      "'" + std::filesystem::read_symlink("/proc/self/exe").string() + "' --play '" +
      file.string() + "' " + std::to_string(analysis_size) + " " + std::to_string(seconds));
  Run run{};
  if (out.status != 0 ||
      std::sscanf(out.out.c_str(), "%lf %lf %lf", &run.cpu, &run.audio, &run.p99_us) != 3) {
    std::fprintf(stderr, "the player run failed: %s\n", out.out.c_str());
    std::exit(1);
  }
  return run;
}

// CPU seconds of one ffmpeg run doing the player's conversion of `file`.
double ffmpeg_cpu(const std::filesystem::path& file) {
  const double before = cpu_seconds(RUSAGE_CHILDREN);
  const auto run = pelmo_testing::run_command(
      "ffmpeg -nostdin -v error -threads 1 -i '" + file.string() +
      "' -af aresample=48000:filter_size=1:linear_interp=1 -c:a pcm_f32le -f null - 2>&1");
  if (run.status != 0) {
    std::fprintf(stderr, "ffmpeg failed: %s\n", run.out.c_str());
    std::exit(1);
  }
  return cpu_seconds(RUSAGE_CHILDREN) - before;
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
  if (argc == 5 && std::strcmp(argv[1], "--play") == 0) {
    const auto run = play_through(argv[2], std::stoul(argv[3]), std::stoi(argv[4]));
    std::printf("%.6f %.3f %.3f\n", run.cpu, run.audio, run.p99_us);
    return 0;
  }
  pelmo_testing::TempHome home;
  const auto mp3 = mp3_of(home, "bench", 180);
  const auto short_mp3 = mp3_of(home, "short", 2);

  const std::size_t sizes[] = {512, 16384};
  std::vector<double> ffmpeg_per_s;  // CPU s per s of audio beyond the short file
  std::vector<double> per_s[2], p99[2], ratios[2];
  for (int round = 0; round < kRounds; ++round) {
    const double reference = (ffmpeg_cpu(mp3) - ffmpeg_cpu(short_mp3)) / 178;
    ffmpeg_per_s.push_back(reference);
    const Run short_run = player_process(short_mp3, sizes[0], 2);
    for (int i = 0; i < 2; ++i) {
      const Run run = player_process(mp3, sizes[i], 180);
      const double player = (run.cpu - short_run.cpu) / std::max(run.audio - short_run.audio, 1.0);
      per_s[i].push_back(player);
      p99[i].push_back(run.p99_us);
      ratios[i].push_back(player / std::max(reference, 1e-9));
    }
  }
  std::printf(
      "ffmpeg, decode and linear resample to 48 kHz float: %.5f CPU s per s of audio beyond "
      "start-up, median of %d\n",
      median(ffmpeg_per_s), kRounds);
  for (int i = 0; i < 2; ++i) {
    std::printf(
        "player, n = %zu: %.5f CPU s per s of audio beyond start-up, %.3fx ffmpeg (target <= "
        "1.3x; rounds %.3f to %.3f); output call p99 %.1f us of a 16000 us period (%.4f)\n",
        sizes[i], median(per_s[i]), median(ratios[i]), *std::ranges::min_element(ratios[i]),
        *std::ranges::max_element(ratios[i]), median(p99[i]), median(p99[i]) / 16000);
  }
  return 0;  // reported, not failed: shared machines vary
}
