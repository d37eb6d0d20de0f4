#include "ttools/window_store.h"

std::array<TextCell, kWindowSaveCells + 1> windowSaveBuffer;
std::array<std::int16_t, kWindowSaveEntries + 1> windowSaveStarts;
std::int16_t windowSaveDepth = 1;

void createWindowStore() {
  windowSaveBuffer.fill(TextCell{});
  windowSaveStarts.fill(0);
  windowSaveDepth = 1;
  windowSaveStarts[1] = 1;
}
