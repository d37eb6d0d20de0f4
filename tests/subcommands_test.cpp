// The decode and encode subcommands in-process: what they print, their JSON parsed
// back, and the arguments they refuse.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "app/subcommands/form_line.h"
#include "app/subcommands/decode_command.h"
#include "app/subcommands/encode_command.h"
#include "app/subcommands/json_writer.h"
#include "app/subcommands/subcommand_args.h"
#include "codes/code_error.h"

namespace {

std::string decode(const std::vector<std::string>& args) {
  std::ostringstream out;
  app::runDecode(args, out);
  return out.str();
}

std::string encode(const std::vector<std::string>& args, app::SwatchStyle swatches = {}) {
  std::ostringstream out;
  app::runEncode(args, out, swatches);
  return out.str();
}

TEST(DecodeCommand, PrintsValueRangeCodeAndSeries) {
  EXPECT_EQ(decode({"gelb", "violett", "rot", "gold"}),
            "4.7 kΩ ±5 %  (4.465 kΩ … 4.935 kΩ)  4K7  E3 E6 E12 E24 E192\n"
            "Ringe: gelb violett rot gold  (yellow violet red gold)\n"
            "Leserichtung: wie angegeben, denn andersherum ist es kein Code: Ring 4 (gold) kann "
            "keine Ziffer sein\n");
  const std::string reversed = decode({"gold", "rot", "violett", "gelb"});
  EXPECT_EQ(reversed.substr(0, reversed.find('\n')),
            "4.7 kΩ ±5 %  (4.465 kΩ … 4.935 kΩ)  4K7  E3 E6 E12 E24 E192");
  EXPECT_NE(reversed.find("Leserichtung: andersherum"), std::string::npos);
  const std::string both = decode({"brown", "black", "red", "brown"});
  EXPECT_NE(both.find("andersherum: 12 Ω ±1 %"), std::string::npos) << both;
  EXPECT_NE(decode({"gelb", "grau", "rot", "gold"})
                .find("in keiner Normreihe; am nächsten: E24 4.7 kΩ und 5.1 kΩ, E96 4.75 kΩ und "
                      "4.87 kΩ"),
            std::string::npos);
  EXPECT_NE(decode({"braun", "schwarz", "schwarz", "rot", "braun", "rot"}).find("50 ppm/K"),
            std::string::npos);
}

TEST(DecodeCommand, JsonHoldsTheSameFacts) {
  const auto j = nlohmann::json::parse(decode({"--json", "gelb", "violett", "rot", "gold"}));
  EXPECT_EQ(j["ohms"], 4700);
  EXPECT_EQ(j["value"], "4.7 kΩ");
  EXPECT_EQ(j["tolerance_percent"], 5);
  EXPECT_EQ(j["min_ohms"], 4465);
  EXPECT_EQ(j["max_ohms"], 4935);
  EXPECT_EQ(j["letter_code"], "4K7");
  EXPECT_EQ(j["series"], nlohmann::json({"E3", "E6", "E12", "E24", "E192"}));
  EXPECT_TRUE(j["nearest"].is_null());
  EXPECT_EQ(j["direction"], "as_given");
  EXPECT_TRUE(j["other"].is_null());
  EXPECT_EQ(j["bands_en"], nlohmann::json({"yellow", "violet", "red", "gold"}));

  const auto both = nlohmann::json::parse(decode({"--json", "braun", "weiß", "rot", "braun"}));
  EXPECT_EQ(both["direction"], "reversed");
  EXPECT_EQ(both["ohms"], 12000000000);
  EXPECT_EQ(both["other"]["ohms"], 1900);
  EXPECT_EQ(both["other"]["nearest"]["E24"], nlohmann::json({1800, 2000}));

  const auto printed = nlohmann::json::parse(decode({"104K", "--json"}));
  ASSERT_EQ(printed["readings"].size(), 2U);
  EXPECT_EQ(printed["readings"][1]["kind"], "ceramic");
  EXPECT_EQ(printed["readings"][1]["value"], "100 nF");
  EXPECT_EQ(printed["readings"][1]["tolerance_percent"], 10);

  const auto kind = nlohmann::json::parse(
      decode({"--json", "--kind", "tubular4", "braun", "schwarz", "schwarz", "rot"}));
  EXPECT_EQ(kind["value"], "10.00");
  EXPECT_EQ(kind["unit"], "pF");
  EXPECT_EQ(kind["tolerance"], "+/-0.25 pF");
  EXPECT_TRUE(kind["voltage"].is_null());
}

TEST(DecodeCommand, PrintedCodesAndKinds) {
  EXPECT_EQ(decode({"472"}),
            "SMD-Code (3 Ziffern): 4.7 kΩ  4K7  E3 E6 E12 E24 E192\nKeramikkondensator: 4.7 nF\n");
  EXPECT_EQ(decode({"--kind=resistor", "gelb", "violett", "rot", "gold"}),
            "Widerstandswert = 4.70 kOhm\nToleranz = 5 %\n");
  EXPECT_EQ(decode({"--kind", "fivecolour", "gelb", "violett", "orange", "weiß", "weiß"}),
            "Kapazität = 47.00 nF\nToleranz = 10 %\nSpannung = Folie\n");
}

TEST(EncodeCommand, PrintsBandsInBothLanguages) {
  EXPECT_EQ(encode({"4k7", "--bands", "5", "--tolerance", "1%"}),
            "gelb violett schwarz braun braun\nyellow violet black brown brown\n"
            "4.7 kΩ ±1 %  (4.653 kΩ … 4.747 kΩ)  4K7  E3 E6 E12 E24 E192\n");
  EXPECT_EQ(encode({"10", "MΩ"}).substr(0, 23), "braun schwarz blau gold");
  EXPECT_EQ(encode({"4,7k", "--tolerance", "20"}).substr(0, 16), "gelb violett rot");
  EXPECT_EQ(encode({"475R"}).substr(0, 30), "gelb violett grün schwarz bra");
  EXPECT_EQ(encode({"10k", "--tempco=50"}).substr(0, 35), "braun schwarz schwarz rot braun rot");
  const auto j = nlohmann::json::parse(encode({"--json", "0R47"}));
  EXPECT_EQ(j["bands"], nlohmann::json({"gelb", "violett", "silber", "gold"}));
  EXPECT_EQ(j["ohms"], 0.47);
}

TEST(EncodeCommand, SwatchesOnlyWhenAsked) {
  EXPECT_EQ(encode({"4k7"}).find('\x1b'), std::string::npos);
  const std::string direct = encode({"4k7"}, {true, true});
  EXPECT_EQ(direct.substr(0, direct.find('\n')),
            "\x1b[48;2;250;215;0m   \x1b[0m \x1b[48;2;150;60;190m   \x1b[0m "
            "\x1b[48;2;220;0;0m   \x1b[0m \x1b[48;2;212;170;50m   \x1b[0m");
  const std::string cube = encode({"4k7", "--tolerance", "20"}, {true, false});
  EXPECT_EQ(cube.substr(0, cube.find('\n')),
            "\x1b[48;5;220m   \x1b[0m \x1b[48;5;134m   \x1b[0m \x1b[48;5;160m   \x1b[0m");
}

struct Refusal {
  bool isEncode;
  std::vector<std::string> args;
  const char* mentions;
};

TEST(Subcommands, RefuseBadArgumentsNamingThem) {
  const Refusal cases[] = {
      {false, {}, "keine Ringe"},
      {false, {"gelb", "violett", "rod", "gold"}, "Ring 3: unbekannte Farbe 'rod'"},
      {false, {"gelb", "\x1b]0;x\x07"}, "'\\x1b]0;x\\x07'"},
      {false, {"--kind", "capacitor", "rot"}, "unbekannte Bauform 'capacitor'"},
      {false, {"--kind"}, "--kind braucht einen Wert"},
      {false, {"--colour", "rot"}, "unbekannte Option '--colour'"},
      {false, {"--json=yes", "rot"}, "--json nimmt keinen Wert"},
      {false, {"47Q"}, "'47Q' ist kein Farbring"},
      {true, {}, "kein Wert"},
      {true, {"4k7", "--bands", "7"}, "'7' ist keine Zahl von Ringen"},
      {true, {"4.75k", "--bands", "4"}, "4.7 kΩ und 4.8 kΩ"},
      {true, {"4k7", "--tolerance", "3%"}, "Toleranz 3 %"},
      {true, {"4k7", "--tempco", "viel"}, "'viel'"},
      {true, {"abc"}, "'abc' ist kein Widerstandswert"},
      {true, {"1,000"}, "1 (das Komma als Dezimalkomma) oder 1000"},
      {true, {"123456789", "--tolerance", "20"}, "mit 3 Ringen nicht genau"},
      // A zero-ohm resistor is one black band: no option about other bands holds.
      {true, {"0", "--bands", "3"}, "--bands: ein Nullohm-Widerstand hat einen einzigen Ring"},
      {true, {"0", "--tolerance", "5"}, "--tolerance: ein Nullohm-Widerstand"},
      {true, {"0R", "--tempco", "50"}, "--tempco: ein Nullohm-Widerstand"},
      // An option given twice, however it is written.
      {true, {"4k7", "--bands", "4", "--bands", "5"}, "--bands ist 2-mal angegeben"},
      {true, {"4k7", "--bands=4", "--bands", "4"}, "--bands ist 2-mal angegeben"},
      {true, {"--json", "4k7", "--json"}, "--json ist 2-mal angegeben"},
      {false, {"--kind", "ntc", "--kind", "resistor", "rot"}, "--kind ist 2-mal angegeben"},
  };
  for (const Refusal& c : cases) {
    try {
      c.isEncode ? (void)encode(c.args) : (void)decode(c.args);
      ADD_FAILURE() << "accepted: " << c.mentions;
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find(c.mentions), std::string::npos) << e.what();
      const bool known = dynamic_cast<const codes::CodeError*>(&e) != nullptr ||
                         dynamic_cast<const app::ArgumentError*>(&e) != nullptr;
      EXPECT_TRUE(known) << e.what();
    }
  }
}

