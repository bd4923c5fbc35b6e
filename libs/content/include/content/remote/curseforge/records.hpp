#pragma once
// The CurseForge replies the launcher reads, in the API's own member names.
// Every member is lenient (content/remote/lenient.hpp): what a reply lacks or
// gives with another type is no value, and the readers decide what that costs.

#include <cstdint>
#include <string>
#include <string_view>

#include "content/remote/lenient.hpp"

namespace content::remote::curseforge {

struct Author {
  Lenient<std::string> name;

  static constexpr std::string_view kRecordName = "Author";
  static constexpr bool kKeysDefaulted = true;
  template <class Self, class Visit>
  static void fields(Self& self, Visit& visit) {
    visit("name", self.name);
  }
};

struct Logo {
  Lenient<std::string> url;
  Lenient<std::string> thumbnail_url;

  static constexpr std::string_view kRecordName = "Logo";
  static constexpr bool kKeysDefaulted = true;
  template <class Self, class Visit>
  static void fields(Self& self, Visit& visit) {
    visit("url", self.url);
    visit("thumbnailUrl", self.thumbnail_url);
  }
};

struct Links {
  Lenient<std::string> website_url;
  Lenient<std::string> source_url;

  static constexpr std::string_view kRecordName = "Links";
  static constexpr bool kKeysDefaulted = true;
  template <class Self, class Visit>
  static void fields(Self& self, Visit& visit) {
    visit("websiteUrl", self.website_url);
    visit("sourceUrl", self.source_url);
  }
};

struct Category {
  Lenient<std::string> slug;

  static constexpr std::string_view kRecordName = "Category";
  static constexpr bool kKeysDefaulted = true;
  template <class Self, class Visit>
  static void fields(Self& self, Visit& visit) {
    visit("slug", self.slug);
  }
};

// One entry of a mod's latest files.
struct FileIndex {
  Lenient<std::string> game_version;

  static constexpr std::string_view kRecordName = "FileIndex";
  static constexpr bool kKeysDefaulted = true;
  template <class Self, class Visit>
  static void fields(Self& self, Visit& visit) {
    visit("gameVersion", self.game_version);
  }
};

// A mod (or any other project), as a search page and v1/mods/<id> give it.
struct Mod {
  Lenient<std::int64_t> id;
  Lenient<std::int64_t> class_id;
  Lenient<std::string> name;
  Lenient<std::string> summary;
  Lenient<Links> links;
  Lenient<Logo> logo;
  LenientList<Lenient<Author>> authors;
  LenientList<Category> categories;
  LenientList<Lenient<FileIndex>> latest_files_indexes;
  Count download_count;
  Count thumbs_up_count;

  static constexpr std::string_view kRecordName = "Mod";
  static constexpr bool kKeysDefaulted = true;
  template <class Self, class Visit>
  static void fields(Self& self, Visit& visit) {
    visit("id", self.id);
    visit("classId", self.class_id);
    visit("name", self.name);
    visit("summary", self.summary);
    visit("links", self.links);
    visit("logo", self.logo);
    visit("authors", self.authors);
    visit("categories", self.categories);
    visit("latestFilesIndexes", self.latest_files_indexes);
    visit("downloadCount", self.download_count);
    visit("thumbsUpCount", self.thumbs_up_count);
  }
};

struct FileHash {
  Lenient<std::int64_t> algo;  // 1: SHA-1
  Lenient<std::string> value;

  static constexpr std::string_view kRecordName = "FileHash";
  static constexpr bool kKeysDefaulted = true;
  template <class Self, class Visit>
  static void fields(Self& self, Visit& visit) {
    visit("algo", self.algo);
    visit("value", self.value);
  }
};

// One file of a mod.
struct File {
  Lenient<std::int64_t> id;
  Lenient<std::int64_t> mod_id;
  Lenient<std::uint64_t> file_fingerprint;  // matched by its low 32 bits
  Lenient<std::string> display_name;
  Lenient<std::string> download_url;
  Lenient<std::string> file_name;
  Lenient<bool> is_available;
  Lenient<std::uint64_t> file_length;
  LenientList<FileHash> hashes;
  LenientList<std::string> game_versions;

