#pragma once
// Values as people write them: resistances ("4k7", "4.7k", "4,7k", "4700", "4R7",
// "0R47", "1M", "10 MΩ"), tolerances ("1%", "±0.5 %") and temperature coefficients
// ("50", "50 ppm/K"); and the letter-and-digit code of IEC 60062 for a resistance.
#include <optional>
#include <string>
#include <string_view>

#include "codes/decimal.h"

namespace codes {

// Throws CodeError when the text is no resistance.
Decimal parseResistance(std::string_view text);
// A tolerance in percent; throws CodeError when the text is no number.
Decimal parseTolerance(std::string_view text);
// A temperature coefficient in ppm/K; throws CodeError when the text is no whole number.
int parseTempco(std::string_view text);

// A letter-and-digit code as printed (4K7, R47, 100R, 1M0); nothing when the text is
// none. Only R, K, M, G and T count here, in either case except M.
std::optional<Decimal> readLetterCode(std::string_view code);

// IEC 60062 letter-and-digit code: the letter R, K, M, G or T stands for the decimal
// point and the unit (4K7, 4R7, 1M0, R47, 100R), with at least two digits.
std::string letterCode(const Decimal& ohms);

}  // namespace codes
