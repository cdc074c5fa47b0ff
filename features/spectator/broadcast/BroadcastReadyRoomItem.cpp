/*
 * Builds, binds and paints one row of the ready-room list. BuildTemplate creates the named
 * children and Awake finds them again by the same names, so a rename has to be made in both
 * places. SetInfo fills the row from a RoomRef, keeps that reference and colours the row by the
 * room's selection mark. A tap sends the bound room to the page, which changes the marks on the
 * shared list and calls SetColor on the rows to repaint them.
 */
#include "features/spectator/broadcast/BroadcastReadyRoomItem.h"

#include "core/app/ZuObjectFinder.h"
#include "core/log/ZuLogger.h"
#include "core/text/LocalizationDB.h"
#include "data/records/LeagueRecords.h"
#include "data/tables/GameDB.h"
#include "data/tables/LeagueDB.h"
#include "features/spectator/broadcast/BroadcastPanel.h"
#include "platform/engine/BoxCollider.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/lib/Format.h"
#include "platform/ui/DragScrollView.h"
#include "platform/ui/EventDelegate.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"
#include "ui/studio/OvikTweenButton.h"

using Duskwarden::Model::PlayMode;

namespace {

// The name given here is what Awake's lookups match later. The child is returned so that the
// caller can add components to it or nest further children.
pf::SceneObject* BroadcastReadyRoomItemChild(pf::SceneObject& parent, const std::string& name) {
    pf::SceneObject* go = pf::SceneObject::Create(name);
    go->transform()->SetParent(parent.transform(), false);
    return go;
}

} // namespace

void BroadcastReadyRoomItem::BuildTemplate(pf::SceneObject& root) {
    root.AddComponent<pf::ui::Sprite>();
    root.AddComponent<pf::BoxCollider>();
    root.AddComponent<OvikTweenButton>();
    root.AddComponent<pf::ui::DragScrollView>();
    for (const char* name : {"LeftBackground", "RightBackground", "SideBar", "Line", "League", "LeagueCount"})
        BroadcastReadyRoomItemChild(root, name)->AddComponent<pf::ui::Sprite>();
    for (const char* name : {"Master", "Title", "Mode", "Personnel"})
        BroadcastReadyRoomItemChild(root, name)->AddComponent<pf::ui::Label>();
    // Each mark is a parent with two sprites, which gives Awake paths such as "Reward/On" and
    // "Reward/Off".
    for (const char* name : {"Reward", "Observer", "Private"}) {
        pf::SceneObject* pair = BroadcastReadyRoomItemChild(root, name);
        BroadcastReadyRoomItemChild(*pair, "On")->AddComponent<pf::ui::Sprite>();
        BroadcastReadyRoomItemChild(*pair, "Off")->AddComponent<pf::ui::Sprite>();
    }
    // Added last, when the children that Awake looks for are already in place.
    root.AddComponent<BroadcastReadyRoomItem>();
}

