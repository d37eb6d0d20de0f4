#include "pc/interface/failure.h"

namespace pc {

Failure::Failure(std::int16_t number)
    : std::runtime_error("Fehler Nr. " + std::to_string(number) + " (" + failureName(number) + ")"),
      number_(number) {}

std::string failureName(std::int16_t number) {
  switch (number) {
    case kIllegalFunctionCall:
      return "Unzulässiger Funktionsaufruf";
    case kDriveNotReady:
      return "Laufwerk nicht bereit";
    case kFileNotFound:
      return "Datei nicht gefunden";
    case kPathNotFound:
      return "Pfad nicht gefunden";
    default:
      return "Laufzeitfehler";
  }
}

}  // namespace pc
