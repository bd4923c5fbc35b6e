// The client id the build was configured with (the CMake cache variable
// PELMO_MS_CLIENT_ID).

#include "account/microsoft.hpp"

#ifndef PELMO_MS_CLIENT_ID
#define PELMO_MS_CLIENT_ID "00000000-0000-0000-0000-000000000000"
#endif

namespace account::microsoft {

std::string_view build_client_id() {
  return PELMO_MS_CLIENT_ID;
}

bool is_placeholder_client_id(std::string_view id) {
  if (id.empty()) return true;
  for (char c : id) {
    if (c != '0' && c != '-') return false;
  }
  return true;
}

}  // namespace account::microsoft
