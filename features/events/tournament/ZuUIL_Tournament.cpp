/*
 * Builds and runs the tournament screen: the template, the tier, rank and mode display, a status
 * watch, and the way from choosing a mode to entering the matching queue. UpdateData redraws from
 * ZuTournamentManager and starts the watch, which refreshes the texts until the status turns and
 * then asks for a new summary. An entry passes through StartMatching_First or StartMatching_Second
 * and a check request before ShowReadyView opens the loadout panel; the start button then hands
 * over to the matching socket. Clear puts the screen back to its plain state on entering and on
 * leaving. Replies may come late, so callbacks hold a Ref and test it first.
 */
#include "features/events/tournament/ZuUIL_Tournament.h"

#include <any>
#include <memory>
#include <string>
#include <utility>

#include "battle/matching/MatchingSocket.h"
#include "core/app/Roles.h"
#include "core/app/ZuNetworkManager.h"
#include "core/app/ZuObjectFinder.h"
#include "core/app/ZuTimer.h"
#include "core/config/ModelEnums.h"
#include "core/log/ZuLogger.h"
#include "core/text/LocalizationDB.h"
#include "core/text/StringUtil.h"
#include "core/ui/ZuUIManager.h"
#include "core/ui/ZuUIPopupManager.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/records/BattleOptionParam.h"
#include "data/records/User.h"
#include "features/events/tournament/ZuTournamentManager.h"
#include "features/events/tournament/ZuUIL_TournamentParts.h"
#include "features/events/tournament/ZuUIL_Tournament_SelectMode_Popup.h"
#include "lobby/LobbyTutorial.h"
#include "lobby/loadout/GameReadySettingTemplate.h"
#include "lobby/loadout/ZuUIL_GameReadySetting.h"
#include "net/api/TournamentApi.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Texture.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Wait.h"
#include "platform/lib/Format.h"
#include "platform/ui/KitTweens.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TextureWidget.h"
#include "startup/ZuResourceManager.h"
#include "ui/TemplateParts.h"
#include "ui/ZuUIG_ToolTipBox.h"
#include "ui/base/ZuUIButton.h"
#include "ui/popup/ZuUIL_Guide_Popup.h"

using Duskwarden::Model::LeagueBorderExtension;
using Duskwarden::Model::PlayMode;
using Duskwarden::Model::TournamentEnter;
using Duskwarden::Model::TournamentEntry;
using Duskwarden::Model::ZuTournamentMode;

namespace {

// The base of the screen's drawing order. The template works relative to it, from one below for
// the mode background to five above for the dimming cover.
constexpr int kTournamentDepth = 10;

ZuTournamentManager& TournamentManager() { return ZuTournamentManager::Instance(); }

// These helpers pass over an empty reference, so a child that was not found in the template leaves
// out its own piece of the display and the rest still works.
void TournamentSetActive(const pf::Ref<pf::SceneObject>& object, bool active) {
    if (object) object->SetActive(active);
}

void TournamentSetText(const pf::Ref<pf::ui::Label>& label, const std::string& text) {
    if (label) label->SetText(text);
}

void TournamentShowBox(const char* key) {
    if (auto* box = ZuUIManager::Instance().p_messageBox<dw::IMessageBox>())
        box->ShowMessageFromGameText(key, ZuE_MESSAGE_BOX_TYPE::OK, nullptr);
}

// The lobby's queue guard, with its blocking message.
bool TournamentMatchingWaits() {
    // Without the lobby's global UI or its matching panel the answer is false, so the click goes
    // on as if nothing were queued.
    auto* global = ZuUIManager::Instance().p_lobbyGlobalUI<dw::ILobbyGlobalUI>();
    dw::IMatchingUI* matching = global ? global->p_matchingUI() : nullptr;
    return matching && matching->IsWaiting(true);
}

// Whole seconds, toward zero, kept inside an int.
int TournamentWholeSeconds(const pf::TimeSpan& span) {
    const double seconds = span.TotalSeconds();
    if (seconds >= 2147483647.0) return 2147483647;
    // The smallest int is written as a subtraction because 2147483648 on its own does not fit an
    // int.
    if (seconds <= -2147483648.0) return -2147483647 - 1;
    return static_cast<int>(seconds);
}

pf::Color TournamentWhite(float alpha) { return pf::Color{1.f, 1.f, 1.f, alpha}; }

} // namespace

// ---------------------------------------------------------------- template

