/*
 * Shows one signature in a cell of the reward panel. Initialize finds the icon and the named
 * sprite and labels among the children, and Set writes the record into them, so Initialize has to
 * run first; the reward panel's AddItem sees to that when it makes an item.
 */
#include "features/codex/rooms/ZuUIL_SDRoom_ProductionRewardItemUI.h"

#include "data/records/ZuSignatureTypeExtension.h"
#include "data/tables/CharacterDB.h"
#include "data/tables/GameDB.h"
#include "data/tables/SignatureDB.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "ui/widgets/ZuUIL_Dna_Icon.h"

void ZuUIL_SDRoom_ProductionRewardItemUI::Initialize() {
    uiIcon = pf::Ref<ZuUIL_Dna_Icon>(gameObject()->GetComponentInChildren<ZuUIL_Dna_Icon>(true));
    sprite_TypeBG = pf::Ref<pf::ui::Sprite>(FindComponent<pf::ui::Sprite>(transform(), "Sprite_TypeBG", true));
    label_Type = pf::Ref<pf::ui::Label>(FindComponent<pf::ui::Label>(transform(), "Label_Type", true));
    label_Name = pf::Ref<pf::ui::Label>(FindComponent<pf::ui::Label>(transform(), "Label_Name", true));
}

void ZuUIL_SDRoom_ProductionRewardItemUI::Set(const SignatureData* signatureData) {
    if (!signatureData) {
        SetActive(false);
        return;
    }
    const auto type = signatureData->signatureType;
    if (ZuUIL_Dna_Icon* icon = uiIcon.Get()) icon->SetData(signatureData);
    SetColor(sprite_TypeBG.Get(), ZuScript::GameDB::ZuSignatureTypeExtension::GetColor(type, 0.f));
    SetLabel(label_Type.Get(), ZuScript::GameDB::ZuSignatureTypeExtension::GetTypeText(type));
    SetLabelEffColor(label_Type.Get(), ZuScript::GameDB::ZuSignatureTypeExtension::GetEffectColor(type, 0.1f));
    const CharacterDB* characters = GameDB::character();
    // Without a character table the name becomes empty text, so a reused item does not keep the
    // previous character's name.
    SetLabel(label_Name.Get(), characters ? characters->GetCharacterName(signatureData->characterClass) : std::string());
    // Reused items may have been hidden as surplus by an earlier, longer list; this brings them
    // back.
    SetActive(true);
}
