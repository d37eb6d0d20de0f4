// `farbcode --dialog` as a user meets it: the library's dialogs on the text screen of
// the headless frontend, over a drive C: built by the test; what they return on
// standard output, Esc with a status of its own, and bad dialog options refused.
#include <gtest/gtest.h>

#include "e2e/run_farbcode.h"
#include "host_fixture.h"

namespace {

using e2e::runFarbcode;
using host_testing::HostFixture;
using namespace std::string_literals;

constexpr int kCancelled = 5;

class DialogRun : public testing::Test {
 protected:
  DialogRun() { host.file("UTIL/a.txt").file("UTIL/b.bat").directory("UTIL/SUB").file("readme"); }
  std::vector<std::string> files(const std::string& keys) const {
    return {"--frontend", "headless",           "--dialog", "files",
            "--drive-c",  host.root().string(), "--keys",   keys};
  }
  HostFixture host;
};

TEST_F(DialogRun, FilesPrintsTheChosenDosPath) {
  const auto r = runFarbcode(files("Enter Down Down Enter"));
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "c:\\util\\a.txt\n");
}

TEST_F(DialogRun, AScriptedClickIsOneEnter) {
  const auto r = runFarbcode(files("click:left Down Down click:left"));
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "c:\\util\\a.txt\n");
}

TEST_F(DialogRun, AResultThatCannotBeWrittenEndsWithTheCaptureStatus) {
  const auto r = e2e::runFarbcodeThrough(e2e::kOutputOnAFullDisk, files("Enter Down Down Enter"));
  EXPECT_EQ(r.status, 4) << "lost output is not success: " << r.err;
}

TEST_F(DialogRun, FilesWithHostPathPrintsTheHostFile) {
  auto args = files("Enter Down Down Enter");
  args.push_back("--host-path");
  const auto r = runFarbcode(args);
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, (host.root() / "UTIL" / "a.txt").string() + "\n");
}

// With --null every printed line ends with a NUL byte, the form's lines too.
TEST_F(DialogRun, NullEndsEveryPrintedLine) {
  auto picked = files("Enter Down Down Enter");
  picked.push_back("--null");
  const auto path = runFarbcode(picked);
  EXPECT_EQ(path.status, 0) << path.err;
  EXPECT_EQ(path.out, "c:\\util\\a.txt\0"s);
  const auto form =
      runFarbcode({"--frontend", "headless", "--dialog", "form", "--null", "--keys", "F10"});
  EXPECT_EQ(form.status, 0) << form.err;
  EXPECT_EQ(form.out, "Bauteil=Widerstand\0Wert=4,7 kOhm\0Toleranz=5 %\0"s);
  const auto input = runFarbcode({"--frontend", "headless", "--dialog", "input", "--answer", "alt",
                                  "--null", "--keys", "Enter"});
  EXPECT_EQ(input.status, 0) << input.err;
  EXPECT_EQ(input.out, "alt\0"s);
}

// A host name with a newline: its DOS alias has none; the host path into a file is the
// real name, newline and all, which only --null keeps apart from the line's end.
TEST(DialogFiles, ANameWithControlBytesIsPrintedAsTheReadmeSays) {
  HostFixture host;
  host.file("nl\nname.txt");
  const std::vector<std::string> base = {"--frontend", "headless",           "--dialog", "files",
                                         "--drive-c",  host.root().string(), "--keys",   "Enter"};
  const auto dos = runFarbcode(base);
  EXPECT_EQ(dos.status, 0) << dos.err;
  EXPECT_EQ(dos.out, "c:\\nl_nam~1.txt\n");
  auto hostPath = base;
  hostPath.push_back("--host-path");
  const std::string name = (host.root() / "nl\nname.txt").string();
  EXPECT_EQ(runFarbcode(hostPath).out, name + "\n");
  hostPath.push_back("--null");
  EXPECT_EQ(runFarbcode(hostPath).out, name + '\0');
}

TEST_F(DialogRun, EscIsACancelledDialog) {
  const auto r = runFarbcode(files("Down Esc"));
  EXPECT_EQ(r.status, kCancelled) << r.err;
  EXPECT_EQ(r.out, "");
}

