/*
 * Checks how install errors present themselves: the text each kind shows, and what is kept when an
 * error of the download or version library is wrapped. The first test compares messages from a
 * table, the second follows download failures into their install kind, message and kept cause.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "download/item.hpp"
#include "install/error.hpp"
#include "version/error.hpp"

using install::Error;
using Kind = install::Error::Kind;

TEST(InstallError, ShowsItsFixedTextOrTheWrappedCauseAlone) {
  // A detail is used in one of two ways: VersionJsonMissing puts "mainClass" into its sentence,
  // while Message shows the given text and nothing else.
  const std::vector<std::pair<Error, std::string>> cases = {
      {Error(Kind::AlreadyInstalling), "Another instance is installing"},
      {Error(Kind::BadInstanceToml), "Bad instance.toml file"},
      {Error(Kind::ForgeInstallerFailed), "Failed to run forge installer"},
      {Error(Kind::NeoforgeInstallerFailed), "Failed to run neoforge installer"},
      {Error(Kind::VersionJsonMissing, "mainClass"), "Invalid version.json, missing mainClass"},
      {Error(Kind::NoJavaRuntime), "No supported java runtime"},
      {Error(Kind::ChunkLengthMismatch), "Chunk length mismatch"},
      {Error(Kind::Message, "free text"), "free text"},
      {Error::io(std::make_error_code(std::errc::no_such_file_or_directory)),
       "No such file or directory"},
      {Error::from(version::Error(version::Error::Kind::BadVersionJson)), "Bad Version JSON"},
      {Error::from(version::Error(version::Error::Kind::Json, "missing field `id`")),
       "missing field `id`"},
  };
  for (const auto& [error, text] : cases) EXPECT_EQ(error.message(), text);
}

TEST(InstallError, DownloadFailuresKeepTheirCause) {
  auto io = Error::from(download::Error::io_error("/x", std::make_error_code(std::errc::io_error)));
  EXPECT_EQ(io.kind(), Kind::Io);
  // The path "/x" given above does not appear: the message is that of the system error alone.
  EXPECT_EQ(io.message(), std::make_error_code(std::errc::io_error).message());

  auto http = Error::from(download::Error::request(
      shared::HttpError{shared::HttpError::Kind::Connect, "connection refused"}));
  EXPECT_EQ(http.kind(), Kind::Http);
  // Searched for rather than compared, so other text may surround the client's reason.
  EXPECT_NE(http.message().find("connection refused"), std::string::npos);

  auto mismatch = Error::from(download::Error::checksum_mismatch("http://h/file"));
  EXPECT_EQ(mismatch.kind(), Kind::Message);
  EXPECT_EQ(mismatch.message(), download::Error::checksum_mismatch("http://h/file").message());
  // The kind is the general Message, so a caller that must recognise a checksum mismatch has to
  // look at the download cause.
  EXPECT_EQ(mismatch.download_cause(), download::Error::checksum_mismatch("http://h/file"));

  EXPECT_EQ(Error::from(download::Error::invalid_url("x", "no scheme")).kind(), Kind::Url);
  EXPECT_EQ(Error::from(download::Error::cancelled()).kind(), Kind::TaskFailed);
}
