/*
 * Runs the lobby's quest screen, where daily, weekly, Zovuza pass and growth tabs share one title,
 * countdown label, scroll list and claim-all button. RequestData fetches from the server,
 * Update_PartData then hands the quests to the four pages and sets the red dots, and UpdateData
 * draws the shared widgets for the current part from what its page holds. That order matters,
 * because UpdateData reads the pages and not the server results. A countdown to the first quest's
 * expiry fetches and redraws when it ends. Rewards and quest changes arrive through two events of
 * ZuLobbyQuestManager, subscribed in _OnBegin and released in OnDestroy.
 */
#include "features/social/quests/ZuUIL_Quest.h"

#include <memory>
#include <utility>

#include "core/app/OvikAsync.h"
#include "core/app/ZuObjectFinder.h"
#include "core/app/ZuTimer.h"
#include "core/log/ZuLogger.h"
#include "core/text/Korean.h"
#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIInterfaces.h"
#include "core/ui/ZuUIManager.h"
#include "core/ui/ZuUIPopupManager.h"
#include "data/model/GoodsTexts.h"
#include "data/player/ZuInvenManager.h"
#include "data/player/ZuPlayerInfo.h"
#include "features/social/SocialListView.h"
#include "features/social/ZuLobbyQuestManager.h"
#include "features/social/popups/ZuUIL_RewardPopup.h"
#include "features/social/quests/ZuUIL_QuestPart_Growth.h"
#include "features/social/quests/ZuUIL_QuestPart_Zovuza.h"
#include "features/social/quests/ZuUIL_QuestParts.h"
#include "lobby/shell/ZuUIL_Lobby.h"
#include "lobby/shell/ZuUIL_LobbyGlobalUI.h"
#include "lobby/shell/ZuUIL_LobbyGlobalUI_NaviBar.h"
#include "net/api/QuestApi.h"
#include "net/api/ZovuzaPassApi.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Wait.h"
#include "platform/ui/DragScrollView.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Table.h"
#include "ui/TemplateParts.h"
#include "ui/ZuUIComponent.h"
#include "ui/ZuUIG_ToolTipBox.h"
#include "ui/base/ZuUIButton.h"
#include "ui/widgets/ZuUIL_Tab.h"
#include "ui/widgets/ZuUIScrollView.h"
#include "ui/widgets/ZuUITabButton.h"

using Duskwarden::Model::QuestProgress;
using Duskwarden::Model::QuestRenewalType;
using Duskwarden::Model::ZuE_ZOVUZA_PASS_STATUS;

namespace {

constexpr const char* CLEAR_ALL_KEY = "Clear All";
// Matched by index to the rows of Kinds(), so the order here has to follow that table.
constexpr const char* TAB_LABEL_KEYS[] = {"QUEST_TAB_01", "QUEST_TAB_02", "QUEST_TAB_03", "QUEST_TAB_04"};

// Accepts null, so callers can pass a widget reference that was never found.
void SetShown(pf::SceneObject* object, bool active) {
    if (object) object->SetActive(active);
}

// Takes a text key, not finished text. Without a message box nothing is shown.
void ShowOk(const std::string& key) {
    if (auto* box = ZuUIManager::Instance().p_messageBox<dw::IMessageBox>())
        box->ShowMessageFromGameText(key, ZuE_MESSAGE_BOX_TYPE::OK, {});
}

// Copies the held quests of the given kinds in the order they are held, with no sorting here. The
// result is empty while the manager holds no quests. A kind named twice in the call would put its
// quests in the list twice.
std::vector<QuestProgress> OfKinds(std::initializer_list<QuestRenewalType> kinds) {
    std::vector<QuestProgress> list;
    const auto& held = ZuLobbyQuestManager::Instance().questProgresses();
    if (!held) return list;
    for (const QuestProgress& q : *held)
        for (QuestRenewalType kind : kinds)
            if (q.renewalType == kind) list.push_back(q);
    return list;
}

} // namespace

