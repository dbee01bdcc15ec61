#pragma once
// Base of the scene objects the state handler keeps lists of (hotspots, characters, cameras, sounds, ...).
// Such an object joins its kind's list when it is enabled and again when it starts (the handler ignores the
// repeat, which covers objects enabled before the persistent engine object existed), and leaves the list
// when it is disabled, which also happens when it is destroyed.
//
//   class Hotspot : public RegistersWithStateHandler<Hotspot> {
//     PX_TYPE(Hotspot, RegistersWithStateHandler<Hotspot>)
//
// The base adds no type of its own to the registry: Hotspot's reflected base stays Component. A kind that
// overrides one of the three hooks calls Super's.

#include "px/core/Framework.h"
#include "px/core/KickStarter.h"
#include "px/core/StateHandler.h"

namespace PX {

template <class Self, class Base = Component>
class RegistersWithStateHandler : public Base {
 public:
  void Enabled() override { Join(); }
  void Started() override { Join(); }
  void Disabled() override {
    if (StateHandler* handler = KickStarter::stateHandler()) handler->Unregister(AsSelf());
  }

 private:
  void Join() {
    if (StateHandler* handler = KickStarter::stateHandler()) handler->Register(AsSelf());
  }
  Self* AsSelf() { return static_cast<Self*>(this); }
};

}  // namespace PX
