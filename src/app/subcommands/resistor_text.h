#pragma once
// How the subcommands describe a resistance: one line for people, the same facts
// as members of a JSON object.
#include <string>

#include "app/subcommands/json_writer.h"
#include "codes/colour_code.h"

namespace app {

// "4.7 kΩ ±5 %  (4.465 kΩ … 4.935 kΩ)  4K7  E3 E6 E12 E24 E192", with the temperature
// coefficient after the range, and the nearest E24 and E96 values where no series
// holds the value.
std::string resistanceLine(const codes::Decimal& ohms,
                           const std::optional<codes::Decimal>& tolerancePercent,
                           const std::optional<int>& tempcoPpm);
std::string resistanceLine(const codes::ResistorCode& code);

// "gelb violett rot gold" / "yellow violet red gold".
std::string germanNames(const std::vector<codes::Colour>& bands);
std::string englishNames(const std::vector<codes::Colour>& bands);

// Members ohms, value, tolerance_percent, min_ohms, max_ohms, tempco_ppm_per_k,
// letter_code, series, nearest (null unless no series holds the value).
void writeResistance(JsonWriter& json, const codes::Decimal& ohms,
                     const std::optional<codes::Decimal>& tolerancePercent,
                     const std::optional<int>& tempcoPpm);
// Members bands, bands_en and those of writeResistance.
void writeResistorCode(JsonWriter& json, const codes::ResistorCode& code);

}  // namespace app
