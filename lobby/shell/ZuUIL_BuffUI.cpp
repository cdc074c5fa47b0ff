/*
 * Shows the player's bonus events as icons in a fixed set of slots and hides each one when its
 * event stops running. Awake gathers the slots, SetData hands them the sorted events, and Update
 * then polls the visible ones. The flag _isShowBuff links the two: SetData raises it after filling
 * the slots, and Update lowers it once no visible event is left, which ends the polling until the
 * next SetData.
 */
#include "lobby/shell/ZuUIL_BuffUI.h"

#include <algorithm>

#include "core/app/ZuObjectFinder.h"
#include "core/log/ZuLogger.h"
#include "core/ui/ZuUIManager.h"
#include "data/player/ZuPlayerInfo.h"
#include "platform/engine/BoxCollider.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Transform.h"
#include "platform/lib/TimeSpan.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Table.h"
#include "ui/ZuUIG_ToolTipBox.h"
#include "ui/base/ZuUIButton.h"

using Duskwarden::Model::BonusRewardEvent;
using Duskwarden::Model::BounusRewardEventExtension;

// --- One event ------------------------------------------------------------------------------

void ZuUIL_BuffUI_Item::Awake() {
    pf::SceneObject* icon = ZuObjectFinder::FindChild(gameObject(), kIcon);
    if (!icon) return;
    _sprIcon = icon->GetComponent<pf::ui::Sprite>();
    // The click handler can outlast the item, so it tests this reference before using it.
    pf::Ref<ZuUIL_BuffUI_Item> self(this);
    ZuUIButton::EventClick(icon, [self] {
        if (self) self->OnClick_Icon();
    });
}

void ZuUIL_BuffUI_Item::SetData(const BonusRewardEvent* data) {
    if (!data) {
        _data.reset();
        SetActive(false);
        return;
    }
    // The item keeps its own copy, so later sorting or replacing of the player's list does not
    // change what it shows.
    _data = *data;
    if (_sprIcon) _sprIcon->SetSpriteName(BounusRewardEventExtension::GetIconName(data->type, data->target));
    SetActive(true);
}

bool ZuUIL_BuffUI_Item::IsExpired() {
    // An item without data counts as expired. The question also has an effect: the item hides
    // itself when the answer is yes.
    const bool expired = !_data || _data->IsExpired();
    if (expired) SetActive(false);
    return expired;
}

void ZuUIL_BuffUI_Item::SetActive(bool active) { gameObject()->SetActive(active); }

void ZuUIL_BuffUI_Item::OnClick_Icon() {
    if (!_data) return;
    if (auto* tooltip = ZuUIManager::Instance().p_tooltipBox<ZuUIG_ToolTipBox>())
        tooltip->ShowMessage("", _data->GetDesc(), gameObject(), E_DIRECTION::Bottom, 0.f, 0.f);
}

// --- The list -------------------------------------------------------------------------------

void ZuUIL_BuffUI::Awake() {
    pf::SceneObject* table = ZuObjectFinder::FindChild(gameObject(), kTable);
    if (!table) return;
    _tb = table->GetComponent<pf::ui::Table>();
    // Slots are the table's direct children that carry the item component, in child order; other
    // children are passed over.
    for (int i = 0; i < table->transform()->ChildCount(); ++i)
        if (auto* item = table->transform()->GetChild(i)->gameObject()->GetComponent<ZuUIL_BuffUI_Item>())
            _listBuff.emplace_back(item);
}

void ZuUIL_BuffUI::SetData() {
    // Clearing every slot first keeps the spare ones hidden: with five slots and three events, the
    // last two stay off.
    for (auto& item : _listBuff)
        if (item) item->SetData(nullptr);
    _isShowBuff = false;
    auto& buffs = ZuPlayerInfo::Get().p_buffs;
    if (!buffs || buffs->empty()) return;
    // This sorts the player's own list in place, so other readers of it see the new order too.
    std::sort(buffs->begin(), buffs->end(),
              [](const BonusRewardEvent& a, const BonusRewardEvent& b) { return a.beginDtm < b.beginDtm; });
    // More events than slots shows none of them, and the check also keeps the index into _listBuff
    // in range below.
    if (buffs->size() > _listBuff.size()) {
        ZuLogger::LogError("[ZuUIL_BuffUI] Count error");
        return;
    }
    for (std::size_t i = 0; i < buffs->size(); ++i)
        if (_listBuff[i]) _listBuff[i]->SetData(&(*buffs)[i]);
    _isShowBuff = true;
    // The first expiry check comes at least one second after this moment.
    _nowData = pf::DateTime::Now();
    if (_tb) _tb->Reposition();
}

void ZuUIL_BuffUI::Update() {
    if (!_isShowBuff) return;
    const pf::DateTime now = pf::DateTime::Now();
    if (now - _nowData < pf::TimeSpan::FromSeconds(1.0)) return;
    _nowData = now;
    // The flag is worked out anew: it stays down unless a visible item is still running.
    _isShowBuff = false;
    for (auto& item : _listBuff) {
        if (!item || !item->gameObject()->ActiveSelf()) continue;
        // The loop does not stop at the first running item, because IsExpired is also what hides
        // the ended ones.
        if (!item->IsExpired()) _isShowBuff = true;
    }
}

// The slot count is the upper limit on events that SetData can show.
void ZuUIL_BuffUI::BuildTemplate(pf::SceneObject& root, int slots) {
    pf::SceneObject* table = pf::CreateChild(root, kTable, pf::TemplateRoot::UI);
    table->AddComponent<pf::ui::Table>();
    for (int i = 0; i < slots; ++i) {
        pf::SceneObject* item = pf::CreateChild(*table, "Item_" + std::to_string(i), pf::TemplateRoot::UI);
        pf::SceneObject* icon = pf::CreateChild(*item, ZuUIL_BuffUI_Item::kIcon, pf::TemplateRoot::UI);
        icon->AddComponent<pf::ui::Sprite>()->SetDimensions(48, 48);
        icon->AddComponent<pf::BoxCollider>()->SetSize(pf::Vector3(48.f, 48.f, 0.f));
        item->AddComponent<ZuUIL_BuffUI_Item>();
    }
    root.AddComponent<ZuUIL_BuffUI>();
}
