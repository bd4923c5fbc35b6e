#include <curl/curl.h>
#include <gtest/gtest.h>
#include <zip.h>

#include <array>
#include <cstdio>

#include "testing/fake_service.hpp"
#include "testing/fixtures.hpp"

using namespace pelmo_testing;

namespace {

struct Fetched {
  CURLcode code;
  long status = 0;
  std::string body;
};

Fetched fetch(const std::string& url, const std::string& post_body = {}) {
  Fetched out{};
  CURL* curl = curl_easy_init();
  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  curl_easy_setopt(
      curl, CURLOPT_WRITEFUNCTION, +[](char* data, size_t, size_t n, void* user) -> size_t {
        static_cast<std::string*>(user)->append(data, n);
        return n;
      });
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &out.body);
  curl_slist* headers = curl_slist_append(nullptr, "X-Api-Key: secret");
  curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
  if (!post_body.empty()) curl_easy_setopt(curl, CURLOPT_POSTFIELDS, post_body.c_str());
  out.code = curl_easy_perform(curl);
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &out.status);
  curl_slist_free_all(headers);
  curl_easy_cleanup(curl);
  return out;
}

}  // namespace

TEST(FakeService, ServesFilesAndJsonAndRecordsRequests) {
  FakeService service;
  service.serve("/files/a.bin", "payload");
  service.serve_json("/api/thing", {{"id", 7}});
  EXPECT_TRUE(service.base_url().starts_with("http://127.0.0.1:"));

  auto file = fetch(service.url("/files/a.bin?x=1"));
  EXPECT_EQ(file.code, CURLE_OK);
  EXPECT_EQ(file.body, "payload");

  auto json = fetch(service.url("/api/thing"), R"({"q":1})");
  EXPECT_EQ(nlohmann::json::parse(json.body)["id"], 7);
  EXPECT_EQ(fetch(service.url("/missing")).status, 404);

  auto requests = service.requests();
  ASSERT_EQ(requests.size(), 3u);
  EXPECT_EQ(requests[0].query.at("x"), "1");
  EXPECT_EQ(requests[1].method, "POST");
  EXPECT_EQ(requests[1].body, R"({"q":1})");
  EXPECT_EQ(requests[1].header("x-api-key"), "secret");
  EXPECT_EQ(service.count("/files/a.bin"), 1u);
}

TEST(FakeService, InjectedFaultsReachTheClient) {
  FakeService service;
  const std::string content(100'000, 'z');
  service.serve("/big", content);
  const std::string expected_sha1 = sha1_hex(content);

  service.inject("/big", Fault{.truncate_after = 1000, .times = 1});
  auto truncated = fetch(service.url("/big"));
  EXPECT_EQ(truncated.code, CURLE_PARTIAL_FILE);
  EXPECT_LT(truncated.body.size(), content.size());

  service.inject("/big", Fault{.corrupt = true, .times = 1});
  auto corrupted = fetch(service.url("/big"));
  EXPECT_EQ(corrupted.code, CURLE_OK);
  EXPECT_NE(sha1_hex(corrupted.body), expected_sha1);

  service.inject("/big", Fault{.status = 503, .times = 2});
  EXPECT_EQ(fetch(service.url("/big")).status, 503);
  EXPECT_EQ(fetch(service.url("/big")).status, 503);
  auto healthy = fetch(service.url("/big"));
  EXPECT_EQ(healthy.status, 200);
  EXPECT_EQ(sha1_hex(healthy.body), expected_sha1);
}

TEST(Fixtures, TempHomeRedirectsAndRestoresTheEnvironment) {
  std::string before = std::getenv("HOME") ? std::getenv("HOME") : "";
  std::filesystem::path root;
  {
    TempHome home;
    root = home.root();
    EXPECT_EQ(std::getenv("HOME"), home.home().string());
    EXPECT_EQ(std::getenv("XDG_DATA_HOME"), home.data_home().string());
    EXPECT_TRUE(std::filesystem::is_directory(home.tmp()));
  }
  EXPECT_EQ(std::getenv("HOME") ? std::getenv("HOME") : "", before);
  EXPECT_FALSE(std::filesystem::exists(root));
}

TEST(Fixtures, JarWriterWritesReadableEntries) {
  TempHome home;
  auto jar = home.root() / "mod.jar";
  JarWriter().manifest({{"Main-Class", "a.B"}}).add("assets/x.txt", "hello").write(jar);
  int error = 0;
  zip_t* archive = zip_open(jar.c_str(), ZIP_RDONLY, &error);
  ASSERT_NE(archive, nullptr);
  zip_stat_t st;
  ASSERT_EQ(zip_stat(archive, "assets/x.txt", 0, &st), 0);
  EXPECT_EQ(st.size, 5u);
  EXPECT_GE(zip_name_locate(archive, "META-INF/MANIFEST.MF", 0), 0);
  zip_close(archive);
}

TEST(Fixtures, TinyGameRunsOnARealJvm) {
  TempHome home;
  auto args_file = home.root() / "args.txt";
  std::string command = "java -jar '" + tiny_game_jar().string() +
                        "' --username Steve --args-file '" + args_file.string() +
                        "' --exit-code 3 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::string output;
  std::array<char, 4096> buffer;
  while (size_t n = fread(buffer.data(), 1, buffer.size(), pipe)) output.append(buffer.data(), n);
  int status = pclose(pipe);
  EXPECT_EQ(WEXITSTATUS(status), 3);
  EXPECT_NE(output.find("Setting user: Steve"), std::string::npos);
  EXPECT_NE(output.find("LWJGL version"), std::string::npos);
  EXPECT_EQ(read_file(args_file),
            "--username\nSteve\n--args-file\n" + args_file.string() + "\n--exit-code\n3\n");
}
