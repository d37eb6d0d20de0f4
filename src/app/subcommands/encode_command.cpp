#include "app/subcommands/encode_command.h"

#include <array>

#include "app/subcommands/joined.h"
#include "codes/value_text.h"

namespace app {
namespace {

constexpr std::array<KnownOption, 5> kOptions = {{{"--help", false},
                                                  {"--json", false},
                                                  {"--bands", true},
                                                  {"--tolerance", true},
                                                  {"--tempco", true}}};

constexpr const char* kHelp =
    R"(farbcode encode VALUE [--bands 3|4|5|6] [--tolerance PROZENT] [--tempco PPM] [--json]

Zeigt die Farbringe (IEC 60062) eines Widerstandswerts, deutsch und englisch, und
auf einem Terminal als Farbfelder (nicht mit NO_COLOR).

VALUE wie man ihn schreibt: 4k7, 4.7k, 4,7k, 4700, 4R7, 0R47, R47, 1M, 10 MΩ, 470m
(m = Milli, M = Mega).

  --bands N        3 (ohne Toleranzring, 20 %), 4, 5 oder 6 (mit Temperaturbeiwert);
                   ohne: 4 für höchstens zwei Ziffern, sonst 5
  --tolerance T    in Prozent (1%, 0.5, ±5 %); ohne: 5 % bei 4 Ringen, 1 % bei 5 und 6
  --tempco PPM     Temperaturbeiwert in ppm/K für den sechsten Ring (250, 100, 50,
                   15, 25, 20, 10, 5, 1)
  --json           das Ergebnis als ein JSON-Objekt
  --help           diese Hilfe

Beispiele:
  farbcode encode 4k7                              gelb violett rot gold
  farbcode encode 4k7 --bands 5 --tolerance 1%     gelb violett schwarz braun braun
  farbcode encode 0R47                             gelb violett silber gold
  farbcode encode 10k --tempco 50                  braun schwarz schwarz rot braun rot
  farbcode encode --json 4k7

Ein Komma vor genau drei Ziffern (1,000) ist mehrdeutig und wird abgelehnt. 0 ist
der Nullohm-Widerstand: ein schwarzer Ring, ohne --bands, --tolerance, --tempco.

Status: 0 gezeigt, 2 unlesbarer Wert oder ein Wert, den diese Ringe nicht genau zeigen
(die Meldung nennt die nächsten, die sie zeigen), 4 die Ausgabe ließ sich nicht
schreiben.
)";

int bandCountFrom(const std::string& text) {
  if (text.size() == 1 && text[0] >= '3' && text[0] <= '6') return text[0] - '0';
  throw ArgumentError({ArgumentProblem::unreadableBandCount, {}, text, {}});
}

// A zero-ohm resistor has its one black band; an option about other bands is refused
// rather than silently ignored.
void refuseBandOptionsForZero(const SubcommandArgs& parsed) {
  for (const char* name : {"--bands", "--tolerance", "--tempco"}) {
    if (parsed.has(name)) throw ArgumentError({ArgumentProblem::zeroOhmOption, name, {}, {}});
  }
}

}  // namespace

const SubcommandUsage& encodeUsage() {
  static constexpr SubcommandUsage usage{kOptions, kHelp};
  return usage;
}

EncodeReport encodeReport(const SubcommandArgs& parsed) {
  if (parsed.positionals.empty()) throw ArgumentError({ArgumentProblem::noValue, {}, {}, {}});
  codes::EncodeRequest request;
  // "10 MΩ" may come as two arguments.
  request.ohms = codes::parseResistance(
      joined(parsed.positionals, " ", [](const std::string& word) { return word; }));
  if (request.ohms.isZero()) refuseBandOptionsForZero(parsed);
  std::optional<codes::Decimal> tolerance;
  if (const auto text = parsed.value("--tolerance")) tolerance = codes::parseTolerance(*text);
  if (const auto text = parsed.value("--tempco")) request.tempcoPpm = codes::parseTempco(*text);
  const auto bands = parsed.value("--bands");
  request.bandCount =
      bands ? bandCountFrom(*bands)
            : codes::defaultBandCount(request.ohms, tolerance, request.tempcoPpm.has_value());
  request.tolerancePercent = tolerance.value_or(codes::defaultTolerance(request.bandCount));
  const std::vector<codes::Colour> colours = codes::encodeBands(request);
  // What the bands say when read back.
  return bandsReadingOf(codes::readBands(colours, codes::Direction::asGiven).code.value());
}

}  // namespace app
