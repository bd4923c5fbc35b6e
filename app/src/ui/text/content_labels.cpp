/*
 * Turns the identifiers of the content browser (kinds, platforms, filter groups, filter values and
 * categories) into labels in the installed language. The free functions do the work: fixed texts
 * go straight to translated(), while categories are looked up in a constant table whose rows hold
 * the source text and are translated at each call, so nothing has to be rebuilt after a switch of
 * language. An identifier without a label comes back as it is. ContentLabels offers the same
 * functions as an object, and adds a signal that tells its users when to ask again.
 */
#include "content_labels.hpp"

#include <array>
#include <string_view>

#include "catalogue.hpp"

namespace ui::text {
namespace {

// Must equal the context written in every marker in this file. lupdate reads the markers as
// literals, so they cannot use this constant, and a text looked up under a different context would
// stay untranslated.
constexpr const char* kContext = "ContentLabels";

// A translatable text; the disambiguation is set where one label needs
// different translations by kind or platform.
struct Text {
  // Both the English text and the key of the lookup: changing a letter here loses the existing
  // translations of that label until the catalogues follow.
  const char* source;
  // Part of the lookup key as well. "Vanilla Plus" stands in the table once with "resource pack
  // category" and once with "modpack category", so a language can give the two different forms.
  // QT_TRANSLATE_NOOP3 expands to a braced pair of text and disambiguation, which is why its rows
  // write Text without braces of their own; QT_TRANSLATE_NOOP expands to the bare text and leaves
  // this null.
  const char* disambiguation = nullptr;
};

// One row per kind, platform and id, as the id alone does not settle the label: "combat" for packs
// reads "Combat PvP" on CurseForge and "Combat" on Modrinth. The size of the table below is
// written out, so a new row must raise it as well. With more rows than the size the build fails,
// but with fewer the rest would silently be filled with empty rows that have a null source.
struct Category {
  std::string_view kind;
  std::string_view platform;
  // Compared exactly and with case, so it has to be spelled as the caller passes it: "world-gen"
  // and "worldgen" are different ids that share the label "World Generation".
  std::string_view id;
  // Only marked for translation here. The table is a compile-time constant and cannot hold a
  // translated text, which depends on the catalogue installed at the time of the call.
  Text label;
};

// clang-format off
constexpr std::array<Category, 102> kCategories = {{
    {"mods", "curseforge", "adventure-rpg", Text QT_TRANSLATE_NOOP3("ContentLabels", "Adventure & RPG", "mods category")},
    {"mods", "curseforge", "armor-weapons-tools", Text{QT_TRANSLATE_NOOP("ContentLabels", "Armor, Tools & Weapons")}},
    {"mods", "curseforge", "bug-fixes", Text{QT_TRANSLATE_NOOP("ContentLabels", "Bug Fixes")}},
    {"mods", "curseforge", "cosmetic", Text{QT_TRANSLATE_NOOP("ContentLabels", "Cosmetic")}},
    {"mods", "curseforge", "library-api", Text{QT_TRANSLATE_NOOP("ContentLabels", "Library & API")}},
    {"mods", "curseforge", "magic", Text{QT_TRANSLATE_NOOP("ContentLabels", "Magic")}},
    {"mods", "curseforge", "map-information", Text{QT_TRANSLATE_NOOP("ContentLabels", "Maps & Info")}},
    {"mods", "curseforge", "mc-food", Text{QT_TRANSLATE_NOOP("ContentLabels", "Food")}},
    {"mods", "curseforge", "mc-miscellaneous", Text{QT_TRANSLATE_NOOP("ContentLabels", "Miscellaneous")}},
    {"mods", "curseforge", "performance", Text{QT_TRANSLATE_NOOP("ContentLabels", "Performance")}},
    {"mods", "curseforge", "redstone", Text{QT_TRANSLATE_NOOP("ContentLabels", "Redstone")}},
    {"mods", "curseforge", "server-utility", Text{QT_TRANSLATE_NOOP("ContentLabels", "Server Utility")}},
    {"mods", "curseforge", "storage", Text{QT_TRANSLATE_NOOP("ContentLabels", "Storage")}},
    {"mods", "curseforge", "technology", Text{QT_TRANSLATE_NOOP("ContentLabels", "Technology")}},
    {"mods", "curseforge", "utility-qol", Text{QT_TRANSLATE_NOOP("ContentLabels", "Utility & QoL")}},
    {"mods", "curseforge", "world-gen", Text{QT_TRANSLATE_NOOP("ContentLabels", "World Generation")}},

    {"mods", "modrinth", "adventure", Text{QT_TRANSLATE_NOOP("ContentLabels", "Adventure")}},
    {"mods", "modrinth", "cursed", Text{QT_TRANSLATE_NOOP("ContentLabels", "Cursed")}},
    {"mods", "modrinth", "decoration", Text{QT_TRANSLATE_NOOP("ContentLabels", "Decoration")}},
    {"mods", "modrinth", "economy", Text{QT_TRANSLATE_NOOP("ContentLabels", "Economy")}},
    {"mods", "modrinth", "equipment", Text{QT_TRANSLATE_NOOP("ContentLabels", "Equipment")}},
    {"mods", "modrinth", "food", Text{QT_TRANSLATE_NOOP("ContentLabels", "Food")}},
    {"mods", "modrinth", "game-mechanics", Text{QT_TRANSLATE_NOOP("ContentLabels", "Game Mechanics")}},
    {"mods", "modrinth", "library", Text{QT_TRANSLATE_NOOP("ContentLabels", "Library")}},
    {"mods", "modrinth", "magic", Text{QT_TRANSLATE_NOOP("ContentLabels", "Magic")}},
    {"mods", "modrinth", "management", Text{QT_TRANSLATE_NOOP("ContentLabels", "Management")}},
    {"mods", "modrinth", "minigame", Text{QT_TRANSLATE_NOOP("ContentLabels", "Minigame")}},
    {"mods", "modrinth", "mobs", Text{QT_TRANSLATE_NOOP("ContentLabels", "Mobs")}},
    {"mods", "modrinth", "optimization", Text{QT_TRANSLATE_NOOP("ContentLabels", "Optimization")}},
    {"mods", "modrinth", "social", Text{QT_TRANSLATE_NOOP("ContentLabels", "Social")}},
    {"mods", "modrinth", "storage", Text{QT_TRANSLATE_NOOP("ContentLabels", "Storage")}},
    {"mods", "modrinth", "technology", Text{QT_TRANSLATE_NOOP("ContentLabels", "Technology")}},
    {"mods", "modrinth", "transportation", Text{QT_TRANSLATE_NOOP("ContentLabels", "Transportation")}},
    {"mods", "modrinth", "utility", Text{QT_TRANSLATE_NOOP("ContentLabels", "Utility")}},
    {"mods", "modrinth", "worldgen", Text{QT_TRANSLATE_NOOP("ContentLabels", "World Generation")}},

    {"resourcepacks", "curseforge", "animated", Text{QT_TRANSLATE_NOOP("ContentLabels", "Animated")}},
    {"resourcepacks", "curseforge", "blocks", Text{QT_TRANSLATE_NOOP("ContentLabels", "Blocks")}},
    {"resourcepacks", "curseforge", "crafted", Text{QT_TRANSLATE_NOOP("ContentLabels", "Crafted")}},
    {"resourcepacks", "curseforge", "environment", Text{QT_TRANSLATE_NOOP("ContentLabels", "Environment")}},
    {"resourcepacks", "curseforge", "gameplay", Text{QT_TRANSLATE_NOOP("ContentLabels", "Gameplay")}},
    {"resourcepacks", "curseforge", "gui", Text{QT_TRANSLATE_NOOP("ContentLabels", "GUI")}},
    {"resourcepacks", "curseforge", "items", Text{QT_TRANSLATE_NOOP("ContentLabels", "Items")}},
    {"resourcepacks", "curseforge", "mobs", Text{QT_TRANSLATE_NOOP("ContentLabels", "Mobs")}},
    {"resourcepacks", "curseforge", "mod-support", Text{QT_TRANSLATE_NOOP("ContentLabels", "Mod Support")}},
    {"resourcepacks", "curseforge", "modern", Text{QT_TRANSLATE_NOOP("ContentLabels", "Modern")}},
    {"resourcepacks", "curseforge", "photo-realistic", Text{QT_TRANSLATE_NOOP("ContentLabels", "Photorealistic")}},
    {"resourcepacks", "curseforge", "rpg", Text{QT_TRANSLATE_NOOP("ContentLabels", "RPG")}},
    {"resourcepacks", "curseforge", "semi-realistic", Text{QT_TRANSLATE_NOOP("ContentLabels", "Semi-Realistic")}},
    {"resourcepacks", "curseforge", "simple", Text{QT_TRANSLATE_NOOP("ContentLabels", "Simple")}},
    {"resourcepacks", "curseforge", "sound", Text{QT_TRANSLATE_NOOP("ContentLabels", "Sound")}},
    {"resourcepacks", "curseforge", "themed", Text{QT_TRANSLATE_NOOP("ContentLabels", "Themed")}},
    {"resourcepacks", "curseforge", "traditional", Text{QT_TRANSLATE_NOOP("ContentLabels", "Traditional")}},
    {"resourcepacks", "curseforge", "weather", Text{QT_TRANSLATE_NOOP("ContentLabels", "Weather")}},
    {"resourcepacks", "curseforge", "world-gen", Text{QT_TRANSLATE_NOOP("ContentLabels", "World Generation")}},

    {"resourcepacks", "modrinth", "128x", Text{QT_TRANSLATE_NOOP("ContentLabels", "128x")}},
    {"resourcepacks", "modrinth", "16x", Text{QT_TRANSLATE_NOOP("ContentLabels", "16x")}},
    {"resourcepacks", "modrinth", "256x", Text{QT_TRANSLATE_NOOP("ContentLabels", "256x")}},
    {"resourcepacks", "modrinth", "32x", Text{QT_TRANSLATE_NOOP("ContentLabels", "32x")}},
    {"resourcepacks", "modrinth", "64x", Text{QT_TRANSLATE_NOOP("ContentLabels", "64x")}},
    {"resourcepacks", "modrinth", "anime", Text{QT_TRANSLATE_NOOP("ContentLabels", "Anime")}},
    {"resourcepacks", "modrinth", "cartoon", Text{QT_TRANSLATE_NOOP("ContentLabels", "Cartoon")}},
    {"resourcepacks", "modrinth", "classic", Text{QT_TRANSLATE_NOOP("ContentLabels", "Classic")}},
    {"resourcepacks", "modrinth", "dark", Text{QT_TRANSLATE_NOOP("ContentLabels", "Dark")}},
    {"resourcepacks", "modrinth", "faithful", Text{QT_TRANSLATE_NOOP("ContentLabels", "Faithful")}},
    {"resourcepacks", "modrinth", "medieval", Text{QT_TRANSLATE_NOOP("ContentLabels", "Medieval")}},
    {"resourcepacks", "modrinth", "modern", Text{QT_TRANSLATE_NOOP("ContentLabels", "Modern")}},
    {"resourcepacks", "modrinth", "other", Text{QT_TRANSLATE_NOOP("ContentLabels", "Other")}},
    {"resourcepacks", "modrinth", "photo-realistic", Text{QT_TRANSLATE_NOOP("ContentLabels", "Photorealistic")}},
    {"resourcepacks", "modrinth", "pixel-art", Text{QT_TRANSLATE_NOOP("ContentLabels", "Pixel Art")}},
    {"resourcepacks", "modrinth", "semi-realistic", Text{QT_TRANSLATE_NOOP("ContentLabels", "Semi-Realistic")}},
    {"resourcepacks", "modrinth", "simple", Text{QT_TRANSLATE_NOOP("ContentLabels", "Simple")}},
    {"resourcepacks", "modrinth", "theme-based", Text{QT_TRANSLATE_NOOP("ContentLabels", "Themed")}},
    {"resourcepacks", "modrinth", "utility", Text{QT_TRANSLATE_NOOP("ContentLabels", "Utility")}},
    {"resourcepacks", "modrinth", "vanilla-plus", Text QT_TRANSLATE_NOOP3("ContentLabels", "Vanilla Plus", "resource pack category")},

    {"packs", "curseforge", "adventure-and-rpg", Text QT_TRANSLATE_NOOP3("ContentLabels", "Adventure & RPG", "modpack category")},
    {"packs", "curseforge", "combat", Text{QT_TRANSLATE_NOOP("ContentLabels", "Combat PvP")}},
    {"packs", "curseforge", "expert", Text{QT_TRANSLATE_NOOP("ContentLabels", "Expert")}},
    {"packs", "curseforge", "exploration", Text{QT_TRANSLATE_NOOP("ContentLabels", "Exploration")}},
    {"packs", "curseforge", "extra-large", Text{QT_TRANSLATE_NOOP("ContentLabels", "Extra Large")}},
    {"packs", "curseforge", "ftb", Text{QT_TRANSLATE_NOOP("ContentLabels", "FTB Modpacks")}},
    {"packs", "curseforge", "hardcore", Text{QT_TRANSLATE_NOOP("ContentLabels", "Hardcore")}},
    {"packs", "curseforge", "horror", Text{QT_TRANSLATE_NOOP("ContentLabels", "Horror")}},
    {"packs", "curseforge", "magic", Text{QT_TRANSLATE_NOOP("ContentLabels", "Magic")}},
    {"packs", "curseforge", "map-based", Text{QT_TRANSLATE_NOOP("ContentLabels", "Map-Based")}},
    {"packs", "curseforge", "mini-game", Text{QT_TRANSLATE_NOOP("ContentLabels", "Minigame")}},
    {"packs", "curseforge", "multiplayer", Text{QT_TRANSLATE_NOOP("ContentLabels", "Multiplayer")}},
    {"packs", "curseforge", "quests", Text{QT_TRANSLATE_NOOP("ContentLabels", "Quests")}},
    {"packs", "curseforge", "sci-fi", Text{QT_TRANSLATE_NOOP("ContentLabels", "Sci-Fi")}},
    {"packs", "curseforge", "skyblock", Text{QT_TRANSLATE_NOOP("ContentLabels", "Skyblock")}},
    {"packs", "curseforge", "small-light", Text QT_TRANSLATE_NOOP3("ContentLabels", "Lightweight", "CurseForge modpack category")},
    {"packs", "curseforge", "tech", Text{QT_TRANSLATE_NOOP("ContentLabels", "Technology")}},
    {"packs", "curseforge", "vanilla-plus", Text QT_TRANSLATE_NOOP3("ContentLabels", "Vanilla Plus", "modpack category")},

    {"packs", "modrinth", "adventure", Text{QT_TRANSLATE_NOOP("ContentLabels", "Adventure")}},
    {"packs", "modrinth", "challenging", Text{QT_TRANSLATE_NOOP("ContentLabels", "Challenging")}},
    {"packs", "modrinth", "combat", Text{QT_TRANSLATE_NOOP("ContentLabels", "Combat")}},
    {"packs", "modrinth", "kitchen-sink", Text{QT_TRANSLATE_NOOP("ContentLabels", "Kitchen Sink")}},
    {"packs", "modrinth", "lightweight", Text QT_TRANSLATE_NOOP3("ContentLabels", "Lightweight", "Modrinth modpack category")},
    {"packs", "modrinth", "magic", Text{QT_TRANSLATE_NOOP("ContentLabels", "Magic")}},
    {"packs", "modrinth", "multiplayer", Text{QT_TRANSLATE_NOOP("ContentLabels", "Multiplayer")}},
    {"packs", "modrinth", "optimization", Text{QT_TRANSLATE_NOOP("ContentLabels", "Optimization")}},
    {"packs", "modrinth", "quests", Text{QT_TRANSLATE_NOOP("ContentLabels", "Quests")}},
    {"packs", "modrinth", "technology", Text{QT_TRANSLATE_NOOP("ContentLabels", "Technology")}},
}};
// clang-format on

struct Loader {
  // In lower case, as filter values carry it. None of these ids is also a category id in the table
  // above, which lets filter_value_label try the loaders first.
  std::string_view id;
  // A proper name, shown alike in every language, so it has neither a marker nor a lookup.
  const char* name;
};
constexpr std::array<Loader, 5> kLoaders = {{{"fabric", "Fabric"},
                                             {"forge", "Forge"},
                                             {"neoforge", "NeoForge"},
                                             {"quilt", "Quilt"},
                                             {"liteloader", "LiteLoader"}}};

// Compares without building a temporary QString. The size is passed along because a string_view
// need not end in a zero byte. The view is read as Latin-1, which is right for the plain ASCII ids
// used here but would misread UTF-8 beyond that.
bool same(const QString& text, std::string_view ascii) {
  return text == QLatin1String(ascii.data(), static_cast<qsizetype>(ascii.size()));
}

}  // namespace

QString search_placeholder(const QString& kind) {
  if (kind == QLatin1String("mods"))
    return translated(kContext, QT_TRANSLATE_NOOP("ContentLabels", "Search mods..."));
  if (kind == QLatin1String("resourcepacks"))
    return translated(kContext, QT_TRANSLATE_NOOP("ContentLabels", "Search resource packs..."));
  // Every other kind ends here, "packs" as well as an empty or unknown one, so a new kind needs
  // its own branch above to get a fitting text.
  return translated(kContext, QT_TRANSLATE_NOOP("ContentLabels", "Search modpacks..."));
}

// As with the placeholder, the last text serves all remaining input: any group other than "loader"
// and "version" is headed "Category".
QString filter_group_label(const QString& group) {
  if (group == QLatin1String("loader"))
    return translated(kContext, QT_TRANSLATE_NOOP("ContentLabels", "Loader"));
  if (group == QLatin1String("version"))
    return translated(kContext, QT_TRANSLATE_NOOP("ContentLabels", "Version"));
  return translated(kContext, QT_TRANSLATE_NOOP("ContentLabels", "Category"));
}

// Tries the most general meaning first: the favourites entry, then the loaders, and only then the
// categories, which alone depend on kind and platform. "neoforge" gives "NeoForge" whatever the
// other two arguments are, while "tech" gives "Technology" only for packs on CurseForge.
QString filter_value_label(const QString& kind, const QString& platform, const QString& value) {
  if (value == QLatin1String("favorites"))
    return translated(kContext, QT_TRANSLATE_NOOP("ContentLabels", "Favorites"));
  for (const auto& loader : kLoaders) {
    if (same(value, loader.id)) return QString::fromLatin1(loader.name);
  }
  // Also the way out for values that are in no table: a game version such as "1.20.1" matches no
  // row and comes back unchanged, which is just what the filter should show.
  return category_label(kind, platform, value);
}

// Walks the rows in order and takes the first that matches in all three parts; a second row with
// the same three would never be reached. For "mods", "modrinth" and "worldgen" it finds "World
// Generation", but the same id with "curseforge" finds nothing, as that platform's row is spelled
// "world-gen".
QString category_label(const QString& kind, const QString& platform, const QString& id) {
  for (const auto& row : kCategories) {
    if (same(kind, row.kind) && same(platform, row.platform) && same(id, row.id))
      return translated(kContext, row.label.source, row.label.disambiguation);
  }
  // A category that the platform has but the table lacks shows its raw id instead of an empty
  // label.
  return id;
}

// Counts rows, not distinct ids: "magic" alone accounts for four of the 102.
int category_count() {
  return static_cast<int>(kCategories.size());
}

// The current catalogue is noted before the callback is registered, so the first event is compared
// with a real starting point. Passing `this` as the context ends the registration with the object,
// so the captured pointer is not used after its destruction.
ContentLabels::ContentLabels(QObject* parent) : QObject(parent), language_(installed_catalogue()) {
  on_language_change(this, [this] {
    // Replacing one catalogue by another sends two LanguageChange events, one for installing the
    // new and one for removing the old. The installed name has already changed at the first, which
    // therefore emits; the second finds the names equal and stops here. Without this test every
    // label would be worked out twice.
    if (language_ == installed_catalogue()) return;
    // Stored before the signal goes out, so that a slot reading the language sees the new one and
    // a repeated event is recognised.
    language_ = installed_catalogue();
    emit languageChanged();
  });
}

// The unnamed last argument does not affect the result, here and in the three methods below. A
// markup binding that passes a property notified by languageChanged there depends on it, and is
// evaluated again after a switch; a binding on the other arguments alone would not notice this
// signal.
QString ContentLabels::search_placeholder(const QString& kind, const QString&) const {
  // The namespace is needed: an unqualified name would find this member, which takes one argument
  // more, and the call would not compile.
  return text::search_placeholder(kind);
}

QString ContentLabels::filter_group_label(const QString& group, const QString&) const {
  return text::filter_group_label(group);
}

QString ContentLabels::filter_value_label(const QString& kind, const QString& platform,
                                          const QString& value, const QString&) const {
  return text::filter_value_label(kind, platform, value);
}

QString ContentLabels::category_label(const QString& kind, const QString& platform,
                                      const QString& id, const QString&) const {
  // Looked up anew at each call with no cache, so the result is always in the catalogue installed
  // at that moment.
  return text::category_label(kind, platform, id);
}

}  // namespace ui::text
