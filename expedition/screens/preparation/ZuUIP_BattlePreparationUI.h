#pragma once
// The preparation screen before a district's search (PREPARATION_UI, 2000).
// It works on the run's bag and storage in place (the run manager's
// inventories), answers the item slots', item popup's and team list's
// requests on the scene's bus, and ends preparation once: by the start
// button, the start command or the end of the countdown.
//
// Decided:
// - The countdown runs on the engine's unscaled game clock, so a change of
//   the device's clock neither ends nor stretches preparation.
// - Food is only eaten by a unit that it can heal: a fallen unit (below
//   1 HP) keeps the food in the storage.
// - A sort that would lose or invent items is logged and not applied.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "core/app/ZuEventManager.h"
#include "data/model/Inventory.h"
#include "data/tables/ExpeditionAreaDB.h"
#include "expedition/explore/search/ZuUIP_Search_BagUI.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "ui/ZuUIComponent.h"

namespace pf::ui {
class Label;
}

namespace Duskwarden::PvE {

class ZuPvECharacter;
class ZuUIP_PreparationTeamUI;

class ZuUIP_BattlePreparationUI : public ZuUIComponent, public Duskwarden::Event::IEventReceiver {
public:
    using FieldItem = Duskwarden::Model::FieldItem;
    using Inventory = Duskwarden::Model::Inventory;

    static constexpr std::int32_t kObjId = 2000;
    static constexpr float kToastSeconds = 1.5f;

    ZuUIP_BattlePreparationUI() = default;
    ZuUIP_BattlePreparationUI(const ZuUIP_BattlePreparationUI& other) : ZuUIComponent(other) {}

    // Finds the labels and buttons and joins the scene's bus. Runs once.
    void Initialize() override;
    void OnEvent(Duskwarden::Event::ZuEventMessage eventMessage) override;
    std::int32_t objId() const override { return kObjId; }

    // Without a district row: logged, nothing changes.
    void Show(std::int32_t fieldType, const ExpeditionAreaData& areaData, float preparationTime);
    void Show(std::int32_t fieldType, const ExpeditionAreaData* areaData, float preparationTime);
    void Hide();
    // Shows the screen and starts the countdown (none for an infinite time).
    void SetUI_Timer(float time);
    // Stops the countdown and asks the scene for the search; once per Show.
    void OnGameStart();
    void OnSort();

    // The run's inventories; none without a run.
    Inventory* bag() const;
    Inventory* warehouse() const;

    // The sorted copy of a storage list (stable; see OnSort).
    static std::vector<FieldItem> SortedWarehouse(const std::vector<FieldItem>& items);

    ZuUIComponent* p_uiItemUsePopup() const { return _uiItemUsePopup.Get(); }
    ZuUIComponent* p_teamItemCraft() const { return _teamItemCraft.Get(); }
    void SetParts(ZuUIComponent* itemUsePopup, ZuUIComponent* teamItemCraft) {
        _uiItemUsePopup = itemUsePopup;
        _teamItemCraft = teamItemCraft;
    }

    // ---- what the screen shows ----
    std::string p_bagCountText() const { return _bagCountText; }
    std::string p_warehouseCountText() const { return _warehouseCountText; }
    std::string p_timerText() const { return _timerText; }
    bool p_infinityShown() const { return _infinityShown; }
    bool p_sortOffered() const { return _sortOffered; }
    int p_startCount() const { return _startCount; }

    // The item (and unit, from the unit info) the item popup was last opened on.
    std::optional<FieldItem> p_popupItem;
    std::shared_ptr<ZuPvECharacter> p_popupUnit;

    std::int32_t p_fieldType = 0;
    std::optional<ExpeditionAreaData> p_areaData;
    float p_preparationTime = 0.0f;

protected:
    void OnDestroy() override;

private:
    pf::Routine Countdown(double endMoment);
    void RefreshBag();
    void RefreshWarehouse();
    void Move(const FieldItem* item, bool toWarehouse);
    void Drop(const FieldItem* item);
    void Unequip(const FieldItem* item, std::shared_ptr<ZuPvECharacter> unit);
    void Equip(const UseItemInfo* info);
    void Use(const UseItemInfo* info);
    void CommonEnding();
    void ShowTeam();

    pf::Ref<ZuUIComponent> _uiItemUsePopup;
    pf::Ref<ZuUIComponent> _teamItemCraft;
    pf::Ref<pf::ui::Label> _bagCount;
    pf::Ref<pf::ui::Label> _warehouseCount;
    pf::Ref<pf::ui::Label> _timer;
    std::string _bagCountText;
    std::string _warehouseCountText;
    std::string _timerText;
    std::shared_ptr<UseItemInfo> _useItemInfo;
    std::int32_t _bagCapacity = 0;
    std::int32_t _warehouseCapacity = 0;
    bool _infinityShown = false;
    bool _sortOffered = false;
    bool _initialized = false;
    bool _registered = false;
    bool _started = false;
    int _startCount = 0;

    // --- team item craft (teamcraft) ---
public:
    // Ends a craft: none is refused with a toast; otherwise the bag and
    // storage are shown again, the craft and unit info popups close, the
    // item popup opens on the new item (no unit), and with refreshTeam the
    // team list shows the team again.
    void SuccessCraft(const FieldItem* craftedItem, bool refreshTeam);

private:
    // Makes the team item craft navigator, hidden, once (p_teamItemCraft).
    void MakeTeamItemCraft();
    // PREPARATION_CRAFT_ITEM: the item row and the craft popup's unit or none.
    void CraftRequest(const std::vector<pf::Box>& param);
    // PREPARATION_SELECT_CRAFT_ITEM: the item row, the request's unit or
    // none, and the member chosen in the navigator.
    void SelectCraftRequest(const std::vector<pf::Box>& param);
    // --- (teamcraft) ---
};

} // namespace Duskwarden::PvE