// One row per tab: the part, its tab object, title key, tooltip key and the renewal type sent when
// everything is claimed. Row order sets the tabs' left-to-right places and has to agree with
// TAB_LABEL_KEYS and the tabs array in _OnCreate. A fifth row would make the loop there read past
// the end of both arrays unless they grow too.
const std::vector<ZuUIL_Quest::KindInfo>& ZuUIL_Quest::Kinds() {
    static const std::vector<KindInfo> kinds = {
        {ZuE_UI_PART::L_Quest_Daily, "Tab_Daily", "QUEST_TITLE_01", "QUEST_APPLY_TOOLTIP_DAILY", QuestRenewalType::DAILY},
        {ZuE_UI_PART::L_Quest_Weekly, "Tab_Weekly", "QUEST_TITLE_02", "QUEST_APPLY_TOOLTIP_WEEKLY",
         QuestRenewalType::WEEKLY},
        {ZuE_UI_PART::L_Quest_Zovuza, "Tab_Zovuza", "QUEST_TITLE_03", "QUEST_APPLY_TOOLTIP_ISMPASS",
         QuestRenewalType::ZOVUZA_PASS},
        {ZuE_UI_PART::L_Quest_Growth, "Tab_Growth", "QUEST_TITLE_04", "QUEST_APPLY_TOOLTIP_GROWTH",
         QuestRenewalType::TUTORIAL},
    };
    return kinds;
}

// Returns null for a part outside the table, which callers test before they use the row. The
// pointer stays valid, since the table is a static that is not changed after it is built.
const ZuUIL_Quest::KindInfo* ZuUIL_Quest::KindOf(ZuE_UI_PART part) {
    for (const KindInfo& kind : Kinds())
        if (kind.part == part) return &kind;
    return nullptr;
}

// ---------------------------------------------------------------- the template

void ZuUIL_Quest::BuildTemplate(pf::SceneObject& root) {
    using dw::templates::Button;
    using dw::templates::Caption;
    using dw::templates::Hit;
    using dw::templates::Place;
    // The object names given below are the ones _OnCreate searches for, so a rename has to be made
    // in both places.
    root.AddComponent<pf::ui::Panel>();

    pf::SceneObject* title = Place(root, "Title", 0, 300);
    Caption(*title, "Label_Time", 400, 0, 12);
    pf::SceneObject* titleLabel = Place(*title, "Label_Title", -400, 0);
    titleLabel->AddComponent<pf::ui::Label>()->SetDepth(12);
    // The tip button hangs under the title label and not under the title, because _OnCreate looks
    // for it from the label's object.
    Hit<pf::ui::Sprite>(*titleLabel, "Btn_Tip", 120, 0, 48, 48, 13);

    // Tabs stand 130 apart, so the four rows land at x = -560, -430, -300 and -170.
    int x = -560;
    for (const KindInfo& kind : Kinds()) {
        pf::SceneObject* tab = Hit<pf::ui::Sprite>(root, kind.tab, static_cast<float>(x), 200, 116, 60, 10)->gameObject();
        Place(*tab, "Selected", 0, 0)->AddComponent<pf::ui::Sprite>()->SetDepth(11);
        Caption(*tab, "Label_Selected", 0, 0, 12);
        Caption(*tab, "Label_UnSelected", 0, 0, 12);
        Place(*tab, "Sprite_Deco", 0, 0)->AddComponent<pf::ui::Sprite>()->SetDepth(11);
        Place(*tab, "Sprite_RedDot", 50, 25)->AddComponent<pf::ui::Sprite>()->SetDepth(13);
        tab->AddComponent<ZuUIL_Tab>();
        x += 130;
    }

    BuildSocialListView(root);
    Hit<pf::ui::Widget>(root, "DragScrollView", 0, -40, 940, 480, 4)->gameObject()->AddComponent<pf::ui::DragScrollView>();

    Button(root, "Button_AllReceive", 480, -300, 20);
    Place(root, "Part_Daily", 0, 0)->AddComponent<ZuUIL_QuestPart_Daily>();
    pf::SceneObject* weekly = Place(root, "Part_Weekly", 0, 0);
    ZuUIL_QuestPart_Weekly::BuildPage(*weekly);
    weekly->AddComponent<ZuUIL_QuestPart_Weekly>();
    pf::SceneObject* pass = Place(root, "Part_Zovuza", 0, 0);
    ZuUIL_QuestPart_Zovuza::BuildPage(*pass);
    pass->AddComponent<ZuUIL_QuestPart_Zovuza>();
    pf::SceneObject* growth = Place(root, "Part_Growth", 0, 0);
    ZuUIL_QuestPart_Growth::BuildPage(*growth);
    growth->AddComponent<ZuUIL_QuestPart_Growth>();
    // Added last, so the tabs, list, button and pages already exist when the screen component
    // joins the root.
    root.AddComponent<ZuUIL_Quest>();
}

