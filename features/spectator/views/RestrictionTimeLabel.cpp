/*
 * Shows the followed player's area name, a countdown and a flickering alert with a siren, all fed
 * by the spectator's events. The remaining seconds are the shared state: StartTime and SyncTime
 * set them, Update lowers and prints them, and _flickering reads them to choose its pace.
 * UpdatePlaceLabel runs on enabling and on the hub's update event, and passes the area's status to
 * SetRestrictionAlert, which begins or ends the flicker and switches the siren with it.
 */
#include "features/spectator/views/RestrictionTimeLabel.h"

#include <algorithm>
#include <cmath>

#include "core/app/ZuObjectFinder.h"
#include "data/tables/FieldTypeDB.h"
#include "data/tables/GameDB.h"
#include "features/spectator/core/SpectateEventManager.h"
#include "features/spectator/core/Spectator.h"
#include "features/spectator/views/SpectateCommonUI.h"
#include "platform/engine/ColorMath.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Time.h"
#include "platform/engine/Wait.h"
#include "platform/lib/Format.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

namespace {

// Two near-black ends for the text fade: the fade to white starts from an alpha of 1/255, while
// the fade back finishes at exactly 0, fully transparent.
constexpr pf::Color kRestrictionLabelTextHidden{1.f / 255.f, 1.f / 255.f, 1.f / 255.f, 1.f / 255.f};
constexpr pf::Color kRestrictionLabelTextGone{1.f / 255.f, 1.f / 255.f, 1.f / 255.f, 0.f};

} // namespace

void RestrictionTimeLabel::BuildTemplate(pf::SceneObject& root) {
    using pf::TemplateRoot;
    pf::CreateChild(root, "BG", TemplateRoot::UI)->AddComponent<pf::ui::Sprite>();
    pf::SceneObject* desc = pf::CreateChild(root, "Label_Desc", TemplateRoot::UI);
    desc->AddComponent<pf::ui::Label>();
    desc->SetActive(false);
    pf::CreateChild(root, "PlaceLabel", TemplateRoot::UI)->AddComponent<pf::ui::Label>();
    pf::CreateChild(root, "TimeLabel", TemplateRoot::UI)->AddComponent<pf::ui::Label>();
    pf::CreateChild(root, "Siren", TemplateRoot::UI)->SetActive(false);
    // Added after the children, so the parts that Awake looks up by name already exist.
    root.AddComponent<RestrictionTimeLabel>();
}

std::string RestrictionTimeLabel::TimeText(int seconds) {
    // Also catches negative input, which would otherwise give negative quotients and remainders.
    // From 1 up the seconds are padded: 125 gives 125 / 60 = 2 and 125 % 60 = 5, so "2:05".
    if (seconds < 1) return "0:00";
    return pf::Format("{0}:{1:00}", seconds / 60, seconds % 60);
}

void RestrictionTimeLabel::Awake() {
    RestrictionAlertControl::Awake();
    ZuObjectFinder::FindComponent(gameObject(), "PlaceLabel", placeLabel, false);
    ZuObjectFinder::FindComponent(gameObject(), "TimeLabel", timeLabel, false);
    sirenObject = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(gameObject(), "Siren"));
    // Without a spectator at this moment no handler is added, and subscribed_ stays false so that
    // OnDestroy has nothing to undo.
    if (Spectator* spectator = Spectator::inst()) {
        spectator->eventManager().OnUpdate.Add(this, &RestrictionTimeLabel::UpdatePlaceLabel);
        spectator->eventManager().OnReceiveLog.Add(this, &RestrictionTimeLabel::SyncTime);
        subscribed_ = true;
    }
}

// Fills in the name and alert at once instead of waiting for the next update event.
void RestrictionTimeLabel::OnEnable() { UpdatePlaceLabel(); }

void RestrictionTimeLabel::OnDestroy() {
    Spectator* spectator = Spectator::inst();
    // The handlers are bound to this object, so they must be removed before it goes; if the
    // spectator is already gone, there is no hub left to remove them from.
    if (!subscribed_ || !spectator) return;
    spectator->eventManager().OnUpdate.Remove(this, &RestrictionTimeLabel::UpdatePlaceLabel);
    spectator->eventManager().OnReceiveLog.Remove(this, &RestrictionTimeLabel::SyncTime);
}

void RestrictionTimeLabel::Update() {
    // Once the count reaches 0 this returns early, so the "0:00" written by the last counting
    // frame stays until a new time is set.
    if (m_fieldRestrictRemainSec <= 0) return;
    m_fieldRestrictRemainSec = std::max(0.f, m_fieldRestrictRemainSec - pf::Time::DeltaTime());
    // Rounding up keeps "0:01" on screen while any fraction is left: 0.4 s shows as 1, and 0
    // appears only when the clamp above gives exactly 0.
    ShowTime(static_cast<int>(std::ceil(m_fieldRestrictRemainSec)));
}

