// pelmo-dev hash FILE: the digests that identify a mod file.

#include "content/mods/remote/hash.hpp"
#include "command.hpp"
#include "curseforge/fingerprint.hpp"
#include "shared/digest.hpp"

namespace {

int hash(pelmo_dev::Context& ctx) {
  if (ctx.args.size() != 1) return pelmo_dev::fail("usage: pelmo-dev hash FILE");
  const std::filesystem::path file = ctx.args[0];
  // The three values are worked out one after another from the same path, and the first failure
  // ends the command. The JSON therefore holds all three or is not printed; a reader never has to
  // handle a missing digest.
  auto sha1 = shared::digest::file_hex(shared::digest::Algorithm::Sha1, file);
  if (!sha1) return pelmo_dev::fail(sha1.error().message());
  auto sha512 = content::mods::remote::sha512_file(file);
  if (!sha512) return pelmo_dev::fail(sha512.error().message());
  auto fingerprint = curseforge::file_fingerprint(file);
  if (!fingerprint) return pelmo_dev::fail(fingerprint.error().message());
  pelmo_dev::print_ordered_json(
      {{"sha1", *sha1}, {"sha512", *sha512}, {"fingerprint", *fingerprint}});
  return 0;
}

pelmo_dev::Registration reg{"hash", "FILE", hash};

}  // namespace
