#pragma once
// The running bonus events on the navigation bar (lobby screen only): one
// icon per event, sorted by begin time, each hidden once its event has
// ended or while it has not begun (checked once a second); a touch shows
// the event's description.
#include <optional>
#include <vector>

#include "data/records/EventRecords.h"
#include "platform/engine/Object.h"
#include "platform/engine/ScriptBehaviour.h"
#include "platform/lib/DateTime.h"

namespace pf {
class SceneObject;
}
namespace pf::ui {
class Sprite;
class Table;
} // namespace pf::ui

class ZuUIL_BuffUI_Item : public pf::ScriptBehaviour {
public:
    static constexpr const char* kIcon = "Sprite_Icon";

    void Awake() override;
    // None hides the item.
    void SetData(const Duskwarden::Model::BonusRewardEvent* data);
    // Hides the item when its event is not running now.
    bool IsExpired();
    void SetActive(bool active);
    void OnClick_Icon();
    const std::optional<Duskwarden::Model::BonusRewardEvent>& p_data() const { return _data; }
    pf::ui::Sprite* p_sprIcon() const { return _sprIcon.Get(); }

private:
    std::optional<Duskwarden::Model::BonusRewardEvent> _data;
    pf::Ref<pf::ui::Sprite> _sprIcon;
};

class ZuUIL_BuffUI : public pf::ScriptBehaviour {
public:
    static constexpr const char* kTable = "Table_Buff";

    void Awake() override;
    void Update() override;
    void SetData();
    bool p_isShowBuff() const { return _isShowBuff; }
    const std::vector<pf::Ref<ZuUIL_BuffUI_Item>>& p_listBuff() const { return _listBuff; }

    // The list with `slots` item slots under its table.
    static void BuildTemplate(pf::SceneObject& root, int slots);

private:
    pf::Ref<pf::ui::Table> _tb;
    std::vector<pf::Ref<ZuUIL_BuffUI_Item>> _listBuff;
    bool _isShowBuff = false;
    pf::DateTime _nowData;
};
