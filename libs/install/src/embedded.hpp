#pragma once
// The bootstrapper jars, generated from libs/install/forge-bootstrapper at build time.

#include <string_view>

namespace install::embedded {

extern const std::string_view kHeadlessBootstrapperJar;
extern const std::string_view kVersionedBootstrapperJar;

}  // namespace install::embedded
