#pragma once
// An error of a flow that tells its failures apart by a kind: a fixed message
// and, after ": ", what caused it when something did.

#include <string>
#include <utility>

namespace shared {

template <class KindEnum>
class [[nodiscard]] KindedError {
 public:
  using Kind = KindEnum;

  KindedError(Kind kind, std::string message, std::string cause = {})
      : kind_(kind), message_(std::move(message)), cause_(std::move(cause)) {}

  Kind kind() const { return kind_; }
  // The message, then ": " and the cause when there is one.
  std::string text() const { return cause_.empty() ? message_ : message_ + ": " + cause_; }

 private:
  Kind kind_;
  std::string message_;
  std::string cause_;
};

}  // namespace shared