// ---------------------------------------------------------------- creation

void ZuUIL_Quest::_OnCreate() {
    pf::SceneObject* go = gameObject();
    ZuUIManager& ui = ZuUIManager::Instance();
    _titleObj = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(go, "Title"));
    if (pf::SceneObject* title = _titleObj.Get()) {
        ZuObjectFinder::FindComponent(title, "Label_Time", _expiredTimeLabel, false);
        ZuObjectFinder::FindComponent(title, "Label_Title", _titleLabel, false);
    }
    // The click handlers below can be called after this screen is gone, so they hold a pf::Ref and
    // test it instead of capturing the bare pointer.
    pf::Ref<ZuUIL_Quest> self(this);
    if (pf::ui::Label* label = _titleLabel.Get())
        _tooltipObj = pf::Ref<pf::SceneObject>(ZuUIButton::EventClick(label->gameObject(), "Btn_Tip", [self] {
            if (self) self->OnClickTip();
        }));
    ZuObjectFinder::FindComponent(go, "ScrollView", _scrollView, false);
    _dragScrollViewObj = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(go, "DragScrollView"));
    // Drags on the surface are passed to the list, so the list has to be looked up before this
    // link is made.
    if (pf::SceneObject* drag = _dragScrollViewObj.Get())
        if (auto* relay = drag->GetComponent<pf::ui::DragScrollView>())
            relay->scrollView = pf::Ref<pf::ui::ScrollView>(_scrollView.Get());
    _allReceiveBtn = pf::Ref<pf::SceneObject>(ZuUIButton::EventClick(go, "Button_AllReceive", [self] {
        if (self) self->OnClickAllReceive();
    }));
    if (pf::SceneObject* all = _allReceiveBtn.Get()) ui.SetUILabel(all, "Label", CLEAR_ALL_KEY, true);

    // Same order as Kinds(): the loop stores tab i through pointer i.
    pf::Ref<ZuUIL_Tab>* tabs[] = {&_dailyTab, &_weeklyTab, &_zovuzaTab, &_growthTab};
    for (std::size_t i = 0; i < Kinds().size(); ++i) {
        const ZuE_UI_PART part = Kinds()[i].part;
        pf::SceneObject* tab = ZuUITabButton::EventClick(ZuE_TOOGLE_GROUP::L_Quest, go, Kinds()[i].tab, [self, part] {
            if (self) self->OnClickTab(part);
        });
        // A tab that isn't in the tree leaves its reference empty; p_tab then returns null, and
        // Update_PartData skips its red dot.
        if (!tab) continue;
        ui.SetUILabel(tab, "Label_Selected", TAB_LABEL_KEYS[i], true);
        ui.SetUILabel(tab, "Label_UnSelected", TAB_LABEL_KEYS[i], true);
        *tabs[i] = pf::Ref<ZuUIL_Tab>(tab->GetComponent<ZuUIL_Tab>());
    }
    _partDaily = pf::Ref<ZuUIL_QuestPart_Daily>(FindPart<ZuUIL_QuestPart_Daily>(ZuE_UI_PART::L_Quest_Daily, "Part_Daily"));
    _partWeekly =
        pf::Ref<ZuUIL_QuestPart_Weekly>(FindPart<ZuUIL_QuestPart_Weekly>(ZuE_UI_PART::L_Quest_Weekly, "Part_Weekly"));
    _partZovuza =
        pf::Ref<ZuUIL_QuestPart_Zovuza>(FindPart<ZuUIL_QuestPart_Zovuza>(ZuE_UI_PART::L_Quest_Zovuza, "Part_Zovuza"));
    _partGrowth =
        pf::Ref<ZuUIL_QuestPart_Growth>(FindPart<ZuUIL_QuestPart_Growth>(ZuE_UI_PART::L_Quest_Growth, "Part_Growth"));
}

