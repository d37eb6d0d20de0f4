// How the terminal frontend decides between sixel, kitty and symbols: the terminal's
// answers to its query read out of the bytes it sent, the environment, the request;
// and the area scaling the pictures are made with.
#include <gtest/gtest.h>

#include "frontend/common/picture_scale.h"
#include "frontend/terminal/graphics_choice.h"
#include "frontend/terminal/terminal_query.h"

namespace {

using namespace frontend::terminal;

// Each case feeds one run of terminal bytes to parseQueryAnswer and compares every field of the
// result. Replies may arrive in one read together with keys the user typed, so the parser has to
// take out what it recognises and hand back the rest in order.
TEST(TerminalQuery, AnswersAreReadOutAndTypedKeysKept) {
  struct Case {
    const char* name;
    std::string bytes;
    // `answered` follows the device attributes reply, the one ending in `c`: it is true in each
    // case that holds a whole one and false for no bytes or a reply cut short. Sixel needs a 4
    // after the first parameter, so `?62;4;22c` has it and `?4c` does not.
    bool answered, sixel, kitty;
    // The reply gives height before width: `6;20;10t` is a cell 10 wide and 20 high. Both stay 0
    // when no such reply came.
    int cellWidth, cellHeight;
    // Bytes that belong to no complete reply, in their order: `x`, a reply and Up leave `x` and
    // Up.
    std::string other;
    // Defaulted so that only the case with a successful size reply has to name it; with status 3
    // the area must stay empty.
    PixelArea largestSixel = {};
  };
  const Case cases[] = {
      {"nothing came", "", false, false, false, 0, 0, ""},
      {"device attributes without sixel", "\x1b[?62;22c", true, false, false, 0, 0, ""},
      {"with sixel (4)", "\x1b[?62;4;22c", true, true, false, 0, 0, ""},
      {"the class 4 alone is no sixel", "\x1b[?4c", true, false, false, 0, 0, ""},
      {"kitty, cell size, attributes", "\x1b_Gi=31;OK\x1b\\\x1b[6;20;10t\x1b[?62;c", true, false,
       true, 10, 20, ""},
      {"kitty refusing", "\x1b_Gi=31;ENOTSUPPORTED\x1b\\\x1b[?62c", true, false, false, 0, 0, ""},
      {"keys typed around the answer", "x\x1b[?62;4c\x1b[A", true, true, false, 0, 0, "x\x1b[A"},
      {"an answer cut short stays bytes", "\x1b[?62;4", false, false, false, 0, 0, "\x1b[?62;4"},
      {"the largest sixel picture",
       "\x1b[?2;0;1600;1200S\x1b[?62;4c",
       true,
       true,
       false,
       0,
       0,
       "",
       {1600, 1200}},
      {"no largest sixel picture (status 3)", "\x1b[?2;3;0S\x1b[?62;4c", true, true, false, 0, 0,
       ""},
  };
  for (const Case& c : cases) {
    const QueryAnswer answer = parseQueryAnswer(c.bytes);
    EXPECT_EQ(answer.answered, c.answered) << c.name;
    EXPECT_EQ(answer.sixel, c.sixel) << c.name;
    EXPECT_EQ(answer.kitty, c.kitty) << c.name;
    EXPECT_EQ(answer.cellWidth, c.cellWidth) << c.name;
    EXPECT_EQ(answer.cellHeight, c.cellHeight) << c.name;
    EXPECT_EQ(answer.otherBytes, c.other) << c.name;
    EXPECT_EQ(answer.largestSixel, c.largestSixel) << c.name;
    // The check for completeness must agree with the parser on the same bytes.
    EXPECT_EQ(queryAnswerComplete(c.bytes), c.answered) << c.name;
  }
}

TEST(GraphicsChoice, TheRequestThenTheAnswerThenTheEnvironment) {
  using Output = GraphicsChoice::Output;
  // `none` keeps its defaults and stands for a terminal that never replied; `plain` replied but
  // offers no pictures. The difference decides whether the environment is consulted.
  QueryAnswer none, plain, sixel, kitty;
  plain.answered = sixel.answered = kitty.answered = true;
  sixel.sixel = true;
  // Both are set so that the automatic choice has to show its preference for kitty.
  kitty.kitty = kitty.sixel = true;
  const TerminalAbilities nothing, sixelTerm{.sixel = true},
      kittyTerm{.kitty = true, .sextants = true}, multiplexer{.multiplexer = true},
      linuxConsole{.linuxConsole = true};
  struct Case {
    const char* name;
    GraphicsRequest request;
    TerminalAbilities environment;
    QueryAnswer answer;
    GraphicsChoice expected;
  };
  // An explicit request wins even against the environment, as with sixel on the Linux console.
  // Under automatic, a multiplexer rules pictures out first, then an answer counts, and the
  // environment's sixel is used only without one.
  const Case cases[] = {
      {"asked for sixel", GraphicsRequest::sixel, nothing, plain, {Output::sixel}},
      {"asked for kitty", GraphicsRequest::kitty, nothing, none, {Output::kitty}},
      {"asked for half blocks",
       GraphicsRequest::halfBlocks,
       kittyTerm,
       kitty,
       {Output::symbols, SymbolSet::halfBlocks}},
      {"symbols: sextants where drawn",
       GraphicsRequest::symbols,
       kittyTerm,
       kitty,
       {Output::symbols, SymbolSet::sextants}},
      {"auto: the answer says sixel", GraphicsRequest::automatic, nothing, sixel, {Output::sixel}},
      {"auto: kitty over sixel", GraphicsRequest::automatic, nothing, kitty, {Output::kitty}},
      {"auto: the answer outweighs the environment",
       GraphicsRequest::automatic,
       sixelTerm,
       plain,
       {Output::symbols}},
      {"auto: no answer, the environment",
       GraphicsRequest::automatic,
       sixelTerm,
       none,
       {Output::sixel}},
      {"auto: nothing known", GraphicsRequest::automatic, nothing, none, {Output::symbols}},
      {"auto: a multiplexer passes no picture, whatever it answers",
       GraphicsRequest::automatic,
       multiplexer,
       kitty,
       {Output::symbols}},
      {"auto: the Linux console has half blocks",
       GraphicsRequest::automatic,
       linuxConsole,
       plain,
       {Output::symbols, SymbolSet::halfBlocks}},
      {"the Linux console asked for sixel",
       GraphicsRequest::sixel,
       linuxConsole,
       plain,
       {Output::sixel}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(chooseGraphics(c.request, c.environment, c.answer), c.expected) << c.name;
  }
  EXPECT_EQ(graphicsRequestNamed("halfblocks"), GraphicsRequest::halfBlocks);
  EXPECT_EQ(graphicsRequestNamed("auto"), GraphicsRequest::automatic);
  // An unknown name gives an empty result, not a silent fall back to automatic.
  EXPECT_FALSE(graphicsRequestNamed("ascii"));
}

TEST(GraphicsChoice, TheEnvironmentThroughTheTerminalDatabase) {
  // Each list is laid out like `environ`, ended by a null pointer, since no length is passed.
  const char* kitty[] = {"TERM=xterm-kitty", nullptr};
  const char* foot[] = {"TERM=foot", nullptr};
  // TERM still names foot here, so TMUX alone has to reveal the multiplexer.
  const char* inTmux[] = {"TERM=foot", "TMUX=/tmp/tmux-0/default,1,0", nullptr};
  const char* xterm[] = {"TERM=xterm-256color", nullptr};
  const char* linuxConsole[] = {"TERM=linux", nullptr};
  const char* gnuScreen[] = {"TERM=screen-256color", nullptr};
  EXPECT_TRUE(abilitiesFromEnvironment(kitty).kitty);
  EXPECT_TRUE(abilitiesFromEnvironment(kitty).sextants);
  EXPECT_TRUE(abilitiesFromEnvironment(foot).sixel);
  EXPECT_FALSE(abilitiesFromEnvironment(inTmux).sixel) << "no picture passes tmux";
  EXPECT_FALSE(abilitiesFromEnvironment(xterm).sixel);
  EXPECT_FALSE(abilitiesFromEnvironment(xterm).sextants);
  EXPECT_FALSE(abilitiesFromEnvironment(xterm).multiplexer);
  EXPECT_FALSE(abilitiesFromEnvironment(xterm).linuxConsole);
  EXPECT_TRUE(abilitiesFromEnvironment(linuxConsole).linuxConsole);
  EXPECT_TRUE(abilitiesFromEnvironment(inTmux).multiplexer);
  EXPECT_TRUE(abilitiesFromEnvironment(gnuScreen).multiplexer) << "screen's own TERM";
}

// Builds an opaque grey picture, one level per dot, row by row. `grey` must hold width * height
// levels; nothing checks this.
pc::RgbaImage image(int width, int height, std::vector<std::uint8_t> grey) {
  pc::RgbaImage picture{width, height, {}};
  for (const std::uint8_t level : grey)
    picture.bytes.insert(picture.bytes.end(), {level, level, level, 255});
  return picture;
}

TEST(PictureScale, WholeNumbersCopyDotsAndReductionsKeepLinesFaint) {
  // One white dot at the top left: doubling must give a sharp 2x2 white block with no blended
  // edge.
  const pc::RgbaImage line = image(2, 2, {255, 0, 0, 0});
  const pc::RgbaImage doubled = frontend::scaledByArea(line, 4, 4);
  EXPECT_EQ(doubled.bytes,
            image(4, 4, {255, 255, 0, 0, 255, 255, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}).bytes);
  // Each new dot averages two old ones: (0 + 255) / 2 = 127.5, expected as 128, so a thin line
  // fades but does not vanish.
  const pc::RgbaImage stripe = image(4, 1, {0, 255, 0, 0});
  EXPECT_EQ(frontend::scaledByArea(stripe, 2, 1).bytes, image(2, 1, {128, 0}).bytes);
  // 1.5 times: each new pixel takes two thirds of one old pixel and a third of the next.
  const pc::RgbaImage thirds = frontend::scaledByArea(image(2, 1, {255, 0}), 3, 1);
  // The middle dot spans 2/3 to 4/3 of the old row, equal parts of 255 and 0, hence 128; the outer
  // dots each lie within one old dot and keep its level.
  EXPECT_EQ(thirds.bytes, image(3, 1, {255, 128, 0}).bytes);
}

}  // namespace