void ZuUIL_Tournament::BuildTemplate(pf::SceneObject& root) {
    using dw::templates::Caption;
    using dw::templates::Hit;
    using dw::templates::Place;
    constexpr int d = kTournamentDepth;
    // The caption is always named "Label", which is the name _OnCreate and SetStartLabel look for
    // under a button.
    const auto button = [](pf::SceneObject& parent, const char* name, float x, float y) {
        pf::SceneObject* made = Hit<pf::ui::Sprite>(parent, name, x, y, 200, 80, d)->gameObject();
        Caption(*made, "Label", 0, 0, d + 1);
        return made;
    };
    // The names given here are the contract with _OnCreate, which finds the widgets by name and
    // parent. Renaming or moving one here without changing the lookup leaves its reference empty.
    Place(root, "Sprite_IconBg", -500, 300)->AddComponent<pf::ui::Sprite>()->SetDepth(d);
    Place(root, "Sprite_TierIcon", -500, 300)->AddComponent<pf::ui::Sprite>()->SetDepth(d + 1);
    Caption(root, "Label_Tier", -500, 240, d);
    Hit<pf::ui::Sprite>(root, "Btn_ToolTip", -420, 300, 60, 60, d);
    button(root, "Btn_TournamentRank", -300, 300);
    Caption(root, "Label_Rank", -500, 200, d);
    Caption(root, "Label_RankPercent", -500, 170, d);
    button(root, "Btn_TournamentShop", -100, 300);
    // Btn_Help has to stay below Anchor_B, as _OnCreate looks for the button under that anchor.
    Hit<pf::ui::Sprite>(*Place(root, "Anchor_B", 0, -330), "Btn_Help", 560, 0, 60, 60, d);

    pf::SceneObject* right = Place(root, "Right_Info", 400, 0);
    // The crowns flank the status title, one either side of it.
    for (const auto& [crown, x] : {std::pair{"Texture_Crown_R", 180}, std::pair{"Texture_Crown_L", -180}}) {
        pf::SceneObject* made = Place(*right, crown, float(x), 230);
        auto* picture = made->AddComponent<pf::ui::TextureWidget>();
        picture->SetDimensions(CROWN_SIZE, CROWN_SIZE);
        picture->SetDepth(d);
        auto* tween = made->AddComponent<pf::ui::TweenColor>();
        tween->from = TournamentWhite(1.f);
        tween->to = pf::Color{0.5f, 0.5f, 0.5f, 1.f};
        // Disabled at first, so the crowns do not pulse while the screen is being built;
        // PlayCrownTweenColor plays the tween later.
        tween->SetEnabled(false);
    }
    pf::SceneObject* title = Place(*right, "Label_StatusTitle", 0, 220);
    title->AddComponent<pf::ui::Label>()->SetDepth(d + 1);
    // A child of the title, so it moves with it, yet an object of its own, so UpdateData can hide
    // it while the title text stays.
    Place(*title, "Sprite_Bg", 0, 0)->AddComponent<pf::ui::Sprite>()->SetDepth(d);
    Caption(*right, "Label_StatusTime", 0, 180, d + 1);
    Place(*right, "Sprite_ModeBg", 0, 0)->AddComponent<pf::ui::Sprite>()->SetDepth(d - 1);
    pf::SceneObject* mode = Hit<pf::ui::Sprite>(*right, "Btn_Mode", 0, 0, 400, 300, d)->gameObject();
    Place(*mode, "Sprite_ModeBox", 0, 0)->AddComponent<pf::ui::Sprite>()->SetDepth(d);
    Caption(*mode, "Label_ModeTitle", -100, 100, d + 2);
    Caption(*mode, "Label_ModeReward", -100, 60, d + 2);
    Caption(*mode, "Label_ModeTicket", -100, 20, d + 2);
    Caption(*Place(*mode, "SelectModeLabel", -100, -100), "Label_ModeSelect", 0, 0, d + 2);
    Place(*mode, "Texture_Character_BG", 150, -100)->AddComponent<pf::ui::TextureWidget>()->SetDepth(d + 1);
    Place(*mode, "Texture_Character", 150, -100)->AddComponent<pf::ui::TextureWidget>()->SetDepth(d + 2);
    // Lies above the labels and pictures of the button, which reach up to d + 2, so that showing
    // it dims the whole mode box at once.
    Place(*mode, "Dim", 0, 0)->AddComponent<pf::ui::Sprite>()->SetDepth(d + 5);

    // Takes the same place as Right_Info, so the two must not be visible together: ShowReadyView
    // hides one as it shows the other.
    BuildGameReadySettingTemplate(*Place(root, "UIL_GameReadySetting", 400, 0), ZuE_UI_SCENE::L_Tournament);
    button(root, "Btn_Start", 400, -300);

    // Both parts share one position as well; they are alternatives for the same area.
    ZuUIL_TournamentPart_Preliminary::BuildTemplate(*Place(root, "Part_Preliminary", -200, -100));
    ZuUIL_TournamentPart_Final::BuildTemplate(*Place(root, "Part_Final", -200, -100));
    // Added last, when the children it works with are already in place.
    root.AddComponent<ZuUIL_Tournament>();
}

