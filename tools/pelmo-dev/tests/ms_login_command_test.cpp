/*
 * Runs ms-login against a fake of the sign-in services and checks the steps it prints, its exit
 * status and the saved account. Running starts the command and reads its output while it is still
 * at work, which the browser tests need: they take the port and the authorize URL from the first
 * line, then play the browser by calling the local listener. The device code test only reads to
 * the end. In each case the output is read before wait collects the exit status.
 */
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <regex>

#include "run_pelmo_dev.hpp"
#include "testing/fake_microsoft.hpp"
#include "testing/fixtures.hpp"

using pelmo_testing::FakeMicrosoft;

namespace {

// Points all four services at the one fake server. The file lies in the temporary home, so home
// has to outlive the command that reads it.
std::string endpoints_file(const pelmo_testing::TempHome& home, const FakeMicrosoft& fake) {
  auto path = home.root() / "endpoints.toml";
  std::string text;
  for (const char* name :
       {"microsoft_login", "xbox_user_auth", "xbox_xsts", "minecraft_services"}) {
    text += std::string(name) + " = \"" + fake.base_url() + "\"\n";
  }
  pelmo_testing::write_file(path, text);
  return path.string();
}

// pelmo-dev running with its standard output read line by line.
class Running {
 public:
  explicit Running(const std::string& args)
      : pipe_(::popen((std::string(pelmo_dev_binary()) + " " + args + " 2>/dev/null").c_str(),
                      "r")) {}
  // pclose waits for the command to end, so a test that returns early at a failed ASSERT can stay
  // here until the command gives up.
  ~Running() {
    if (pipe_) ::pclose(pipe_);
  }
  // Blocks until the command prints a line, and gives nullopt once its output has ended. A line
  // has to fit in the buffer with its newline and the closing zero, as a part of one would not
  // parse.
  std::optional<nlohmann::json> next() {
    char buffer[8192];
    if (!std::fgets(buffer, sizeof buffer, pipe_)) return std::nullopt;
    return nlohmann::json::parse(buffer);
  }
  // The exchange leaves pipe_ null so that the destructor does not close it a second time; neither
  // next nor wait may be called afterwards. A command ended by a signal gives -1, which no
  // expected status matches.
  int wait() {
    int status = ::pclose(std::exchange(pipe_, nullptr));
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

 private:
  FILE* pipe_;
};

// The separator before and the equals sign after the name keep similar names apart: in
// "?code_challenge_method=S256&code_challenge=abc", code_challenge gives abc. The value stays
// percent-encoded, so it can go into another URL unchanged; a missing name gives an empty string.
std::string query_value(const std::string& url, const std::string& name) {
  std::smatch match;
  std::regex pattern("[?&]" + name + "=([^&]*)");
  return std::regex_search(url, match, pattern) ? match[1].str() : std::string();
}

// The browser coming back to the listener.
std::string browser_get(std::uint16_t port, const std::string& target) {
  int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = htons(port);
  std::string reply;
  // A failed connect leaves the reply empty, which then fails the caller's check of the status
  // line.
  if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) {
    std::string request = "GET " + target + " HTTP/1.1\r\nHost: localhost\r\n\r\n";
    ::send(fd, request.data(), request.size(), MSG_NOSIGNAL);
    char buffer[4096];
    // Reads until the listener closes the connection, as no Content-Length is looked at.
    ssize_t got = 0;
    while ((got = ::recv(fd, buffer, sizeof buffer, 0)) > 0) reply.append(buffer, got);
  }
  ::close(fd);
  return reply;
}

// Reads to the end of the output, so it returns only when the command has closed it. Lines without
// a step are left out of the names, and last ends up as the final line, the one that carries the
// account.
std::vector<std::string> step_names(Running& running, nlohmann::json& last) {
  std::vector<std::string> names;
  while (auto line = running.next()) {
    if (line->contains("step")) names.push_back((*line)["step"]);
    last = *line;
  }
  return names;
}

}  // namespace

