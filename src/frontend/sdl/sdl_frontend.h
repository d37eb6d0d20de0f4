#pragma once
// farbcode in a window: the scan-out of the emulated adapter, keys from SDL's key and
// text events, the host mouse through the emulated int 33h driver. The host pointer
// shows over the window except while the program reads the emulated mouse.
#include <SDL.h>

#include <chrono>
#include <cstdint>
#include <optional>

#include "frontend/capture/script_player.h"
#include "frontend/common/blink.h"
#include "frontend/common/mouse_motion.h"
#include "frontend/common/picture_layout.h"
#include "frontend/sdl/mouse_buttons.h"
#include "frontend/sdl/sdl_keyboard.h"
#include "pc/frontend.h"
#include "pc/scanout.h"

namespace frontend::sdl {

enum class MouseUse { none, installed };

class SdlFrontend : public pc::Frontend {
 public:
  // Opens the window; std::runtime_error naming SDL's reason when it cannot. `script`
  // (may be null) is played as type-ahead before the window's own input; `scaling`
  // says how text mode fills the window.
  SdlFrontend(ScriptPlayer* script, MouseUse mouse, WindowScaling scaling = WindowScaling::sharp);
  ~SdlFrontend() override;
  SdlFrontend(const SdlFrontend&) = delete;
  SdlFrontend& operator=(const SdlFrontend&) = delete;

  // Plays the script, shows the screen (uploading only when it changed), then waits
  // in SDL_WaitEventTimeout for events, the time limit or the end of a scripted
  // pause. Closing the window throws pc::ProgramEnd(0).
  void pump(pc::Machine& machine, std::optional<std::chrono::milliseconds> maxWait) override;
  void finish(pc::Machine& machine) override;

  // Draws the current picture now (for the frame-time benchmark).
  void presentNow(const pc::Machine& machine);

 private:
  void createRenderer();
  void present(const pc::Machine& machine);
  void upload();
  void render();
  // Uploads the picture scaled by area to the size it is shown at (sharp scaling).
  void uploadScaled(const PictureRect& rect);
  SDL_Texture* uploadInto(SDL_Texture* texture, const pc::RgbaImage& image);
  void showPointerUnlessMouseInUse(const pc::Machine& machine);
  bool handle(const SDL_Event& event, pc::Machine& machine);
  bool handleMouse(const SDL_Event& event, pc::Machine& machine);
  void toggleFullScreen();
  std::chrono::milliseconds sinceStart() const;
  void close();

  ScriptPlayer* script_;
  MouseUse mouse_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  SDL_Texture* scaledTexture_ = nullptr;  // the picture at its shown size (sharp scaling)
  Uint32 textureFormat_ = SDL_PIXELFORMAT_ARGB8888;
  pc::RgbaImage image_;
  pc::RgbaImage scaled_;  // image_ scaled by area, when scaledFresh_
  bool scaledFresh_ = false;
  std::optional<ShownFrame> shown_;
  // A resize or exposure not drawn yet. It outlives the pump that saw it: the pump may
  // return first (on input, a pointer motion among it, or at its deadline), and the
  // next one must still draw, picture changed or not.
  bool windowChanged_ = false;
  WindowScaling scaling_;
  PicturePlan picture_;
  std::uint64_t mouseReads_ = 0;  // the driver's reads at the last wait
  bool pointerShown_ = true;
  SdlKeyboard keyboard_;
  MouseMotion motion_;
  std::uint16_t buttons_ = 0;
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

}  // namespace frontend::sdl
