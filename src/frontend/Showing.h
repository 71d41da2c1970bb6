#pragma once

#include "platform/scene/SceneObject.h"

/// Showing and hiding objects that a scene may lack.
namespace korvane {

inline bool IsOpen(const Ref<SceneObject>& object) { return object && object->IsActive(); }

inline void SetShown(const Ref<SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

inline void SetAllShown(const List<Ref<SceneObject>>& objects, bool shown) {
    for (const Ref<SceneObject>& object : objects) SetShown(object, shown);
}

/// Shows one of two looks.
inline void ShowEither(bool first, const Ref<SceneObject>& firstLook, const Ref<SceneObject>& secondLook) {
    SetShown(firstLook, first);
    SetShown(secondLook, !first);
}

}  // namespace korvane
