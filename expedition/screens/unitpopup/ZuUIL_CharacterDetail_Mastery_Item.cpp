/*
 * Builds a row of one icon and one label and fills it from a mastery kind and rank, finding both
 * children by name on the first fill and keeping them for later ones.
 */
#include "expedition/screens/unitpopup/ZuUIL_CharacterDetail_Mastery_Item.h"

#include "expedition/session/units/ZuPvEUnitKinds.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "ui/ZuUIComponent.h"

void ZuUIL_CharacterDetail_Mastery_Item::BuildTemplate(pf::SceneObject& root) {
    // Both child names must stay equal to the strings Find searches for.
    pf::CreateChild(root, "Sprite_Icon", pf::TemplateRoot::UI)->AddComponent<pf::ui::Sprite>();
    pf::CreateChild(root, "Label_Rank", pf::TemplateRoot::UI)->AddComponent<pf::ui::Label>();
    root.AddComponent<ZuUIL_CharacterDetail_Mastery_Item>();
}

void ZuUIL_CharacterDetail_Mastery_Item::Find() {
    if (_found) return;
    // Set whatever the lookups return, so a child added or replaced after the first SetData is not
    // picked up.
    _found = true;
    _iconSprite = pf::Ref<pf::ui::Sprite>(ZuUIComponent::FindComponent<pf::ui::Sprite>(transform(), "Sprite_Icon", true));
    _rankLabel = pf::Ref<pf::ui::Label>(ZuUIComponent::FindComponent<pf::ui::Label>(transform(), "Label_Rank", true));
}

void ZuUIL_CharacterDetail_Mastery_Item::SetData(const PvEGradeInfo& info) {
    // Lookup happens here, so a row needs no setup call before its first data.
    Find();
    _info = info;
    ZuUIComponent::SetSprite(_iconSprite.Get(), Duskwarden::PvE::ZuPvE_MasteryTypeExtension::GetIconName(info.masteryType),
                             false);
    ZuUIComponent::SetLabel(_rankLabel.Get(), Duskwarden::PvE::Zu_MasteryRankTypeExtention::GetName(info.masteryRankType));
}
