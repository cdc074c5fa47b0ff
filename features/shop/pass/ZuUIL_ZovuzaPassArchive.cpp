/*
 * Builds the episode list and its entries from the server's answer joined with the pass and
 * product tables. Entering the screen sends the request, its callback fills the scroll view
 * through ShowList, and each entry then receives its record through SetData. A click, or a wanted
 * episode set beforehand, ends in the manager's GoToEpisode. Widgets are found by the names given
 * in the two BuildTemplate functions, so names must match on both sides.
 */
#include "features/shop/pass/ZuUIL_ZovuzaPassArchive.h"

#include <algorithm>
#include <string>

#include "core/app/ZuObjectFinder.h"
#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIManager.h"
#include "data/model/GoodsTexts.h"
#include "data/records/ZovuzaPassRecords.h"
#include "data/tables/GameDB.h"
#include "data/tables/ProductDB.h"
#include "data/tables/ZovuzaPassDB.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Texture.h"
#include "platform/engine/Wait.h"
#include "platform/lib/Format.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Table.h"
#include "platform/ui/TextureWidget.h"
#include "startup/ZuResourceManager.h"
#include "ui/TemplateParts.h"
#include "ui/base/ZuUIButton.h"
#include "ui/lobbykit/ZuUIL_ExpiredTimeLabel.h"
#include "ui/widgets/ZuUIScrollView.h"

namespace {

using Duskwarden::Model::ZovuzaPassProgress;
using Status = Duskwarden::Model::ZuE_ZOVUZA_PASS_STATUS;

// Progress records carry the status as a plain integer, so the enum has to be cast before it can
// be compared with them.
constexpr std::int32_t ArchiveCode(Status status) { return static_cast<std::int32_t>(status); }

void ArchiveShow(const pf::Ref<pf::SceneObject>& object, bool active) {
    if (object) object->SetActive(active);
}

} // namespace

// ---------------------------------------------------------------- screen

void ZuUIL_ZovuzaPassArchive::BuildTemplate(pf::SceneObject& root) {
    using dw::templates::Caption;
    using dw::templates::Place;
    constexpr int depth = 2;
    root.AddComponent<pf::ui::Panel>();
    Place(root, "Texture_Bg", 0, 0)->AddComponent<pf::ui::TextureWidget>()->SetDepth(depth);
    Caption(root, "Label_Title", -500, 320, depth + 1);
    pf::SceneObject* view = Place(root, "ScrollView", 0, 0);
    auto* panel = view->AddComponent<pf::ui::Panel>();
    panel->SetClipping(pf::ui::Clipping::SoftClip);
    panel->SetBaseClipRegion({0.f, 0.f, 1200.f, 500.f});
    auto* table = Place(*view, "Table", -480, 0)->AddComponent<pf::ui::Table>();
    table->columns = 0;
    view->AddComponent<ZuUIScrollView>()->movement = pf::ui::ScrollView::Movement::Horizontal;
    root.AddComponent<ZuUIL_ZovuzaPassArchive>();
}

void ZuUIL_ZovuzaPassArchive::_OnCreate() {
    pf::SceneObject* go = gameObject();
    if (auto* background = ZuObjectFinder::FindComponent<pf::ui::TextureWidget>(go, "Texture_Bg", false))
        background->SetMainTexture(ZuResourceManager::Instance().LoadTexture2D(BACKGROUND_IMAGE, false));
    if (auto* title = ZuObjectFinder::FindComponent<pf::ui::Label>(go, "Label_Title", false))
        title->SetText(LocalizationDB::Dynamic("SB_IP_33"));
    ZuObjectFinder::FindComponent(go, "ScrollView", _scrollView, false);
}

void ZuUIL_ZovuzaPassArchive::_ChangeScene(ZuE_UI_PART) {
    // The item template is set once per screen object, while the request below goes out on each
    // entry. The flag stays false as long as there is no scroll view.
    if (!_templateSet && _scrollView) {
        _scrollView->p_findAlreadyItem(false);
        _scrollView->SetTemplate(ITEM_TEMPLATE);
        _templateSet = true;
    }
    pf::Ref<ZuUIL_ZovuzaPassArchive> self(this);
    // On a failed request the manager returns to the lobby itself; the list
    // stays as it was.
    ZuZovuzaPassManager::Instance().RequestZovuzaPassEpisodeList(
        [self](const std::vector<std::int32_t>* episodes, const std::vector<ZovuzaPassProgress>* list,
               const RequestDelegateError* error) {
            if (!self || error || !episodes || !list) return;
            self->ShowList(*episodes, *list);
        },
        false);
}

