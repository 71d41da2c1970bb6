/*
 * Gathers the widgets of one object into a record of pointers that it does not own, null where
 * there is no such widget, so that code walking the tree need not search the components again.
 */
#pragma once

#include "platform/scene/SceneObject.h"

namespace korvane {

class Appear;
class Canvas;
class Control;
class Frame;
class Group;
class Image;
class Label;
class Layout;
class Loop;

/// The enabled widgets of one object.
struct WidgetParts {
    Canvas* canvas = nullptr;
    Frame* frame = nullptr;
    Layout* layout = nullptr;
    Group* group = nullptr;
    Appear* appear = nullptr;
    Loop* loop = nullptr;
    Image* image = nullptr;
    Label* label = nullptr;
    Control* control = nullptr;
    bool masks = false;
    bool sinks = false;
};

WidgetParts PartsOf(const SceneObject& object);

}  // namespace korvane
