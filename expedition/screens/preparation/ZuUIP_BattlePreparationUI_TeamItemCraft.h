#pragma once
// The preparation screen's question "whose worn material goes into the
// craft?" (PREPARATION_TEAM_CRAFT_UI, 2002). It shows the material already
// settled at the top and, of the three team slots, only those of the members
// who wear the other material, each with that material's icon. Pressing a
// slot (or the pad's target command) sends the choice back to the
// preparation screen, which then crafts; closing crafts nothing.
//
// The preparation screen makes it hidden from TEMPLATE_NAME and keeps it as
// long as it lives. Widgets are found by name; a missing one is left out.
#include <cstdint>
#include <memory>
#include <vector>

#include "core/app/ZuEventManager.h"
#include "expedition/session/units/ZuPvETeam.h"
#include "platform/engine/Object.h"
#include "ui/ZuUIComponent.h"

class ItemData;

namespace pf {
class SceneObject;
class Transform;
namespace ui {
class Label;
class TextureWidget;
} // namespace ui
} // namespace pf

namespace Duskwarden::PvE {

class ZuPvECharacter;

class ZuUIP_BattlePreparationUI_TeamItemCraft : public ZuUIComponent, public Duskwarden::Event::IEventReceiver {
public:
    using ZuEventMessage = Duskwarden::Event::ZuEventMessage;
    using CharacterID = ZuPvETeam::CharacterID;

    static constexpr std::int32_t kObjId = 2002;
    static constexpr const char* TEMPLATE_NAME = "UIP_BattlePreparation_TeamItemCraft";
    static constexpr std::size_t kSlotCount = 3;

    // One request to choose a member: the item, the material at hand, the
    // craft popup's unit (none when the materials were settled without it),
    // the members who wear the other material and that material.
    struct CraftInfo {
        const ::ItemData* targetItemData = nullptr;
        const ::ItemData* selectMatItemData = nullptr;
        std::shared_ptr<ZuPvECharacter> targetCharacter;
        std::vector<CharacterID> otherCharacterIDs;
        const ::ItemData* otherCharMatItemData = nullptr;
    };

    // One team slot of the navigator ("UIP_TeamUI_Item_00" to "_02").
    class ZuUIP_TeamUI_Item {
    public:
        ZuUIP_TeamUI_Item(pf::Transform* slot, CharacterID id);
        void SetActive(bool active);
        bool IsActive() const;
        void SetMatTexture(const ::ItemData* material);
        void Clear();
        // The slot's press: the user team's unit at this slot, to the navigator.
        void OnClick_Btn() const;

        pf::Ref<pf::Transform> tr;
        pf::Ref<pf::ui::TextureWidget> craftMatItemTexture;
        CharacterID characterID = CharacterID::NONE;
    };

    // The navigator's parts by the names it looks for.
    static void BuildTemplate(pf::SceneObject& root);

    ZuUIP_BattlePreparationUI_TeamItemCraft() = default;
    // A copy starts unbound: without its source's slots, request or bus entry.
    ZuUIP_BattlePreparationUI_TeamItemCraft(const ZuUIP_BattlePreparationUI_TeamItemCraft& other)
        : ZuUIComponent(other) {}

    bool OnBack() override;
    // Finds the parts, binds the buttons and joins the scene's bus. Runs once.
    void Initialize() override;
    void OnEvent(ZuEventMessage eventMessage) override;
    std::int32_t objId() const override { return kObjId; }

    // Shows the request; one without its item, both materials or a candidate
    // is kept but shows nothing.
    void SetData(const CraftInfo& craftInfo);
    // Accepted only for a member whose slot is shown.
    void SelectMatFromCharacter(const std::shared_ptr<ZuPvECharacter>& character);
    // Hides and forgets the icons; the input context stays.
    void CraftClose();
    // CraftClose, then back to the screen's input context.
    void Close();
    void OnClick_Btn_Cancel() { Close(); }

    const CraftInfo& p_craftInfo() const { return _craftInfo; }
    const std::vector<ZuUIP_TeamUI_Item>& p_teamuiItemList() const { return teamuiItemList; }
    pf::ui::Label* p_titleLabel() const { return _titleLabel.Get(); }
    pf::ui::TextureWidget* p_selectItemTexture() const { return _selectItemTexture.Get(); }

protected:
    void OnDestroy() override;

private:
    pf::Ref<pf::ui::Label> _titleLabel;
    pf::Ref<pf::ui::TextureWidget> _selectItemTexture;
    std::vector<ZuUIP_TeamUI_Item> teamuiItemList;
    CraftInfo _craftInfo;
    bool _initialized = false;
    bool _registered = false;
};

} // namespace Duskwarden::PvE
