#pragma once
// What decode and encode find, before it is put into words or into JSON.
#include <string>
#include <variant>
#include <vector>

#include "codes/colour_code.h"
#include "codes/component_kinds.h"
#include "codes/printed_codes.h"

namespace app {

// `decode BAND...`: the bands read in either direction.
using BandsReport = codes::EitherWay;

// `decode CODE`: every reading of a printed code.
struct PrintedReport {
  std::string code;  // as given
  std::vector<codes::PrintedReading> readings;
};

// `decode --kind KIND BAND...`: the rings as one of the program's screens shows them.
struct ScreenReport {
  codes::Kind kind;
  std::vector<codes::Colour> bands;
  codes::ScreenReading reading;
};

using DecodeReport = std::variant<BandsReport, PrintedReport, ScreenReport>;

// `encode VALUE`: the bands for the value, as read back from them.
using EncodeReport = codes::ResistorCode;

}  // namespace app