// The item template is set before any list data arrives. The two tokens are kept because OnDestroy
// needs them to remove exactly these handlers.
void ZuUIL_Quest::_OnBegin() {
    if (ZuUIScrollView* list = _scrollView.Get()) list->SetTemplate(ITEM_TEMPLATE);
    ZuLobbyQuestManager& quests = ZuLobbyQuestManager::Instance();
    pf::Ref<ZuUIL_Quest> self(this);
    _rewardToken = quests.OnGetRewards.Add([self](bool expired, const Duskwarden::Model::Goods* reward) {
        if (self) self->ReceiveReward(expired, reward);
    });
    _updateToken = quests.OnUpdateQuest.Add([self] {
        if (self) self->Update_PartData();
    });
    Clear();
}

// The quest manager is reached through Instance() and doesn't belong to this screen, so the
// handlers are taken off it here.
void ZuUIL_Quest::OnDestroy() {
    ZuLobbyQuestManager& quests = ZuLobbyQuestManager::Instance();
    quests.OnGetRewards.Remove(_rewardToken);
    quests.OnUpdateQuest.Remove(_updateToken);
}

// Marks the tab and fetches with false: fresh quests reach the pages and red dots, but this fetch
// doesn't call UpdateData itself.
void ZuUIL_Quest::_ChangeScene(ZuE_UI_PART partType) {
    ZuUITabButton::ActiveTabButtonUI(ZuE_TOOGLE_GROUP::L_Quest, TabOf(partType));
    RequestData(false);
}

// A part other than weekly, pass or growth falls back to the daily tab, so some tab is marked even
// for an unknown part. KindOf can't return null in the branch above, since Kinds() has a row for
// all three.
const char* ZuUIL_Quest::TabOf(ZuE_UI_PART part) {
    if (part == ZuE_UI_PART::L_Quest_Weekly || part == ZuE_UI_PART::L_Quest_Zovuza || part == ZuE_UI_PART::L_Quest_Growth)
        return KindOf(part)->tab;
    return "Tab_Daily";
}

// Null for a part without a tab, and also when the tab wasn't found at creation.
ZuUIL_Tab* ZuUIL_Quest::p_tab(ZuE_UI_PART part) const {
    switch (part) {
    case ZuE_UI_PART::L_Quest_Daily: return _dailyTab.Get();
    case ZuE_UI_PART::L_Quest_Weekly: return _weeklyTab.Get();
    case ZuE_UI_PART::L_Quest_Zovuza: return _zovuzaTab.Get();
    case ZuE_UI_PART::L_Quest_Growth: return _growthTab.Get();
    default: return nullptr;
    }
}

// ---------------------------------------------------------------- fetching

void ZuUIL_Quest::RequestData(bool needUpdateData) {
    // Three requests are started side by side: the quest list, the claimable flags and the pass
    // progress. Each reports its end through done. With needUpdateData the screen is redrawn as
    // well, otherwise the pages alone get the new data.
    pf::Ref<ZuUIL_Quest> self(this);
    std::vector<OvikAsync::AsyncTask> tasks;
    tasks.push_back([](Callbcak_Bool done) { ZuLobbyQuestManager::Instance().RequestQuest(done); });
    tasks.push_back([](Callbcak_Bool done) {
        QuestApi::RequestClearCheck(
            [done](const QuestApi::clearCheckResult& res) {
                const ZuPlayerInfo* player = ZuPlayerInfo::Instance();
                // The last argument is false when there is no player object yet, because the
                // pointer is tested before the field is read.
                ZuLobbyQuestManager::Instance().UpdateQuest(res.dailyQuestClear, res.weeklyQuestClear,
                                                            res.tutorialQuestClear, res.dailyEventQuestClear,
                                                            res.ismPassQuestClear,
                                                            player && player->p_isExistExpiredReward);
                done(true);
            },
            [done](const RequestDelegateError&) { done(false); });
    });
    tasks.push_back([self](Callbcak_Bool done) {
        ZovuzaPassApi::RequestGetProgressList(
            [self, done](const ZovuzaPassApi::ProgressListResult& res) {
                if (self) {
                    if (ZuUIL_QuestPart_Zovuza* page = self->p_partZovuza()) {
                        // Emptied first, so a pass that is no longer active doesn't linger from
                        // the previous fetch. The first active entry wins, and with none
                        // p_isActiveIsmpass becomes false, which makes UpdateData hide the title
                        // and the button.
                        page->p_ismPassProgress.reset();
                        for (const auto& progress : res.progressList)
                            if (progress.status == static_cast<std::int32_t>(ZuE_ZOVUZA_PASS_STATUS::ACTIVE)) {
                                page->p_ismPassProgress = progress;
                                break;
                            }
                        page->p_isActiveIsmpass = page->p_ismPassProgress.has_value();
                    }
                }
                // Outside the test of self, so the task still reports its end when the screen was
                // destroyed during the request.
                done(true);
            },
            [done] { done(false); });
    });
    OvikAsync::Parallel(std::move(tasks))
        ->OnSuccess([self, needUpdateData] {
            if (!self) return;
            // The pages are filled before the redraw, because UpdateData takes the list and the
            // expiry time from them.
            self->Update_PartData();
            if (needUpdateData) self->UpdateData();
        })
        .Execute();
}

