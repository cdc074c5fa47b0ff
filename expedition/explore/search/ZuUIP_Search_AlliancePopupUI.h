#pragma once
// The ally popup of the search: an ally team met on the track offers its
// unit. Recruiting adds the unit to the party (while it has fewer than three);
// rejecting means fighting the team. Either way the popup closes and tells
// the scene, which ends the meeting unless a battle was started.
#include <cstdint>
#include <memory>

#include "data/tables/ExpeditionCardDB.h"
#include "platform/engine/Object.h"
#include "ui/ZuUIComponent.h"

namespace pf::ui {
class Label;
class Sprite;
class TextureWidget;
} // namespace pf::ui
class ZuUIButton;

namespace Duskwarden::PvE {

class ISkinCameraRenderer;
class ZuPvECharacter;
class ZuPvETeam;

// One of the popup's two skill cards ("Combat", "Passive"). Touched, it opens
// the unit info popup on that skill, once it holds a unit and a card kind.
class ZuUIP_Search_AlliancePopupUI_SkillItem : public ZuUIComponent {
public:
    // What the card shows; an entry without a card shows an empty one.
    struct EntryData {
        bool teamData = false;
        ZuE_CARD_TYPE cardType = ZuE_CARD_TYPE::NONE;
        const ExpeditionCardData* card = nullptr;
        bool bossSkill = false;
    };

    void Initialize() override;
    std::int32_t objId() const;
    void SetData(const EntryData& data) { entry = data; }
    void SetCharacterData(std::shared_ptr<ZuPvECharacter> character, ZuE_CARD_TYPE type);
    void OnClick_Btn();

    const EntryData& p_entry() const { return entry; }
    const std::shared_ptr<ZuPvECharacter>& p_character() const { return _character; }
    ZuE_CARD_TYPE p_type() const { return _type; }

private:
    EntryData entry;
    std::shared_ptr<ZuPvECharacter> _character;
    ZuE_CARD_TYPE _type = ZuE_CARD_TYPE::NONE;
};

class ZuUIP_Search_AlliancePopupUI : public ZuUIComponent {
public:
    static constexpr std::int32_t PARTY_SIZE = 3;

    void Initialize() override;
    // Left only through its two buttons.
    bool OnBack() override { return false; }
    std::int32_t objId() const;

    void ShowPopup(std::shared_ptr<ZuPvETeam> team);
    void OnClick_Btn_Use();
    void OnClick_Btn_Drop();
    void Close();
    void UpdateSkill();
    void UpdateMastery();

    const std::shared_ptr<ZuPvECharacter>& p_selectCharacter() const { return _selectCharacter; }
    bool p_useEnabled() const { return _useEnabled; }
    ZuUIP_Search_AlliancePopupUI_SkillItem* p_combatSkillCardItem() const { return _combatSkillCardItem.Get(); }
    ZuUIP_Search_AlliancePopupUI_SkillItem* p_passiveSkillCardItem() const { return _passiveSkillCardItem.Get(); }
    pf::ui::Sprite* p_sprMasteryIcon() const { return _sprMasteryIcon.Get(); }
    pf::ui::Sprite* p_sprMasteryRank() const { return _sprMasteryRank.Get(); }

private:
    std::shared_ptr<ZuPvETeam> _selectTeam;
    std::shared_ptr<ZuPvECharacter> _selectCharacter;
    pf::Ref<pf::ui::Label> _lblLevel;
    pf::Ref<pf::ui::Label> _lblName;
    pf::Ref<pf::ui::Label> _lblDialogue;
    pf::Ref<ZuUIButton> _useBtn;
    pf::Ref<ZuUIP_Search_AlliancePopupUI_SkillItem> _combatSkillCardItem;
    pf::Ref<ZuUIP_Search_AlliancePopupUI_SkillItem> _passiveSkillCardItem;
    pf::Ref<pf::ui::Sprite> _sprMasteryIcon;
    pf::Ref<pf::ui::Sprite> _sprMasteryRank;
    pf::Ref<pf::ui::TextureWidget> _texSkin;
    // The unit's picture when the animated portraits are off (the skin
    // camera draws it otherwise); any component of "UIL_SkinRenderer" that
    // draws skins.
    ISkinCameraRenderer* _skinRenderer = nullptr;
    pf::Ref<pf::Component> _skinRendererComponent;
    bool _useEnabled = false;
};

} // namespace Duskwarden::PvE