// ---------------------------------------------------------------- creation

void ZuUIL_Tournament::_OnCreate() {
    pf::SceneObject* self = gameObject();
    ZuUIManager& ui = ZuUIManager::Instance();
    ZuObjectFinder::FindComponent(self, "Sprite_TierIcon", _tierIconSprite, false);
    ZuObjectFinder::FindComponent(self, "Sprite_IconBg", _tierIconBgSprite, false);
    ui.SetUILabel(self, "Label_Tier", "TOURNAMENT_05", true);
    // The click handlers hold this Ref and test it instead of capturing a bare this, so a click
    // that arrives after the screen is gone does nothing.
    pf::Ref<ZuUIL_Tournament> screen(this);
    // Looks up a button, ties it to a member function and hands back the button's object, or null
    // when there is none. That is why the callers below test the result before they label or
    // search it.
    const auto bind = [&](pf::SceneObject* parent, const char* name, void (ZuUIL_Tournament::*handler)()) {
        return ZuUIButton::EventClick(parent, name, [screen, handler] {
            if (screen) (screen.Get()->*handler)();
        });
    };
    // Kept beyond the binding because the tooltip box is later placed relative to this button.
    _toolTipObj = pf::Ref<pf::SceneObject>(bind(self, "Btn_ToolTip", &ZuUIL_Tournament::OnClick_Btn_ToolTip));
    if (pf::SceneObject* rank = bind(self, "Btn_TournamentRank", &ZuUIL_Tournament::OnClick_Btn_Rank))
        ui.SetUILabel(rank, "Label", "TOURNAMENT_06", true);
    ZuObjectFinder::FindComponent(self, "Label_Rank", _rankLabel, false);
    ZuObjectFinder::FindComponent(self, "Label_RankPercent", _rankPercentLabel, false);
    if (pf::SceneObject* shop = bind(self, "Btn_TournamentShop", &ZuUIL_Tournament::OnClick_Btn_Shop))
        ui.SetUILabel(shop, "Label", "TOURNAMENT_30", true);
    if (pf::SceneObject* anchor = ZuObjectFinder::FindChild(self, "Anchor_B"))
        bind(anchor, "Btn_Help", &ZuUIL_Tournament::OnClick_Btn_Help);

    _rightInfoObj = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(self, "Right_Info"));
    if (pf::SceneObject* right = _rightInfoObj.Get()) {
        const char* crowns[] = {"Texture_Crown_R", "Texture_Crown_L"};
        // Loaded once and shared by both crowns.
        pf::Texture2D* crownPicture = ZuResourceManager::Instance().LoadTexture2D(CROWN_TEXTURE_NAME, false);
        for (int i = 0; i < 2; ++i) {
            ZuObjectFinder::FindComponent(right, crowns[i], _crownTweenColors[i], false);
            if (auto* crown = ZuObjectFinder::FindComponent<pf::ui::TextureWidget>(right, crowns[i], false))
                crown->SetMainTexture(crownPicture);
        }
        ZuObjectFinder::FindComponent(right, "Label_StatusTitle", _statusTitleLabel, false);
        // The background is searched below the title itself, so the title has to be found first.
        if (_statusTitleLabel)
            _statusTitleBgObj = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(_statusTitleLabel->gameObject(), "Sprite_Bg"));
        ZuObjectFinder::FindComponent(right, "Label_StatusTime", _statusTimeLabel, false);
        ZuObjectFinder::FindComponent(right, "Sprite_ModeBg", _modeBgSprite, false);
        if (pf::SceneObject* mode = bind(right, "Btn_Mode", &ZuUIL_Tournament::OnClick_Btn_SelectMode)) {
            ZuObjectFinder::FindComponent(mode, "Label_ModeTitle", _modeTitleLabel, false);
            ZuObjectFinder::FindComponent(mode, "Label_ModeReward", _modeRewardLabel, false);
            ZuObjectFinder::FindComponent(mode, "Label_ModeTicket", _modeMoneyLabel, false);
            _selectModeLabelObj = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(mode, "SelectModeLabel"));
            if (_selectModeLabelObj) ui.SetUILabel(_selectModeLabelObj.Get(), "Label_ModeSelect", "TOURNAMENT_13", true);
            ZuObjectFinder::FindComponent(mode, "Texture_Character", _modeCharacterTexture, false);
            ZuObjectFinder::FindComponent(mode, "Texture_Character_BG", _modeCharacterShadowTexture, false);
            ZuObjectFinder::FindComponent(mode, "Sprite_ModeBox", _modeButtonBgSprite, false);
            // The cover that UpdateMode shows while no mode may be chosen.
            _modeBtnLockObj = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(mode, "Dim"));
        }
    }

    if (pf::SceneObject* setting = ZuObjectFinder::FindChild(self, "UIL_GameReadySetting")) {
        auto* panel = setting->GetComponent<ZuUIL_GameReadySetting>();
        // An existing panel is reused and one is added only when the object has none, so the
        // object does not end up with two.
        if (!panel) panel = setting->AddComponent<ZuUIL_GameReadySetting>();
        panel->Init(ZuE_UI_SCENE::L_Tournament);
        _gameReadySetting = pf::Ref<ZuUIL_GameReadySetting>(panel);
    }
    _startBtnObj = pf::Ref<pf::SceneObject>(bind(self, "Btn_Start", &ZuUIL_Tournament::OnClick_Btn_Start));
    _partPreliminary = pf::Ref<ZuUIL_TournamentPart_Preliminary>(
        FindPart<ZuUIL_TournamentPart_Preliminary>(ZuE_UI_PART::L_Tournament_Preliminary, "Part_Preliminary"));
    _partFinal =
        pf::Ref<ZuUIL_TournamentPart_Final>(FindPart<ZuUIL_TournamentPart_Final>(ZuE_UI_PART::L_Tournament_Final, "Part_Final"));
}