// Also runs on the manager's OnUpdateQuest event, without a redraw of the shared widgets. The
// daily page takes event quests too and the pass page its daily ones, so a page can cover two
// renewal types. The red dots come from the manager's flags and not from counting the lists.
void ZuUIL_Quest::Update_PartData() {
    ZuLobbyQuestManager& quests = ZuLobbyQuestManager::Instance();
    if (auto* page = p_partDaily()) page->SetData(OfKinds({QuestRenewalType::DAILY, QuestRenewalType::DAILY_EVENT}));
    if (ZuUIL_Tab* tab = _dailyTab.Get()) tab->ShowRedDot(quests.p_DailyQuestClear);
    if (auto* page = p_partWeekly()) page->SetData(OfKinds({QuestRenewalType::WEEKLY}));
    if (ZuUIL_Tab* tab = _weeklyTab.Get()) tab->ShowRedDot(quests.p_WeeklyQuestClear);
    if (auto* page = p_partZovuza())
        page->SetData(OfKinds({QuestRenewalType::ZOVUZA_PASS, QuestRenewalType::ZOVUZA_PASS_DAILY}));
    if (ZuUIL_Tab* tab = _zovuzaTab.Get()) tab->ShowRedDot(quests.p_IsmPassQuestClear);
    if (auto* page = p_partGrowth()) page->SetData(OfKinds({QuestRenewalType::TUTORIAL}));
    if (ZuUIL_Tab* tab = _growthTab.Get()) tab->ShowRedDot(quests.p_TutorialQuestClear);
}

// ---------------------------------------------------------------- drawing

void ZuUIL_Quest::Clear() {
    // Shows again whatever the previous part hid: growth hides the time label, growth and pass
    // hide the list, and a missing pass hides the title and button. UpdateData starts from this
    // state and then hides what its part doesn't need.
    ActiveTitleObj(true);
    if (pf::ui::Label* time = _expiredTimeLabel.Get()) time->gameObject()->SetActive(true);
    SetShown(_tooltipObj.Get(), true);
    if (ZuUIScrollView* list = _scrollView.Get()) list->gameObject()->SetActive(true);
    SetShown(_dragScrollViewObj.Get(), true);
    SetShown(_allReceiveBtn.Get(), true);
    // A stopped countdown never reaches its own last lines, so the running flag has to be cleared
    // here. Stopping it also keeps two countdowns from writing to the same label after a change of
    // tab.
    StopAllRoutines();
    _countdownRunning = false;
}

// Shown and enabled are separate: the daily tab with nothing to claim shows the button but
// disables it, while growth hides it.
void ZuUIL_Quest::ActiveAllReceiveBtn(bool isActive, bool isEnable) {
    pf::SceneObject* button = _allReceiveBtn.Get();
    if (!button) return;
    button->SetActive(isActive);
    if (auto* b = button->GetComponent<ZuUIButton>()) b->Enable(isEnable);
}

void ZuUIL_Quest::ActiveTitleObj(bool isActive) { SetShown(_titleObj.Get(), isActive); }

void ZuUIL_Quest::ShowList(const std::vector<QuestProgress>& list) {
    // Kept in the member, and the view is given that copy, because the caller's list is a local of
    // UpdateData that ends with the call.
    _shownList = list;
    if (ZuUIScrollView* view = _scrollView.Get()) view->SetData(_shownList, false, false);
}

