/*
 * Answers a client's mod lookups from data that a test registers, in two ways. Lookups by hash,
 * project id or fingerprint run a handler for each request, which searches maps guarded by one
 * mutex, so entries added later show up in the next reply. Team members, mod records, searches,
 * version lists and file lists are instead built once, when the test calls the setter, and served
 * as fixed JSON until the same path is set again. Endpoints are handed to the client as text,
 * since the ports are known only at run time.
 */
#pragma once
// Fake Modrinth and CurseForge APIs on loopback, answering in the platforms' own
// shapes from the files and projects a test registers. Three services, as in the
// real world: the mirror (Modrinth under /modrinth, CurseForge under /curseforge),
// the official Modrinth API (team members) and the official CurseForge API.
// Routes answer any method, so that a test's own `serve_json` or `handle("*", ...)`
// replaces them. Header-only.

#include <nlohmann/json.hpp>

#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "testing/fake_service.hpp"

namespace pelmo_testing {

class FakePlatforms {
 public:
  // `members` does not appear in the project record; it feeds the separate team reply, which a
  // client reaches through `team`.
  struct ModrinthProject {
    std::string id, title, description, icon_url, team;
    std::vector<std::string> members;  // user names
  };
  struct ModrinthVersion {
    std::string id, project_id, version_number, url;
    std::vector<std::string> loaders, game_versions;
  };
  struct CurseForgeMod {
    std::int64_t id = 0;
    std::string name, summary, logo_url;
    std::vector<std::string> authors;
  };
  struct CurseForgeFile {
    std::int64_t id = 0, mod_id = 0;
    std::string display_name, download_url;
    std::vector<std::string> game_versions;
  };

  // Public, so that a test can inject faults, add routes or read the requests of one service
  // alone.
  FakeService mirror, modrinth, curseforge;

  // The handlers keep `this`, which stays correct because the services and the mutex make the
  // object impossible to copy or move.
  FakePlatforms() {
    mirror.handle("*", "/modrinth/v2/version_files",
                  [this](const RecordedRequest& r) { return version_files(r); });
    mirror.handle("*", "/modrinth/v2/projects",
                  [this](const RecordedRequest& r) { return projects(r); });
    // One handler serves both addresses: /curseforge/v1/fingerprints/432 on the mirror and
    // /v1/fingerprints/432 on the official service. The Modrinth lookups above exist on the mirror
    // only.
    for (FakeService* service : {&mirror, &curseforge}) {
      const std::string prefix = service == &mirror ? "/curseforge" : "";
      service->handle("*", prefix + "/v1/fingerprints/432",
                      [this](const RecordedRequest& r) { return fingerprints(r); });
    }
  }

  // The key is matched as exact text, so it must be spelled as the client sends it, letter case
  // included. Adding the same hash again replaces its version.
  void add_modrinth(const std::string& sha512, const ModrinthVersion& version) {
    std::lock_guard lock(mutex_);
    versions_[sha512] = version;
  }
  void add_modrinth_project(const ModrinthProject& project) {
    {
      // The lock covers the map alone and ends before `serve_json`, so no service is called with
      // it held.
      std::lock_guard lock(mutex_);
      projects_[project.id] = project;
    }
    nlohmann::json members = nlohmann::json::array();
    for (const auto& name : project.members) {
      members.push_back({{"team_id", project.team},
                         {"user", {{"id", "u-" + name}, {"username", name}}},
                         {"role", "Owner"}});
    }
    // The path depends on the team, not the project: of two projects that share a team, the one
    // added last decides the members.
    modrinth.serve_json("/v2/team/" + project.team + "/members", members);
  }
  void add_curseforge(std::uint32_t fingerprint, const CurseForgeFile& file) {
    std::lock_guard lock(mutex_);
    files_[fingerprint] = file;
  }
  void add_curseforge_mod(const CurseForgeMod& mod) {
    nlohmann::json authors = nlohmann::json::array();
    for (const auto& name : mod.authors) {
      // Every author gets id 1, so only the name and url tell two of them apart.
      authors.push_back({{"id", 1}, {"name", name}, {"url", "https://example.invalid/" + name}});
    }
    const nlohmann::json body = {{"data",
                                  {{"id", mod.id},
                                   {"gameId", 432},
                                   {"name", mod.name},
                                   {"summary", mod.summary},
                                   {"logo", {{"url", mod.logo_url}}},
                                   {"authors", authors}}}};
    mirror.serve_json("/curseforge/v1/mods/" + std::to_string(mod.id), body);
    curseforge.serve_json("/v1/mods/" + std::to_string(mod.id), body);
  }

