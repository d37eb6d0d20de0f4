#include "app/frontend_choice.h"

#include "frontend/headless/headless_frontend.h"

namespace app {

ChosenFrontend chooseFrontend(const FrontendRequest& request) {
  if (request.name == "headless") {
    return {std::make_unique<frontend::HeadlessFrontend>(*request.script),
            request.mouse ? pc::MouseSetup::installed : pc::MouseSetup::none,
            pc::Clock::Kind::virtualTime};
  }
  throw UsageError(
      "no screen to show farbcode on; run it in a terminal or a desktop session, or use "
      "--frontend headless --keys ...");
}

}  // namespace app
