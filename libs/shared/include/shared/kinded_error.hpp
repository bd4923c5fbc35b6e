#pragma once
// An error that tells its failures apart by a kind and keeps, as text, what
// caused it (a wrapped error's own text, a name, a reason). Its message comes
// in one of two shapes:
// - given: each error is made with its message, followed by ": " and the
//   cause when there is one (`KindedError<Kind>`);
// - by kind: a function gives each kind's fixed text and how the cause joins
//   it, and an error is made from a kind and a cause alone
//   (`KindedError<Kind, message_of>`).

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace shared {

// How a kind's fixed text takes the cause.
enum class CauseJoin : std::uint8_t {
  Colon,   // "text: cause"; the text alone without a cause, the cause alone without a text
  Append,  // the text followed by the cause as it is, even an empty one
  Omit,    // the text alone; the cause is there for callers and logs
};

// A kind's part of the message. `{}` shows the cause alone: a wrapped error
// that speaks for itself.
struct KindText {
  std::string_view text;
  CauseJoin join = CauseJoin::Colon;

  // The message of an error of this kind caused by `cause`.
  std::string with(std::string_view cause) const {
    std::string message(text);
    switch (join) {
      case CauseJoin::Colon:
        if (cause.empty()) break;
        if (!message.empty()) message += ": ";
        message += cause;
        break;
      case CauseJoin::Append:
        message += cause;
        break;
      case CauseJoin::Omit:
        break;
    }
    return message;
  }
};

namespace detail {
// Whether a text function is given, told by the types it makes: GCC does not
// count a function pointer's comparison with null as constant under the
// sanitisers.
template <class KindEnum, KindText (*TextOf)(KindEnum)>
inline constexpr bool kGivenText =
    !std::is_same_v<std::integral_constant<KindText (*)(KindEnum), TextOf>,
                    std::integral_constant<KindText (*)(KindEnum), nullptr>>;
}  // namespace detail

template <class KindEnum, KindText (*TextOf)(KindEnum) = nullptr>
class [[nodiscard]] KindedError {
  static constexpr bool kByKind = detail::kGivenText<KindEnum, TextOf>;

 public:
  using Kind = KindEnum;

  // Given: `message` is the error's own text, before the cause.
  KindedError(Kind kind, std::string message, std::string cause = {}) requires(!kByKind)
      : kind_(kind), message_(std::move(message)), cause_(std::move(cause)) {}
  // By kind: the text comes from `TextOf(kind)`.
  KindedError(Kind kind, std::string cause = {}) requires(kByKind)
      : kind_(kind), cause_(std::move(cause)) {}

  Kind kind() const { return kind_; }
  const std::string& cause() const { return cause_; }
  std::string message() const {
    if constexpr (kByKind) {
      return TextOf(kind_).with(cause_);
    } else {
      return cause_.empty() ? message_ : message_ + ": " + cause_;
    }
  }
  // The same, by the name the errors of the given shape have used.
  std::string text() const { return message(); }

  bool operator==(const KindedError&) const = default;

 private:
  struct FromKind {
    bool operator==(const FromKind&) const = default;
  };

  Kind kind_;
  [[no_unique_address]] std::conditional_t<kByKind, FromKind, std::string> message_;
  std::string cause_;
};

}  // namespace shared
