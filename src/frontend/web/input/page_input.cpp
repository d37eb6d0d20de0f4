#include "frontend/web/input/page_input.h"

namespace frontend::web {

void PageInput::push(PageEvent event) {
  if (event.kind == PageEvent::Kind::motion && !events_.empty() &&
      events_.back().kind == PageEvent::Kind::motion) {
    events_.back().dx += event.dx;
    events_.back().dy += event.dy;
    return;
  }
  if (events_.size() < kLimit) events_.push_back(std::move(event));
}

PageInput& pageInput() {
  static PageInput input;
  return input;
}

}  // namespace frontend::web