// Entering and leaving run the same reset, so a loadout panel left open or an old status watch
// does not carry over into the next visit.
void ZuUIL_Tournament::_OnBegin() { Clear(); }

void ZuUIL_Tournament::_CloseScene() { Clear(); }

void ZuUIL_Tournament::Clear() {
    TournamentSetActive(_rightInfoObj, true);
    TournamentSetActive(_modeBtnLockObj, false);
    if (_gameReadySetting) _gameReadySetting->Show(false);
    TournamentSetActive(_startBtnObj, false);
    // This also ends the status watch, so its handle is emptied next; otherwise UpdateData would
    // hold a handle to a routine that is already stopped. A summary request on its way is not a
    // routine and is not stopped here, which is why OnSummaryAfterTurn checks the scene.
    StopAllRoutines();
    _statusWatch = {};
}

// ---------------------------------------------------------------- redraw

std::string ZuUIL_Tournament::StageName() {
    // IsFinalStage is false for an ended tournament, so the final's name appears only while its
    // stage is current and the tournament has started.
    return LocalizationDB::Dynamic(TournamentManager().IsFinalStage() ? "TOURNAMENT_FINAL" : "TOURNAMENT_PRELIMINARY");
}

const char* ZuUIL_Tournament::ModeTextureName(Mode mode) {
    switch (mode) {
    case Mode::Havrel: return "Havrel";
    case Mode::Zuzed: return "Zuzed";
    case Mode::Mage: return "MobFull_009";
    case Mode::Doriruru: return "Dovadovu";
    // No name for any other mode: UpdateMode then loads nothing and the pictures keep what they
    // showed.
    default: return nullptr;
    }
}

// Redraws the whole screen from the manager's present state. It may be called again at any time,
// as it replaces the running watch with a new one.
void ZuUIL_Tournament::UpdateData() {
    UpdateTier();
    UpdateRank();
    UpdateMode();
    // The old watch has to stop before a new one starts; two of them would both write the status
    // labels and both ask for a summary when the status turns.
    if (_statusWatch.IsRunning()) StopRoutine(_statusWatch);
    _statusWatch = StartRoutine(UpdateStatus());
    const bool ended = TournamentManager().IsEnd();
    // Forward runs the crowns from white to grey for an ended tournament, backward returns them to
    // white while it runs.
    PlayCrownTweenColor(ended);
    TournamentSetActive(_statusTitleBgObj, !ended);
}

