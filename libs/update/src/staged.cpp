/*
 * Downloads an update, verifies it and records it as ready to apply. The artifact's file name
 * comes from its URL, and the key and signature are decoded before any network traffic. The body
 * streams into a temporary file while its digests are computed, and it takes its final name only
 * after the checks pass. The signature is then stored beside it, and the pending record is written
 * last, so a failure midway never leaves a new record pointing at an unfinished update. Converting
 * that record to and from JSON also happens here.
 */
#include "update/staged.hpp"

#include <curl/curl.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <memory>
#include <set>
#include <system_error>
#include <vector>

#include "logging/log.hpp"
#include "records/json.hpp"
#include "shared/atomic_file.hpp"
#include "shared/digest.hpp"
#include "shared/fd.hpp"
#include "shared/text.hpp"
#include "shared/url.hpp"
#include "update/minisign.hpp"

namespace update::staged {
namespace {

constexpr std::string_view kTarget = "update::staged";
// Appended to the artifact's name for its stored signature. Artifacts that already end in it are
// refused, so the two kinds of file cannot be confused.
constexpr std::string_view kSignatureSuffix = ".minisig";
namespace fs = std::filesystem;

Error no_file_name() {
  return Error(Error::Kind::Unsupported, kNoFileName);
}

// The path of an http(s) URL exactly as written, dot segments and escapes kept.
std::expected<std::string, Error> raw_path(std::string_view url) {
  struct UrlDeleter {
    void operator()(CURLU* u) const { curl_url_cleanup(u); }
  };
  std::unique_ptr<CURLU, UrlDeleter> handle(curl_url());
  if (!handle) return std::unexpected(no_file_name());
  const std::string text(url);
  // Without CURLU_PATH_AS_IS curl would resolve dot segments. A path ending in "/a/.." must arrive
  // here as written, so that its last segment ".." is seen and refused.
  if (curl_url_set(handle.get(), CURLUPART_URL, text.c_str(), CURLU_PATH_AS_IS) != CURLUE_OK) {
    return std::unexpected(no_file_name());
  }
  char* scheme = nullptr;
  if (curl_url_get(handle.get(), CURLUPART_SCHEME, &scheme, 0) != CURLUE_OK) {
    return std::unexpected(no_file_name());
  }
  const std::string lower = shared::text::ascii_lower(scheme);
  // Strings from curl_url_get belong to the caller. The lowered copy is taken before this one is
  // released, and the path below is handled the same way.
  curl_free(scheme);
  // The unsigned manifest must not steer the client to any other protocol.
  if (lower != "http" && lower != "https") {
    return std::unexpected(Error(Error::Kind::Request, "the artifact URL must use http or https"));
  }
  char* path = nullptr;
  if (curl_url_get(handle.get(), CURLUPART_PATH, &path, 0) != CURLUE_OK) {
    return std::unexpected(no_file_name());
  }
  std::string out(path);
  curl_free(path);
  return out;
}

// Refuses names that would collide with other files in the updates folder, or that are no plain
// file name.
bool is_reserved_name(std::string_view name) {
  static const std::set<std::string_view> kReserved{"pending.json", "portable-extract", ".", ".."};
  if (kReserved.contains(name) || name.ends_with(".part") || name.ends_with(".new") ||
      name.ends_with(kSignatureSuffix)) {
    return true;
  }
  // As unsigned values, bytes from 0x80 up do not look like negative control characters, so UTF-8
  // names pass.
  for (unsigned char c : name) {
    if (c < 0x20 || c == 0x7f || c == '/') return true;
  }
  return false;
}

void report(const UpdateProgressListener& progress, std::uint64_t downloaded,
            std::optional<std::uint64_t> total) {
  // The listener may be absent, or present but holding no function. Both mean silence.
  if (progress && *progress) (*progress)(UpdateProgress{downloaded, total});
}

// The verification inputs, decoded before anything is downloaded.
std::expected<std::pair<minisign::PublicKey, minisign::Signature>, Error> signature_inputs(
    const Context& context, const manifest::UpdateInfo& info) {
  auto key = minisign::decode_public_key(context.public_key);
  if (!key) {
    // The details go to the log only, and the caller sees just an invalid signature.
    logging::error(kTarget, "the embedded update public key is unreadable: {}", key.error());
    return std::unexpected(Error(Error::Kind::SignatureInvalid));
  }
  auto signature = minisign::decode_signature(info.signature);
  if (!signature) {
    logging::error(kTarget, "the update signature is unreadable: {}", signature.error());
    return std::unexpected(Error(Error::Kind::SignatureInvalid));
  }
  // Only the prehashed form: the legacy one signs the file itself, which
  // would need a second pass over it.
  if (signature->key_id != key->key_id || !signature->prehashed) {
    // verify_prehashed repeats these checks, but failing here spares a download that could never
    // verify.
    return std::unexpected(Error(Error::Kind::SignatureInvalid));
  }
  return std::pair{*key, *signature};
}

// What a finished transfer hands over: the byte count, both digests and the uncommitted file they
// describe.
struct Download {
  std::uint64_t count = 0;
  std::string sha256;
  minisign::Digest blake2b{};
  // The body beside `target`, named as a temporary (locked while it lives, so
  // that only a killed run's is swept at the next start) until committed.
  std::optional<shared::AtomicFile> file;
};

// Streams the body into a temporary beside `target`, both digests fed as the
// chunks arrive. A failed transfer leaves nothing behind.
std::expected<Download, Error> download(const Context& context, const std::string& url,
                                        const fs::path& dir, const fs::path& target,
                                        const manifest::UpdateInfo& info,
                                        const UpdateProgressListener& progress) {
  std::optional<shared::AtomicFile> file;
  // The callbacks can only answer true or false, so the reason for a local failure is kept here
  // for the code after the transfer.
  std::optional<Error> failure;
  // The manifest's size is preferred, and the response's length is only a fallback. It serves
  // progress reports alone and is not enforced.
  std::optional<std::uint64_t> total = info.size;
  std::uint64_t last_report = 0;
  Download out;
  shared::digest::Hasher sha256(shared::digest::Algorithm::Sha256);
  minisign::Blake2b blake2b;

  shared::StreamHandler handler;
  handler.on_head = [&](const shared::HttpHead& head) {
    // An error page must not be saved as the artifact. The status is turned into an error after
    // the transfer.
    if (head.status >= 400 && head.status <= 599) return false;
    if (!total) total = head.content_length();
    std::error_code ec;
    // The folder is made only once a usable answer arrives, and an existing one is no error.
    fs::create_directories(dir, ec);
    if (ec) {
      failure = Error::io(ec);
      return false;
    }
    if (file) file->discard();  // a redirect's answer first
    auto created = shared::AtomicFile::create(target, 0644);
    if (!created) {
      failure = Error::io(created.error());
      return false;
    }
    file = std::move(*created);
    report(progress, 0, total);
    return true;
  };
  handler.on_chunk = [&](std::string_view chunk) {
    // Pieces without a head belong to a transfer that already failed; its
    // error follows.
    if (!file) return true;
    // Hashing the same chunk that is written saves reading the file again for verification.
    sha256.update(chunk);
    blake2b.update(chunk);
    if (auto written = file->write(chunk); !written) {
      failure = Error::io(written.error());
      return false;
    }
    out.count += chunk.size();
    // Limits reports to one per kProgressStep bytes or more. The mark moves to the actual count,
    // so a large chunk causes one report, not several.
    if (out.count - last_report >= kProgressStep) {
      last_report = out.count;
      report(progress, out.count, total);
    }
    return true;
  };

  auto head = context.client().stream(shared::HttpRequest::get(url), handler);
  // The local reason is tested first, because a transfer stopped by a callback would otherwise be
  // blamed on the network.
  if (failure) return std::unexpected(*failure);
  if (!head) return std::unexpected(Error(Error::Kind::Request, head.error().message()));
  if (head->status >= 400 && head->status <= 599) {
    return std::unexpected(
        Error(Error::Kind::Request, shared::HttpError::from_status(head->status, url).message()));
  }
  if (!file) {
    // An answer without a body still leaves an (empty) working file.
    if (!handler.on_head(*head)) {
      return std::unexpected(failure.value_or(Error(Error::Kind::Request, "no answer")));
    }
  }
  // The temporary now belongs to the result. The caller either commits it or drops it along with
  // the result.
  out.file = std::move(file);
  out.sha256 = sha256.finish_hex();
  out.blake2b = blake2b.finish();
  return out;
}

std::string lower_hex(std::string_view text) {
  return shared::text::ascii_lower(text);
}

}  // namespace

fs::path updates_dir(const Context& context) {
  return context.launcher_dir / "updates";
}

fs::path pending_path(const Context& context) {
  return updates_dir(context) / "pending.json";
}

fs::path signature_path(const fs::path& artifact) {
  fs::path out = artifact;
  out += kSignatureSuffix;
  return out;
}

std::expected<void, Error> clear(const Context& context) {
  std::error_code ec;
  // A record that does not exist is no error, so clearing twice is fine. The artifact and its
  // signature stay where they are.
  fs::remove(pending_path(context), ec);
  if (ec) return std::unexpected(Error::io(ec));
  return {};
}

std::expected<std::string, Error> staged_file_name(std::string_view url) {
  auto path = raw_path(url);
  if (!path) return std::unexpected(path.error());
  const auto slash = path->rfind('/');
  // The path "/dl/app-2.0.AppImage" gives "app-2.0.AppImage", and one ending in "/" gives an empty
  // name, which is refused. A query is not part of the path and never reaches the name. Escapes
  // stay encoded, so "%2F" cannot turn into a separator.
  std::string name = slash == std::string::npos ? *path : path->substr(slash + 1);
  if (name.empty() || is_reserved_name(name)) return std::unexpected(no_file_name());
  return name;
}

std::expected<std::string, Error> to_json(const Staged& record) {
  auto text = records::json::to_text(record, 2);
  if (!text) return std::unexpected(Error(Error::Kind::Json, text.error()));
  return *text;
}

std::expected<Staged, Error> from_json(std::string_view text) {
  auto record = records::json::parse<Staged>(text);
  if (!record) return std::unexpected(Error(Error::Kind::Json, record.error()));
  // The kind is stored as text, so the JSON parser cannot judge it. Checking here means that a
  // record returned from this function names a known install form. The match is case-sensitive.
  if (!install::form_from_str(record->kind)) {
    return std::unexpected(Error(Error::Kind::Json, "unknown variant `" + record->kind +
                                                        "`, expected one of `appimage`, `app`, "
                                                        "`msi`, `nsis`, `portable`"));
  }
  return *record;
}

std::expected<Staged, Error> download_and_stage(const Context& context,
                                                const manifest::UpdateInfo& info,
                                                install::InstallForm form,
                                                const UpdateProgressListener& progress) {
  // The name is settled first, so an unsuitable URL fails without touching the network or the
  // disk.
  auto name = staged_file_name(info.url);
  if (!name) return std::unexpected(name.error());
  auto inputs = signature_inputs(context, info);
  if (!inputs) return std::unexpected(inputs.error());
  // These names refer into `inputs`, which must stay alive until the verification below.
  const auto& [key, signature] = *inputs;

  const fs::path dir = updates_dir(context);
  const fs::path final_path = dir / *name;
  auto fetched = download(context, info.url, dir, final_path, info, progress);
  if (!fetched) return std::unexpected(fetched.error());

  // A body that fails its checks goes with its temporary.
  if (!minisign::verify_prehashed(key, signature, fetched->blake2b)) {
    // Nothing has been committed yet, so a failed check leaves any earlier file of the same name
    // as it was.
    return std::unexpected(Error(Error::Kind::SignatureInvalid));
  }
  // The checksum is optional, and its letter case does not matter. It comes after the signature,
  // which is required in every case.
  if (info.sha256 && lower_hex(*info.sha256) != fetched->sha256) {
    logging::error(kTarget, "update checksum mismatch: expected {}, got {}", *info.sha256,
                   fetched->sha256);
    return std::unexpected(Error(Error::Kind::ChecksumMismatch));
  }
  // The body takes its final name only here, after both checks.
  if (auto committed = fetched->file->commit(true); !committed)
    return std::unexpected(Error::io(committed.error()));
  // Reports completion with the count as its own total, even when the last bytes fell short of a
  // full step or the size was unknown.
  report(progress, fetched->count, fetched->count);

  std::error_code ec;
  fs::create_directories(dir, ec);
  if (ec) return std::unexpected(Error::io(ec));
  if (auto kept = shared::write_file_atomically(signature_path(final_path), info.signature);
      !kept) {
    return std::unexpected(Error::io(kept.error()));
  }
  // The kind uses as_str's spelling, the one from_json accepts when the record is read back.
  Staged record{info.version, std::string(install::as_str(form)), final_path.string(),
                fetched->sha256};
  auto text = to_json(record);
  if (!text) return std::unexpected(text.error());
  // Written whole or not at all: the apply step may read it as the launcher exits.
  if (auto written = shared::write_file_atomically(pending_path(context), *text); !written) {
    return std::unexpected(Error::io(written.error()));
  }
  logging::info(kTarget, "update {} downloaded and staged at {}", info.version,
                final_path.string());
  return record;
}

}  // namespace update::staged
