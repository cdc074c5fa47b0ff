/*
 * Picks one child name, the language's or the English fallback, and then sets every child's
 * visibility by it.
 */
#include "ui/widgets/ZuUILogoIcon.h"

#include <string>

#include "core/text/LocalizationDB.h"
#include "core/text/SupportLanguage.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"

void ZuUILogoIcon::Start() {
    const std::string language = SupportLanguageExtension::Name(LocalizationDB::language);
    pf::Transform* t = transform();
    bool found = false;
    for (int i = 0; i < t->ChildCount(); ++i)
        if (t->GetChild(i)->gameObject()->Name() == language) found = true;
    // Settled only after the full search; with no child of either name, all of them end up hidden.
    const std::string& shown = found ? language : std::string("English");
    for (int i = 0; i < t->ChildCount(); ++i) {
        pf::SceneObject* child = t->GetChild(i)->gameObject();
        child->SetActive(child->Name() == shown);
    }
}