// Draws the current part from data already fetched and sends no request itself. For a part outside
// Kinds() the title text stays as it was and no countdown starts.
void ZuUIL_Quest::UpdateData() {
    Clear();
    const KindInfo* kind = KindOf(curPart);
    if (kind) ZuUIComponent::SetLabel(_titleLabel.Get(), LocalizationDB::Dynamic(kind->titleKey));
    ZuLobbyQuestManager& quests = ZuLobbyQuestManager::Instance();
    // Stays empty for growth and for a missing pass, which means no countdown. Otherwise the
    // expiry of its first quest stands for the whole list.
    std::vector<QuestProgress> countdown;
    auto hideList = [this] {
        if (ZuUIScrollView* list = _scrollView.Get()) list->gameObject()->SetActive(false);
        SetShown(_dragScrollViewObj.Get(), false);
    };
    switch (curPart) {
    case ZuE_UI_PART::L_Quest_Daily:
        if (auto* page = p_partDaily()) countdown = page->p_questProgressList();
        ShowList(countdown);
        ActiveAllReceiveBtn(true, quests.p_DailyQuestClear);
        break;
    case ZuE_UI_PART::L_Quest_Weekly:
        if (auto* page = p_partWeekly()) countdown = page->p_questProgressList();
        ShowList(countdown);
        ActiveAllReceiveBtn(true, quests.p_WeeklyQuestClear);
        break;
    case ZuE_UI_PART::L_Quest_Zovuza: {
        // The shared list is hidden for the pass with or without an active one. The page's quests
        // are still read here, for their expiry time.
        hideList();
        ZuUIL_QuestPart_Zovuza* page = p_partZovuza();
        if (page && page->p_isActiveIsmpass) {
            countdown = page->p_questProgressList();
            ActiveAllReceiveBtn(true, quests.p_IsmPassQuestClear);
        } else {
            ActiveTitleObj(false);
            ActiveAllReceiveBtn(false, false);
        }
        break;
    }
    case ZuE_UI_PART::L_Quest_Growth:
        // Growth quests get no countdown, so the time label is hidden; Clear brings it back for
        // the next part.
        if (pf::ui::Label* time = _expiredTimeLabel.Get()) time->gameObject()->SetActive(false);
        hideList();
        ActiveAllReceiveBtn(false, false);
        break;
    default: break;
    }
    // Only towards a renewal still ahead: a list whose first quest has
    // already expired (the server has not renewed it yet) would otherwise
    // end its countdown at once and fetch again after every fetch.
    if (!countdown.empty() && countdown.front().getExpireDtmInUTC() > pf::DateTime::UtcNow()) {
        _countdownRunning = true;
        StartRoutine(UpdateExpiredTime(countdown.front().getExpireDtmInUTC()), "UpdateExpiredTime");
    }
}

// Rewrites the label once a second, cutting fractions off: with 2.5 seconds left it is given 2, 1
// and 0, then the loop ends. The time is taken by value because the routine goes on after
// UpdateData has returned and its list is gone.
pf::Routine ZuUIL_Quest::UpdateExpiredTime(pf::DateTime utcTime) {
    pf::TimeSpan remaining = utcTime - pf::DateTime::UtcNow();
    while (remaining.TotalSeconds() > 0) {
        ZuUIComponent::SetLabel(
            _expiredTimeLabel.Get(),
            LocalizationDB::StringFormat(REMAIN_FORMAT_KEY, ZuTimer::GetTimeToString_AutoUseTwoUnit(
                                                                static_cast<int>(remaining.TotalSeconds()), false)));
        co_await pf::WaitForSeconds(1.f);
        remaining = remaining - pf::TimeSpan::FromSeconds(1);
    }
    // Cleared before the fetch, since this countdown is over. The fetch passes true because the
    // expired list on screen has to be redrawn, which starts a new countdown if the renewed quests
    // expire later than now.
    _countdownRunning = false;
    RequestData(true);
}

// ---------------------------------------------------------------- presses and rewards

void ZuUIL_Quest::OnClickTab(ZuE_UI_PART part) { ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_Quest, part); }

// The text depends on the current part, and the box is placed relative to the tip button.
void ZuUIL_Quest::OnClickTip() {
    const KindInfo* kind = KindOf(curPart);
    if (!kind) return;
    if (auto* tooltip = ZuUIManager::Instance().p_tooltipBox<ZuUIG_ToolTipBox>())
        tooltip->ShowMessageFromGameText(kind->tipKey, _tooltipObj.Get(), E_DIRECTION::BottomLeft, 0, 0);
}

