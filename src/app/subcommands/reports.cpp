#include "app/subcommands/reports.h"

#include <tuple>
#include <utility>

#include "codes/series.h"
#include "codes/value_text.h"

namespace app {
namespace {

using codes::Decimal;

// The series whose neighbours are named for a value that no series holds.
constexpr const char* kNearestSeries[] = {"E24", "E96"};

// The ends of the range a printed tolerance gives.
std::pair<Decimal, Decimal> rangeOf(const Decimal& value, const codes::PrintedTolerance& t) {
  if (t.picofarads) return {value - t.minus, value + t.plus};
  return {codes::lowerLimit(value, t.minus), codes::upperLimit(value, t.plus)};
}

PrintedAnswer printedAnswerOf(const codes::PrintedReading& r) {
  PrintedAnswer answer{r, {}, {}, {}};
  if (!codes::isCapacitor(r.kind)) {
    answer.resistance =
        resistanceOf(r.value, r.tolerance ? std::optional(r.tolerance->plus) : std::nullopt, {});
  } else if (r.tolerance) {
    std::tie(answer.minPicofarads, answer.maxPicofarads) = rangeOf(r.value, *r.tolerance);
  }
  return answer;
}

}  // namespace

Resistance resistanceOf(const Decimal& ohms, const std::optional<Decimal>& tolerancePercent,
                        const std::optional<int>& tempcoPpm) {
  Resistance r{ohms,
               tolerancePercent,
               {},
               {},
               tempcoPpm,
               codes::letterCode(ohms),
               codes::seriesHolding(ohms),
               {}};
  if (tolerancePercent) {
    r.minOhms = codes::lowerLimit(ohms, *tolerancePercent);
    r.maxOhms = codes::upperLimit(ohms, *tolerancePercent);
  }
  if (!r.series.empty() || ohms.isZero()) return r;
  for (const char* name : kNearestSeries) {
    const codes::Neighbours n = codes::neighbours(codes::seriesNamed(name), ohms);
    r.nearest.push_back({name, n.below, n.above});
  }
  return r;
}

BandsReading bandsReadingOf(const codes::ResistorCode& code) {
  return {code.bands, resistanceOf(code.ohms, code.tolerancePercent, code.tempcoPpm)};
}

BandsReport bandsReportOf(const codes::EitherWay& read) {
  BandsReport report{bandsReadingOf(read.reading), read.direction, {}, read.otherFault};
  if (read.other) report.other = bandsReadingOf(*read.other);
  return report;
}

PrintedReport printedReportOf(const std::string& code,
                              const std::vector<codes::PrintedReading>& readings) {
  PrintedReport report{code, {}};
  for (const codes::PrintedReading& r : readings) report.readings.push_back(printedAnswerOf(r));
  return report;
}

}  // namespace app
