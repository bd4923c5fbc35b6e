#include <gtest/gtest.h>

#include <vector>

#include "account/login_step.hpp"
#include "testing/log_capture.hpp"

using account::MicrosoftLoginStep;

TEST(LoginStep, DebugTextNamesTheVariantAndTheDeviceCodeFields) {
  EXPECT_EQ(MicrosoftLoginStep{MicrosoftLoginStep::Kind::XstsAuthenticate}.debug_text(),
            "XstsAuthenticate");
  auto waiting = MicrosoftLoginStep::waiting({"AB\"12", "https://example.test/link", 900, 5});
  EXPECT_EQ(waiting.debug_text(),
            "WaitingForAuthorization { user_code: \"AB\\\"12\", verification_uri: "
            "\"https://example.test/link\", expires_in: 900, interval: 5 }");
}

TEST(LoginStep, ReportLogsThenCallsAndSilentWithoutListener) {
  pelmo_testing::LogCapture log;
  std::vector<MicrosoftLoginStep> seen;
  account::LoginStepListener listener = [&](MicrosoftLoginStep step) { seen.push_back(step); };
  account::login_step::report_step(listener, {MicrosoftLoginStep::Kind::Prepare});
  account::login_step::report_step_if_listening({}, {MicrosoftLoginStep::Kind::GetProfile});
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].kind, MicrosoftLoginStep::Kind::Prepare);
  EXPECT_EQ(log.lines(), (std::vector<std::string>{
                             "[account::microsoft::login_task][INFO] Microsoft login progress: "
                             "Prepare"}));
}
