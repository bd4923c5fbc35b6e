#pragma once
// The mirror's translated summaries: one entry per project it knows, keyed by
// the Modrinth project id or the CurseForge mod id.

#include <cstdint>
#include <string>
#include <string_view>

#include "content/remote/lenient.hpp"

namespace content::remote {

struct Translation {
  Lenient<std::string> project_id;  // Modrinth
  Lenient<std::uint64_t> modid;     // CurseForge
  Lenient<std::string> translated;

  static constexpr std::string_view kRecordName = "Translation";
  static constexpr bool kKeysDefaulted = true;
  template <class Self, class Visit>
  static void fields(Self& self, Visit& visit) {
    visit("project_id", self.project_id);
    visit("modid", self.modid);
    visit("translated", self.translated);
  }
};

}  // namespace content::remote