void ZuUIL_Tournament::UpdateTier() {
    const auto& summary = TournamentManager().p_summary;
    // The border comes from the summary itself, not from the one selected for entry. Without a
    // summary the sprite for NONE is shown.
    const std::string sprite =
        LeagueBorderExtension::GetSpriteName(summary ? summary->leagueBorder : Duskwarden::Model::LeagueBorder::NONE);
    if (_tierIconSprite) _tierIconSprite->SetSpriteName(sprite);
    if (_tierIconBgSprite) _tierIconBgSprite->SetSpriteName(sprite);
}

void ZuUIL_Tournament::UpdateRank() {
    const ZuTournamentManager& manager = TournamentManager();
    const auto& summary = manager.p_summary;
    const bool taking = summary && summary->IsParticipated();
    // During stage 1 a participant has no settled place yet and sees the waiting text; the place
    // appears from stage 2 on or once the tournament has ended. A player who does not take part
    // gets the other waiting text.
    const bool placed = taking && (manager.IsEnd() || summary->stage != 1);
    const char* notYetKey = taking ? "TOURNAMENT_07_2" : "TOURNAMENT_07_1";
    if (placed) {
        TournamentSetText(_rankLabel, LocalizationDB::StringFormat("TOURNAMENT_24", StringUtil::GetNumberToDigit(summary->rank)));
        const double percent = summary->GetRankPercent();
        // Exactly zero is written as "0", other values with one decimal, so 12.34 reads 12.3.
        TournamentSetText(_rankPercentLabel,
                          LocalizationDB::StringFormat("TOURNAMENT_07", percent == 0.0 ? std::string("0")
                                                                                       : pf::Format("{0:F1}", percent)));
    } else {
        TournamentSetText(_rankLabel, LocalizationDB::Dynamic(notYetKey));
        // Emptied on purpose, or the percentage of an earlier redraw would stay beside the waiting
        // text.
        TournamentSetText(_rankPercentLabel, std::string());
    }
    // Half transparent while the label holds a waiting text instead of a place.
    if (_rankLabel) _rankLabel->SetColor(TournamentWhite(placed ? 1.f : 0.5f));
}

void ZuUIL_Tournament::UpdateMode() {
    const ZuTournamentManager& manager = TournamentManager();
    // For a participant this is the mode of their first entry, so a choice made on the screen does
    // not change what is drawn here.
    const Mode mode = manager.p_selectedMode();
    TournamentSetText(_modeTitleLabel, ZuTournamentMode::GetModeTitle(mode));
    TournamentSetText(_modeRewardLabel, ZuTournamentMode::GetModeReward(mode));
    TournamentSetText(_modeMoneyLabel, ZuTournamentMode::GetModePrize(mode));
    if (const char* name = ModeTextureName(mode)) {
        pf::Texture2D* picture = ZuResourceManager::Instance().LoadTexture2D(name, false);
        // The character and its shadow use the same picture; they differ in position alone.
        if (_modeCharacterTexture) _modeCharacterTexture->SetMainTexture(picture);
        if (_modeCharacterShadowTexture) _modeCharacterShadowTexture->SetMainTexture(picture);
    }
    const pf::Vector2 size = ZuTournamentMode::GetWidgetSize_CharacterTexture(mode);
    const pf::ui::SpriteFlip flip =
        ZuTournamentMode::GetFlip_CharacterTexture(mode) ? pf::ui::SpriteFlip::Horizontally : pf::ui::SpriteFlip::Nothing;
    // Gives either picture the same size and flip at its own position. The size is cut to whole
    // units by the casts.
    const auto place = [&](pf::ui::TextureWidget* picture, const pf::Vector3& at) {
        if (!picture) return;
        picture->transform()->SetLocalPosition(at);
        picture->SetDimensions(static_cast<int>(size.x), static_cast<int>(size.y));
        picture->SetFlip(flip);
    };
    place(_modeCharacterTexture.Get(), ZuTournamentMode::GetLocalPos_CharacterTexture(mode));
    place(_modeCharacterShadowTexture.Get(), ZuTournamentMode::GetLocalPos_CharacterShadowTexture(mode));
    if (_modeBgSprite) _modeBgSprite->SetColor(ZuTournamentMode::GetColorForModeBg(mode));
    if (_modeButtonBgSprite) _modeButtonBgSprite->SetColor(ZuTournamentMode::GetColorForModeBtnBg(mode));
    // The caption inviting a choice and the dimming cover are opposites: the caption shows only in
    // the entry window of stage 1, the cover at any other time.
    const bool selectable = manager.IsCanSelectMode();
    TournamentSetActive(_selectModeLabelObj, selectable);
    TournamentSetActive(_modeBtnLockObj, manager.IsEnd() || !selectable);
}

