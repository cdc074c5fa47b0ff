#pragma once
// One quest cell ("UIL_Quest_Item"): the reward's icon and amount, the
// quest's text and kind, the progress bar, the scene tag, the event tag of
// daily event quests, and the receive button with its red dot. The shared
// list of the quest screen, the growth page and (as a base) the pass page
// use it. A quest missing from the quest table hides its cell, logged.
#include <any>
#include <optional>
#include <string>

#include "data/records/QuestRecords.h"
#include "platform/engine/Object.h"
#include "ui/widgets/ZuUIScrollViewItem.h"

class QuestData;
class ZuUISlider;

namespace pf {
class SceneObject;
namespace ui {
class Label;
class Sprite;
} // namespace ui
} // namespace pf

class ZuUIL_Quest_Item : public ZuUIScrollViewItem {
public:
    using QuestProgress = Duskwarden::Model::QuestProgress;

    static constexpr const char* MISSING_QUEST_LOG = "퀘스트아이디가 {0}인 퀘스트데이터가 없습니다";

    ZuUIL_Quest_Item() = default;
    ZuUIL_Quest_Item(const ZuUIL_Quest_Item& other) : ZuUIScrollViewItem(other) {}

    static void BuildTemplate(pf::SceneObject& root);
    // The children of a cell, without its component (the pass cell's too).
    static void BuildCell(pf::SceneObject& root);

    using ZuUIScrollViewItem::SetData;
    // Shows a QuestProgress; anything else is ignored.
    void SetData(const std::any& data) override;
    void UpdateData_Progress();
    void UpdateTag(const QuestData& questData);
    // The receive button's press.
    void ClickReceive() { _OnClick_Btn_Receive(); }

    // The receive button's text key for a record.
    static std::string ReceiveKeyOf(const QuestProgress& progress);
    // The scene tag's sprite of a quest scene kind.
    static std::string TagSpriteOf(Duskwarden::Model::QuestSceneType sceneType);

    const std::optional<QuestProgress>& p_questProgress() const { return _questProgress; }
    pf::ui::Label* p_receiveBtnLabel() const { return _receiveBtnLabel.Get(); }
    pf::SceneObject* p_receiveBtn() const { return _receiveBtn.Get(); }
    pf::SceneObject* p_redDot() const { return _redDotObj.Get(); }
    pf::SceneObject* p_clearObj() const { return _clearObj.Get(); }
    pf::SceneObject* p_eventTag() const { return _eventTagObj.Get(); }
    ZuUISlider* p_progressSlider() const { return _progressSlider.Get(); }
    pf::ui::Sprite* p_tagSprite() const { return _tagSprite.Get(); }
    pf::ui::Label* p_awardCountLabel() const { return _awardCountLabel.Get(); }

protected:
    // The children every quest cell has.
    void InitCommon();
    void _Init() override;
    virtual void _UpdateData(const QuestData& questData);
    virtual void _UpdateReceiveBtn();
    virtual void _OnClick_Btn_Receive();

    pf::Ref<pf::ui::Sprite> _awardIconSprite;
    pf::Ref<pf::ui::Label> _awardCountLabel;
    pf::Ref<pf::ui::Label> _descLabel;
    pf::Ref<pf::ui::Label> _questLabel;
    pf::Ref<pf::ui::Sprite> _tagSprite;
    pf::Ref<ZuUISlider> _progressSlider;
    pf::Ref<pf::SceneObject> _receiveBtn;
    pf::Ref<pf::ui::Label> _receiveBtnLabel;
    pf::Ref<pf::SceneObject> _clearObj;
    pf::Ref<pf::SceneObject> _redDotObj;
    pf::Ref<pf::SceneObject> _eventTagObj;
    std::optional<QuestProgress> _questProgress;
};
