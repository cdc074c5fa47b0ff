#pragma once
// One starting-set slot of the loadout panel (weapon or armour): shows the
// item the entering character starts with and opens the starting-set popup.
// The choice lives in ZuUserConfig per user and character class; a stored
// item that the tables no longer offer on the play mode's map is replaced by
// the character's default, which is stored at once.
#include <functional>

#include "core/config/ModelEnums.h"
#include "platform/engine/Object.h"
#include "platform/engine/ScriptBehaviour.h"

class ItemData;
namespace pf::ui {
class Label;
class TextureWidget;
} // namespace pf::ui

class ZuUIL_GameReady_StartingSet : public pf::ScriptBehaviour {
public:
    void Init(ZuE_StartingSetType type);
    void UpdateData();
    void Clear();
    void OnClickButton();
    // A copy (a tutorial's) shows on its own widgets.
    void RemapClonedReferences(const std::function<pf::Object*(pf::Object*)>& remap) override;

    const ItemData* p_bindItemData() const { return _bindItemData; }
    ZuE_StartingSetType p_bindSetType() const { return _bindSetType; }

private:
    pf::Ref<pf::ui::TextureWidget> _equipmentTexture;
    pf::Ref<pf::ui::Label> _nameLabel;
    const ItemData* _bindItemData = nullptr;
    ZuE_StartingSetType _bindSetType = ZuE_StartingSetType::NONE;
};