void ZuUIL_Quest::OnClickAllReceive() {
    // A press does nothing while the lobby reports that it is waiting, so no claim is sent then.
    if (ZuUIL_Lobby::IsWaiting(true)) return;
    const KindInfo* kind = KindOf(curPart);
    if (!kind) return;
    ZuLobbyQuestManager::Instance().AllClear(kind->allClear);
}

// Handles three outcomes in this order: expired, which wins even if a reward came along; a reward,
// shown in the popup; and neither, which says that nothing was claimed.
void ZuUIL_Quest::ReceiveReward(bool expired, const Duskwarden::Model::Goods* reward) {
    if (expired) {
        ShowOk(EXPIRED_REWARD_KEY);
    } else if (reward) {
        if (auto* popup = ZuUIPopupManager::Instance().p_reward<ZuUIL_RewardPopup>()) {
            ZuUIL_RewardPopup::ZuRewardInfo info;
            // The particles are fixed after the amount is put in, because the right Korean
            // particle depends on the sound that comes before it.
            info.description = Korean::ReplaceJosa(LocalizationDB::StringFormat(OBTAINED_KEY, reward->amount));
            info.spriteName = GoodsTexts::GetSpriteName(*reward).value_or(std::string());
            if (const auto atlas = GoodsTexts::GetSpriteAtlas(*reward)) info.atlas = PfEnumTable(*atlas).ToString(*atlas);
            popup->SetData(std::any(std::move(info)));
        }
    } else {
        ShowOk(NOTHING_CLAIMED_KEY);
    }
    // Reached after all three outcomes, so the goods bar and the inventory are refreshed even when
    // the claim had expired or brought nothing.
    if (auto* global = ZuUIManager::Instance().p_lobbyGlobalUI<ZuUIL_LobbyGlobalUI>())
        if (ZuUIL_LobbyGlobalUI_NaviBar* bar = global->p_lobbyNaviBar()) bar->GoodsListRefresh();
    if (ZuPlayerInfo* player = ZuPlayerInfo::Instance())
        if (player->p_invenManager) player->p_invenManager->set_p_isInstantForceRefresh(true);
}

// ---------------------------------------------------------------- orders

bool ZuUIL_Quest::SortQuestProgressCompare(const QuestProgress& a, const QuestProgress& b) {
    // The higher renewal type comes first, then the lower compare factor, then the lower quest id.
    // Two quests equal in all three give false both ways, as a sort's comparison must.
    if (a.renewalType != b.renewalType) return static_cast<int>(a.renewalType) > static_cast<int>(b.renewalType);
    const int fa = a.GetCompareFactor(), fb = b.GetCompareFactor();
    if (fa != fb) return fa < fb;
    return a.questId < b.questId;
}

// Counts quests that are cleared but not yet rewarded; a null list counts as 0.
int ZuUIL_Quest::GetQuestClearCount(ZuE_UI_PART uiPart, const std::vector<QuestProgress>* progresses) const {
    if (!progresses) return 0;
    int count = 0;
    bool pastEpisodeIds = false;
    for (const QuestProgress& q : *progresses) {
        if (!q.cleared || q.rewarded) continue;
        ++count;
        // One claimable quest above the episode limit is enough to set this, wherever it stands in
        // the list.
        if (q.questId > PASS_EPISODE_QUEST_ID) pastEpisodeIds = true;
    }
    // The episode rule below applies to the pass alone; other parts return the plain count.
    if (uiPart != ZuE_UI_PART::L_Quest_Zovuza) return count;
    const ZuUIL_QuestPart_Zovuza* page = p_partZovuza();
    const bool running = page && page->p_ismPassProgress &&
                         page->p_ismPassProgress->status == static_cast<std::int32_t>(ZuE_ZOVUZA_PASS_STATUS::ACTIVE);
    if (!running) return count;
    // With the pass active, three claimable quests give 0 if all their ids are at or below the
    // limit, and 3 as soon as one id is above it. It is all or nothing, not a count of the quests
    // above the limit.
    return pastEpisodeIds ? count : 0;
}
