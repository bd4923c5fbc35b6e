#pragma once
// The Modrinth replies the launcher reads, in the API's own member names. Every
// member is lenient (content/remote/lenient.hpp): what a reply lacks or gives
// with another type is no value, and the readers decide what that costs.

#include <cstdint>
#include <string>
#include <string_view>

#include "content/remote/lenient.hpp"

namespace content::remote::modrinth {

struct FileHashes {
  Lenient<std::string> sha512;

  static constexpr std::string_view kRecordName = "FileHashes";
  static constexpr bool kKeysDefaulted = true;
  template <class Self, class Visit>
  static void fields(Self& self, Visit& visit) {
    visit("sha512", self.sha512);
  }
};

// One file of a version.
struct VersionFile {
  Lenient<std::string> url;
  Lenient<std::string> filename;
  Lenient<bool> primary;
  Lenient<std::uint64_t> size;
  Lenient<FileHashes> hashes;

  static constexpr std::string_view kRecordName = "VersionFile";
  static constexpr bool kKeysDefaulted = true;
  template <class Self, class Visit>
  static void fields(Self& self, Visit& visit) {
    visit("url", self.url);
    visit("filename", self.filename);
    visit("primary", self.primary);
    visit("size", self.size);
    visit("hashes", self.hashes);
  }
};

// A version, as v2/version_files gives it for each known digest.
struct Version {
  Lenient<std::string> id;
  Lenient<std::string> project_id;
  Lenient<std::string> version_number;
  LenientList<Lenient<VersionFile>> files;  // the primary one is marked, or else the first
  LenientList<std::string> loaders;
  LenientList<std::string> game_versions;

  static constexpr std::string_view kRecordName = "Version";
  static constexpr bool kKeysDefaulted = true;
  template <class Self, class Visit>
  static void fields(Self& self, Visit& visit) {
    visit("id", self.id);
    visit("project_id", self.project_id);
    visit("version_number", self.version_number);
    visit("files", self.files);
    visit("loaders", self.loaders);
    visit("game_versions", self.game_versions);
  }
};

struct GalleryItem {
  Lenient<std::string> url;

  static constexpr std::string_view kRecordName = "GalleryItem";
  static constexpr bool kKeysDefaulted = true;
  template <class Self, class Visit>
  static void fields(Self& self, Visit& visit) {
    visit("url", self.url);
  }
};

// A project, as v2/project/<id> and v2/projects give it.
struct Project {
  Lenient<std::string> id;
  Lenient<std::string> team;
  Lenient<std::string> title;
  Lenient<std::string> description;
  Lenient<std::string> body;  // Markdown
  Lenient<std::string> icon_url;
  Lenient<std::string> source_url;
  LenientList<GalleryItem> gallery;
  Count downloads;
  Count followers;

  static constexpr std::string_view kRecordName = "Project";
  static constexpr bool kKeysDefaulted = true;
  template <class Self, class Visit>
  static void fields(Self& self, Visit& visit) {
    visit("id", self.id);
    visit("team", self.team);
    visit("title", self.title);
    visit("description", self.description);
    visit("body", self.body);
    visit("icon_url", self.icon_url);
    visit("source_url", self.source_url);
    visit("gallery", self.gallery);
    visit("downloads", self.downloads);
    visit("followers", self.followers);
  }
};

struct User {
  Lenient<std::string> username;

  static constexpr std::string_view kRecordName = "User";
  static constexpr bool kKeysDefaulted = true;
  template <class Self, class Visit>
  static void fields(Self& self, Visit& visit) {
    visit("username", self.username);
  }
};

// One member of a project's team (v2/team/<id>/members gives a list of them).
struct TeamMember {
  Lenient<User> user;

  static constexpr std::string_view kRecordName = "TeamMember";
  static constexpr bool kKeysDefaulted = true;
  template <class Self, class Visit>
  static void fields(Self& self, Visit& visit) {
    visit("user", self.user);
  }
};

// One project of a search page.
struct SearchHit {
  Lenient<std::string> project_id;
  Lenient<std::string> project_type;
  Lenient<std::string> slug;
  Lenient<std::string> title;
  Lenient<std::string> author;
  Lenient<std::string> description;
  Lenient<std::string> icon_url;
  LenientList<std::string> categories;
  LenientList<std::string> display_categories;

  static constexpr std::string_view kRecordName = "SearchHit";
  static constexpr bool kKeysDefaulted = true;
  template <class Self, class Visit>
  static void fields(Self& self, Visit& visit) {
    visit("project_id", self.project_id);
    visit("project_type", self.project_type);
    visit("slug", self.slug);
    visit("title", self.title);
    visit("author", self.author);
    visit("description", self.description);
    visit("icon_url", self.icon_url);
    visit("categories", self.categories);
    visit("display_categories", self.display_categories);
  }
};

// The reply of v2/search. In place of one the service may answer with its own
// error object, which says why in one of the text members.
struct SearchReply {
  Lenient<LenientList<Lenient<SearchHit>>> hits;  // none: the reply has no list
  Lenient<std::uint64_t> total_hits;
  Lenient<std::string> description;
  Lenient<std::string> error;
  Lenient<std::string> message;

  static constexpr std::string_view kRecordName = "SearchReply";
  static constexpr bool kKeysDefaulted = true;
  template <class Self, class Visit>
  static void fields(Self& self, Visit& visit) {
    visit("hits", self.hits);
    visit("total_hits", self.total_hits);
    visit("description", self.description);
    visit("error", self.error);
    visit("message", self.message);
  }
};

}  // namespace content::remote::modrinth
