// scripts/deps.sh, the package step of every make target, run as root against
// stand-ins for dpkg-query (nothing installed), id and apt-get: what it asks apt-get
// to do, and how it waits while another apt-get holds the package lists or dpkg.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "command.h"

namespace install_test {
namespace {

constexpr const char* kListsLocked =
    "E: Could not get lock /var/lib/apt/lists/lock. It is held by process 1 (apt-get)";

class PackageStep : public testing::Test {
 protected:
  PackageStep() : scratch_(makeScratch()) {
    std::filesystem::create_directories(scratch_ + "/bin");
    standIn("dpkg-query", "exit 1");
    standIn("id", "echo 0");
  }
  ~PackageStep() override { removeScratch(scratch_); }

  // An apt-get that notes its arguments and answers `update` with `updateFailures`
  // failures (their message on standard error) before it succeeds.
  void aptGet(int updateFailures, const std::string& message) {
    standIn("apt-get", "echo \"$*\" >> " + scratch_ + "/calls\n" + "case \"$*\" in *update*)\n" +
                           "  tries=$(grep -c update " + scratch_ + "/calls)\n" +
                           "  if [ \"$tries\" -le " + std::to_string(updateFailures) +
                           " ]; then echo '" + message + "' >&2; exit 100; fi;;\n" + "esac");
  }

  CommandResult run(const std::string& lockTimeout) {
    return runCommand(
        {"bash", FARBCODE_SOURCE_DIR "/scripts/deps.sh", "pkg-a", "pkg-b"},
        {"PATH=" + scratch_ + "/bin:/usr/bin:/bin", "APT_LOCK_TIMEOUT=" + lockTimeout}, 60);
  }

  std::string calls() const { return readFile(scratch_ + "/calls"); }
  void forgetCalls() const { std::filesystem::remove(scratch_ + "/calls"); }

 private:
  void standIn(const std::string& name, const std::string& body) {
    const std::string path = scratch_ + "/bin/" + name;
    std::ofstream(path) << "#!/bin/sh\n" << body << "\n";
    std::filesystem::permissions(path, std::filesystem::perms::owner_all);
  }

  std::string scratch_;
};

TEST_F(PackageStep, WaitsForTheListsAndForDpkgInsteadOfFailing) {
  aptGet(2, kListsLocked);
  const CommandResult r = run("600");
  EXPECT_EQ(r.status, 0) << r.out << r.err;
  EXPECT_EQ(calls(),
            "-o DPkg::Lock::Timeout=600 update -qq\n"
            "-o DPkg::Lock::Timeout=600 update -qq\n"
            "-o DPkg::Lock::Timeout=600 update -qq\n"
            "-o DPkg::Lock::Timeout=600 install -y -qq --no-install-recommends pkg-a pkg-b\n");
  EXPECT_NE(r.out.find("Waiting for another apt-get"), std::string::npos) << r.out;
}

TEST_F(PackageStep, FailsOnAnotherErrorOrWhenTheListsStayLocked) {
  struct Case {
    const char* message;
    const char* lockTimeout;
  };
  for (const Case& c :
       {Case{"E: Failed to fetch http://deb.debian.org/", "600"}, Case{kListsLocked, "0"}}) {
    SCOPED_TRACE(c.message);
    aptGet(1000, c.message);
    const CommandResult r = run(c.lockTimeout);
    EXPECT_NE(r.status, 0);
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    EXPECT_EQ(calls(), "-o DPkg::Lock::Timeout=" + std::string(c.lockTimeout) + " update -qq\n")
        << "tried once, installed nothing";
    forgetCalls();
  }
}

}  // namespace
}  // namespace install_test
