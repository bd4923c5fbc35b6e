/*
 * Pins down how the text that Java runtimes give about themselves is read: release files, probe
 * output, version numbers, vendor and architecture names. Most tests are tables walked by one
 * loop, where a failed row is reported by its name or input and the remaining rows still run. The
 * parsing tables compare whole JavaProperties values, so a field that is set unexpectedly fails a
 * row just as a missing one does.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "java_discovery/parser.hpp"

namespace jd = java_discovery;
using Props = jd::JavaProperties;

namespace {

// Four of the five arguments have the same type, so a swapped pair still compiles; the order is
// version, vendor, architecture, home, major number.
Props props(std::optional<std::string> version, std::optional<std::string> vendor,
            std::optional<std::string> arch, std::optional<std::string> home,
            std::optional<std::uint32_t> major) {
  return Props{std::move(version), std::move(vendor), std::move(arch), std::move(home), major};
}

TEST(ReleaseFile, Table) {
  struct Case {
    const char* name;
    std::string text;
    Props expected;
  };
  // The second row packs several rules together: the commented 99, the line without "=" and the
  // one without a key are skipped, 17.0.2 wins over the later 21 and loses its carriage return,
  // and the doubled quotes and outer spaces around aarch64 go away. The row of quotes only expects
  // an empty vendor, which is not the same as an absent one.
  const Case cases[] = {
      {"quoted values",
       "JAVA_VERSION=\"1.8.0_292\"\nIMPLEMENTOR=\"Oracle Corporation\"\nOS_ARCH=\"amd64\"\n",
       props("1.8.0_292", "Oracle Corporation", "amd64", std::nullopt, 8)},
      {"first of two wins, comments and bad lines skipped",
       "# JAVA_VERSION=\"99\"\nJAVA_VERSION\n=\"5\"\nJAVA_VERSION=\"17.0.2\"\r\n"
       "JAVA_VERSION=\"21\"\n  OS_ARCH = \"\"aarch64\"\"  \n",
       props("17.0.2", std::nullopt, "aarch64", std::nullopt, 17)},
      {"no version", "IMPLEMENTOR=\"Eclipse Adoptium\"\n",
       props(std::nullopt, "Eclipse Adoptium", std::nullopt, std::nullopt, std::nullopt)},
      {"keys are case-sensitive, java_home never set", "java_version=17\nJAVA_HOME=/opt/jdk\n",
       Props{}},
      {"value of quotes only becomes empty", "IMPLEMENTOR=\"\"\"\"",
       props(std::nullopt, "", std::nullopt, std::nullopt, std::nullopt)},
      {"unparsable version keeps the text", "JAVA_VERSION=\"abc\"",
       props("abc", std::nullopt, std::nullopt, std::nullopt, std::nullopt)},
  };
  for (const auto& c : cases) EXPECT_EQ(jd::parse_release_file(c.text), c.expected) << c.name;
}

TEST(ProbeOutput, Table) {
  struct Case {
    const char* name;
    std::string text;
    std::optional<Props> expected;
  };
  // Holds three versions on purpose: java.version, the longer java.runtime.version and the banner.
  // The expected 17.0.2 shows that the first one is kept and not replaced by 17.0.2+8-86.
  const std::string listing =
      "\nProperty settings:\n    java.home = /usr/lib/jvm/java-17-openjdk-amd64\n"
      "    java.version = 17.0.2\n    java.runtime.version = 17.0.2+8-86\n"
      "    java.vendor = Eclipse Adoptium\n    os.arch = amd64\n    # not = a comment\n\n"
      "openjdk version \"17.0.2\" 2022-01-18\n";
  // nullopt means that nothing was recognised, whereas a vendor without a version is still a
  // result. The banner counts only if its version stands between two quotes.
  const Case cases[] = {
      {"property listing, java.version first", listing,
       props("17.0.2", "Eclipse Adoptium", "amd64", "/usr/lib/jvm/java-17-openjdk-amd64", 17)},
      {"banner of a new version only", "openjdk version \"21.0.1\" 2023-10-17\nOpenJDK ...\n",
       props("21.0.1", std::nullopt, std::nullopt, std::nullopt, 21)},
      {"banner of an old version, any case", "java VERSION \"1.8.0_292\"\n",
       props("1.8.0_292", std::nullopt, std::nullopt, std::nullopt, 8)},
      {"error message only",
       "\nError: could not find libjava.so\nError: Could not find Java SE "
       "Runtime Environment.\n",
       std::nullopt},
      {"version without quotes", "openjdk version 17.0.2\n", std::nullopt},
      {"only the opening quote", "openjdk version \"17.0.2\n", std::nullopt},
      {"banner ignored once a property gave the version",
       "java.runtime.version=11.0.20.1\nopenjdk version \"99\"\n",
       props("11.0.20.1", std::nullopt, std::nullopt, std::nullopt, 11)},
      {"vendor alone is a result", "java.vendor = Azul Systems, Inc.",
       props(std::nullopt, "Azul Systems, Inc.", std::nullopt, std::nullopt, std::nullopt)},
      {"empty output", "", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(jd::parse_probe_output(c.text), c.expected) << c.name;
}

TEST(MajorVersion, Table) {
  // A leading "1." moves the major number to the second place, so 1.8.0_292 is 8, and "1." alone
  // has none. 4294967295 is the largest value that fits in 32 bits and the next one is refused.
  // Signs are refused as well, and "17a.0" shows that digits followed by a letter are not cut down
  // to 17.
  const std::pair<std::string, std::optional<std::uint32_t>> cases[] = {
      {"1.8.0_292", 8},
      {"1.8.0_292-b10", 8},
      {"17.0.2+8-86", 17},
      {"17.0.2", 17},
      {"21", 21},
      {"21-ea", 21},
      {"11.0.20.1", 11},
      {" 25.0.3+9-LTS ", 25},
      {"", std::nullopt},
      {"abc", std::nullopt},
      {"-17", std::nullopt},
      {"1.", std::nullopt},
      {"4294967295", 4294967295u},
      {"4294967296", std::nullopt},
      {"+17", std::nullopt},
      {"17a.0", std::nullopt},
  };
  for (const auto& [text, expected] : cases) {
    EXPECT_EQ(jd::parse_major_version(text), expected) << text;
  }
}

TEST(Merge, FillsOnlyAbsentFieldsOneByOne) {
  // Both sides carry a version, so the expected 17.0.2 proves that the left one is kept. The
  // architecture, home and major number are absent on the left and come from the probe.
  auto release = props("17.0.2", "Eclipse Adoptium", std::nullopt, std::nullopt, std::nullopt);
  auto probe = props("17.0.2+8", std::nullopt, "amd64", "/opt/jdk", 17);
  EXPECT_EQ(std::move(release).merge(probe),
            props("17.0.2", "Eclipse Adoptium", "amd64", "/opt/jdk", 17));
}

TEST(Classify, VendorTable) {
  using V = jd::JavaVendor;
  // An absent vendor, an empty one and placeholders such as "N/A" all end as Unknown. Several
  // spellings may lead to one vendor, as with "Amazon.com Inc." and "Corretto".
  const std::pair<std::optional<std::string>, V> cases[] = {
      {std::nullopt, V::Unknown},
      {"", V::Unknown},
      {"N/A", V::Unknown},
      {" Unknown ", V::Unknown},
      {"Private Build", V::Unknown},
      {"Oracle Corporation", V::Oracle},
      {"Oracle OpenJDK", V::Oracle},
      {"Eclipse Adoptium", V::Adoptium},
      {"AdoptOpenJDK", V::Adoptium},
      {"Microsoft", V::Microsoft},
      {"Amazon.com Inc.", V::Amazon},
      {"Corretto", V::Amazon},
      {"Azul Systems, Inc.", V::Azul},
      {"BellSoft", V::BellSoft},
      {"IBM Corporation", V::Ibm},
      {"International Business Machines (semeru)", V::Ibm},
      {"SAP SE", V::Sap},
      {"Alibaba", V::Alibaba},
      {"Red Hat, Inc.", V::OpenJdk},
      {"Debian", V::OpenJdk},
      {"Ubuntu", V::OpenJdk},
      {"Disappearing Ltd", V::Sap},  // plain substring test: "sap" inside a longer word
  };
  for (const auto& [text, expected] : cases) {
    // An optional cannot be streamed, so an absent input is shown as a fixed word.
    EXPECT_EQ(jd::classify_vendor(text), expected) << text.value_or("<none>");
  }
}

TEST(Classify, ArchTable) {
  using A = jd::JavaArch;
  // Outer spaces are ignored but inner ones are not: "x86_64 " is X64 while "x86 64" is Unknown.
  // The 64-bit names share the prefix x86 with "x86_32", so these rows also guard against matching
  // on the prefix alone. "armv8l" is expected as Arm, not Arm64.
  const std::pair<std::optional<std::string>, A> cases[] = {
      {"AMD64", A::X64},          {"x86_64", A::X64},      {"ia64", A::X64},
      {"x86-64", A::X64},         {"i686", A::X86},        {"x86_32", A::X86},
      {" aarch64 ", A::Arm64},    {"aarch64le", A::Arm64}, {"armv8l", A::Arm},
      {"armv7l", A::Arm},         {"ppc64le", A::Unknown}, {"", A::Unknown},
      {std::nullopt, A::Unknown}, {"x86_64 ", A::X64},     {"x86 64", A::Unknown},
  };
  for (const auto& [text, expected] : cases) {
    EXPECT_EQ(jd::classify_arch(text), expected) << text.value_or("<none>");
  }
}

}  // namespace