void BroadcastReadyRoomItem::Awake() {
    auto sprite = [this](const char* path) { return ZuObjectFinder::FindComponent<pf::ui::Sprite>(transform(), path); };
    auto label = [this](const char* path) { return ZuObjectFinder::FindComponent<pf::ui::Label>(transform(), path); };
    // Each lookup runs only for a reference that is still empty, so parts assigned beforehand are
    // kept.
    if (!leftBackground) leftBackground = sprite("LeftBackground");
    if (!rightBackground) rightBackground = sprite("RightBackground");
    if (!sideBar) sideBar = sprite("SideBar");
    // Several children may be named "Line", and the sprite helper returns a single component, so
    // the direct children are walked and every match is collected.
    if (innerLine.empty())
        for (int i = 0; i < transform()->ChildCount(); ++i)
            if (pf::Transform* child = transform()->GetChild(i); child->gameObject()->Name() == "Line")
                if (auto* line = child->gameObject()->GetComponent<pf::ui::Sprite>()) innerLine.emplace_back(line);
    if (!masterNameLabel) masterNameLabel = label("Master");
    if (!roomTitleLabel) roomTitleLabel = label("Title");
    if (!modeLabel) modeLabel = label("Mode");
    if (!personnelLabel) personnelLabel = label("Personnel");
    if (!leagueSprite) leagueSprite = sprite("League");
    if (!leagueCountSprite) leagueCountSprite = sprite("LeagueCount");
    if (!rewardActiveSprite) rewardActiveSprite = sprite("Reward/On");
    if (!rewardDeactiveSprite) rewardDeactiveSprite = sprite("Reward/Off");
    if (!observerActiveSprite) observerActiveSprite = sprite("Observer/On");
    if (!observerDeactiveSprite) observerDeactiveSprite = sprite("Observer/Off");
    if (!privateActiveSprite) privateActiveSprite = sprite("Private/On");
    if (!privateDeactiveSprite) privateDeactiveSprite = sprite("Private/Off");
    if (!dragScrollView) dragScrollView = GetComponent<pf::ui::DragScrollView>();
    if (auto* button = GetComponent<OvikTweenButton>()) {
        // The button keeps this callback, so it holds a Ref that is tested before use and not a
        // bare pointer to the row.
        pf::Ref<BroadcastReadyRoomItem> self(this);
        button->SetClickCallback(pf::ui::EventDelegate([self] {
            if (self) self->OnClickItem();
        }));
    }
    InitSpriteAlpha();
}

void BroadcastReadyRoomItem::OnClickItem() {
    BroadcastPanel* panel = BroadcastPanel::inst();
    // The page is looked up at each tap. If the panel, the page object or its component is
    // missing, the tap does nothing.
    pf::Transform* page = panel ? panel->transform()->Find("SubView/Ready") : nullptr;
    if (auto* ready = page ? page->gameObject()->GetComponent<BroadcastReady>() : nullptr)
        ready->OnClickReadyItem(bindRoom.get());
}

void BroadcastReadyRoomItem::SetInfo(const BroadcastReady::RoomRef& ref) {
    const Duskwarden::Model::BroadcastReadyRoom* room = ref.get();
    // Returns before anything is changed, so the row keeps its earlier text and binding.
    if (!room) {
        ZuLogger::LogError("[BroadcastReadyRoomItem.SetInfo] room is Null");
        return;
    }
    // Searched for during binding until a parent scroll view is found; later calls skip the
    // search.
    if (dragScrollView && !dragScrollView->scrollView)
        dragScrollView->scrollView = gameObject()->GetComponentInParent<pf::ui::ScrollView>(true);
    // Rows are bound again and again, and the mark lines below only switch marks on. Without this
    // reset, a row that last showed a prize room would keep the prize mark for a room that has
    // none.
    InitSpriteAlpha();
    if (roomTitleLabel) roomTitleLabel->SetText(room->title);
    if (masterNameLabel) masterNameLabel->SetText(room->hostUserNick);
    if (const LeagueDB* leagues = GameDB::league()) {
        const auto league = leagues->GetLeagueByPoint(room->leaguePoint);
        if (leagueSprite) leagueSprite->SetSpriteName(Duskwarden::Model::LeagueExtension::GetIconName(league));
        if (leagueCountSprite) {
            leagueCountSprite->gameObject()->SetActive(true);
            leagueCountSprite->SetSpriteName(leagues->GetLevelMarkSprite(league));
        }
    }
    // With 3 players in a room for 8, the format gives "3/8".
    if (personnelLabel) personnelLabel->SetText(pf::Format(personnelCountFormat, room->curCapacity, room->maxCapacity));
    if (modeLabel) {
        // Other play modes clear the label, so the text of the previously bound room does not stay
        // behind.
        if (room->playMode == PlayMode::TEAM_PRIVATE)
            modeLabel->SetText(LocalizationDB::Dynamic("VOZU_CustomGameLobby_CGCreate_Mode_Option2"));
        else if (room->playMode == PlayMode::HIDDEN)
            modeLabel->SetText(LocalizationDB::Dynamic("VOZU_CustomGameLobby_CGCreate_Mode_Option1"));
        else modeLabel->SetText("");
    }
    if (room->enablePrize) ChangeSpriteAlpha(rewardActiveSprite.Get(), rewardDeactiveSprite.Get());
    if (room->hostObserver) ChangeSpriteAlpha(observerActiveSprite.Get(), observerDeactiveSprite.Get());
    // The password is only tested for being empty; its text does not reach any label.
    if (!room->password.empty()) ChangeSpriteAlpha(privateActiveSprite.Get(), privateDeactiveSprite.Get());
    // Must come before SetColor, which reads the room through bindRoom. In the other order, the
    // row would take the colours of its previous room.
    bindRoom = ref;
    SetColor();
}

