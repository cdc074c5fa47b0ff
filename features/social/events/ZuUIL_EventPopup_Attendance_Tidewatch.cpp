/*
 * Runs an attendance board whose day slots are fixed parts of the template instead of cells
 * created per reward. BuildBoard lays out the numbered slots, Find gathers them into rewards in
 * day order, and _SetData fills them from the event's table row and marks the attended days.
 * Today's slot is the one whose p_Day equals the record's attendance count. When that day was
 * counted just now, its stamp is left to the SetComplete routine or, failing that, to _Close.
 */
#include "features/social/events/ZuUIL_EventPopup_Attendance_Tidewatch.h"

#include <stdexcept>
#include <string>

#include "core/app/CoreResources.h"
#include "core/app/Roles.h"
#include "core/app/ZuObjectFinder.h"
#include "core/log/ZuLogger.h"
#include "core/text/LocalizationDB.h"
#include "data/model/GoodsResource.h"
#include "data/model/GoodsTexts.h"
#include "data/tables/AttendanceEventDB.h"
#include "data/tables/GameDB.h"
#include "features/social/events/ZuUIL_EventPopup_Attendance.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Texture.h"
#include "platform/engine/Wait.h"
#include "platform/lib/Format.h"
#include "platform/ui/Atlas.h"
#include "platform/ui/KitTweens.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TextureWidget.h"
#include "ui/TemplateParts.h"
#include "ui/ZuUIComponent.h"
#include "ui/lobbykit/ZuUIL_ExpiredTimeLabel.h"

using Duskwarden::Model::Goods;
using Duskwarden::Model::GoodsType;
using TidewatchEventId = Duskwarden::Model::AttendanceEventRecord::EventID;

namespace {

// Used just for building the templates. Elsewhere the number of slots is rewards.size(), as found
// by Find.
constexpr int TIDEWATCH_TEMPLATE_SLOTS = 7;

void TidewatchShow(pf::Component* widget, bool shown) {
    if (widget) widget->gameObject()->SetActive(shown);
}

} // namespace

// ---------------------------------------------------------------- the templates

void ZuUIL_EventPopup_Attendance_Tidewatch::BuildBoard(pf::SceneObject& root, int slots) {
    using dw::templates::Caption;
    using dw::templates::Place;
    Caption(root, "Label", -400, 250, 12);
    Caption(root, "Label_EventTitle", 0, 250, 12);
    Caption(root, "Label_EventTitle (1)", 0, 200, 12);
    Caption(root, "Label_EventTitle (2)", 0, 160, 12);
    Caption(root, "Label_Priod", 200, -250, 12);
    Caption(root, "Label_ResetTimer", 400, -250, 12);
    // Slot names are numbered from 1 without gaps, because Find stops at the first number it
    // cannot find.
    for (int i = 1; i <= slots; ++i) {
        const std::string name = SLOT_PREFIX + std::to_string(i);
        // Slots are 160 apart and seven of them are centred: slot 1 is at -480, slot 4 at 0 and
        // slot 7 at 480.
        pf::SceneObject* slot = Place(root, name.c_str(), -480.f + 160.f * static_cast<float>(i - 1), 0);
        Caption(*slot, "Label_Day", 0, 60, 12);
        Place(*slot, "Texture_Icon", 0, 0)->AddComponent<pf::ui::TextureWidget>()->SetDepth(11);
        Place(*slot, "Sprite_Icon", 0, 0)->AddComponent<pf::ui::Sprite>()->SetDepth(11);
        Caption(*slot, "Label_Name", 0, -50, 12);
        Caption(*slot, "Label_Count", 0, -80, 12);
        pf::SceneObject* received = Place(*slot, "Received", 0, 0);
        // The stamp is a child of Received, so the slot can show or hide it through the parent
        // while the tween scales the sprite itself.
        pf::SceneObject* stamp = Place(*received, "Sprite_Stamp", 0, 0);
        stamp->AddComponent<pf::ui::Sprite>()->SetDepth(13);
        auto* tween = stamp->AddComponent<pf::ui::TweenScale>();
        tween->from = pf::Vector3(2.f, 2.f, 1.f);
        tween->to = pf::Vector3(1.f, 1.f, 1.f);
        tween->duration = 0.3f;
        tween->SetEnabled(false);
        // A fresh slot counts as not received until Initialize or SetComplete switches this on.
        received->SetActive(false);
    }
    // Added after the slots, so that they are in place when the component's Find collects them.
    root.AddComponent<ZuUIL_EventPopup_Attendance_Tidewatch>();
}

