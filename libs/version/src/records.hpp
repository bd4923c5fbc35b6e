/*
 * Ties JSON keys to struct fields through one Record specialization per struct, each holding a
 * name and a constexpr tuple of key and member-pointer pairs. The tables hold no data of their own
 * and need no set-up at run time. A field takes part in this mapping only if its tuple lists it.
 */
#pragma once
// Member tables of the version document's records (declaration order).

#include <tuple>

#include "version/document.hpp"

namespace version::json {

template <>
struct Record<Arguments> {
  static constexpr std::string_view name = "Arguments";
  static constexpr auto members =
      std::make_tuple(member("game", &Arguments::game), member("jvm", &Arguments::jvm));
};

template <>
struct Record<AssetIndex> {
  // Keys are spelled as in the JSON, fields as in C++: "totalSize" fills total_size. The string
  // must follow the document format even if the field is renamed.
  static constexpr std::string_view name = "AssetIndex";
  static constexpr auto members =
      std::make_tuple(member("size", &AssetIndex::size), member("url", &AssetIndex::url),
                      member("id", &AssetIndex::id), member("totalSize", &AssetIndex::total_size));
};

template <>
struct Record<Download> {
  static constexpr std::string_view name = "Download";
  static constexpr auto members =
      std::make_tuple(member("sha1", &Download::sha1), member("size", &Download::size),
                      member("url", &Download::url));
};

// Same keys as Download plus "id", kept as a separate record with its own member pointers.
template <>
struct Record<LoggingFileDownload> {
  static constexpr std::string_view name = "LoggingFileDownload";
  static constexpr auto members = std::make_tuple(
      member("id", &LoggingFileDownload::id), member("sha1", &LoggingFileDownload::sha1),
      member("size", &LoggingFileDownload::size), member("url", &LoggingFileDownload::url));
};

template <>
struct Record<Logging> {
  static constexpr std::string_view name = "Logging";
  static constexpr auto members =
      std::make_tuple(member("file", &Logging::file), member("argument", &Logging::argument),
                      member("type", &Logging::type));
};

template <>
struct Record<JavaVersion> {
  static constexpr std::string_view name = "JavaVersion";
  static constexpr auto members =
      std::make_tuple(member("component", &JavaVersion::component),
                      member("majorVersion", &JavaVersion::major_version));
};

// from_maven and native_download fill this struct by position, in the order sha1, size, url, path.
// Since url and path both take strings, swapping them in the struct would still compile but
// exchange the two values.
template <>
struct Record<LibraryDownloadInfo> {
  static constexpr std::string_view name = "LibraryDownloadInfo";
  static constexpr auto members = std::make_tuple(
      member("sha1", &LibraryDownloadInfo::sha1), member("size", &LibraryDownloadInfo::size),
      member("url", &LibraryDownloadInfo::url), member("path", &LibraryDownloadInfo::path));
};

// "inheritsFrom" is what load_version follows from document to document. "minecraftArguments" and
// "arguments" are two separate fields, and merge_document passes each to its own merge step. A
// child document may leave out much of this table, because absent fields keep what the parent
// supplied.
template <>
struct Record<Version> {
  static constexpr std::string_view name = "Version";
  static constexpr auto members = std::make_tuple(
      member("id", &Version::id), member("time", &Version::time), member("type", &Version::type),
      member("releaseTime", &Version::release_time),
      member("inheritsFrom", &Version::inherits_from),
      member("minimumLauncherVersion", &Version::minimum_launcher_version),
      member("minecraftArguments", &Version::minecraft_arguments),
      member("arguments", &Version::arguments), member("mainClass", &Version::main_class),
      member("libraries", &Version::libraries), member("jar", &Version::jar),
      member("assetIndex", &Version::asset_index), member("assets", &Version::assets),
      member("downloads", &Version::downloads), member("client", &Version::client),
      member("server", &Version::server), member("logging", &Version::logging),
      member("javaVersion", &Version::java_version),
      member("clientVersion", &Version::client_version));
};

}  // namespace version::json
