#pragma once

#include <functional>

#include "account/yggdrasil.hpp"

namespace account::yggdrasil::detail {

// One "textures" property with its texture map replaced by what `fetch` makes
// of it; the payload's other members stay as they were.
ProfileProperty rewrite_textures(const ProfileProperty& property,
                                 const std::function<TextureMap(TextureMap)>& fetch);

}  // namespace account::yggdrasil::detail
