#pragma once
// The story page of the character detail screen (part L_Character_Detail_Data_Story,
// "Part_Data_Story"): the selected character's short story episodes from the
// client table "CharacterStoryData.xml". An episode opens when the player's
// D_GROWTH signature of that character has reached its trust level (no
// signature: level 0); a tapped open episode is confirmed, the screen fades
// out and the story plays through the lobby's story role, fading back in at
// its end (also when it could not play).
//
//   <CharacterStoryData>
//     <Zividu> <Episode Level="1" TrustLevel="0"/> ... </Zividu>
//   </CharacterStoryData>
//
// Decided:
// - A class element that names no class is logged and skipped; an episode
//   with a missing or unreadable number is logged and kept with 0 there, so
//   one bad row never hides the rest of the table.
// - A tap while an episode is being confirmed or played starts nothing more:
//   one story at a time.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/config/ModelEnums.h"
#include "platform/engine/Object.h"
#include "ui/ZuUIPart.h"
#include "ui/widgets/ZuUIScrollViewItem.h"

class ZuUIScrollView;
namespace pf {
class SceneObject;
namespace ui {
class Label;
}
} // namespace pf

class ZuUIL_CharacterDetail_Part_Data_Story : public ZuUIPart {
public:
    using CharacterClass = Duskwarden::Model::ZuE_CharacterClass;
    static constexpr const char* TABLE_NAME = "CharacterStoryData.xml";
    static constexpr const char* ITEM_TEMPLATE = "UIL_CharacterDetail_Story_Item";

    // One episode row.
    class StoryData {
    public:
        StoryData(CharacterClass classType, std::int32_t level, std::int32_t trustLevel)
            : _classType(classType), _level(level), _trustLevel(trustLevel) {}
        CharacterClass p_classType() const { return _classType; }
        std::int32_t p_level() const { return _level; }
        std::int32_t p_trustLevel() const { return _trustLevel; }

    private:
        CharacterClass _classType;
        std::int32_t _level;
        std::int32_t _trustLevel;
    };

    static void BuildTemplate(pf::SceneObject& root);

    void Awake() override;
    void Start() override;
    void _ChangePart() override;
    void _ClosePart() override;
    bool _OnBack() override { return false; }

    // Reads the table into the episode lists; a table that cannot be loaded leaves them empty.
    void GameDBLoad();

    const std::map<CharacterClass, std::vector<StoryData>>& p_dicStoryData() const { return _dicStoryData; }
    ZuUIScrollView* p_scrollView() const { return _scr.Get(); }
    pf::ui::Label* p_lblEmptyData() const { return _lblEmptyData.Get(); }

private:
    std::map<CharacterClass, std::vector<StoryData>> _dicStoryData;
    pf::Ref<ZuUIScrollView> _scr;
    pf::Ref<pf::ui::Label> _lblEmptyData;
};

// One episode of the story page ("UIL_CharacterDetail_Story_Item").
class ZuUIL_CharacterDetail_Story_Item : public ZuUIScrollViewItem {
public:
    using StoryData = ZuUIL_CharacterDetail_Part_Data_Story::StoryData;
    static constexpr float FADE_SECONDS = 0.5f;

    static void BuildTemplate(pf::SceneObject& root);

    // Takes a StoryData; anything else is ignored.
    void SetData(const std::any& data) override;
    using ZuUIScrollViewItem::SetData;
    void OpenStoryUI(bool active);
    void OnClick_Btn_Play();

    bool p_isOpen() const { return _isOpenVoice; }
    const StoryData* p_storyData() const { return _storyData ? &*_storyData : nullptr; }
    // Whether an episode of any item is between its confirmation and its end.
    static bool p_isPlaying() { return _isPlaying; }

protected:
    void _Init() override;

private:
    static void PlayStory(StoryData data);

    std::optional<StoryData> _storyData;
    pf::Ref<pf::ui::Label> _lblTitle;
    pf::Ref<pf::ui::Label> _lblContents;
    pf::Ref<pf::ui::Label> _lblDisible;
    pf::Ref<pf::SceneObject> _goDisible;
    bool _isOpenVoice = false;
    bool _isInit = false;
    static inline bool _isPlaying = false;
};