void ZuUIL_Tournament::PlayCrownTweenColor(bool isForward) {
    for (const auto& tween : _crownTweenColors)
        if (tween) tween->Play(isForward);
}

// ---------------------------------------------------------------- status watch

void ZuUIL_Tournament::UpdateStatusTitleLabel(Status status) {
    switch (status) {
    case Status::ENTRY: TournamentSetText(_statusTitleLabel, LocalizationDB::StringFormat("TOURNAMENT_02", StageName())); return;
    case Status::PARTICIPATE:
        TournamentSetText(_statusTitleLabel, LocalizationDB::StringFormat("TOURNAMENT_03", StageName()));
        return;
    // Covers FINISH, which applies before the start, without a summary, and also between the end
    // of a stage and the summary that names the next one.
    default: TournamentSetText(_statusTitleLabel, LocalizationDB::Dynamic("TOURNAMENT_04")); return;
    }
}

void ZuUIL_Tournament::UpdateStatusTimeLabel(Status status) {
    if (!_statusTimeLabel) return;
    _statusTimeLabel->gameObject()->SetActive(true);
    const ZuTournamentManager& manager = TournamentManager();
    switch (status) {
    case Status::ENTRY:
        _statusTimeLabel->SetText(
            LocalizationDB::StringFormat("TOURNAMENT_02_1", manager.GetRemainTimeToString_For_EnterDeadLine(false)));
        return;
    case Status::PARTICIPATE:
        _statusTimeLabel->SetText(LocalizationDB::StringFormat("TOURNAMENT_03_1", manager.GetRemainTimeToString_For_EndStage()));
        return;
    default:
        // With no opening ahead the manager answers 999 hours, so the text is then built from
        // 3596400 seconds and not from a negative span.
        _statusTimeLabel->SetText(LocalizationDB::StringFormat(
            "TOURNAMENT_02_2",
            ZuTimer::GetTimeToString_AutoUseTwoUnit(TournamentWholeSeconds(manager.GetRemainTimeForOpen()), false)));
        return;
    }
}

pf::Routine ZuUIL_Tournament::UpdateStatus() {
    // The watch remembers the status it began with and runs as long as the clock still yields the
    // same one. The stored summary does not move by itself, but the status does, for example from
    // ENTRY to PARTICIPATE when the entry window closes.
    const Status first = TournamentManager().GetParticipantStatus();
    while (TournamentManager().GetParticipantStatus() == first) {
        UpdateStatusTitleLabel(first);
        UpdateStatusTimeLabel(first);
        co_await pf::WaitForSeconds(STATUS_WATCH_SECONDS);
    }
    // Waits one more interval before asking. The labels keep their last text meanwhile, as the
    // loop that writes them has ended.
    co_await pf::WaitForSeconds(STATUS_WATCH_SECONDS);
    // The routine is finished once the request is sent, so the reply finds the screen through this
    // Ref. The watch does not start itself again; that is left to UpdateData.
    pf::Ref<ZuUIL_Tournament> screen(this);
    TournamentManager().RequestApi_Summary([screen] {
        if (screen) screen->OnSummaryAfterTurn();
    });
}

void ZuUIL_Tournament::OnSummaryAfterTurn() {
    // The UI manager picks the part from the new summary; when it keeps the
    // shown one the change does nothing, and the screen redraws itself.
    // A screen left while the summary was on its way stays left.
    if (ZuUIManager::Instance().p_curUIScene() != ZuE_UI_SCENE::L_Tournament) return;
    // Remembered before the call, since ChangeScene may move curPart; comparing afterwards tells
    // whether the part was switched.
    const ZuE_UI_PART before = curPart;
    ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_Tournament, before);
    if (curPart == before) UpdateData();
}

// ---------------------------------------------------------------- the mode

void ZuUIL_Tournament::SetMode(Mode mode) {
    // The choice is stored first because UpdateMode reads it back through the manager, which lets
    // the mode of a participant's first entry win over it.
    TournamentManager().SetSelectedMode(mode);
    UpdateMode();
}