  // Search pages: the hits (Modrinth) or mod records (CurseForge) every search
  // answers with, and the total the platform reports. CurseForge answers on the
  // mirror; `curseforge_mirror_without_data` makes the mirror answer without
  // "data" so the request is repeated at the official API.
  void set_modrinth_search(nlohmann::json hits, std::uint64_t total) {
    // The query is ignored, and `total` need not match the hits. With 2 hits and a total of 45, a
    // client sees more pages to fetch, but each one brings the same 2 hits.
    mirror.serve_json(
        "/modrinth/v2/search",
        {{"hits", std::move(hits)}, {"offset", 0}, {"limit", 20}, {"total_hits", total}});
  }
  void set_curseforge_search(nlohmann::json data, std::int64_t total,
                             bool curseforge_mirror_without_data = false) {
    // `data` is copied rather than moved because `data.size()` is read later in the same
    // initializer; after a move it would no longer give the number of records.
    const nlohmann::json body = {
        {"data", data},
        {"pagination",
         {{"index", 0}, {"pageSize", 20}, {"resultCount", data.size()}, {"totalCount", total}}}};
    // The reply without "data" still has status 200, so a client has to look at the body to notice
    // that it needs the official API.
    mirror.serve_json("/curseforge/v1/mods/search",
                      curseforge_mirror_without_data ? nlohmann::json{{"error", "busy"}} : body);
    curseforge.serve_json("/v1/mods/search", body);
  }

  // A file body served on the mirror under /files/<name>; returns its address.
  std::string add_file_body(const std::string& name, std::string body) {
    mirror.serve("/files/" + name, std::move(body));
    return mirror.url("/files/" + name);
  }

  // The version list of a Modrinth project, as GET v2/project/<id>/version gives it.
  void set_modrinth_versions(const std::string& project_id, nlohmann::json versions) {
    mirror.serve_json("/modrinth/v2/project/" + project_id + "/version", std::move(versions));
  }
  // One Modrinth version record with one primary file.
  static nlohmann::json modrinth_version(const std::string& id,
                                         std::vector<std::string> game_versions,
                                         const std::string& url, const std::string& filename,
                                         const std::string& sha512, std::uint64_t size) {
    // The extra braces around the file make "files" an array holding one object; with one pair
    // fewer it would become the object itself. `id` doubles as the version number.
    return {{"id", id},
            {"version_number", id},
            {"version_type", "release"},
            {"loaders", {"fabric"}},
            {"game_versions", game_versions},
            {"files",
             {{{"url", url},
               {"filename", filename},
               {"primary", true},
               {"size", size},
               {"hashes", {{"sha1", std::string(40, '0')}, {"sha512", sha512}}}}}}};
  }

  // The files of a CurseForge mod (GET v1/mods/<id>/files) and the answer of
  // the download-url request of each file without a "downloadUrl".
  void set_curseforge_files(std::int64_t mod_id, nlohmann::json files) {
    const std::string path = "/v1/mods/" + std::to_string(mod_id) + "/files";
    for (const auto& file : files) {
      // A record without an id gets no download-url route but is still listed. For mod 7 and file
      // 31 the route is /curseforge/v1/mods/7/files/31/download-url, and it exists only if the
      // record has a "realUrl".
      if (!file.contains("id")) continue;
      const std::string url_path =
          path + "/" + std::to_string(file["id"].get<std::int64_t>()) + "/download-url";
      if (file.contains("realUrl")) {
        mirror.serve_json("/curseforge" + url_path, {{"data", file["realUrl"]}});
      }
    }
    // Comes after the loop because the move empties `files`. The records are served unchanged,
    // "realUrl" included.
    mirror.serve_json("/curseforge" + path,
                      {{"data", std::move(files)},
                       {"pagination", {{"index", 0}, {"pageSize", 50}, {"totalCount", 1}}}});
  }
  // One CurseForge file record; an empty `url` gives a null "downloadUrl" and
  // `real_url` the address the download-url request answers.
  static nlohmann::json curseforge_file(std::int64_t id, const std::string& file_name,
                                        const std::string& url, const std::string& sha1,
                                        std::uint64_t length, bool available = true,
                                        const std::string& real_url = {}) {
    nlohmann::json file = {{"id", id},
                           {"displayName", file_name},
                           {"fileName", file_name},
                           {"isAvailable", available},
                           {"releaseType", 1},
                           {"fileLength", length},
                           {"hashes", {{{"value", sha1}, {"algo", 1}}}},
                           {"downloadUrl", url.empty() ? nlohmann::json() : nlohmann::json(url)}};
    // Carries the address to `set_curseforge_files`, which makes the route from it; the record
    // alone serves nothing.
    if (!real_url.empty()) file["realUrl"] = real_url;
    return file;
  }