void ZuUIL_EventPopup_Attendance_Tidewatch::BuildTidewatchTemplate(pf::SceneObject& root) {
    BuildBoard(root, TIDEWATCH_TEMPLATE_SLOTS);
}

void ZuUIL_EventPopup_Attendance_Tidewatch::BuildSkinRewardTemplate(pf::SceneObject& root) {
    BuildBoard(root, TIDEWATCH_TEMPLATE_SLOTS);
}

void ZuUIL_EventPopup_Attendance_Tidewatch::Awake() { Find(); }

void ZuUIL_EventPopup_Attendance_Tidewatch::Find() {
    // Awake and _SetData both call this. Besides saving lookups, the check prevents the slots from
    // being appended to rewards a second time.
    if (_found) return;
    _found = true;
    pf::SceneObject* go = gameObject();
    ZuObjectFinder::FindComponent(go, "Label_EventTitle", _labelTitle, false);
    ZuObjectFinder::FindComponent(go, "Label_EventTitle (1)", _labelFirstRewardTitle, false);
    ZuObjectFinder::FindComponent(go, "Label_EventTitle (2)", _labelFirstRewardName, false);
    ZuObjectFinder::FindComponent(go, "Label_Priod", _labelPriod, false);
    ZuObjectFinder::FindComponent(go, "Label_ResetTimer", _labelExpiredTimer, true);
    // The template's slots, in day order.
    for (int i = 1;; ++i) {
        pf::SceneObject* slot = ZuObjectFinder::FindChild(go, SLOT_PREFIX + std::to_string(i));
        // The board's size comes from this stop: the slot for day n ends up at index n - 1, which
        // FillSlots relies on.
        if (!slot) break;
        Reward reward;
        ZuObjectFinder::FindComponent(slot, "Label_Day", reward.labelAttendanceDay, false);
        ZuObjectFinder::FindComponent(slot, "Texture_Icon", reward.textureIcon, false);
        ZuObjectFinder::FindComponent(slot, "Sprite_Icon", reward.spriteIcon, false);
        ZuObjectFinder::FindComponent(slot, "Label_Name", reward.labelName, false);
        ZuObjectFinder::FindComponent(slot, "Label_Count", reward.labelCount, false);
        reward.goReceived = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(slot, "Received"));
        rewards.push_back(std::move(reward));
    }
}

// ---------------------------------------------------------------- one slot

