#pragma once
// The world-map package's one error: a fixed English text, with the cause (a
// decoder's or the system's description) already folded in.

#include <string>
#include <utility>

namespace worldmap {

class Error {
 public:
  explicit Error(std::string text) : text_(std::move(text)) {}

  const std::string& message() const { return text_; }
  bool operator==(const Error&) const = default;

 private:
  std::string text_;
};

}  // namespace worldmap
