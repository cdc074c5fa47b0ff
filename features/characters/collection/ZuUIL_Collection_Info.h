#pragma once
// The item info view of the goods collection screen (the screen's child
// "ItemInfo"): picture, name, type, amount and description of the owned
// entry chosen last, and the buttons that act on it: use or sell a trial-skin
// ticket, use a nickname ticket, decompose character DNA, or equip / apply a
// lobby item (voice pack, monologue, researcher title, matching card and the
// other cosmetics).
//
// - The screen calls Init once at its start and SetData for each choice;
//   SetData clears first, so nothing of the previous entry stays.
// - Use, sale and save replies replace the owned goods (ZuInvenManager), whose
//   update event makes the screen rebuild and choose again; the view itself
//   draws nothing from a reply.
// - Decided: equipping works on a copy of the owned entries of the type. The
//   changed flags, and the user record's researcher title and matching card,
//   are taken into the client only from a successful save: a failed save, or
//   a bound entry the inventory no longer holds, leaves the client as the
//   server knows it, so what is shown never claims an item is in use when the
//   server does not.
// - Every action first asks the matchmaking guard and does nothing while
//   matchmaking runs; missing entries or rows are logged and stop the action
//   without a box.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/records/OwnedGoods.h"
#include "platform/engine/Object.h"
#include "platform/engine/Vector.h"
#include "platform/engine/ScriptBehaviour.h"

namespace pf {
class SceneObject;
namespace ui {
class Label;
class Sprite;
class Table;
class TextureWidget;
} // namespace ui
} // namespace pf
class ZuUIButton;
class ZuUIL_Dna_Icon;
struct SignatureData;

class ZuUIL_CollectionItemInfoView : public pf::ScriptBehaviour {
public:
    using InvenGoods = Duskwarden::Model::InvenGoods;
    using GoodsType = Duskwarden::Model::GoodsType;

    static constexpr const char* CHILD_NAME = "ItemInfo";

    // Builds the view's children under root (the screen template's
    // "ItemInfo" object).
    static void BuildTemplate(pf::SceneObject& root);

    // Finds the children, captions the sale button, hooks both buttons and
    // remembers the picture boxes. Called by the screen's start; a second
    // call does nothing.
    void Init();
    // Empty texts, no picture, DNA icon hidden, no bound entry.
    void Clear();
    // Shows the entry (none only clears). The entry is shared with the
    // screen's list; the view reads it when a button is pressed.
    void SetData(std::shared_ptr<InvenGoods> invenGoods);
    // Fits the picture into the sprite box (isSprite) or the texture box.
    void SetDimensions(bool isSprite);

    void OnClickInteractionButton();
    void OnClickSaleButton();

    // The actions behind the interaction button.
    void UseExperienceTicket();
    void UseNickChangeTicket();
    void DecomposeDna();
    void ChangeInvenGoods();

    // Set the in-use flags of the owned entries of the bound goods' type
    // (entries) for equipping `bound` and answer the message to show (empty:
    // the caller uses the generic "changed" message). The user record's
    // title and card code to write after a successful save go to `userCode`
    // (left as it is when the type carries none).
    struct UserCodeChange {
        bool researcherTitle = false; // write researcherTitleCode
        bool matchingCard = false;    // write matchingCardCode
        std::int32_t code = 0;
    };
    static std::string SetVoiceTypeItem(const InvenGoods& bound, std::vector<InvenGoods>& entries);
    static std::string SetMonologueTypeItem(const InvenGoods& bound, std::vector<InvenGoods>& entries);
    static std::string SetResearcherTitleTypeItem(const InvenGoods& bound, std::vector<InvenGoods>& entries,
                                                  UserCodeChange& userCode);
    static std::string SetMatchingCardTypeItem(const InvenGoods& bound, std::vector<InvenGoods>& entries,
                                               UserCodeChange& userCode);

    // --- what the screen and tests read ---
    const InvenGoods* p_bindInvenGoods() const { return _bindInvenGoods.get(); }
    pf::ui::Label* p_typeLabel() const { return _typeLabel.Get(); }
    pf::ui::Label* p_nameLabel() const { return _nameLabel.Get(); }
    pf::ui::Label* p_amountLabel() const { return _amountLabel.Get(); }
    pf::ui::Label* p_descLabel() const { return _descLabel.Get(); }
    pf::ui::Label* p_interactionLabel() const { return _interactionLabel.Get(); }
    pf::ui::Label* p_saleLabel() const { return _saleLabel.Get(); }
    ZuUIButton* p_interactionButton() const { return _interactionButton.Get(); }
    ZuUIButton* p_saleButton() const { return _saleButton.Get(); }
    pf::ui::Sprite* p_iconSprite() const { return _iconSprite.Get(); }
    pf::ui::TextureWidget* p_iconTexture() const { return _iconTexture.Get(); }
    ZuUIL_Dna_Icon* p_iconDna() const { return _iconDna.Get(); }
    bool p_isInteractionEnabled() const { return _interactionEnabled; }

private:
    void SetPicture(const InvenGoods& goods);
    void SetDescription(const InvenGoods& goods);
    void SetAmount(const InvenGoods& goods);
    void SetInteractionButton(const InvenGoods& goods);
    // The owned EXPERIENCE_TICKET entry of the bound sub type; none is logged.
    const InvenGoods* FindOwnedTicket(const char* action) const;
    // Use (or sell) the ticket after the player's OK.
    static void SendTicket(const InvenGoods& ticket, bool sell);

    pf::Ref<pf::ui::Label> _typeLabel;
    pf::Ref<pf::ui::Sprite> _iconSprite;
    pf::Ref<pf::ui::TextureWidget> _iconTexture;
    pf::Ref<ZuUIL_Dna_Icon> _iconDna;
    pf::Ref<pf::ui::Label> _nameLabel;
    pf::Ref<pf::ui::Label> _amountLabel;
    pf::Ref<pf::ui::Label> _descLabel;
    pf::Ref<pf::ui::Table> _buttonTable;
    pf::Ref<ZuUIButton> _saleButton;
    pf::Ref<ZuUIButton> _interactionButton;
    pf::Ref<pf::ui::Label> _interactionLabel;
    pf::Ref<pf::ui::Label> _saleLabel;
    std::shared_ptr<InvenGoods> _bindInvenGoods;
    pf::Vector2 _spriteLocalSize;
    pf::Vector2 _textureLocalSize;
    bool _isInit = false;
    bool _interactionEnabled = true;
    // Each SetData takes a new number: a membership reply for an entry no
    // longer shown writes nothing.
    std::uint64_t _showSerial = 0;
};
