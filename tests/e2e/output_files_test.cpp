// Captures written as files and to standard output: what is not a regular file is
// refused before the program runs, a failed write leaves the old file as it was and
// removes nothing farbcode did not create, and lost output ends with status 4.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>

#include "e2e/run_farbcode.h"

namespace {

namespace fs = std::filesystem;
using e2e::runFarbcode;
using e2e::runFarbcodeThrough;

// Keys typed in the menu, past the title screen.
const std::string kEndsItself = "P q";  // Quit: status 0
const std::string kKeysRunOut = "";     // the menu waits for a key: status 3

std::string slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

std::set<std::string> namesIn(const std::string& dir) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir)) names.insert(entry.path().filename());
  return names;
}

bool contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// The three ways a capture file is named: at the end, and by the script's tokens.
enum class Way { screenshot, snap, text };

std::vector<std::string> argsFor(Way way, const std::string& path, const std::string& keys) {
  switch (way) {
    case Way::screenshot:
      return {"--frontend", "headless", "--keys", "x " + keys, "--screenshot", path};
    case Way::snap:
      return {"--frontend", "headless", "--keys", "x snap:" + path + " " + keys};
    case Way::text:
      return {"--frontend", "headless", "--keys", "x text:" + path + " " + keys};
  }
  return {};
}

const char* nameOf(Way way) {
  switch (way) {
    case Way::screenshot:
      return "screenshot";
    case Way::snap:
      return "snap";
    case Way::text:
      return "text";
  }
  return "";
}

// A target made in a fresh directory; `make` returns the path given to farbcode.
struct RefusedTarget {
  const char* name;
  std::function<std::string(const std::string& dir)> make;
  const char* reason;  // what the message says is wrong
};

void PrintTo(const RefusedTarget& c, std::ostream* os) {
  *os << c.name;
}

std::string made(int result, const std::string& path) {
  if (result != 0) throw std::runtime_error("cannot make the fixture " + path);
  return path;
}

const RefusedTarget kRefusedTargets[] = {
    {"character device",
     [](const std::string& d) {
       return made(mknod((d + "/full").c_str(), S_IFCHR | 0666, makedev(1, 7)), d + "/full");
     },
     "ein Gerät"},
    {"FIFO", [](const std::string& d) { return made(mkfifo((d + "/p").c_str(), 0666), d + "/p"); },
     "eine benannte Pipe"},
    {"link to a FIFO",
     [](const std::string& d) {
       made(mkfifo((d + "/p").c_str(), 0666), d + "/p");
       return made(symlink("p", (d + "/l.png").c_str()), d + "/l.png");
     },
     "eine benannte Pipe"},
    {"directory",
     [](const std::string& d) { return made(mkdir((d + "/s").c_str(), 0755), d + "/s"); },
     "ein Verzeichnis"},
    {"dangling link",
     [](const std::string& d) { return made(symlink("nowhere", (d + "/l").c_str()), d + "/l"); },
     "ins Leere"},
    {"link loop",
     [](const std::string& d) {
       made(symlink("b", (d + "/a").c_str()), d + "/a");
       return made(symlink("a", (d + "/b").c_str()), d + "/a");
     },
     "Schleife"},
    {"missing directory", [](const std::string& d) { return d + "/missing/s.png"; }, "fehlt"},
    {"file as directory",
     [](const std::string& d) {
       std::ofstream(d + "/file") << "x";
       return d + "/file/s.png";
     },
     "kein Verzeichnis"},
    {"new file under /proc", [](const std::string&) { return "/proc/self/farbcode-test.png"; },
     "Dateisystem des Kernels"},
    {"link to a file of /proc",
     [](const std::string& d) {
       return made(symlink("/proc/self/comm", (d + "/l").c_str()), d + "/l");
     },
     "Dateisystem des Kernels"},
};

// What a directory holds, with each entry's type and a link's target, to see that
// nothing was removed, replaced or left behind.
std::string snapshotOf(const std::string& dir) {
  std::string shot;
  for (const std::string& name : namesIn(dir)) {
    struct stat info;
    lstat((dir + "/" + name).c_str(), &info);
    shot += name + " " + std::to_string(info.st_mode & S_IFMT);
    if (S_ISLNK(info.st_mode)) shot += " -> " + fs::read_symlink(dir + "/" + name).string();
    shot += '\n';
  }
  return shot;
}

class RefusedOutput : public testing::TestWithParam<std::tuple<RefusedTarget, Way>> {};