void ZuUIL_Tournament::OnClick_Btn_SelectMode() {
    if (TournamentMatchingWaits()) return;
    ZuTournamentManager& manager = TournamentManager();
    // Asked before the mode test because an ended tournament fails that one too, and would
    // otherwise show the message meant for a closed choice.
    if (manager.IsEnd()) {
        TournamentShowBox("TOURNAMENT_SP_07");
        return;
    }
    if (!manager.IsCanSelectMode()) {
        TournamentShowBox("TOURNAMENT_SP_13");
        return;
    }
    if (auto* popup = ZuUIPopupManager::Instance().p_tournamentSelectMode<ZuUIL_Tournament_SelectMode_Popup>())
        popup->SetData(std::any{});
}

// ---------------------------------------------------------------- the entry

void ZuUIL_Tournament::StartMatching_First(LeagueBorder league) {
    // The border has to be stored before the check, which reads it back through
    // p_selectedLeagueBorder. For a player who already takes part, the border of their first entry
    // is used instead.
    TournamentManager().SetSelectedLeagueBorder(league);
    CheckCommonEnterMatchingFlow();
}

// Has no border to store: the check uses the one from the player's first entry or, failing that,
// the one selected before.
void ZuUIL_Tournament::StartMatching_Second() { CheckCommonEnterMatchingFlow(); }

void ZuUIL_Tournament::CheckCommonEnterMatchingFlow() {
    if (TournamentMatchingWaits()) return;
    const ZuTournamentManager& manager = TournamentManager();
    // Gathers what the entry is for and has it checked before anything on the screen changes;
    // ShowReadyView is called from the reply alone. Without a summary the stage is sent as 0.
    TournamentEnter enter;
    enter.tournamentType = static_cast<std::int32_t>(manager.p_selectedMode());
    enter.leagueBorder = manager.p_selectedLeagueBorder();
    enter.stage = manager.p_summary ? manager.p_summary->stage : 0;
    pf::Ref<ZuUIL_Tournament> screen(this);
    TournamentApi::RequestCheckEnterTournament(enter, [screen](const TournamentEntry&) {
        if (screen) screen->ShowReadyView();
    });
}

void ZuUIL_Tournament::ShowReadyView() {
    ZuPlayerInfo::Get().p_PlayMode = PlayMode::TOURNURMENT;
    // Trades the info side and the visible part for the loadout panel and the start button.
    // ClosedGameReadySetting brings the info side and the part back, so a piece hidden here has to
    // be shown again there.
    TournamentSetActive(_rightInfoObj, false);
    // Any part other than the preliminary one is treated as the final.
    if (curPart == ZuE_UI_PART::L_Tournament_Preliminary) {
        if (_partPreliminary) _partPreliminary->Show(false);
    } else if (_partFinal) {
        _partFinal->Show(false);
    }
    if (_gameReadySetting) {
        // The panel is shown first and then filled, so it does not open with the data of an
        // earlier visit left in place.
        _gameReadySetting->Show(true);
        _gameReadySetting->UpdateData();
    }
    TournamentSetActive(_startBtnObj, true);
    // Set each time the view opens, because the text depends on the stage and places of the latest
    // summary.
    SetStartLabel();
}

void ZuUIL_Tournament::SetStartLabel() {
    if (!_startBtnObj) return;
    auto* label = ZuObjectFinder::FindComponent<pf::ui::Label>(_startBtnObj.Get(), "Label", false);
    if (!label) return;
    const auto& summary = TournamentManager().p_summary;
    const std::int32_t maxStage = summary ? summary->modeSetting.maxStage : 0;
    // With a maxStage of 5, stages 1 to 4 take this text at once. In stage 5 the loop below looks
    // for the entry of stage 4 and shows the same text for place 1, the other one for any other
    // place.
    if (!summary || summary->stage < maxStage) {
        label->SetText(LocalizationDB::Dynamic("TOURNAMENT_17"));
        return;
    }
    // The final: the place of the stage before it decides the text; with no
    // such entry the label keeps what it showed.
    for (const TournamentEntry& entry : summary->userEntryList) {
        // The first entry of the stage before the last decides; later ones are not looked at.
        if (entry.stage != maxStage - 1) continue;
        label->SetText(LocalizationDB::Dynamic(entry.ranking == 1 ? "TOURNAMENT_17" : "TOURNAMENT_18"));
        return;
    }
}

