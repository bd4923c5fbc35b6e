/*
 * Pins the texts, kinds and names of launch::Error, and how errors of the instance, version,
 * install, download and Java discovery libraries become one. Each table pairs a ready-made error
 * with its expected text or kind, and a loop compares them. Text and kind are checked separately
 * because different kinds can read the same and one kind can carry many texts. A changed mapping
 * therefore shows up here even if the message stays as it was.
 */
#include <gtest/gtest.h>

#include <string>

#include "launch/error.hpp"

using launch::Error;

namespace {

TEST(LaunchError, Texts) {
  // Some kinds pass their detail through unchanged, such as json, zip, http and account; others
  // put a fixed phrase before it, so "mainClass" becomes "Bad Version JSON, missing: mainClass".
  // An empty detail leaves the phrase with its trailing space, which is part of the expected text.
  // The io text is the system's own wording for the error code.
  const std::pair<Error, std::string> cases[] = {
      {Error::another_instance_launching(), "Another instance is launching"},
      {Error::io(std::make_error_code(std::errc::no_such_file_or_directory)),
       "No such file or directory"},
      {Error::json("[json.exception.parse_error.101] parse error at line 1, column 1"),
       "[json.exception.parse_error.101] parse error at line 1, column 1"},
      {Error::bad_version_json("mainClass"), "Bad Version JSON, missing: mainClass"},
      {Error::bad_version_json(""), "Bad Version JSON, missing: "},
      {Error::invalid_minecraft_version(), "Invalid Minecraft version"},
      {Error::invalid_profile(), "Invalid Profile"},
      {Error::instance_broken(""), "Instance broken: "},
      {Error::zip("Not a zip archive"), "Not a zip archive"},
      {Error::http("Couldn't connect to server"), "Couldn't connect to server"},
      {Error::chunk_length_mismatch(), "Chunk length mismatch"},
      {Error::no_stdout(), "Unabled to take Minecraft stdout"},
      {Error::no_suitable_java(), "No suitable Java runtime found"},
      {Error::account("Account not found: 00000000-0000-0000-0000-000000000000"),
       "Account not found: 00000000-0000-0000-0000-000000000000"},
      {Error::task_failed("task was cancelled"), "task was cancelled"},
      {Error::message("currentInstance is null"), "currentInstance is null"},
      {Error::unhandled(), "Unhandled Error"},
  };
  for (const auto& [error, text] : cases) EXPECT_EQ(error.message(), text);
}

TEST(LaunchError, ConversionsFromTheOtherLibraries) {
  using VK = version::Error::Kind;
  using NK = install::Error::Kind;
  // The conversions differ in how much detail survives. Io and Json details pass through, while a
  // BadVersionJson from the version library loses its text and ends after "missing: ".
  // VersionJsonMissing from the install library keeps its field name. Sources without a
  // counterpart, such as NoJavaRuntime or a failed Java discovery task, become "Unhandled Error".
  const std::pair<Error, std::string> cases[] = {
      {launch::from_instance_error(instance::Error::io("Permission denied")), "Permission denied"},
      {launch::from_instance_error(instance::Error::deserialize("expected a table")),
       "Instance broken: expected a table"},
      {launch::from_instance_error(instance::Error::serialize("bad key")),
       "Instance broken: bad key"},
      {launch::from_instance_error(instance::Error::invalid()),
       "Instance broken: Invalid instance config"},
      {launch::from_version_error(version::Error(VK::Io, "Is a directory")), "Is a directory"},
      {launch::from_version_error(version::Error(VK::Json, "missing field `id`")),
       "missing field `id`"},
      {launch::from_version_error(version::Error(VK::BadVersionJson, "Bad Version JSON")),
       "Bad Version JSON, missing: "},
      {launch::from_version_error(version::Error(VK::InvalidMinecraftVersion, "x")),
       "Invalid Minecraft version"},
      {launch::from_install_error(install::Error(NK::Io, "No space left on device")),
       "No space left on device"},
      {launch::from_install_error(install::Error(NK::Http, "timeout")), "timeout"},
      {launch::from_install_error(install::Error(NK::Json, "EOF")), "EOF"},
      {launch::from_install_error(install::Error(NK::BadInstanceToml)), "Instance broken: "},
      {launch::from_install_error(install::Error(NK::VersionJsonMissing, "mainClass")),
       "Bad Version JSON, missing: mainClass"},
      {launch::from_install_error(install::Error(NK::NoJavaRuntime)), "Unhandled Error"},
      {launch::from_download_error(download::Error::checksum_mismatch("http://x/a")),
       "Checksum verification failed for http://x/a"},
      // A download inside the installation fails as one the launch makes.
      {launch::from_install_error(
           install::Error::from(download::Error::checksum_mismatch("http://x/a"))),
       "Checksum verification failed for http://x/a"},
      {launch::from_java_error(java_discovery::Error::not_found()),
       "No suitable Java runtime found"},
      {launch::from_java_error(java_discovery::Error::task_failed("boom")), "Unhandled Error"},
      {launch::from_java_error(java_discovery::Error::unsupported_platform()), "Unhandled Error"},
  };
  for (const auto& [error, text] : cases) EXPECT_EQ(error.message(), text);
  // The payload of an install Message is not exposed as a cause; cause() stays empty.
  EXPECT_EQ(launch::from_install_error(install::Error(NK::Message, "payload")).cause(), "");
  // The kind is checked as well as the text, so a caller can branch on a missing Java without
  // comparing messages.
  EXPECT_EQ(launch::from_java_error(java_discovery::Error::not_found()).kind(),
            Error::Kind::NoSuitableJava);
}

TEST(LaunchError, KindNames) {
  // Names are the enumerators in lower case with underscores: NoSuitableJava gives
  // no_suitable_java.
  EXPECT_EQ(launch::to_name(Error::Kind::NoSuitableJava), "no_suitable_java");
  EXPECT_EQ(launch::to_name(Error::Kind::Http), "http");
  EXPECT_EQ(launch::to_name(Error::no_instance().kind()), "no_instance");
  // The same text as Error::message("currentInstance is null") in the first table, but with a kind
  // and name of its own. Telling the two apart takes the kind, not the message.
  EXPECT_EQ(Error::no_instance().message(), "currentInstance is null");
}

TEST(LaunchError, FromTheErrorValuesThemselves) {
  using K = Error::Kind;
  // One source type can spread over several kinds. Among download errors, a checksum mismatch and
  // an oversized file become Message, a cancellation becomes TaskFailed and an invalid URL becomes
  // Unhandled. For instance errors, io stays Io while invalid and deserialize both become
  // InstanceBroken.
  const std::pair<Error, K> cases[] = {
      {launch::from_instance_error(instance::Error::invalid()), K::InstanceBroken},
      {launch::from_instance_error(instance::Error::deserialize("bad toml")), K::InstanceBroken},
      {launch::from_instance_error(instance::Error::io("gone")), K::Io},
      {launch::from_version_error(version::Error(version::Error::Kind::BadVersionJson, "x")),
       K::BadVersionJson},
      {launch::from_version_error(version::Error(version::Error::Kind::Json, "eof")), K::Json},
      {launch::from_download_error(download::Error::checksum_mismatch("http://x/a")), K::Message},
      {launch::from_download_error(download::Error::too_large("http://x/a", 5)), K::Message},
      {launch::from_download_error(download::Error::cancelled()), K::TaskFailed},
      {launch::from_download_error(download::Error::invalid_url("::", "bad")), K::Unhandled},
  };
  // The message is printed on failure because the table rows have no label.
  for (const auto& [error, kind] : cases) EXPECT_EQ(error.kind(), kind) << error.message();
  EXPECT_EQ(launch::from_instance_error(instance::Error::invalid()).message(),
            "Instance broken: Invalid instance config");
  EXPECT_EQ(launch::from_instance_error(instance::Error::deserialize("bad toml")).message(),
            "Instance broken: bad toml");
  // The "x" given to the source error is dropped, so nothing follows the colon.
  EXPECT_EQ(launch::from_version_error(version::Error(version::Error::Kind::BadVersionJson, "x"))
                .message(),
            "Bad Version JSON, missing: ");
}

}  // namespace