TEST_P(RefusedOutput, BeforeTheRunWithStatusTwoAndTheTargetKept) {
  const auto& [target, way] = GetParam();
  const std::string dir = e2e::temporaryDirectory();
  std::string path;
  try {
    path = target.make(dir);
  } catch (const std::runtime_error& e) {
    fs::remove_all(dir);
    GTEST_SKIP() << e.what();  // mknod needs the right to make device nodes
  }
  const std::string before = snapshotOf(dir);
  const auto r = runFarbcode(argsFor(way, path, kEndsItself));
  EXPECT_EQ(r.status, 2) << r.err;
  EXPECT_TRUE(contains(r.err, path) && contains(r.err, target.reason)) << r.err;
  EXPECT_TRUE(r.out.empty()) << "nothing may run: " << r.out;
  EXPECT_EQ(snapshotOf(dir), before);
  fs::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(Targets, RefusedOutput,
                         testing::Combine(testing::ValuesIn(kRefusedTargets),
                                          testing::Values(Way::screenshot, Way::snap, Way::text)),
                         [](const auto& info) {
                           std::string name = std::get<0>(info.param).name;
                           for (char& c : name) c = std::isalnum(c) ? c : '_';
                           return name + "_" + nameOf(std::get<1>(info.param));
                         });

// A file size limit of two 512-byte blocks makes every capture's write fail part way,
// as a full disk would; farbcode itself must keep the limit's signal from ending it.
const std::vector<std::string> kTinyFileSizeLimit{"sh", "-c", "ulimit -f 2; exec \"$0\" \"$@\""};

class FailedWrite : public testing::TestWithParam<Way> {};

TEST_P(FailedWrite, KeepsTheOldFileAndEndsWithStatusFour) {
  const std::string dir = e2e::temporaryDirectory();
  const std::string path = dir + "/capture";
  std::ofstream(path) << "the old capture";
  for (const std::string& keys : {kEndsItself, kKeysRunOut}) {
    const auto r = runFarbcodeThrough(kTinyFileSizeLimit, argsFor(GetParam(), path, keys));
    EXPECT_EQ(r.status, 4) << keys << ": " << r.err;
    EXPECT_TRUE(contains(r.err, "'" + path + "' ist nicht schreibbar: die Datei würde zu groß"))
        << r.err;
    EXPECT_EQ(slurp(path), "the old capture");
    EXPECT_EQ(namesIn(dir), std::set<std::string>{"capture"}) << "no temporary file is left";
  }
  fs::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(Ways, FailedWrite, testing::Values(Way::screenshot, Way::snap, Way::text),
                         [](const auto& info) { return std::string(nameOf(info.param)); });

TEST(FailedWrite, OfAScriptCaptureStopsTheRunBeforeTheNextOne) {
  const std::string dir = e2e::temporaryDirectory();
  const auto r = runFarbcodeThrough(
      kTinyFileSizeLimit, {"--frontend", "headless", "--keys",
                           "x text:" + dir + "/first.txt Enter text:" + dir + "/second.txt"});
  EXPECT_EQ(r.status, 4) << r.err;
  EXPECT_TRUE(namesIn(dir).empty()) << "the second capture is not attempted, nothing left";
  fs::remove_all(dir);
}

// Where standard output is lost: a shell command before farbcode and the redirection
// of its standard output.
struct LostStandardOutput {
  const char* name;
  std::string before;
  std::string redirect;
  const char* reason;
};

void PrintTo(const LostStandardOutput& c, std::ostream* os) {
  *os << c.name;
}

// A regular file under a file size limit of 0: each write to it fails with EFBIG.
const std::string kAnswerFile = e2e::temporaryDirectory() + "/answer";

const LostStandardOutput kLostOutputs[] = {
    {"full", "", ">/dev/full", "kein Platz"},
    {"closed", "", ">&-", "geschlossen"},
    {"read_only", "", "1</dev/null", "geschlossen"},
    {"file_size_limit", "ulimit -f 0; ", ">" + kAnswerFile, "die Datei würde zu groß"},
};

// Everything farbcode prints as its answer, and the name its messages begin with.
struct Answer {
  const char* name;
  std::vector<std::string> args;
  const char* who;
};

void PrintTo(const Answer& c, std::ostream* os) {
  *os << c.name;
}

const Answer kAnswers[] = {
    {"dump_text_at_the_end",
     {"--frontend", "headless", "--keys", "x " + kEndsItself, "--dump-text"},
     "farbcode: "},
    {"dump_text_when_the_keys_ran_out",
     {"--frontend", "headless", "--keys", "x " + kKeysRunOut, "--dump-text"},
     "farbcode: "},
    {"dialog", {"--frontend", "headless", "--dialog", "form", "--keys", "F10"}, "farbcode: "},
    {"decode", {"decode", "rot", "rot", "rot"}, "farbcode decode: "},
    {"encode", {"encode", "4k7"}, "farbcode encode: "},
    {"subcommand_help", {"decode", "--help"}, "farbcode decode: "},
    {"help", {"--help"}, "farbcode: "},
    {"version", {"--version"}, "farbcode: "},
};

class LostAnswer : public testing::TestWithParam<std::tuple<LostStandardOutput, Answer>> {};

// An answer that cannot be written, for any reason, is reported and ends with status
// 4; standard error is a pipe, which the file size limit does not reach.
TEST_P(LostAnswer, IsReportedWithStatusFour) {
  const auto& [output, answer] = GetParam();
  const std::vector<std::string> shell{"sh", "-c",
                                       output.before + "exec \"$0\" \"$@\" " + output.redirect};
  const auto r = e2e::runFarbcodeOnPipes(shell, answer.args);
  EXPECT_EQ(r.status, 4) << r.err;
  EXPECT_TRUE(contains(r.err, std::string(answer.who) +
                                  "die Standardausgabe ist nicht schreibbar: " + output.reason))
      << r.err;
}

INSTANTIATE_TEST_SUITE_P(Outputs, LostAnswer,
                         testing::Combine(testing::ValuesIn(kLostOutputs),
                                          testing::ValuesIn(kAnswers)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) + "_" +
                                  std::get<1>(info.param).name;
                         });

// /dev/stdout is a link to what standard output is: a pipe or a terminal is no file
// to capture into, and the message says so.
TEST(Capture, ToStandardOutputOnAPipeOrATerminalIsRefused) {
  for (const std::string& capture :
       {std::string("--screenshot=/dev/stdout"), std::string("--keys=x text:/dev/stdout")}) {
    const auto pipe = e2e::runFarbcodeOnPipes({}, {"--frontend", "headless", capture});
    EXPECT_EQ(pipe.status, 2) << pipe.err;
    EXPECT_TRUE(contains(pipe.err, "'/dev/stdout' ist nicht schreibbar: eine Pipe")) << pipe.err;
    const auto terminal = e2e::runOnATerminal({}, {"--frontend", "headless", capture});
    EXPECT_EQ(terminal.result.status, 2) << terminal.result.err;
    EXPECT_TRUE(contains(terminal.result.err, "'/dev/stdout' ist nicht schreibbar: ein Gerät"))
        << terminal.result.err;
  }
}

TEST(Capture, ThroughALinkReplacesTheFileItLeadsToAndKeepsTheLink) {
  const std::string dir = e2e::temporaryDirectory();
  fs::create_directory(dir + "/real");
  std::ofstream(dir + "/real/shot.png") << "old";
  std::ofstream(dir + "/real/shot.txt") << "old";
  chmod((dir + "/real/shot.png").c_str(), 0640);
  fs::create_symlink("real/shot.png", dir + "/shot.png");
  fs::create_symlink("real/shot.txt", dir + "/shot.txt");
  const auto r = runFarbcode({"--frontend", "headless", "--keys", "x text:" + dir + "/shot.txt P q",
                              "--screenshot", dir + "/shot.png"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(fs::read_symlink(dir + "/shot.png"), "real/shot.png");
  EXPECT_EQ(slurp(dir + "/real/shot.png").substr(0, 4), "\x89PNG");
  EXPECT_TRUE(contains(slurp(dir + "/real/shot.txt"), "Standard Widerstände"));
  struct stat info;
  stat((dir + "/real/shot.png").c_str(), &info);
  EXPECT_EQ(info.st_mode & 0777, 0640u) << "the replaced file keeps its permissions";
  EXPECT_EQ(namesIn(dir + "/real"), (std::set<std::string>{"shot.png", "shot.txt"}));
  fs::remove_all(dir);
}

// A read-only file system, mounted in a mount namespace of farbcode's own so that it
// vanishes with the process; skipped where namespaces cannot be made.
TEST(Capture, IntoAReadOnlyMountIsRefusedBeforeTheRun) {
  if (runFarbcodeThrough({"unshare", "-m", "true"}, {}).status != 0) {
    GTEST_SKIP() << "no mount namespace";
  }
  const std::string dir = e2e::temporaryDirectory();
  fs::create_directory(dir + "/ro");
  fs::create_symlink("ro/old.png", dir + "/link.png");
  const std::string mount = "mount -t tmpfs -o size=64k none " + dir + "/ro && echo old >" + dir +
                            "/ro/old.png && mount -o remount,ro " + dir +
                            "/ro && exec \"$0\" \"$@\"";
  const std::vector<std::string> readOnly{"unshare", "-m", "--propagation", "private", "sh",
                                          "-c",      mount};
  for (const std::string& path : {dir + "/ro/new.png", dir + "/link.png"}) {
    const auto r = runFarbcodeThrough(
        readOnly, {"--frontend", "headless", "--keys", "x " + kEndsItself, "--screenshot", path});
    EXPECT_EQ(r.status, 2) << path << ": " << r.err;
    EXPECT_TRUE(
        contains(r.err, "'" + path + "' ist nicht schreibbar: das Dateisystem ist nur lesbar"))
        << r.err;
  }
  fs::remove_all(dir);
}

TEST(Capture, APathIsQuotedWithControlBytesEscapedAndCutShort) {
  const std::string dir = e2e::temporaryDirectory();
  const auto r =
      runFarbcode({"--frontend", "headless", "--screenshot", dir + "/missing/\x1b]0;title\a.png"});
  EXPECT_EQ(r.status, 2);
  EXPECT_TRUE(contains(r.err, "/missing/\\x1b]0;title\\x07.png")) << r.err;
  EXPECT_FALSE(contains(r.err, "\x1b")) << r.err;
  const auto longName = runFarbcode(
      {"--frontend", "headless", "--screenshot", "/missing/" + std::string(100000, 'a')});
  EXPECT_EQ(longName.status, 2);
  EXPECT_LT(longName.err.size(), 500u) << longName.err;
  fs::remove_all(dir);
}

}  // namespace
