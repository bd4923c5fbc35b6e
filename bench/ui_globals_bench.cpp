// Setting 50 members of the UI globals to the values they already hold (what
// every controller refresh does) against assigning the same values to a plain
// struct. Prints both times and the ratio.

#include <QString>

#include <cstdio>
#include <string>

#include "best_of.hpp"
#include "ui/globals/ui_globals.hpp"

namespace {

// Times two lambdas of 50 sets each: one goes through the setters of four bridges taken from one
// UiGlobals, the other copies into this struct, whose arrays match the setter calls in number (20
// texts, 15 flags, 10 ints, 5 floats). Both build their Latin-1 strings anew in each call, so that
// cost is part of both times. The setters run once before timing, because only from the second
// round on do they meet values already held.
struct PlainRow {
  QString texts[20];
  bool flags[15] = {};
  int numbers[10] = {};
  double floats[5] = {};
};

// Makes the value count as used: its address goes into an empty asm statement whose memory clobber
// tells the compiler that memory may be read or written there. Without it the stores to a struct
// that nobody reads could be dropped and the plain loop would time next to nothing. The lvalue
// binds by reference, so no copy is added.
template <class T>
void keep(T&& value) {
  asm volatile("" : : "g"(&value) : "memory");
}

}  // namespace

int main() {
  using namespace ui::globals;
  UiGlobals globals{UiGlobals::Options{.watch_desktop = false}};
  // The lambda below captures these references, so globals has to outlive the last timed call.
  auto& game = globals.game_view_bridge();
  auto& launch = globals.launch_progress_bridge();
  auto& account = globals.account_view_bridge();
  auto& music = globals.music_player_bridge();

  // The values a refresh writes: fresh strings with equal content.
  const QString id = QString::fromStdString(std::string("instance-") + "1");
  const QString name = QString::fromStdString("My instance");
  auto unchanged_sets = [&] {
    // 20 texts
    game.set_current_instance_id(id);
    game.set_instance_name(name);
    game.set_loader_name(QString::fromLatin1("Fabric"));
    game.set_loader_version(QString::fromLatin1("0.15.0"));
    game.set_minecraft_version(QString::fromLatin1("1.20.1"));
    game.set_play_time_amount(QString::fromLatin1("3"));
    game.set_play_time_unit(QString::fromLatin1("hours"));
    game.set_last_played_kind(QString::fromLatin1("days"));
    game.set_account_key(id);
    game.set_account_kind(QString::fromLatin1("Offline"));
    game.set_player_name(name);
    game.set_measure_word(QString());
    launch.set_instance_name(name);
    launch.set_loader_name(QString::fromLatin1("Fabric"));
    launch.set_stage(QString::fromLatin1("download-files"));
    launch.set_detail_text(name);
    launch.set_done_text(QString::fromLatin1("10"));
    launch.set_total_text(QString::fromLatin1("20"));
    account.set_player_name(name);
    account.set_uuid(id);
    // 15 flags
    game.set_has_mod_loader(true);
    game.set_has_play_time(true);
    game.set_is_starred(false);
    game.set_has_account(true);
    game.set_has_current_instance(true);
    game.set_has_instances(true);
    launch.set_failed(false);
    launch.set_has_account(true);
    launch.set_has_instance(true);
    launch.set_has_mod_loader(true);
    launch.set_indeterminate(false);
    account.set_has_account(true);
    account.set_is_offline(true);
    account.set_open(false);
    music.set_playing(false);
    // 10 ints
    account.set_added_day(14);
    account.set_added_month(3);
    account.set_added_year(2024);
    music.set_current_index(2);
    // The same setters again, to reach ten int sets. A repeated call must pass the same value as
    // the first: with 14 and then 15 for the day, each round would change the member twice and no
    // longer time an unchanged set.
    account.set_added_day(14);
    account.set_added_month(3);
    account.set_added_year(2024);
    music.set_current_index(2);
    account.set_added_day(14);
    account.set_added_month(3);
    // 5 floats
    launch.set_done(10);
    launch.set_total(20);
    game.set_list_scroll_offset(0);
    music.set_position(12.5);
    music.set_duration(180);
  };

  PlainRow plain;
  auto plain_sets = [&] {
    // Built inside the lambda, so that making the strings is timed here as it is for the setters.
    // The order follows the setter calls above.
    const QString values[20] = {id,
                                name,
                                QString::fromLatin1("Fabric"),
                                QString::fromLatin1("0.15.0"),
                                QString::fromLatin1("1.20.1"),
                                QString::fromLatin1("3"),
                                QString::fromLatin1("hours"),
                                QString::fromLatin1("days"),
                                id,
                                QString::fromLatin1("Offline"),
                                name,
                                QString(),
                                name,
                                QString::fromLatin1("Fabric"),
                                QString::fromLatin1("download-files"),
                                name,
                                QString::fromLatin1("10"),
                                QString::fromLatin1("20"),
                                name,
                                id};
    for (int i = 0; i < 20; ++i) plain.texts[i] = values[i];
    for (int i = 0; i < 15; ++i) plain.flags[i] = i % 3 != 0;
    for (int i = 0; i < 10; ++i) plain.numbers[i] = 14 + i;
    // Gives 0, 10, 20, 30 and 40; the values differ from those of the setters, only the number of
    // stores matches.
    for (int i = 0; i < 5; ++i) plain.floats[i] = 10.0 * i;
    keep(plain);
  };

  unchanged_sets();  // the first round changes them; every later one is unchanged
  const int repeats = 20000;
  const double globals_time = best_of(7, repeats, unchanged_sets);
  const double plain_time = best_of(7, repeats, plain_sets);
  // Seconds for all repeats become nanoseconds for one round of 50 sets, not for a single set.
  std::printf("50 unchanged member sets: %.1f ns\n", globals_time / repeats * 1e9);
  std::printf("50 plain struct assignments: %.1f ns\n", plain_time / repeats * 1e9);
  std::printf("ratio: %.2f\n", globals_time / plain_time);
  return 0;
}
