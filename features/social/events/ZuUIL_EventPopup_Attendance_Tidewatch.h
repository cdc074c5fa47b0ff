#pragma once
// The board of the two special attendance events (keys 100 and 101, the
// templates "UIL_EventPopup_Tidewatch_Attendance" and
// "UIL_EventPopup_SkinReward_Attendance"): a fixed row of day slots in the
// template (slot i shows day i + 1) and a headline naming the first day's
// prize with a fixed text per event. Days before the count are stamped at
// once; today's slot is stamped at once unless the server counted it at
// this lobby entry, when the popup's announcement stamps it (SetComplete).
// Closing the popup stamps today's slot whether or not the stamp ran.
//
// A reward map with more days than the template has slots fills the slots
// it has, logs the day without one and leaves the rest of the board (the
// stamp of today, the labels, the countdown) as it was.
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "data/records/Goods.h"
#include "features/social/events/ZuEventPopupBase.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"

namespace pf {
class SceneObject;
namespace ui {
class Label;
class Sprite;
class TextureWidget;
class TweenScale;
} // namespace ui
} // namespace pf

class ZuUIL_ExpiredTimeLabel;

class ZuUIL_EventPopup_Attendance_Tidewatch : public ZuEventPopupBase {
public:
    static constexpr const char* SLOT_PREFIX = "Reward_";
    static constexpr const char* RAINBOW_TEXTURE = "rainbow";
    static constexpr const char* ANNIVERSARY_PRIZE_KEY = "GoodsName/ANNOUNCE/ANNIVERSARY_6TH";
    static constexpr const char* SKIN_PRIZE_KEY = "Concept/Skin_Name/03309";
    static constexpr int ANNOUNCE_ICON_HEIGHT = 75;
    static constexpr int SPRITE_ICON_HEIGHT = 50;

    // One day slot of the template.
    struct Reward {
        pf::Ref<pf::ui::Label> labelAttendanceDay;
        pf::Ref<pf::ui::TextureWidget> textureIcon;
        pf::Ref<pf::ui::Sprite> spriteIcon;
        pf::Ref<pf::ui::Label> labelName;
        pf::Ref<pf::ui::Label> labelCount;
        pf::Ref<pf::SceneObject> goReceived;
        pf::Ref<pf::ui::TweenScale> twScale;
        std::int32_t p_Day = 0;

        void Initialize(std::int32_t day, const Duskwarden::Model::Goods& goods, bool received);
        void SetComplete();
        // Plays the stamp tween forward and waits its duration.
        pf::Routine PlayTweenScale();
        bool IsReceived() const;
    };

    // A board with `slots` day slots ("Reward_1", ...).
    static void BuildBoard(pf::SceneObject& root, int slots);
    static void BuildTidewatchTemplate(pf::SceneObject& root);
    static void BuildSkinRewardTemplate(pf::SceneObject& root);

    // The slot of today (the record's count), or none.
    Reward* GetCurrentReward();
    void SetListItem(const std::map<std::int32_t, Duskwarden::Model::Goods>& rewards);
    // Waits 0.2 s, then stamps today's slot and waits its tween.
    pf::Routine SetComplete();

    const std::optional<AttendanceEventRecord>& p_attendanceEvtRecord() const { return _record; }
    std::vector<Reward>& p_rewards() { return rewards; }
    pf::ui::Label* p_title() const { return _labelTitle.Get(); }
    pf::ui::Label* p_firstRewardTitle() const { return _labelFirstRewardTitle.Get(); }
    pf::ui::Label* p_firstRewardName() const { return _labelFirstRewardName.Get(); }
    pf::ui::Label* p_period() const { return _labelPriod.Get(); }
    ZuUIL_ExpiredTimeLabel* p_resetTimer() const { return _labelExpiredTimer.Get(); }

    void Awake() override;

protected:
    void _SetData(const AttendanceEventRecord& record) override;
    void _OnBack() override { _Close(); }
    void _Close() override;

private:
    void Find();
    // False when a day has no slot (logged).
    bool FillSlots(const std::map<std::int32_t, Duskwarden::Model::Goods>& rewards);

    bool _found = false;
    std::optional<AttendanceEventRecord> _record;
    pf::Ref<pf::ui::Label> _labelTitle;
    pf::Ref<pf::ui::Label> _labelFirstRewardTitle;
    pf::Ref<pf::ui::Label> _labelFirstRewardName;
    pf::Ref<pf::ui::Label> _labelPriod;
    pf::Ref<ZuUIL_ExpiredTimeLabel> _labelExpiredTimer;
    std::vector<Reward> rewards;
};
