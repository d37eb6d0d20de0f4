#pragma once
// What decode and encode find, with every fact their answers tell, before it is put
// into words or into JSON.
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "codes/colour_code.h"
#include "codes/component_kinds.h"
#include "codes/printed_codes.h"

namespace app {

// The values of a series next to one that it does not hold.
struct Nearest {
  std::string series;  // "E24"
  codes::Decimal below;
  codes::Decimal above;
};

// A resistance and what the answers say of it.
struct Resistance {
  codes::Decimal ohms;
  std::optional<codes::Decimal> tolerancePercent;
  std::optional<codes::Decimal> minOhms;  // the ends of the tolerance range
  std::optional<codes::Decimal> maxOhms;
  std::optional<int> tempcoPpm;
  std::string letterCode;           // "4K7"
  std::vector<std::string> series;  // the series that hold the value
  std::vector<Nearest> nearest;     // in E24 and E96 where none does
};

Resistance resistanceOf(const codes::Decimal& ohms,
                        const std::optional<codes::Decimal>& tolerancePercent,
                        const std::optional<int>& tempcoPpm);

// A resistor's bands in reading order and their value.
struct BandsReading {
  std::vector<codes::Colour> bands;
  Resistance resistance;
};

BandsReading bandsReadingOf(const codes::ResistorCode& code);

// `decode BAND...`: the bands read in the direction shown first, and the other
// reading or why the other direction is none.
struct BandsReport {
  BandsReading reading;
  codes::Direction direction;
  std::optional<BandsReading> other;
  std::optional<codes::BandFault> otherFault;
};

BandsReport bandsReportOf(const codes::EitherWay& read);

// One reading of a printed code: a resistor's resistance, or a capacitor's range.
struct PrintedAnswer {
  codes::PrintedReading reading;
  std::optional<Resistance> resistance;
  std::optional<codes::Decimal> minPicofarads;
  std::optional<codes::Decimal> maxPicofarads;
};

// `decode CODE`: every reading of a printed code.
struct PrintedReport {
  std::string code;  // as given
  std::vector<PrintedAnswer> readings;
};

PrintedReport printedReportOf(const std::string& code,
                              const std::vector<codes::PrintedReading>& readings);

// `decode --kind KIND BAND...`: the rings as one of the program's screens shows them.
struct ScreenReport {
  codes::Kind kind;
  std::vector<codes::Colour> bands;
  codes::ScreenReading reading;
};

using DecodeReport = std::variant<BandsReport, PrintedReport, ScreenReport>;

// `encode VALUE`: the bands for the value, as read back from them.
using EncodeReport = BandsReading;

}  // namespace app