TEST(MsLoginCommand, DeviceCodeSignInPrintsItsSteps) {
  pelmo_testing::TempHome home;
  FakeMicrosoft fake;
  fake.set_device_code(900, 0);  // polls one second apart
  Running running("--endpoints " + endpoints_file(home, fake) + " ms-login --device-code");
  nlohmann::json last;
  auto names = step_names(running, last);
  EXPECT_EQ(running.wait(), 0);
  EXPECT_EQ(names,
            (std::vector<std::string>{"Prepare", "RequestDeviceCode", "WaitingForAuthorization",
                                      "XboxAuthenticate", "XstsAuthenticate",
                                      "MinecraftAuthenticate", "GetProfile", "SaveAccount"}));
  EXPECT_EQ(last["account"]["profile_name"], FakeMicrosoft::kProfileName);
  EXPECT_EQ(last["account"]["capes"], 2);
  EXPECT_EQ(last.dump().find("ms-refresh"), std::string::npos);
  EXPECT_TRUE(std::filesystem::exists(home.data_home() / "pelmo" / "accounts" / "microsoft.json"));
}

TEST(MsLoginCommand, BrowserSignInRedeemsTheCallbacksCode) {
  pelmo_testing::TempHome home;
  FakeMicrosoft fake;
  Running running("--endpoints " + endpoints_file(home, fake) + " ms-login --browser --wait 60");
  // This line has to be read first: the port and the state are known only from it.
  auto first = running.next();
  ASSERT_TRUE(first.has_value());
  const std::string url = (*first)["authorize_url"];
  const std::string redirect = (*first)["redirect_uri"];
  const std::uint16_t port = (*first)["port"];
  EXPECT_TRUE(url.starts_with(fake.base_url() + "/consumers/oauth2/v2.0/authorize?"));
  EXPECT_EQ(query_value(url, "code_challenge_method"), "S256");

  // The identity platform sends the browser back with a code for this challenge.
  fake.expect_authorization("code-42", redirect, query_value(url, "code_challenge"));
  // The code is right but the state is not, so the listener must answer 400 and go on listening;
  // the second request succeeds only if the first did not end the sign-in.
  auto wrong = browser_get(port, "/callback?code=code-42&state=not-ours");
  EXPECT_TRUE(wrong.starts_with("HTTP/1.1 400 Bad Request\r\n"));
  auto right = browser_get(port, "/callback?code=code-42&state=" + query_value(url, "state"));
  EXPECT_TRUE(right.starts_with("HTTP/1.1 200 OK\r\n"));

  nlohmann::json last;
  auto names = step_names(running, last);
  EXPECT_EQ(running.wait(), 0);
  // The line with the authorize URL was already taken by next, so the names cover only what came
  // after it.
  EXPECT_EQ(names, (std::vector<std::string>{"Prepare", "RedeemAccessToken", "XboxAuthenticate",
                                             "XstsAuthenticate", "MinecraftAuthenticate",
                                             "GetProfile", "SaveAccount"}));
  EXPECT_EQ(last["account"]["uuid"], "a01e3843-e521-3998-958a-f459800e4d11");
}

TEST(MsLoginCommand, BadArgumentsAndARefusalFail) {
  pelmo_testing::TempHome home;
  FakeMicrosoft fake;
  // Exactly one of the two ways to sign in has to be chosen, and --wait takes a number.
  EXPECT_NE(run("ms-login").status, 0);
  EXPECT_NE(run("ms-login --device-code --browser").status, 0);
  EXPECT_NE(run("ms-login --browser --wait soon").status, 0);

  Running running("--endpoints " + endpoints_file(home, fake) + " ms-login --browser --wait 60");
  auto first = running.next();
  ASSERT_TRUE(first.has_value());
  // The state is the right one, so it is the error that ends the sign-in and gives status 1; the
  // page sent back does not matter here.
  browser_get((*first)["port"], "/callback?error=access_denied&state=" +
                                    query_value((*first)["authorize_url"], "state"));
  EXPECT_EQ(running.wait(), 1);
}
