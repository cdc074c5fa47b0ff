#pragma once
// What the loadout's booster and supply-box lists share: a scroll view of
// ZuUIL_GameReady_Booster_Item rows ("ScrollView"), the "all" row on top, a
// lock button laid over the list ("Btn_Lock"), the help button and the
// caption. The lists hold only ticks; the host's start click turns the
// ticked products into the player state's id list (Register).
//
// The gem tests compare the user's gems with what the match request would
// spend after the tick: the whole-gem prices of every priced row ticked in
// both lists of the panel plus the rows about to be ticked. Owned, free and
// "all" rows cost nothing.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/ui/ZuUITypes.h"
#include "data/records/ModelRecords.h"
#include "lobby/loadout/ZuUIL_GameReady_Booster_Item.h"
#include "platform/engine/Object.h"
#include "platform/engine/ScriptBehaviour.h"

class ZuUIL_GameReadySetting;
class ZuUIScrollView;

class LoadoutTickList : public pf::ScriptBehaviour {
public:
    using Item = ZuUIL_GameReady_Booster_Item;
    using GoodsType = Duskwarden::Model::GoodsType;
    using PlayMode = Duskwarden::Model::PlayMode;

    static constexpr const char* ITEM_TEMPLATE = "UIL_GameReady_Booster_Item";

    void Init();
    // Rebuilds the rows, none ticked, and empties the player state's id list.
    void UpdateData(ZuUIL_GameReadySetting* gameReadySetting);
    // A copy (a tutorial's) shows on its own widgets.
    void RemapClonedReferences(const std::function<pf::Object*(pf::Object*)>& remap) override;
    void OnClick_Btn_Help();
    // The rows hand their taps here; the lock button runs OnClick_Btn_Lock.
    virtual void OnClick_Btn_Item(Item* clickedItem) = 0;
    virtual void OnClick_Btn_AllItem(Item* clickedItem) = 0;
    virtual void OnClick_Btn_Lock() = 0;
    // The gem shortage box's answer: its first button opens the shop's gem tab.
    void GoToShop(ZuE_MESSAGE_BOX_CONFIRM_TYPE type);

    // The rows bound now, the all row first; empty before the first refresh.
    std::vector<Item*> Items() const;
    Item* AllItem() const;
    // The whole-gem prices of this list's ticked priced rows.
    std::int64_t TickedPrice() const;
    ZuUIScrollView* p_scrollView() const { return _scrollView.Get(); }
    // The user's league is herbivorous (below FOX5).
    static bool InHerbivoreLeague();
    pf::SceneObject* p_lockObj() const { return _lockObj.Get(); }

protected:
    virtual GoodsType ListGoodsType() const = 0;
    virtual const char* CaptionKey() const = 0;
    virtual const char* AllSprite() const = 0;
    // The goods sub types offered, in row order.
    virtual std::vector<std::string> OfferedSubTypes() const = 0;
    virtual bool IsLocked(PlayMode mode) const = 0;
    virtual std::optional<std::vector<std::string>>& IdList() const = 0;

    // Writes the ticked products' ids into IdList, in row order.
    void Register();
    // One product row tapped: owned rows flip, a ticked priced row unticks,
    // an unticked one ticks when the gems cover it; the all row unticks with
    // any row that ends unticked.
    void TapItem(Item* clickedItem);
    // Ticks every owned row of `rows`, then, when the gems cover every priced
    // row of them, the all row and the priced rows; otherwise the all row
    // stays unticked and the shortage box shows.
    void TickAll(Item* allItem, const std::vector<Item*>& rows);
    void UntickAll(Item* allItem, const std::vector<Item*>& rows);
    // Every row but the all row.
    std::vector<Item*> ProductItems() const;
    static void ShowOkMessage(const std::string& key);

private:
    // Whether the user's gems cover `extra` more than both lists' ticks.
    bool CanPay(std::int64_t extra) const;
    std::int64_t PanelTickedPrice() const;
    void ShowGemShortage();

    pf::Ref<ZuUIScrollView> _scrollView;
    pf::Ref<pf::SceneObject> _lockObj;
    pf::Ref<ZuUIL_GameReadySetting> _readySetting;
};