  // Service name to base address lines for an endpoints file.
  std::string endpoints_toml() const {
    // Each line ends with a newline, so further entries can be appended directly.
    return "mcim_mirror = \"" + mirror.base_url() + "\"\nmodrinth_api = \"" + modrinth.base_url() +
           "\"\ncurseforge_api = \"" + curseforge.base_url() + "\"\n";
  }

  std::size_t request_count() const {
    // Adds three separate snapshots, so compare counts only while no request is under way.
    return mirror.requests().size() + modrinth.requests().size() + curseforge.requests().size();
  }

 private:
  static Response json_reply(const nlohmann::json& body, int status = 200) {
    return Response{status, body.dump(), "application/json"};
  }

  Response version_files(const RecordedRequest& request) {
    // With exceptions turned off, malformed JSON yields a discarded value, which is not an object
    // and so gets the 400 below.
    auto body = nlohmann::json::parse(request.body, nullptr, false);
    if (!body.is_object() || !body.contains("hashes")) return json_reply({{"error", "bad"}}, 400);
    std::lock_guard lock(mutex_);
    nlohmann::json out = nlohmann::json::object();
    for (const auto& hash : body["hashes"]) {
      auto it = versions_.find(hash.get<std::string>());
      // Unknown hashes are left out rather than refused: three hashes with one registered give
      // status 200 and an object with one entry, keyed by that hash.
      if (it == versions_.end()) continue;
      const auto& v = it->second;
      out[it->first] = {{"id", v.id},
                        {"project_id", v.project_id},
                        {"version_number", v.version_number},
                        {"name", v.version_number},
                        {"files", {{{"url", v.url}, {"primary", true}}}},
                        {"loaders", v.loaders},
                        {"game_versions", v.game_versions}};
    }
    return json_reply(out);
  }

  Response projects(const RecordedRequest& request) {
    // The ids arrive as a JSON array inside the query string, such as ["a","b"]. A missing
    // parameter is parsed as empty text, which is not JSON, and ends in the 400 reply.
    auto ids = nlohmann::json::parse(request.query.count("ids") ? request.query.at("ids") : "",
                                     nullptr, false);
    if (!ids.is_array()) return json_reply({{"error", "invalid_input"}}, 400);
    std::lock_guard lock(mutex_);
    nlohmann::json out = nlohmann::json::array();
    for (const auto& id : ids) {
      auto it = projects_.find(id.get<std::string>());
      if (it == projects_.end()) continue;
      const auto& p = it->second;
      // Records follow the order of the request, but unknown ids leave no gap, so a client must
      // match them by "id" and not by position.
      out.push_back({{"id", p.id},
                     {"slug", p.id},
                     {"title", p.title},
                     {"description", p.description},
                     {"icon_url", p.icon_url},
                     {"team", p.team},
                     {"project_type", "mod"}});
    }
    return json_reply(out);
  }

  Response fingerprints(const RecordedRequest& request) {
    auto body = nlohmann::json::parse(request.body, nullptr, false);
    if (!body.is_object() || !body.contains("fingerprints")) return json_reply({}, 400);
    std::lock_guard lock(mutex_);
    nlohmann::json matches = nlohmann::json::array(), found = nlohmann::json::array();
    for (const auto& fp : body["fingerprints"]) {
      auto it = files_.find(fp.get<std::uint32_t>());
      if (it == files_.end()) continue;
      const auto& f = it->second;
      // The outer "id" is the mod's; the file's own is inside "file". Both arrays grow together,
      // so entry i of one belongs to entry i of the other.
      matches.push_back({{"id", f.mod_id},
                         {"file",
                          {{"id", f.id},
                           {"modId", f.mod_id},
                           {"displayName", f.display_name},
                           {"downloadUrl", f.download_url},
                           {"gameVersions", f.game_versions},
                           {"fileFingerprint", it->first}}},
                         {"latestFiles", nlohmann::json::array()}});
      found.push_back(it->first);
    }
    return json_reply({{"data",
                        {{"isCacheBuilt", true},
                         {"exactMatches", matches},
                         {"exactFingerprints", found},
                         {"partialMatches", nlohmann::json::array()}}}});
  }

  // Guards the three maps below, which handlers read while a test may still be adding entries.
  std::mutex mutex_;
  std::map<std::string, ModrinthVersion> versions_;
  std::map<std::string, ModrinthProject> projects_;
  std::map<std::uint32_t, CurseForgeFile> files_;
};

}  // namespace pelmo_testing
