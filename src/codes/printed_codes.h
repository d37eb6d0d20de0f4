#pragma once
// Codes printed on parts instead of colour bands: the letter-and-digit code, the
// three- and four-digit codes and the EIA-96 code of SMD resistors, and the
// three-digit code of ceramic capacitors with its tolerance letter.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "codes/decimal.h"

namespace codes {

enum class PrintedKind { letterCode, smdThreeDigit, smdFourDigit, eia96, ceramic };

struct PrintedReading {
  PrintedKind kind;
  Decimal value;  // ohms, or pF for a capacitor
  std::optional<Decimal> tolerancePercent;
  std::optional<Decimal> tolerancePicofarads;
  std::string toleranceText;  // "±10 %", "±0.25 pF", "+80/−20 %"; empty when none is printed
};

// German name of the kind of code: "SMD-Code (3 Ziffern)", "Keramikkondensator", ...
std::string describe(PrintedKind kind);
// Unit of the value: "Ω" or "F" (the value then counts pF).
bool isCapacitor(PrintedKind kind);

// Every reading the code has (a bare three-digit code is a resistor's and a
// capacitor's); throws CodeError naming the code when it has none.
std::vector<PrintedReading> readPrintedCode(std::string_view code);

// True when the text looks like a printed code rather than a colour name: it holds a digit.
bool looksPrinted(std::string_view text);

}  // namespace codes
