#pragma once
// The text of the exception being handled, for the places where a thread or a
// task must turn anything thrown into one item's failure.

#include <exception>
#include <string>

namespace shared {

// Call only inside a catch block.
inline std::string current_exception_text() {
  try {
    throw;
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "unknown failure";
  }
}

}  // namespace shared
