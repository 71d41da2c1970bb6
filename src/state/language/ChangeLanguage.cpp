/*
 * Shows which entry of a language list is current by toggling two images per entry, once at the
 * start and again at each language change.
 */
#include "state/language/ChangeLanguage.h"

#include "platform/core/Strings.h"
#include "platform/scene/Registration.h"
#include "platform/text/Localisation.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace korvane {

KORVANE_COMPONENT(Language, FIELDS(unselectedImage, selectedImage, LanguageName));
KORVANE_COMPONENT(ChangeLanguage, OPERATIONS(UpdateLanguage));

void ChangeLanguage::UpdateLanguage() {
    // Inactive entries are included so that they are already right when shown.
    for (const Ref<Language>& entry : Object().GetAllInChildren<Language>(Inactive::Include)) {
        const bool isCurrent = Contains(Localisation::Current(), entry->LanguageName->text);
        entry->selectedImage->Object().SetActive(!isCurrent);
        entry->unselectedImage->Object().SetActive(isCurrent);
    }
}

void ChangeLanguage::OnStart() {
    // The signal reports only later changes, hence the direct call after it.
    Localisation::Changed().Connect(*this, &ChangeLanguage::UpdateLanguage);
    UpdateLanguage();
}

}  // namespace korvane