void ZuUIL_EventPopup_Attendance_Tidewatch::Reward::Initialize(std::int32_t day, const Goods& goods, bool received) {
    // An exception is logged and ends the filling of this slot alone, so FillSlots carries on with
    // the remaining days.
    try {
        // Set before the texts and icons, so GetCurrentReward can still find the slot if a later
        // step throws.
        p_Day = day;
        ZuUIComponent::SetLabel(labelAttendanceDay.Get(), LocalizationDB::StringFormat(ZuUIL_EventPopup_Attendance::DAY_KEY, day));
        auto* resources = dw::RoleOf<dw::CoreResources>();
        if (goods.goodsType() == GoodsType::ANNOUNCE) {
            const auto resource = GoodsExtension::ResourceMeta<Duskwarden::Resource::ZuAnnounceGoodsResource>(goods);
            pf::Texture* texture = resource ? resource->GetThumTexture() : nullptr;
            // An announce reward without its own thumbnail shows the shared rainbow texture,
            // provided CoreResources is available.
            if (!texture && resources) texture = resources->LoadTexture(RAINBOW_TEXTURE, false);
            if (pf::ui::TextureWidget* icon = textureIcon.Get()) {
                ZuUIComponent::SetTexture(icon, texture, false);
                // The height check avoids a division by zero; without a usable texture the widget
                // keeps its previous ratio. A 300 by 200 texture gives 1.5, so the icon becomes
                // one and a half times ANNOUNCE_ICON_HEIGHT wide, with the fraction cut off.
                if (texture && texture->Height() > 0)
                    icon->aspectRatio = static_cast<float>(texture->Width()) / static_cast<float>(texture->Height());
                icon->keepAspectRatio = pf::ui::AspectRatioSource::BasedOnHeight;
                icon->SetDimensions(static_cast<int>(ANNOUNCE_ICON_HEIGHT * icon->aspectRatio), ANNOUNCE_ICON_HEIGHT);
            }
            // Both widgets are set each time, so a slot filled again with another kind of goods
            // does not show two icons.
            TidewatchShow(textureIcon.Get(), true);
            TidewatchShow(spriteIcon.Get(), false);
        } else {
            const auto atlasType = GoodsTexts::GetSpriteAtlas(goods);
            pf::ui::Atlas* atlas =
                atlasType && resources ? resources->LoadAtlas(PfEnumTable(*atlasType).ToString(*atlasType)) : nullptr;
            const std::string spriteName = GoodsTexts::GetSpriteName(goods).value_or(std::string());
            if (pf::ui::Sprite* icon = spriteIcon.Get()) {
                if (atlas)
                    ZuUIComponent::SetSprite(icon, atlas, spriteName, false);
                else
                    ZuUIComponent::SetSprite(icon, spriteName, false);
                // The proportions come from the sprite's entry in the atlas. Without an atlas or
                // an entry, the icon keeps its former ratio and is still sized to
                // SPRITE_ICON_HEIGHT.
                const pf::ui::SpriteData* data = atlas ? atlas->GetSprite(spriteName) : nullptr;
                if (data && data->height > 0)
                    icon->aspectRatio = static_cast<float>(data->width) / static_cast<float>(data->height);
                icon->keepAspectRatio = pf::ui::AspectRatioSource::BasedOnHeight;
                icon->SetDimensions(static_cast<int>(SPRITE_ICON_HEIGHT * icon->aspectRatio), SPRITE_ICON_HEIGHT);
            }
            TidewatchShow(textureIcon.Get(), false);
            TidewatchShow(spriteIcon.Get(), true);
        }
        ZuUIComponent::SetLabel(labelName.Get(), GoodsTexts::GetName(goods));
        ZuUIComponent::SetLabel(labelCount.Get(), GoodsTexts::GetAmount(goods));
        if (pf::SceneObject* stamp = goReceived.Get()) {
            stamp->SetActive(received);
            // The tween is bound here and not in Find, so PlayTweenScale has nothing to play on a
            // slot that was never initialized.
            twScale = pf::Ref<pf::ui::TweenScale>(ZuObjectFinder::FindComponent<pf::ui::TweenScale>(stamp, "Sprite_Stamp", false));
        }
    } catch (const std::exception& error) {
        ZuLogger::LogException(error);
    }
}

// Can only switch the stamp on, so calling it again on a received slot changes nothing. Initialize
// is what can switch it off.
void ZuUIL_EventPopup_Attendance_Tidewatch::Reward::SetComplete() {
    if (pf::SceneObject* stamp = goReceived.Get()) stamp->SetActive(true);
}

bool ZuUIL_EventPopup_Attendance_Tidewatch::Reward::IsReceived() const {
    const pf::SceneObject* stamp = goReceived.Get();
    return stamp && stamp->ActiveSelf();
}

pf::Routine ZuUIL_EventPopup_Attendance_Tidewatch::Reward::PlayTweenScale() {
    pf::ui::TweenScale* tween = twScale.Get();
    if (!tween) co_return;
    // Copied before the wait, so the tween is not touched again once the routine resumes. An
    // awaiting caller continues when the animation's time is up.
    const float duration = tween->duration;
    tween->ResetToBeginning();
    tween->PlayForward();
    co_await pf::WaitForSeconds(duration);
}

// ---------------------------------------------------------------- the board

ZuUIL_EventPopup_Attendance_Tidewatch::Reward* ZuUIL_EventPopup_Attendance_Tidewatch::GetCurrentReward() {
    // Gives null without a record or when no slot has the count's day. The pointer refers into
    // rewards, which grows only in Find, so it stays valid after that.
    if (!_record) return nullptr;
    for (Reward& reward : rewards)
        if (reward.p_Day == _record->attendanceCount) return &reward;
    return nullptr;
}

