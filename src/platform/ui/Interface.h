#pragma once

namespace korvane {

class SceneObject;

/// The interface as a whole.
namespace Interface {

/// The control or blocking image on which a finger came down, up to the frame in which it Ends; null for the world.
SceneObject* ObjectUnder(int fingerId);
/// The object of the control that was touched last: within an operation, the one that called it.
SceneObject* LastPressed();

}  // namespace Interface

}  // namespace korvane
