#include "frontend/sdl/mouse_buttons.h"

#include <SDL.h>

namespace frontend::sdl {

int buttonBit(int sdlButton) {
  switch (sdlButton) {
    case SDL_BUTTON_LEFT:
      return 1;
    case SDL_BUTTON_RIGHT:
      return 2;
    case SDL_BUTTON_MIDDLE:
      return 4;
    default:
      return 0;
  }
}

}  // namespace frontend::sdl