// The page's form: its line split at blanks and answered as the command line answers,
// a control byte anywhere in it (a NUL first of all) refused instead of cutting it.
TEST(FormLine, AnswersAsTheCommandLineAndRefusesControlBytes) {
  const app::FormAnswer read = app::answerFormLine("decode", "  gelb violett  rot gold ");
  EXPECT_EQ(read.status, 0) << read.text;
  EXPECT_EQ(read.text, decode({"gelb", "violett", "rot", "gold"}));
  const app::FormAnswer refused = app::answerFormLine("encode", "4k7 --bands 7");
  EXPECT_EQ(refused.status, 2);
  EXPECT_EQ(refused.text.rfind("farbcode encode: --bands: '7'", 0), 0u) << refused.text;
  struct Case {
    std::string_view line;
    const char* mentions;
  };
  using namespace std::string_view_literals;
  const Case cases[] = {
      {"\0rot rot rot"sv, "das Steuerzeichen \\x00 an Stelle 1"},
      {"rot rot rot\0"sv, "das Steuerzeichen \\x00 an Stelle 12"},
      {"rot\trot rot"sv, "das Steuerzeichen \\t an Stelle 4"},
      {"rot \x1b[2Jrot rot"sv, "das Steuerzeichen \\x1b an Stelle 5"},
      {"rot rot \x7f"sv, "das Steuerzeichen \\x7f an Stelle 9"},
      {"rot\nrot"sv, "das Steuerzeichen \\n an Stelle 4"},
  };
  for (const Case& c : cases) {
    const app::FormAnswer answer = app::answerFormLine("decode", c.line);
    EXPECT_EQ(answer.status, 2) << c.mentions;
    EXPECT_NE(answer.text.find(c.mentions), std::string::npos) << answer.text;
    EXPECT_EQ(answer.text.find_first_of(std::string("\0\t\x1b\x7f", 4)), std::string::npos);
  }
  EXPECT_EQ(app::answerFormLine("decode", std::string(5000, 'x')).status, 2);
  EXPECT_EQ(app::answerFormLine("series", "E12").status, 2);
}

TEST(Subcommands, HelpHasExamples) {
  EXPECT_NE(decode({"--help"}).find("farbcode decode gelb violett rot gold"), std::string::npos);
  EXPECT_NE(encode({"-h"}).find("farbcode encode 4k7 --bands 5 --tolerance 1%"), std::string::npos);
}

TEST(JsonWriter, EscapesStringsAndSeparatesMembers) {
  app::JsonWriter w;
  w.beginObject().key("a\"b").string("x\\y\n\x01\x7f\u00e4").key("list").beginArray();
  w.number("1").boolean(true).null().beginObject().endObject().endArray().endObject();
  EXPECT_EQ(w.text(), R"({"a\"b":"x\\y\u000A\u0001\u007Fä","list":[1,true,null,{}]})");
  const auto parsed = nlohmann::json::parse(w.text());
  EXPECT_EQ(parsed["a\"b"], "x\\y\n\x01\x7f\u00e4");
}

}  // namespace
