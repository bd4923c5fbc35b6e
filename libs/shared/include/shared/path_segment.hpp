#pragma once
// The one rule for names from outside (version ids, asset index ids, Java
// runtime components, folder names in documents) that become part of a path.

#include <string_view>

namespace shared {

// Whether `name` names exactly one entry of a folder: not empty, not "." or
// "..", no "/" and no NUL byte. Only such a name may be joined to a folder.
bool is_path_segment(std::string_view name);

}  // namespace shared
