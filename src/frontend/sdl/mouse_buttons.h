#pragma once
// SDL's mouse buttons as the int 33h driver numbers them.
namespace frontend::sdl {

// Button bits as interrupt 33h reports them: bit 0 left, bit 1 right, bit 2 middle.
int buttonBit(int sdlButton);

}  // namespace frontend::sdl
