#pragma once
// A picture the player picked as a background (the launcher's, an
// instance's, that of an instance being created): one rule for what is taken
// and one notice for what is not, wherever it was picked.

#include <QImage>
#include <QString>

#include <expected>
#include <filesystem>
#include <string>

namespace ui::common {

// Why a picked file was not taken.
struct PictureRefusal {
  enum class Kind { NotAPicture, Damaged, Unreadable } kind;
  std::string detail;  // the system's reason, for Unreadable
};

// The picture in `file`, decoded whole, so that a text file named `.png` or a
// picture cut short is refused here rather than kept and never drawn. Runs on
// any thread.
[[nodiscard]] std::expected<QImage, PictureRefusal> read_picked_picture(
    const std::filesystem::path& file);

// The refusal of the file named `name` in the player's words, in the
// installed language.
QString refusal_text(const std::string& name, const PictureRefusal& refusal);

// Tells the player in the window why `picked` was not taken; a later refusal
// replaces the notice. Call on the UI thread.
void tell_refused_picture(const std::filesystem::path& picked, PictureRefusal refusal);

// A picture was taken: the notice of an earlier refusal goes.
void withdraw_picture_refusal();

}  // namespace ui::common
