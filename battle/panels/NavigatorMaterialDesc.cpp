/*
 * Builds and fills one material line of the navigator: a text, an icon background and a mark on
 * it. BuildTemplate stores the references; afterwards Clear, SetHave and SetNoneHave switch the
 * line between blank, held (background and mark) and missing (background without mark). Each of
 * the three sets background, mark and text, so they can follow one another in any order.
 */
#include "battle/panels/NavigatorMaterialDesc.h"

#include "battle/panels/BattleUITemplates.h"
#include "core/app/ZuObjectFinder.h"
#include "platform/engine/ColorMath.h"
#include "platform/engine/SceneObject.h"
#include "platform/lib/Format.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

void NavigatorMaterialDesc::BuildTemplate(pf::SceneObject& root) {
    pf::SceneObject* label = dw::battleui::LabelChild(root, "Label_Desc");
    pf::SceneObject* background = dw::battleui::SpriteChild(root, "Spr_IconBg");
    pf::SceneObject* mark = dw::battleui::SpriteChild(*background, "Spr_Icon");
    auto* line = root.AddComponent<NavigatorMaterialDesc>();
    line->desc = pf::Ref<pf::ui::Label>(label->GetComponent<pf::ui::Label>());
    line->icon = pf::Ref<pf::ui::Sprite>(mark->GetComponent<pf::ui::Sprite>());
    line->bgIcon = pf::Ref<pf::SceneObject>(background);
}

namespace {

void Show(pf::SceneObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

} // namespace

void NavigatorMaterialDesc::Clear() {
    if (pf::ui::Sprite* mark = icon.Get()) Show(mark->gameObject(), false);
    Show(bgIcon.Get(), false);
    if (pf::ui::Label* label = desc.Get()) label->SetText("");
}

void NavigatorMaterialDesc::SetHave(const std::string& itemName, const std::string& /*targetItemName*/) {
    Show(bgIcon.Get(), true);
    if (pf::ui::Sprite* mark = icon.Get()) {
        Show(mark->gameObject(), true);
        // White leaves the sprite's own colours as they are, undoing a tint set on it earlier.
        mark->SetColor(pf::ColorMath::white);
    }
    if (pf::ui::Label* label = desc.Get()) label->SetText(itemName);
}

void NavigatorMaterialDesc::SetNoneHave(const std::string& itemName, const std::string& fields) {
    Show(bgIcon.Get(), true);
    if (pf::ui::Sprite* mark = icon.Get()) Show(mark->gameObject(), false);
    // The area text arrives already joined, so Stone with the areas Beach and Forest reads as
    // Stone : Beach, Forest.
    if (pf::ui::Label* label = desc.Get()) label->SetText(pf::Format("{0} : {1}", itemName, fields));
}

int NavigatorMaterialDesc::GetLabelWidth() const {
    const pf::ui::Label* label = desc.Get();
    return label ? label->Width() : 0;
}