TEST_F(DialogRun, TheDialogIsSeenInTheTextDump) {
  auto args = files("Enter");
  args.push_back("--dump-text");
  const auto r = runFarbcode(args);
  EXPECT_EQ(r.status, 3) << "the keys ran out while the dialog waited";
  EXPECT_NE(r.row(4).find("═ C:\\UTIL ═"), std::string::npos) << r.out;
  EXPECT_EQ(r.row(5).rfind("     ║  ..           │ ", 0), 0u) << r.row(5);
  EXPECT_EQ(r.row(6).rfind("     ║  SUB          │ ", 0), 0u) << r.row(6);
  EXPECT_EQ(r.row(7).rfind("     ║  a.txt        │ ", 0), 0u) << r.row(7);
}

TEST_F(DialogRun, TheDriveRootIsTheDirectoryGiven) {
  const auto r = runFarbcode({"--frontend", "headless", "--dialog", "files", "--drive-c",
                              (host.root() / "UTIL").string(), "--keys", "\"a\" Enter"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "c:\\a.txt\n") << "the drive's root is the directory given";
}

// A DOS path holds 63 characters after "C:\": the change into a directory past that is
// refused, the library's trap shows the failure and ends the program, and standard
// error says so; short of the limit the file deep down is chosen.
TEST(DialogFilesDeep, AChangePastTheDosPathLimitEndsWithTheFailureOnStandardError) {
  const auto rounds = [](const std::string& round, int times) {
    std::string keys;
    for (int i = 0; i < times; ++i) keys += round;
    return keys + "a Enter";
  };
  HostFixture looped;  // SELF leads back into the same directory
  looped.link("self", ".").file("a.txt");
  HostFixture nested;  // 20 directories of 2 and 3 characters: 70 in all
  std::string path;
  for (int i = 1; i <= 20; ++i) path += "D" + std::to_string(i) + "/";
  nested.file(path + "a.txt");
  struct Case {
    const char* name;
    const HostFixture& host;
    std::string keys;
    bool hostPath;
  };
  const Case cases[] = {
      {"a link into itself, 13 times", looped, rounds("S Enter Home ", 13), false},
      {"20 nested directories, host path", nested, rounds("D Enter Home ", 20), true},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = {"--frontend", "headless",  "--dialog",
                                     "files",      "--drive-c", c.host.root().string(),
                                     "--keys",     c.keys};
    if (c.hostPath) args.push_back("--host-path");
    const auto r = runFarbcode(args);
    EXPECT_EQ(r.status, 1) << c.name << ": " << r.err;
    EXPECT_NE(r.err.find("Fehler Nr. 76 (Pfad nicht gefunden)"), std::string::npos)
        << c.name << ": " << r.err;
    EXPECT_EQ(r.out, "\r\n") << c.name << ": the trap's line on the console, no answer";
  }
  const auto r = runFarbcode({"--frontend", "headless", "--dialog", "files", "--drive-c",
                              looped.root().string(), "--keys", rounds("S Enter Home ", 12)});
  EXPECT_EQ(r.status, 0) << r.err;
  std::string chosen = "c:\\";
  for (int i = 0; i < 12; ++i) chosen += "self\\";
  EXPECT_EQ(r.out, chosen + "a.txt\n") << "59 characters of directories fit";
}

// A typed path is looked for after its directory was entered, so the DOS path may name
// a file that is not there (the file is SUB\SUB\x.txt): no host file to print.
TEST(DialogFilesHostPath, AnAnswerWithoutAHostFileEndsWithTheCaptureStatus) {
  HostFixture host;
  host.file("SUB/SUB/x.txt");
  const auto r =
      runFarbcode({"--frontend", "headless", "--dialog", "files", "--drive-c", host.root().string(),
                   "--host-path", "--keys", "Tab \"SUB\\x.txt\" Enter"});
  EXPECT_EQ(r.status, 4) << r.err;
  EXPECT_NE(r.err.find("c:\\sub\\x.txt"), std::string::npos) << r.err;
  EXPECT_EQ(r.out, "");
}

TEST(DialogForm, PrintsItsValuesOrIsCancelled) {
  const auto done = runFarbcode(
      {"--frontend", "headless", "--dialog", "form", "--keys", "Down Ctrl+Y \"2,2 kOhm\" F10"});
  EXPECT_EQ(done.status, 0) << done.err;
  EXPECT_EQ(done.out, "Bauteil=Widerstand\nWert=2,2 kOhm\nToleranz=5 %\n");
  const auto cancelled =
      runFarbcode({"--frontend", "headless", "--dialog", "form", "--keys", "Esc"});
  EXPECT_EQ(cancelled.status, kCancelled);
  EXPECT_EQ(cancelled.out, "");
}

TEST(DialogInput, TheTextsComeFromTheCommandLine) {
  const std::vector<std::string> base = {"--frontend", "headless", "--dialog", "input",
                                         "--title",    " Frage ",  "--line",   " Größe? ",
                                         "--prompt",   "Wert",     "--answer", "alt"};
  auto typed = base;
  typed.insert(typed.end(), {"--keys", "End \"ü\" Enter"});
  const auto r = runFarbcode(typed);
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "altü\n");
  auto shown = base;
  shown.insert(shown.end(), {"--dump-text"});
  const auto seen = runFarbcode(shown);
  EXPECT_EQ(seen.status, 3);
  EXPECT_NE(seen.out.find(" Frage "), std::string::npos);
  EXPECT_NE(seen.out.find(" Größe? "), std::string::npos);
  EXPECT_NE(seen.out.find("Wert"), std::string::npos);
  auto cancelled = base;
  cancelled.insert(cancelled.end(), {"--keys", "Esc"});
  EXPECT_EQ(runFarbcode(cancelled).status, kCancelled);
}