void RestrictionTimeLabel::StartTime(float seconds) {
    // Zero is accepted and stops the count, but the label keeps its last text because Update then
    // returns before ShowTime.
    if (seconds >= 0) m_fieldRestrictRemainSec = seconds;
}

void RestrictionTimeLabel::SyncTime(const Duskwarden::Model::BattleActionSet& action) {
    if (action.restrictTimeLeft > 0) m_fieldRestrictRemainSec = static_cast<float>(action.restrictTimeLeft);
}

void RestrictionTimeLabel::SetPlaceLabel(const std::string& text) {
    if (placeLabel) placeLabel->SetText(text);
}

void RestrictionTimeLabel::UpdatePlaceLabel() {
    const SpectateCommonUI* bar = SpectateCommonUI::inst();
    Spectator* spectator = Spectator::inst();
    // Outside the detail panel, or with no followed player, the name and the alert are left as
    // they were.
    if (!bar || bar->State() != SpectateCommonUI::CurrentPanelState::DETAIL || !spectator) return;
    const Duskwarden::Model::PlayerInformation* player = spectator->context().current();
    if (!player) return;
    const FieldTypeDB* fields = GameDB::fieldType();
    // A missing field table blanks the name rather than leaving the previous area's.
    SetPlaceLabel(fields ? fields->GetFieldName(player->currentFieldType) : std::string());
    if (const MapInformation* area = spectator->context().MapInformation().GetFieldInformation(player->currentFieldType))
        SetRestrictionAlert(area->fieldStatus, area->isWillForever);
}

void RestrictionTimeLabel::SetRestrictionAlert(Duskwarden::Model::FieldStatus state, bool forever) {
    const SpectateCommonUI* bar = SpectateCommonUI::inst();
    const bool detail = bar && bar->State() == SpectateCommonUI::CurrentPanelState::DETAIL;
    // The panel is checked here too, as this method can be called without going through
    // UpdatePlaceLabel. PreBan in another panel therefore counts as no alert and ends the flicker.
    const bool alert = state == Duskwarden::Model::FieldStatus::PreBan && detail;
    if (alert)
        begin(forever);
    else
        end();
    if (sirenObject) sirenObject->SetActive(alert);
}

// Ends the alert whatever the panel or area status; the countdown and both texts are untouched.
void RestrictionTimeLabel::Default() {
    end();
    if (sirenObject) sirenObject->SetActive(false);
}

void RestrictionTimeLabel::ShowTime(int seconds) {
    if (timeLabel) timeLabel->SetText(TimeText(seconds));
}

// Loops without an exit of its own, so it runs until stopped from outside. Each cycle waits, fades
// to targetColor with white text, holds, then fades back to originColor while the text vanishes.
pf::Routine RestrictionTimeLabel::_flickering() {
    // Evaluated at each use, so a count that drops below FastModeSeconds, or is reset above it,
    // changes the pace in mid-cycle.
    const auto fast = [this] { return m_fieldRestrictRemainSec < FastModeSeconds; };
    const auto paint = [this](pf::Color background, pf::Color text) {
        if (bg) bg->SetColor(background);
        if (label) label->SetColor(text);
    };
    // Must be read before the first paint, since every fade back returns to this colour.
    if (bg) originColor = bg->GetColor();
    isPlaying = true;
    for (;;) {
        co_await pf::WaitForSeconds(durationWaitAtWhite * (fast() ? FastWaitAtWhite : 1.f));
        for (float tick = 0.f;;) {
            const float t = std::min(tick / durationRed, 1.f);
            paint(pf::ColorMath::Lerp(originColor, targetColor, t),
                  pf::ColorMath::Lerp(kRestrictionLabelTextHidden, pf::ColorMath::white, t));
            // Tested after painting, so the clamped t = 1 is drawn and the fade ends on its exact
            // final colour.
            if (t >= 1.f) break;
            tick += pf::Time::DeltaTime();
            co_await pf::WaitForFixedUpdate();
        }
        co_await pf::WaitForSeconds(durationWaitAtRed * (fast() ? FastWaitAtRed : 1.f));
        for (float tick = 0.f;;) {
            // The length is worked out again on every step, so entering fast mode during this fade
            // changes t from the next step on. The fade to red above has no fast factor.
            const float t = std::min(tick / (durationOriginal * (fast() ? FastOriginal : 1.f)), 1.f);
            paint(pf::ColorMath::Lerp(targetColor, originColor, t),
                  pf::ColorMath::Lerp(pf::ColorMath::white, kRestrictionLabelTextGone, t));
            if (t >= 1.f) break;
            tick += pf::Time::DeltaTime();
            co_await pf::WaitForFixedUpdate();
        }
    }
}
