#pragma once
// A scene object's lasting identity: a number that stays the same across runs, scene loads and saves, by
// which saves, stored scenes and action-list assets find the object again. Zero means "no ID".

#include "px/core/RegistersWithStateHandler.h"

namespace PX::Platform {
class Scene;
struct TypeInfo;
}  // namespace PX::Platform

namespace PX {

enum class AutoManual { Automatic = 0, Manual = 1 };
PX_ENUM_NAMES(AutoManual, Automatic, Manual)

class ConstantID : public RegistersWithStateHandler<ConstantID> {
  PX_TYPE(ConstantID, RegistersWithStateHandler<ConstantID>)

  int constantID = 0;
  // The ID stays in the object's template, so every copy the designers place shares it.
  bool retainInPrefab = false;
  // Whether the designers' tools assign the number or the designer types it.
  AutoManual autoManual = AutoManual::Automatic;

  // The first T on an object whose registered ID component carries `id`, in any loaded scene; null for 0.
  template <class T>
  static T* GetComponentByID(int id) {
    return static_cast<T*>(FindComponentByID(id, T::StaticType(), nullptr));
  }
  // The same, among the objects of one scene only.
  template <class T>
  static T* GetComponentByID(int id, const Platform::Scene& scene) {
    return static_cast<T*>(FindComponentByID(id, T::StaticType(), &scene));
  }

  void VisitFields(FieldVisitor& v) override {
    Super::VisitFields(v);
    PX_FIELDS(v, constantID, retainInPrefab, autoManual);
  }

 private:
  static Component* FindComponentByID(int id, const Platform::TypeInfo& type, const Platform::Scene* scene);
};

}  // namespace PX
