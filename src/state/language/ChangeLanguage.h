#pragma once

#include "platform/scene/Component.h"

namespace korvane {

class Image;
class Label;

/// One entry of the language list. The entry of the current language is the one that shows its `unselectedImage`.
class Language : public Component {
public:
    Ref<Image> unselectedImage;
    Ref<Image> selectedImage;
    Ref<Label> LanguageName;
};

/// Marks the current language among the entries below it.
class ChangeLanguage : public Component {
public:
    void UpdateLanguage();

private:
    void OnStart() override;
};

}  // namespace korvane
