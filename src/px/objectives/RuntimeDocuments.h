#pragma once
// The documents collected during play.

#include "px/core/Framework.h"

namespace PX {

class RuntimeDocuments : public Component {
  PX_TYPE(RuntimeDocuments, Component)

  // Run start-up, called by the state handler.
  virtual void OnStart() {}

  // Forgets the collected documents.
  virtual void ClearCollection() {}
};

}  // namespace PX