bool ZuUIL_EventPopup_Attendance_Tidewatch::FillSlots(const std::map<std::int32_t, Goods>& dayRewards) {
    const int count = _record ? _record->attendanceCount : 0;
    for (const auto& [day, goods] : dayRewards) {
        // Checked before the index below is formed. The map is in ascending order, so with seven
        // slots a reward for day 8 is refused after days 1 to 7 have been filled.
        if (day < 1 || day > static_cast<int>(rewards.size())) {
            ZuLogger::LogError(pf::Format("[EventAttendanceBoard] no slot for day {0} of event {1}", day,
                                          _record ? _record->eventId : 0));
            return false;
        }
        // Day 1 goes to index 0. With a count of 3, days 1 and 2 are received, and day 3 is left
        // for the caller to decide.
        rewards[static_cast<std::size_t>(day - 1)].Initialize(day, goods, day < count);
    }
    return true;
}

void ZuUIL_EventPopup_Attendance_Tidewatch::SetListItem(const std::map<std::int32_t, Goods>& dayRewards) {
    // The result can be dropped here, since FillSlots logs a day that has no slot itself.
    FillSlots(dayRewards);
}

void ZuUIL_EventPopup_Attendance_Tidewatch::_SetData(const AttendanceEventRecord& record) {
    Find();
    // FillSlots and GetCurrentReward read the attendance count from this copy, so it has to be set
    // before them.
    _record = record;
    const AttendanceEventDB* table = GameDB::attendanceEvent();
    const AttendanceEvent* row = table ? table->Find(record.eventId) : nullptr;
    if (!row) {
        ZuLogger::LogError(pf::Format("[EventAttendanceBoard] no attendance row for event {0}", record.eventId));
        return;
    }
    // A day without a slot ends the setup here: today's stamp, the titles and the countdown are
    // then left untouched.
    if (!FillSlots(row->rewards)) return;
    // Today's slot is stamped at once unless the day was counted just now, in which case the
    // SetComplete routine does it with the tween.
    if (Reward* today = GetCurrentReward())
        if (!record.isActivatedNow) today->SetComplete();
    ZuUIComponent::SetLabel(_labelTitle.Get(),
                            LocalizationDB::Dynamic(pf::Format("AttendanceEvent/Name/{0}", record.eventId)));
    // The last-day wording is reused with day 1, because this line announces the first reward.
    ZuUIComponent::SetLabel(_labelFirstRewardTitle.Get(),
                            LocalizationDB::StringFormat(ZuUIL_EventPopup_Attendance::LAST_DAY_KEY, 1));
    // Stays empty for an event other than the two below, which blanks the prize line.
    std::string prize;
    if (record.eventId == static_cast<int>(TidewatchEventId::SIXTH_ATTENDANCE))
        prize = LocalizationDB::Dynamic(ANNIVERSARY_PRIZE_KEY);
    else if (record.eventId == static_cast<int>(TidewatchEventId::NEW_YEAR_ATTENDANCE))
        prize = LocalizationDB::Dynamic(SKIN_PRIZE_KEY);
    ZuUIComponent::SetLabel(_labelFirstRewardName.Get(), prize);
    ZuUIComponent::SetLabel(_labelPriod.Get(), ZuUIL_EventPopup_Attendance::ExpiryLine(record));
    ZuUIL_EventPopup_Attendance::StartResetTimer(_labelExpiredTimer.Get());
}

pf::Routine ZuUIL_EventPopup_Attendance_Tidewatch::SetComplete() {
    co_await pf::WaitForSeconds(0.2f);
    if (Reward* today = GetCurrentReward()) {
        today->SetComplete();
        // Waits for the tween, so a caller awaiting this routine resumes after the stamp has
        // landed. If no slot matches the count, the routine ends after the first 0.2 s.
        co_await today->PlayTweenScale();
    }
}

// Stamps today's slot without the tween, so it ends up marked even if the board is closed before
// the SetComplete routine has reached it.
void ZuUIL_EventPopup_Attendance_Tidewatch::_Close() {
    if (Reward* today = GetCurrentReward()) today->SetComplete();
}
