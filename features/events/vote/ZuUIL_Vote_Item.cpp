/*
 * Fills one row of the situation board from an ItemData packed in a std::any. _Init looks up the
 * row's parts by the names BuildTemplate gave them, SetData writes all of them, and _Clear empties
 * them again. Each part is tested before use, so a missing one is skipped and the rest still show.
 */
#include "features/events/vote/ZuUIL_Vote_Item.h"

#include <string>

#include "core/app/CoreResources.h"
#include "core/app/Roles.h"
#include "core/app/ZuObjectFinder.h"
#include "core/text/LocalizationDB.h"
#include "core/text/StringUtil.h"
#include "data/tables/CharacterDB.h"
#include "data/tables/GameDB.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TextureWidget.h"
#include "ui/TemplateParts.h"
#include "ui/ZuUIComponent.h"
#include "ui/widgets/ZuUISlider.h"

// Depths stack the row: background 6, picture 7, captions 8. The child names must match those in
// _Init.
void ZuUIL_Vote_Item::BuildTemplate(pf::SceneObject& root) {
    using dw::templates::Caption;
    using dw::templates::Place;
    auto* back = root.AddComponent<pf::ui::Sprite>();
    back->SetDimensions(600, 90);
    back->SetDepth(6);
    Place(root, "Texture_Character", -250, 0)->AddComponent<pf::ui::TextureWidget>()->SetDepth(7);
    Place(root, "Slider_Progress", 60, -25)->AddComponent<ZuUISlider>();
    Caption(root, "Label_Rank", -180, 20, 8);
    Caption(root, "Label_Name", -60, 20, 8);
    Caption(root, "Label_Votes", 200, 20, 8);
    root.AddComponent<ZuUIL_Vote_Item>();
}

void ZuUIL_Vote_Item::_Init() {
    pf::SceneObject* go = gameObject();
    ZuObjectFinder::FindComponent(go, "Texture_Character", _characterTexture, false);
    ZuObjectFinder::FindComponent(go, "Slider_Progress", _progressSlider, false);
    ZuObjectFinder::FindComponent(go, "Label_Rank", _rankLabel, false);
    ZuObjectFinder::FindComponent(go, "Label_Name", _nameLabel, false);
    ZuObjectFinder::FindComponent(go, "Label_Votes", _votesLabel, false);
}

void ZuUIL_Vote_Item::SetData(const std::any& data) {
    // The pointer form of any_cast gives null for an empty value or another type instead of
    // throwing; the row then keeps what it showed before.
    const ItemData* item = std::any_cast<ItemData>(&data);
    if (!item) return;
    const auto& standing = item->voteResultCharacter;
    const CharacterDB* characters = GameDB::character();
    // Picture and name start out empty and are written below in every case. If the character table
    // is missing, a reused row loses its former character instead of keeping a wrong one.
    pf::Texture* picture = nullptr;
    std::string name;
    // A hidden character never reaches the character table; only the placeholder picture and name
    // are used.
    if (item->isUnknownCharacter) {
        if (auto* resources = dw::RoleOf<dw::CoreResources>()) picture = resources->LoadTexture(UNKNOWN_TEXTURE, false);
        name = UNKNOWN_NAME;
    } else if (characters) {
        picture = characters->GetDefaultProfileSprite(standing.characterClass);
        name = characters->GetCharacterName(standing.characterClass);
    }
    if (pf::ui::TextureWidget* texture = _characterTexture.Get()) texture->SetMainTexture(picture);
    ZuUIComponent::SetLabel(_nameLabel.Get(), name);
    // The share goes in as a fraction: 0.25 stands for a quarter of the listed votes.
    if (ZuUISlider* slider = _progressSlider.Get()) slider->SetValue(item->voteCountPercent);
    ZuUIComponent::SetLabel(_rankLabel.Get(), LocalizationDB::StringFormat(RANK_KEY, standing.rank));
    ZuUIComponent::SetLabel(_votesLabel.Get(),
                            LocalizationDB::StringFormat(VOTES_KEY, StringUtil::GetNumberToDigit(standing.voteCount)));
}

// Leaves no picture, text or bar value behind for the next use of the row.
void ZuUIL_Vote_Item::_Clear() {
    if (pf::ui::TextureWidget* texture = _characterTexture.Get()) texture->SetMainTexture(nullptr);
    if (ZuUISlider* slider = _progressSlider.Get()) slider->SetValue(0.f);
    ZuUIComponent::SetLabel(_rankLabel.Get(), "");
    ZuUIComponent::SetLabel(_nameLabel.Get(), "");
    ZuUIComponent::SetLabel(_votesLabel.Get(), "");
}
