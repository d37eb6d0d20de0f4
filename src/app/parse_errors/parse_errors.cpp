#include "app/parse_errors/parse_errors.h"

#include <algorithm>
#include <functional>
#include <regex>

#include "text/quoted.h"

namespace app {
namespace {

// The first `most` bytes of `text`, or fewer so as not to end inside a UTF-8 sequence.
std::size_t cutLength(const std::string& text, std::size_t most) {
  std::size_t length = std::min(text.size(), most);
  while (length < text.size() && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80) {
    --length;
  }
  return length;
}

// "{a,b,c}" as the parser lists allowed values, shown as "a, b, c".
std::string listed(const std::string& set) {
  return std::regex_replace(set, std::regex(","), ", ");
}

struct Translation {
  std::regex english;
  std::function<std::string(const std::smatch&)> german;
};

std::string g(const std::smatch& m, int group) {
  return m[group].str();
}

// The parser's message with every blank-separated word shown as a message may show
// it, so that what the patterns below read is short and free of control bytes.
std::string abridged(const std::string& message) {
  std::string out;
  std::size_t start = 0;
  while (start <= message.size()) {
    const std::size_t end = std::min(message.find(' ', start), message.size());
    if (start > 0) out += ' ';
    out += txt::escaped(message.substr(start, end - start), txt::kQuotedCharacters);
    start = end + 1;
  }
  return out;
}

// Longer messages (many words typed into one value) are not matched: the regular
// expressions' backtracking grows with the length of what they read.
constexpr std::size_t kLongestMatched = 1000;

std::string values(const std::string& count) {
  return count == "1" ? "einen Wert" : count + " Werte";
}

// The parser's messages, as its error classes and validators word them.
const std::vector<Translation>& translations() {
  using M = const std::smatch&;
  static const std::vector<Translation> table{
      {std::regex(R"(^(\S+) excludes (\S+)$)"),
       [](M m) { return g(m, 1) + " und " + g(m, 2) + " gehen nicht zusammen"; }},
      {std::regex(R"(^(\S+) requires (\S+)$)"),
       [](M m) { return g(m, 1) + " geht nur zusammen mit " + g(m, 2); }},
      {std::regex(R"(^(\S+): (\d+) required \S+ missing$)"),
       [](M m) {
         return g(m, 1) + (m[2] == "1" ? ": der Wert fehlt" : ": " + m[2].str() + " Werte fehlen");
       }},
      {std::regex(R"(^Expected (exactly|at least) (\d+) arguments to (\S+), got (\d+)$)"),
       [](M m) {
         return g(m, 3) + " braucht " + (m[1] == "exactly" ? "genau " : "mindestens ") +
                values(m[2].str()) + ", nicht " + g(m, 4);
       }},
      // An option of one value, or a flag, given more than once.
      {std::regex(R"(^(\S+): At Most 1 required but received (\d+)$)"),
       [](M m) { return g(m, 1) + " ist " + g(m, 2) + "-mal angegeben, erlaubt ist es einmal"; }},
      {std::regex(R"(^(\S+): At (least|Most) (\d+) required but received (\d+)$)"),
       [](M m) {
         return g(m, 1) + (m[2] == "least" ? " braucht mindestens " : " nimmt höchstens ") +
                values(m[3].str()) + ", nicht " + g(m, 4);
       }},
      {std::regex(
           R"(^(\S+) was given a disallowed flag override$|^(\S+): too many inputs for a flag$)"),
       [](M m) { return g(m, m[1].matched ? 1 : 2) + " ist ein Schalter und nimmt keinen Wert"; }},
      {std::regex(R"(^(\S+): Should be true/false or a number$)"),
       [](M m) { return g(m, 1) + ": erwartet true, false oder eine Zahl"; }},
      {std::regex(R"(^The value (.*) is not an allowed value for (\S+)$)"),
       [](M m) { return g(m, 2) + ": der Wert '" + g(m, 1) + "' ist nicht erlaubt"; }},
      {std::regex(R"(^Could not convert: (\S+) = (.*)$)"),
       [](M m) { return g(m, 1) + ": '" + g(m, 2) + "' ist kein passender Wert"; }},
      {std::regex(R"(^(\S+) is required$)"), [](M m) { return g(m, 1) + " fehlt"; }},
      {std::regex(R"(^A subcommand$|^Requires at least \d+ subcommands$)"),
       [](M) { return std::string("ein Unterbefehl fehlt"); }},
      {std::regex(R"(^(\S+): (.*) not in (\{.*\})$)"),
       [](M m) {
         return g(m, 1) + ": unbekannter Wert '" + g(m, 2) +
                "' (erlaubt: " + listed(m[3].str().substr(1, m[3].length() - 2)) + ")";
       }},
      {std::regex(R"(^(\S+): Value (.*) not in range (\S+) to (\S+)$)"),
       [](M m) {
         return g(m, 1) + ": " + g(m, 2) + " liegt nicht zwischen " + g(m, 3) + " und " + g(m, 4);
       }},
      {std::regex(
           R"(^(\S+): Value (.*) could not be converted.*$|^(\S+): Failed parsing (.*) as a .*$)"),
       [](M m) {
         const bool first = m[1].matched;
         return g(m, first ? 1 : 3) + ": '" + g(m, first ? 2 : 4) + "' ist kein passender Wert";
       }},
      {std::regex(R"(^(\S+): (File|Directory|Path) does not exist: (.*)$)"),
       [](M m) {
         const char* what = m[2] == "File"        ? "die Datei "
                            : m[2] == "Directory" ? "das Verzeichnis "
                                                  : "";
         return g(m, 1) + ": " + what + g(m, 3) + " gibt es nicht";
       }},
      {std::regex(R"(^(\S+): File is actually a directory: (.*)$)"),
       [](M m) { return g(m, 1) + ": " + g(m, 2) + " ist ein Verzeichnis, keine Datei"; }},
      {std::regex(R"(^(\S+): Directory is actually a file: (.*)$)"),
       [](M m) { return g(m, 1) + ": " + g(m, 2) + " ist eine Datei, kein Verzeichnis"; }},
      {std::regex(R"(^(\S+): Path already exists: (.*)$)"),
       [](M m) { return g(m, 1) + ": " + g(m, 2) + " gibt es schon"; }},
  };
  return table;
}

// The unexpected arguments in the order they were typed (the parser's own message
// lists them the other way round).
std::string unexpected(const CLI::App& cli) {
  const std::vector<std::string> extras = cli.remaining(true);
  std::string text = extras.size() == 1 ? "unerwartetes Argument:" : "unerwartete Argumente:";
  for (const std::string& extra : extras) text += " " + txt::quoted(extra);
  return text;
}

}  // namespace

std::string germanParseError(const CLI::App& cli, const CLI::Error& error) {
  if (dynamic_cast<const CLI::ExtrasError*>(&error) != nullptr && !cli.remaining(true).empty()) {
    return unexpected(cli);
  }
  const std::string english = abridged(error.what());
  std::smatch match;
  for (const Translation& translation : translations()) {
    if (english.size() <= kLongestMatched &&
        std::regex_match(english, match, translation.english)) {
      return translation.german(match);
    }
  }
  const std::size_t length = cutLength(english, 3 * txt::kQuotedCharacters);
  return "ungültige Befehlszeile: " + english.substr(0, length) +
         (length < english.size() ? "…" : "");
}

std::string germanFailureMessage(const CLI::App* cli, const CLI::Error& error) {
  return "farbcode: " + germanParseError(*cli, error) + "\nfarbcode --help zeigt alle Optionen.\n";
}

}  // namespace app