  static constexpr std::string_view kRecordName = "File";
  static constexpr bool kKeysDefaulted = true;
  template <class Self, class Visit>
  static void fields(Self& self, Visit& visit) {
    visit("id", self.id);
    visit("modId", self.mod_id);
    visit("fileFingerprint", self.file_fingerprint);
    visit("displayName", self.display_name);
    visit("downloadUrl", self.download_url);
    visit("fileName", self.file_name);
    visit("isAvailable", self.is_available);
    visit("fileLength", self.file_length);
    visit("hashes", self.hashes);
    visit("gameVersions", self.game_versions);
  }
};

struct FingerprintMatch {
  Lenient<File> file;

  static constexpr std::string_view kRecordName = "FingerprintMatch";
  static constexpr bool kKeysDefaulted = true;
  template <class Self, class Visit>
  static void fields(Self& self, Visit& visit) {
    visit("file", self.file);
  }
};

struct FingerprintMatches {
  Lenient<LenientList<FingerprintMatch>> exact_matches;  // none: no answer

  static constexpr std::string_view kRecordName = "FingerprintMatches";
  static constexpr bool kKeysDefaulted = true;
  template <class Self, class Visit>
  static void fields(Self& self, Visit& visit) {
    visit("exactMatches", self.exact_matches);
  }
};

// The reply of v1/fingerprints.
struct FingerprintReply {
  Lenient<FingerprintMatches> data;

  static constexpr std::string_view kRecordName = "FingerprintReply";
  static constexpr bool kKeysDefaulted = true;
  template <class Self, class Visit>
  static void fields(Self& self, Visit& visit) {
    visit("data", self.data);
  }
};

// The reply of v1/mods/<id>.
struct ModReply {
  Lenient<Mod> data;

  static constexpr std::string_view kRecordName = "ModReply";
  static constexpr bool kKeysDefaulted = true;
  template <class Self, class Visit>
  static void fields(Self& self, Visit& visit) {
    visit("data", self.data);
  }
};

// The reply of v1/mods/<id>/files.
struct FilesReply {
  Lenient<LenientList<Lenient<File>>> data;  // every position kept: the first is the fallback

  static constexpr std::string_view kRecordName = "FilesReply";
  static constexpr bool kKeysDefaulted = true;
  template <class Self, class Visit>
  static void fields(Self& self, Visit& visit) {
    visit("data", self.data);
  }
};

// The reply of v1/mods/<id>/description (the HTML text) and of
// v1/mods/<id>/files/<id>/download-url (the address).
struct DescriptionReply {
  Lenient<std::string> data;

  static constexpr std::string_view kRecordName = "DescriptionReply";
  static constexpr bool kKeysDefaulted = true;
  template <class Self, class Visit>
  static void fields(Self& self, Visit& visit) {
    visit("data", self.data);
  }
};
using DownloadUrlReply = DescriptionReply;

struct Pagination {
  Lenient<std::uint64_t> total_count;

  static constexpr std::string_view kRecordName = "Pagination";
  static constexpr bool kKeysDefaulted = true;
  template <class Self, class Visit>
  static void fields(Self& self, Visit& visit) {
    visit("totalCount", self.total_count);
  }
};

// The reply of v1/mods/search. In place of one the service may answer with its
// own error object, which says why in one of the text members.
struct SearchReply {
  Lenient<LenientList<Lenient<Mod>>> data;  // none: the reply has no list
  Lenient<Pagination> pagination;
  Lenient<std::string> description;
  Lenient<std::string> error;
  Lenient<std::string> message;

  static constexpr std::string_view kRecordName = "SearchReply";
  static constexpr bool kKeysDefaulted = true;
  template <class Self, class Visit>
  static void fields(Self& self, Visit& visit) {
    visit("data", self.data);
    visit("pagination", self.pagination);
    visit("description", self.description);
    visit("error", self.error);
    visit("message", self.message);
  }
};

}  // namespace content::remote::curseforge
