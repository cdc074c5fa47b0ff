#pragma once
// One standing on the situation board ("UIL_Vote_Item"): the character's
// picture and name (or the unknown character's), its share of the listed
// votes on a bar, its rank and its votes in thousands groups. The rank and
// the votes show for a hidden character too.
#include <any>

#include "data/records/TournamentRecords.h"
#include "ui/widgets/ZuUIScrollViewItem.h"

namespace pf {
class SceneObject;
namespace ui {
class Label;
class TextureWidget;
} // namespace ui
} // namespace pf
class ZuUISlider;

class ZuUIL_Vote_Item : public ZuUIScrollViewItem {
public:
    static constexpr const char* TEMPLATE_NAME = "UIL_Vote_Item";
    static constexpr const char* UNKNOWN_TEXTURE = "Vote_Unknown";
    static constexpr const char* UNKNOWN_NAME = "Unknown";
    static constexpr const char* RANK_KEY = "VOTE_COMMON_01";
    static constexpr const char* VOTES_KEY = "VOTE_COMMON_02";

    struct ItemData {
        bool isUnknownCharacter = false;
        Duskwarden::Model::ZuVoteResultCharacter voteResultCharacter;
        float voteCountPercent = 0.f; // share of the listed votes, 0 to 1
    };

    static void BuildTemplate(pf::SceneObject& root);

    using ZuUIScrollViewItem::SetData;
    void SetData(const std::any& data) override;

    pf::ui::TextureWidget* p_characterTexture() const { return _characterTexture.Get(); }
    ZuUISlider* p_progressSlider() const { return _progressSlider.Get(); }
    pf::ui::Label* p_rankLabel() const { return _rankLabel.Get(); }
    pf::ui::Label* p_nameLabel() const { return _nameLabel.Get(); }
    pf::ui::Label* p_votesLabel() const { return _votesLabel.Get(); }

protected:
    void _Init() override;
    void _Clear() override;

private:
    pf::Ref<pf::ui::TextureWidget> _characterTexture;
    pf::Ref<ZuUISlider> _progressSlider;
    pf::Ref<pf::ui::Label> _rankLabel, _nameLabel, _votesLabel;
};
