// Which cookie the display probe shows an X server: the authority file's entry for the
// server's address and display number, read as X clients read it.
#include "frontend/sdl/x_authority.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "fake_x_server.h"
#include "support/child_process.h"
#include "support/scratch_directory.h"

namespace {

using frontend::sdl::findXCookie;
using frontend::sdl::XAddressFamily;
using frontend::sdl::XCookie;

constexpr const char* kCookie = "MIT-MAGIC-COOKIE-1";

std::string authorityEntry(XAddressFamily family, const std::string& address,
                           const std::string& number, const std::string& name,
                           const std::string& data) {
  return frontend_test::xAuthorityEntry(static_cast<std::uint16_t>(family), address, number, name,
                                        data);
}

std::string cookieData(const std::optional<XCookie>& cookie) {
  return cookie ? cookie->data : "(none)";
}

TEST(XAuthority, TheFirstCookieForTheAddressAndDisplay) {
  constexpr auto local = XAddressFamily::local, internet = XAddressFamily::internet,
                 wild = XAddressFamily::wild;
  const std::string ip("\x0a\x00\x00\x07", 4);
  struct Case {
    const char* name;
    std::string file;
    XAddressFamily family;
    std::string address;
    const char* expected;
  } cases[] = {
      {"its own entry", authorityEntry(local, "box", "3", kCookie, "a"), local, "box", "a"},
      {"another display's", authorityEntry(local, "box", "30", kCookie, "a"), local, "box",
       "(none)"},
      {"another machine's", authorityEntry(local, "boxer", "3", kCookie, "a"), local, "box",
       "(none)"},
      {"the same name in another family", authorityEntry(internet, "box", "3", kCookie, "a"), local,
       "box", "(none)"},
      {"a network address", authorityEntry(internet, ip, "3", kCookie, "n"), internet, ip, "n"},
      {"any machine", authorityEntry(wild, "", "3", kCookie, "w"), local, "box", "w"},
      {"any display", authorityEntry(local, "box", "", kCookie, "d"), local, "box", "d"},
      {"another protocol passed over",
       authorityEntry(local, "box", "3", "XDM-AUTHORIZATION-1", "x") +
           authorityEntry(local, "box", "3", kCookie, "m"),
       local, "box", "m"},
      {"the first of two",
       authorityEntry(local, "box", "3", kCookie, "1") +
           authorityEntry(local, "box", "3", kCookie, "2"),
       local, "box", "1"},
      {"an entry cut short is none",
       authorityEntry(local, "box", "3", kCookie, "abcd").substr(0, 30), local, "box", "(none)"},
      {"the entries before a cut count",
       authorityEntry(local, "box", "3", kCookie, "k") + std::string("\x01", 1), local, "box", "k"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(cookieData(findXCookie(c.file, c.family, c.address, 3)), c.expected) << c.name;
  }
}

// The file xauth writes, as X clients find it.
TEST(XAuthority, ReadsTheFileXauthWrites) {
  const std::string directory = test_support::newScratchDirectory("xauth");
  const std::string path = directory + "/Xauthority";
  const auto added = test_support::commandOutput(
      {"xauth", "-q", "-f", path, "add", ":42", kCookie, "00ff10203040506070"});
  ASSERT_TRUE(added.has_value());
  std::ifstream file(path, std::ios::binary);
  std::ostringstream contents;
  contents << file.rdbuf();
  char host[256] = {};
  ASSERT_EQ(gethostname(host, sizeof host - 1), 0);
  const std::optional<XCookie> cookie =
      findXCookie(contents.str(), XAddressFamily::local, host, 42);
  ASSERT_TRUE(cookie.has_value()) << "no entry in " << contents.str().size() << " bytes";
  EXPECT_EQ(cookie->name, kCookie);
  EXPECT_EQ(cookie->data, std::string("\x00\xff\x10\x20\x30\x40\x50\x60\x70", 9));
  std::remove(path.c_str());
  rmdir(directory.c_str());
}

}  // namespace