void ZuUIL_ZovuzaPassArchive::ShowList(const std::vector<std::int32_t>& episodes,
                                       const std::vector<ZovuzaPassProgress>& progressList) {
    // The order of the steps below makes the list: episodes 1, 2, 3 are reversed to 3, 2, 1, and
    // the placeholder 0 is appended after that so it stays last. The reversal gives newest first
    // as long as the episodes arrive oldest first.
    const ZovuzaPassDB* table = GameDB::zovuzaPass();
    const ProductDB* products = GameDB::product();
    _itemInfoList.clear();
    for (const std::int32_t episode : episodes) {
        // Episodes the table does not know are left out; without a table just the placeholder
        // remains.
        if (!table || !table->IsExistEpisode(episode)) continue;
        std::optional<ZovuzaPassProgress> progress;
        // The loop runs on after a match, so of several records for one episode the last one
        // stands.
        for (const ZovuzaPassProgress& record : progressList)
            if (record.episode == episode) progress = record;
        const Duskwarden::Model::Product* ticket = products ? products->GetZovuzaPassTicket(episode) : nullptr;
        // Cleared is worked out from the points, not from the record's status, and an episode
        // without progress is not cleared.
        const bool isClear = progress && table->IsClearEpisode(episode, progress->point);
        _itemInfoList.emplace_back(episode, ticket ? ticket->goods : std::nullopt, progress, isClear);
    }
    std::reverse(_itemInfoList.begin(), _itemInfoList.end());
    _itemInfoList.emplace_back(0, std::nullopt, std::nullopt, false);
    if (_scrollView) _scrollView->SetData(_itemInfoList, false, false);
    ZuUIManager::Instance().ResetPrevScene();

    // Besides meaning "none wanted", 0 must stop here because the search below would match the
    // placeholder, whose episode is also 0.
    if (_wantShowEpisode < 1) return;
    const auto found = std::find_if(_itemInfoList.begin(), _itemInfoList.end(),
                                    [this](const ZuArchiveItemInfo& info) { return info.episode == _wantShowEpisode; });
    // A wanted episode that did not make it into the list is passed over, and the list simply
    // stays open.
    if (found == _itemInfoList.end()) return;
    StartRoutine(GoToWantedEpisode(*found), "GoToWantedEpisode");
}

// The info is taken by value: the routine resumes a frame later, when _itemInfoList may have been
// rebuilt and a reference into it would dangle.
pf::Routine ZuUIL_ZovuzaPassArchive::GoToWantedEpisode(ZuArchiveItemInfo info) {
    // A cached list answers while the UI manager is still entering this
    // screen; changing screens from inside that change would be undone by
    // it, so the episode opens on the next frame, if the player is still here.
    co_await pf::NextFrame{};
    if (ZuUIManager::Instance().p_curUIScene() != ZuE_UI_SCENE::L_ZovuzaPass_Archive) co_return;
    // This true is what sets the jump apart from a touch on the entry, for which OnClickItem
    // passes false.
    ZuZovuzaPassManager::Instance().GoToEpisode(info, true);
}

// Forgets the wish on leaving, so that a later ordinary visit does not jump to the same episode
// again.
void ZuUIL_ZovuzaPassArchive::_CloseScene() { _wantShowEpisode = 0; }

// ---------------------------------------------------------------- entry

void ZuUIL_ZovuzaPassArchiveItem::BuildTemplate(pf::SceneObject& root) {
    using dw::templates::Caption;
    using dw::templates::Place;
    constexpr int depth = 4;
    auto* sprite = root.AddComponent<pf::ui::Sprite>();
    sprite->SetDimensions(240, 480);
    sprite->SetDepth(depth);
    root.AddComponent<pf::ui::TextureWidget>()->SetDepth(depth + 1);
    Place(root, "Sprite_Selected", 0, 0)->AddComponent<pf::ui::Sprite>()->SetDepth(depth + 2);
    Caption(root, "Label_Title", 0, -200, depth + 3);
    pf::SceneObject* condition = Place(root, "Condition", 0, 0);
    for (const char* name : {"Sprite_Bg_Clear", "Sprite_Clear", "Sprite_Bg_Expiration", "Sprite_Expiration"})
        Place(*condition, name, 0, 0)->AddComponent<pf::ui::Sprite>()->SetDepth(depth + 3);
    Place(*condition, "Label_Time", 0, 160)->AddComponent<ZuUIL_ExpiredTimeLabel>();
    root.AddComponent<ZuUIL_ZovuzaPassArchiveItem>();
}

