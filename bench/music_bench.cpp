// The music player's decode path over a 3-minute stereo 44.1 kHz MP3 (lame):
// decoded, resampled to 48 kHz and played out in 16 ms buffers, as fast as the
// worker goes, at transform sizes 512 and 16384 (the spectrum bars are not
// shown, so the output analyses nothing: the two differ only by chance).
// Each run is a fresh process, as `ffmpeg -f null` decoding the same file is:
// five rounds of the three interleaved. Reported, as medians: CPU seconds per
// second of audio against ffmpeg's (target: at most 1.3x), and the output
// call's p99 against its 16 ms period.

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

Run play_through(const std::filesystem::path& file, std::size_t analysis_size) {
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
    // The player stops at the end of the one-track playlist only through the
    // wrap; stop after the file's length instead.
    if (frames >= 180 * 48000) break;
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
Run player_process(const std::filesystem::path& file, std::size_t analysis_size) {
  const auto out = pelmo_testing::run_command(
      "'" + std::filesystem::read_symlink("/proc/self/exe").string() + "' --play '" +
      file.string() + "' " + std::to_string(analysis_size));
  Run run{};
  if (out.status != 0 ||
      std::sscanf(out.out.c_str(), "%lf %lf %lf", &run.cpu, &run.audio, &run.p99_us) != 3) {
    std::fprintf(stderr, "the player run failed: %s\n", out.out.c_str());
    std::exit(1);
  }
  return run;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 4 && std::strcmp(argv[1], "--play") == 0) {
    const auto run = play_through(argv[2], std::stoul(argv[3]));
    std::printf("%.6f %.3f %.3f\n", run.cpu, run.audio, run.p99_us);
    return 0;
  }
  pelmo_testing::TempHome home;
  const auto wav = home.tmp() / "bench.wav";
  pelmo_testing::write_wav(wav, 44100, 2, pelmo_testing::sine(440, 180, 44100, 2, 0.4));
  const auto mp3 = home.tmp() / "bench.mp3";
  pelmo_testing::encode(wav, mp3, true);

  const std::size_t sizes[] = {512, 16384};
  std::vector<double> ffmpeg_cpu;
  std::vector<Run> runs[2];
  std::vector<double> ratios[2];
  for (int round = 0; round < kRounds; ++round) {
    const double before = cpu_seconds(RUSAGE_CHILDREN);
    const auto reference = pelmo_testing::run_command("ffmpeg -nostdin -v error -threads 1 -i '" +
                                                      mp3.string() + "' -f null - 2>&1");
    ffmpeg_cpu.push_back(cpu_seconds(RUSAGE_CHILDREN) - before);
    if (reference.status != 0) {
      std::fprintf(stderr, "ffmpeg failed: %s\n", reference.out.c_str());
      return 1;
    }
    for (int i = 0; i < 2; ++i) {
      runs[i].push_back(player_process(mp3, sizes[i]));
      ratios[i].push_back(runs[i].back().cpu / std::max(ffmpeg_cpu.back(), 1e-6));
    }
  }
  const double reference = median(ffmpeg_cpu);
  std::printf("ffmpeg -f null: %.3f CPU s for 180 s of audio (%.5f of real time), median of %d\n",
              reference, reference / 180, kRounds);
  for (int i = 0; i < 2; ++i) {
    std::vector<double> cpu, audio, p99;
    for (const auto& run : runs[i]) {
      cpu.push_back(run.cpu);
      audio.push_back(run.audio);
      p99.push_back(run.p99_us);
    }
    const double ratio = median(ratios[i]);
    std::printf(
        "player, n = %zu: %.3f CPU s for %.1f s of audio (%.5f of real time), %.2fx ffmpeg "
        "(target <= 1.3x; rounds %.2f to %.2f); output call p99 %.1f us of a 16000 us period "
        "(%.4f)\n",
        sizes[i], median(cpu), median(audio), median(cpu) / median(audio), ratio,
        *std::ranges::min_element(ratios[i]), *std::ranges::max_element(ratios[i]), median(p99),
        median(p99) / 16000);
  }
  return 0;  // reported, not failed: shared machines vary
}
