#include "toolkit/window/Events.h"

namespace window {
namespace {

// Built before main, so that it outlives the exit handler, in which listeners sign off.
Events shared;

}  // namespace

Events& events() {
    return shared;
}

}  // namespace window