void ZuUIL_ZovuzaPassArchiveItem::_Init() {
    pf::SceneObject* go = gameObject();
    _itemTexture = pf::Ref<pf::ui::TextureWidget>(go->GetComponent<pf::ui::TextureWidget>());
    _selectedSprite = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(go, "Sprite_Selected"));
    ZuObjectFinder::FindComponent(go, "Label_Title", _titleLabel, false);
    pf::SceneObject* condition = ZuObjectFinder::FindChild(go, "Condition");
    _conditionObject = pf::Ref<pf::SceneObject>(condition);
    // Without the Condition object these references stay empty, and ArchiveShow and the null
    // checks then skip them.
    if (condition) {
        _clearBackgroundSprite = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(condition, "Sprite_Bg_Clear"));
        _clearMarkSprite = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(condition, "Sprite_Clear"));
        _expirationBackgroundSprite =
            pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(condition, "Sprite_Bg_Expiration"));
        _expirationMarkSprite = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(condition, "Sprite_Expiration"));
        ZuObjectFinder::FindComponent(condition, "Label_Time", _expiredTimeLabel, false);
    }
    pf::Ref<ZuUIL_ZovuzaPassArchiveItem> self(this);
    ZuUIButton::EventClick(go, [self] {
        if (self) self->OnClickItem();
    });
}

// Brings the entry back to a blank state. SetData begins with this and afterwards mostly switches
// things on, so any new condition widget has to be hidden here too or it would linger from the
// previous record.
void ZuUIL_ZovuzaPassArchiveItem::_Clear() {
    _bindItemInfo.reset();
    if (_titleLabel) _titleLabel->SetText("");
    for (const auto* object : {&_clearBackgroundSprite, &_clearMarkSprite, &_expirationBackgroundSprite,
                               &_expirationMarkSprite, &_conditionObject, &_selectedSprite})
        ArchiveShow(*object, false);
    if (_expiredTimeLabel) _expiredTimeLabel->Clear(true);
}

void ZuUIL_ZovuzaPassArchiveItem::SetData(const std::any& data) {
    _Clear();
    // The pointer form of any_cast gives null for another type instead of throwing.
    const auto* info = std::any_cast<ZuArchiveItemInfo>(&data);
    if (!info) return;
    // Runs before the placeholder check because the placeholder needs its picture as well;
    // negative episodes get none.
    if (info->episode >= 0) SetTexture(info->episode);
    // The placeholder leaves before it is bound, which is why a touch on it does nothing in
    // OnClickItem.
    if (info->episode == 0 && !info->ticket) return;

    ArchiveShow(_conditionObject, true);
    if (_titleLabel) _titleLabel->SetText(info->ticket ? GoodsTexts::GetName(*info->ticket) : std::string());
    ArchiveShow(_selectedSprite, ZuZovuzaPassManager::Instance().IsActiveZovuzaPass(info->episode));
    if (const std::optional<ZovuzaPassProgress>& progress = info->progress) {
        // Cleared is tested first, so a cleared episode whose status is still ACTIVE shows no
        // countdown.
        if (info->isClear) {
            ArchiveShow(_clearBackgroundSprite, true);
            ArchiveShow(_clearMarkSprite, true);
        } else if (progress->status == ArchiveCode(Status::DISABLE)) {
            SetTimer(progress->expireDtm);
            ArchiveShow(_expirationBackgroundSprite, true);
        } else if (progress->status == ArchiveCode(Status::ACTIVE)) {
            ArchiveShow(_clearBackgroundSprite, true);
            SetTimer(progress->expireDtm);
        }
        // The mark is switched on in the cleared branch alone, so its state tells whether the
        // expiry may still be shown.
        const bool clearMarkShown = _clearMarkSprite && _clearMarkSprite->ActiveSelf();
        // Stands apart from the chain above because it adds to it: an ACTIVE record past its
        // expiry keeps the clear background and also gets the expiration background and mark.
        if (progress->expireDtm < pf::DateTime::Now() && !clearMarkShown) {
            // Statuses other than DISABLE and ACTIVE have not set the timer yet, so it is set here
            // for them too.
            SetTimer(progress->expireDtm);
            ArchiveShow(_expirationBackgroundSprite, true);
            ArchiveShow(_expirationMarkSprite, true);
        }
    }
    _bindItemInfo = *info;
}

void ZuUIL_ZovuzaPassArchiveItem::SetTexture(std::int32_t episode) {
    // The number is padded to two digits: episode 3 loads "ZovuzaPass_03", episode 12
    // "ZovuzaPass_12".
    if (_itemTexture)
        _itemTexture->SetMainTexture(
            ZuResourceManager::Instance().LoadTexture2D(pf::Format("ZovuzaPass_{0:00}", episode), false));
}

void ZuUIL_ZovuzaPassArchiveItem::SetTimer(const pf::DateTime& expireTime) {
    if (_expiredTimeLabel) _expiredTimeLabel->SetTimer(expireTime, true, false);
}

void ZuUIL_ZovuzaPassArchiveItem::OnClickItem() {
    if (!_bindItemInfo) return;
    // A copy, because the call may change screens, and this entry could be cleared or bound anew
    // while the reference is still in use.
    const ZuArchiveItemInfo info = *_bindItemInfo;
    ZuZovuzaPassManager::Instance().GoToEpisode(info, false);
}