void ZuUIL_Tournament::ClosedGameReadySetting() {
    // The counterpart of ShowReadyView, reached through the lobby hook of the loadout panel. It
    // restores the info side and the current part and hides the start button, but does not touch
    // the loadout panel itself.
    TournamentSetActive(_rightInfoObj, true);
    if (curPart == ZuE_UI_PART::L_Tournament_Preliminary) {
        if (_partPreliminary) _partPreliminary->Show(true);
    } else if (_partFinal) {
        _partFinal->Show(true);
    }
    TournamentSetActive(_startBtnObj, false);
}

// ---------------------------------------------------------------- the start

void ZuUIL_Tournament::OnClick_Btn_Start() {
    if (ZuNetworkManager::Instance().IsActivatedTeamPotential()) return;
    // The status is read at the moment of the click, because the entry window may have closed
    // while the player was still setting up the loadout. Only an open window leads to matching;
    // the other cases get a message.
    switch (TournamentManager().GetParticipantStatus()) {
    case Status::ENTRY: EnterTournamentMatching(); return;
    case Status::PARTICIPATE: TournamentShowBox("TOURNAMENT_SP_03"); return;
    default: TournamentShowBox("TOURNAMENT_SP_07"); return;
    }
}

void ZuUIL_Tournament::EnterTournamentMatching() {
    ZuNetworkManager& network = ZuNetworkManager::Instance();
    // Both this test and the missing socket leave before anything is registered, so a refused
    // start has no effect on the boosters or the supply boxes.
    if (network.CheckMatching()) return;
    MatchingSocket* socket = network.CreateMatchingSocket();
    if (!socket) return;
    // The role may be empty, in which case there is no tutorial flag to clear.
    if (auto* tutorial = dw::RoleOf<dw::LobbyTutorial>()) tutorial->SetIsTutorial(false);
    if (_gameReadySetting) {
        // The loadout's choices are registered before the skill change is sent, since the queue is
        // entered from that request's callback.
        _gameReadySetting->RegisterBoosters();
        _gameReadySetting->RegisterSupplyBoxs();
    }
    // The socket may be gone by the time the callback runs, so it is held through a Ref and tested
    // there.
    pf::Ref<MatchingSocket> matching(socket);
    network.ChangeActivatedPotentialSkill([matching] {
        if (!matching) return;
        // Player and user are looked up when the callback runs, not when the button was clicked,
        // so a user who has signed out in between is noticed here.
        ZuPlayerInfo* player = ZuPlayerInfo::Instance();
        if (!player || !player->p_user()) {
            ZuLogger::LogError("[ZuUIL_Tournament] no signed-in user");
            return;
        }
        // The perk is changed before the battle option is fetched, so the option is read after the
        // change was made.
        player->ChangeActivatedPerk();
        std::shared_ptr<Duskwarden::Model::BattleOptionParam> option = ZuNetworkManager::Instance().GetBattleOption();
        if (!option) {
            ZuLogger::LogError("[ZuUIL_Tournament] no battle option");
            return;
        }
        const auto& user = *player->p_user();
        // Reached only with a live socket, a user and a battle option. A vanished socket ends the
        // entry silently, the other two leave a line in the log.
        matching->EnterTournamentMatching(user.userNum, user.leaguePoint, *option);
    });
}

// ---------------------------------------------------------------- other buttons

void ZuUIL_Tournament::OnClick_Btn_ToolTip() {
    if (ZuUIG_ToolTipBox* tooltip = ZuUIManager::Instance().p_tooltipBox())
        tooltip->ShowMessage(std::string(), LocalizationDB::Dynamic("TOURNAMENT_TOOLTIP_01"), _toolTipObj.Get(),
                             E_DIRECTION::BottomRight, 0.f, 0.f);
}

void ZuUIL_Tournament::OnClick_Btn_Rank() {
    // ZuE_UI_PART::None asks for no particular part of the target scene; the shop button does the
    // same.
    ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_TournamentRank, ZuE_UI_PART::None);
}

void ZuUIL_Tournament::OnClick_Btn_Shop() {
    ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_TournamentShop, ZuE_UI_PART::None);
}

void ZuUIL_Tournament::OnClick_Btn_Help() {
    // The guide popup is shared by several topics, so the type passed in the any picks the
    // tournament's help. It has to be exactly this enum type, as an any gives its value back only
    // under the type it was stored with.
    if (auto* guide = ZuUIPopupManager::Instance().p_guide<ZuUIL_Guide_Popup>())
        guide->SetData(std::any(ZuUIL_Guide_Popup::ZuE_GUIDE_TYPE::TournamentHelp));
}