// Empty texts mean something: no title, no prompt, an empty line.
TEST(DialogInput, EmptyTextsAreNoTitleNoPromptAndAnEmptyLine) {
  const auto input = runFarbcode({"--frontend", "headless", "--dialog", "input", "--title", "",
                                  "--prompt", "", "--line", " Frage ", "--dump-text"});
  EXPECT_EQ(input.status, 3) << input.err;
  EXPECT_NE(input.out.find("Frage"), std::string::npos) << input.out;
  EXPECT_EQ(input.out.find("Eingabe"), std::string::npos) << "neither title nor prompt";
  const auto message = runFarbcode({"--frontend", "headless", "--dialog", "message", "--line", "",
                                    "--line", " Hallo ", "--dump-text"});
  EXPECT_EQ(message.status, 3) << message.err;
  int top = 0, hello = 0;
  for (int r = 1; r <= 25; ++r) {
    if (top == 0 && message.row(r).find("╔") != std::string::npos) top = r;
    if (message.row(r).find("Hallo") != std::string::npos) hello = r;
  }
  EXPECT_GT(top, 0) << message.out;
  EXPECT_EQ(hello, top + 2) << "an empty line comes first: " << message.out;
}

TEST(DialogMessage, ClosesOnAnyKey) {
  const auto r = runFarbcode({"--frontend", "headless", "--dialog", "message", "--line", " Hallo ",
                              "--keys", "x", "--dump-text"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out.find("Hallo"), std::string::npos) << "the box is gone at the end";
}

TEST(DialogOptions, AreCheckedBeforeAnythingRuns) {
  struct Case {
    std::vector<std::string> args;
    const char* mentions;
  };
  const Case cases[] = {
      {{"--dialog", "files", "--drive-c", "/no/such/directory"}, "--drive-c"},
      {{"--dialog", "form", "--host-path"}, "--host-path"},
      {{"--dialog", "message", "--line", std::string(71, 'x')}, "--line"},
      {{"--dialog", "input", "--prompt", "日本"}, "--prompt"},
      {{"--dialog", "menu"}, "--dialog"},
      {{"--null"}, "--null gilt nur für --dialog"},
  };
  for (const Case& c : cases) {
    auto args = c.args;
    args.insert(args.begin(), {"--frontend", "headless"});
    const auto r = runFarbcode(args);
    EXPECT_EQ(r.status, 2) << c.mentions;
    EXPECT_NE(r.err.find(c.mentions), std::string::npos) << r.err;
    EXPECT_EQ(r.out, "") << c.mentions;
  }
}

}  // namespace