void BroadcastReadyRoomItem::SetColor() {
    const Duskwarden::Model::BroadcastReadyRoom* room = bindRoom.get();
    // The binding gives null when it has no list or its index is past the end, for example index 4
    // in a list that now holds four rooms. The colours then stay as they were.
    if (!room) {
        ZuLogger::LogError("[BroadcastReadyRoomItem.SetColor] bindRoom is Null");
        return;
    }
    if (room->isSelect) SetSelectColor();
    else SetDeselectColor();
}

void BroadcastReadyRoomItem::SetFontColor(pf::Color32 colour) {
    // The braces copy the four references, but the copies point at the same labels, so the colour
    // reaches the real ones.
    for (const pf::Ref<pf::ui::Label>& label : {masterNameLabel, roomTitleLabel, modeLabel, personnelLabel})
        if (label) label->SetColor32(colour);
}

// Paints the texts, backgrounds, side bar and lines. The reward, observer and private sprites are
// left alone, so the alpha that SetInfo gave them survives a change of selection.
void BroadcastReadyRoomItem::SetSelectColor() {
    SetFontColor(SELECT_FONT_COLOR);
    if (rightBackground) rightBackground->SetColor32(SELECT_RIGHT_BACKGROUND_COLOR);
    if (leftBackground) leftBackground->SetColor32(SELECT_LEFT_BACKGROUND_COLOR);
    if (sideBar) sideBar->SetColor32(SELECT_SIDEBAR_COLOR);
    for (const pf::Ref<pf::ui::Sprite>& line : innerLine)
        if (line) line->SetColor32(SELECT_LINE_COLOR);
}

void BroadcastReadyRoomItem::SetDeselectColor() {
    SetFontColor(DESELECT_FONT_COLOR);
    if (rightBackground) rightBackground->SetColor32(DESELECT_RIGHT_BACKGROUND_COLOR);
    if (leftBackground) leftBackground->SetColor32(DESELECT_LEFT_BACKGROUND_COLOR);
    // The side bar has no unselected colour of its own and takes the line colour, so it blends in
    // with the lines until the row is selected.
    if (sideBar) sideBar->SetColor32(DESELECT_LINE_COLOR);
    for (const pf::Ref<pf::ui::Sprite>& line : innerLine)
        if (line) line->SetColor32(DESELECT_LINE_COLOR);
}

// Passes the "Off" sprite as the shown one and the "On" sprite as the hidden one, the reverse of
// the calls in SetInfo, so all three marks start as off.
void BroadcastReadyRoomItem::InitSpriteAlpha() {
    ChangeSpriteAlpha(rewardDeactiveSprite.Get(), rewardActiveSprite.Get());
    ChangeSpriteAlpha(observerDeactiveSprite.Get(), observerActiveSprite.Get());
    ChangeSpriteAlpha(privateDeactiveSprite.Get(), privateActiveSprite.Get());
}

// Switches a pair by alpha alone and leaves both objects active. Either pointer may be null, so a
// row that lacks one sprite still updates the other.
void BroadcastReadyRoomItem::ChangeSpriteAlpha(pf::ui::Sprite* shown, pf::ui::Sprite* hidden) {
    if (shown) shown->SetAlpha(1.f);
    if (hidden) hidden->SetAlpha(0.f);
}
