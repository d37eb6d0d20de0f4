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

// A tolerance as printed: below and above the value in percent (the same amount but
// for the letter Z, -20 % and +80 %), or in pF for capacitances of 10 pF and less.
struct PrintedTolerance {
  Decimal minus;
  Decimal plus;
  bool picofarads = false;

  friend bool operator==(const PrintedTolerance&, const PrintedTolerance&) = default;
};

struct PrintedReading {
  PrintedKind kind;
  Decimal value;                              // ohms, or pF for a capacitor
  std::optional<char> letter;                 // a ceramic code's tolerance letter
  std::optional<PrintedTolerance> tolerance;  // none where none is printed
};

// True for the codes of capacitors, whose value counts pF; the others are resistors'.
bool isCapacitor(PrintedKind kind);

// Every reading the code has (a bare three-digit code is a resistor's and a
// capacitor's); throws CodeError when it has none.
std::vector<PrintedReading> readPrintedCode(std::string_view code);

// True when the text looks like a printed code rather than a colour name: it holds a digit.
bool looksPrinted(std::string_view text);

}  // namespace codes
