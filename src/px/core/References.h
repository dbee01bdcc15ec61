#pragma once
// Names the eight configuration records ("managers"), each a data file, possibly none. Read from
// "References.json" on first need and kept for the run.

#include "px/core/ManagerSet.h"

namespace PX {

class References : public Reflected, public ManagerSet {
  PX_TYPE(References, Reflected)

  bool viewingMenuManager = false;  // used by tools only

  void VisitFields(FieldVisitor& v) override;
};

}  // namespace PX
