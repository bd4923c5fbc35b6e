#pragma once
// The faces the UI's texts ask for, one per kind of language: Comfortaa, then
// Nunito for what it lacks, then for Japanese, Korean and the two Chinese
// languages their own Noto Sans CJK face, so Han characters take that
// language's glyph forms. Header-only: the description layout uses it too.

#include <QFont>
#include <QLatin1String>
#include <QString>

#include <iterator>

namespace ui::text {

// The face of the languages without a CJK face.
inline constexpr const char* kUiFace = "Comfortaa Nunito";

// Qt keeps one font engine for a resolved family and its fallbacks, whatever
// name led to it: "Comfortaa Nunito JP" and "Comfortaa Nunito SC" would share
// the engine made first and with it one CJK face. The match strategy is part
// of an engine's key, and these values change nothing for the scalable faces
// the UI draws with, so each language's face keeps engines of its own.
struct CjkRegion {
  const char* catalogue;
  const char* region;  // the face's name ends with it, as the Noto face's does
  QFont::StyleStrategy strategy;
};

inline constexpr CjkRegion kCjkRegions[] = {
    {"ja_JP", "JP", QFont::PreferOutline},
    {"ko_KR", "KR", QFont::PreferMatch},
    {"zh_CN", "SC", QFont::PreferQuality},
    {"zh_TW", "TC", QFont::StyleStrategy(QFont::PreferOutline | QFont::PreferQuality)},
};

inline QString region_face(const CjkRegion& region) {
  return QLatin1String(kUiFace) + u' ' + QLatin1String(region.region);
}

inline const CjkRegion* region_of_face(const QString& family) {
  for (const auto& r : kCjkRegions) {
    if (family == region_face(r)) return &r;
  }
  return nullptr;
}

// Whether `family` is one of the UI faces.
inline bool is_ui_face(const QString& family) {
  return family == QLatin1String(kUiFace) || region_of_face(family) != nullptr;
}

// Makes `font` ask for `face`, one of the UI faces, with what keeps that
// face's font engines apart from the other languages'.
inline void set_ui_face(QFont& font, const QString& face) {
  const CjkRegion* region = region_of_face(face);
  font.setFamilies({face});
  font.setStyleStrategy(region == nullptr ? QFont::PreferDefault : region->strategy);
}

}  // namespace ui::text
