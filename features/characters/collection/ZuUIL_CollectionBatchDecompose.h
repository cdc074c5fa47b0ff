#pragma once
// Decomposing character DNA back into DNA samples from the goods collection
// (ZuUIL_Collection), in two ways:
// - one entry: the item info view opens the decompose popup
//   (p_collectionDecompose, "UIL_Collection_Decompose_Popup") with a
//   ZuCollectionDecomposeInfo; the popup picks the count and sends
//   GET "/signature/decompose/{c}/{t}/{n}";
// - a batch: in batch mode the batch view (the screen's "BatchInfo") sums the
//   ticked list entries, offers quick choices by signature type (radio boxes
//   "All", "A" .. "D"), and sends every ticked entry in one
//   POST "/signature/decompose/batch". The popup, opened with a
//   ZuCollectionBatchDecomposeInfo from a list item, then only narrows one
//   entry's count and writes it back to the screen.
//
// Both requests are SignatureApi's: refused while matchmaking runs, the
// loading overlay around them, and the reply written into the owned goods
// before the callback, whose event rebuilds the screen's list.
//
// Decided:
// - The slider's amount is the single-precision slider value times the
//   owned amount, the fraction dropped (0.4 of 2 is 0), as the gauge's own
//   arithmetic is single precision; the batch popup never goes below 1.
// - A single decompose also asks for at most the owned amount: the slider
//   and the steps cannot pass it, so the count sent never exceeds what the
//   player owns.
#include <functional>
#include <map>
#include <optional>
#include <memory>
#include <string>
#include <vector>

#include "data/records/GoodsSubTypes.h"
#include "data/records/OwnedGoods.h"
#include "platform/engine/Object.h"
#include "platform/engine/ScriptBehaviour.h"
#include "ui/ZuUIPopup.h"

namespace pf {
class SceneObject;
namespace ui {
class Label;
class Sprite;
} // namespace ui
} // namespace pf
class ZuUIButton;
class ZuUISlider;
class ZuUIL_Dna_Icon;
struct ZuCollectionItemInfo;
struct SignatureData;
enum class ZuE_TabSortType : std::int32_t;

// What the popup decomposes: the owned character DNA entry and its
// signature table row.
struct ZuCollectionDecomposeInfo {
    ZuCollectionDecomposeInfo() = default;
    ZuCollectionDecomposeInfo(std::shared_ptr<Duskwarden::Model::InvenGoods> goods, const SignatureData* signatureData)
        : goods(std::move(goods)), signatureData(signatureData) {}
    virtual ~ZuCollectionDecomposeInfo() = default;

    std::shared_ptr<Duskwarden::Model::InvenGoods> goods;
    // A row of GameDB's signature table, which outlives the popup.
    const SignatureData* signatureData = nullptr;
};

// The same for one entry of a batch, with the count chosen so far.
struct ZuCollectionBatchDecomposeInfo : ZuCollectionDecomposeInfo {
    ZuCollectionBatchDecomposeInfo() = default;
    ZuCollectionBatchDecomposeInfo(int decomposeAmount, std::shared_ptr<Duskwarden::Model::InvenGoods> goods,
                                   const SignatureData* signatureData)
        : ZuCollectionDecomposeInfo(std::move(goods), signatureData), decomposeAmount(decomposeAmount) {}

    int decomposeAmount = 0;
};

// One quick choice of the batch view: a mark that flips on a tap, telling
// the collection screen to tick by its signature type (NONE: all).
class ZuBatchRadioBox {
public:
    using SignatureType = ZuScript::GameDB::ZuE_SignatureType;
    using Handler = std::function<void(SignatureType)>;

    ZuBatchRadioBox(pf::SceneObject* root, SignatureType type, Handler onClick);

    void Clear() { SetCheckActive(false); }
    void OnClickRadioBox();
    void SetCheckActive(bool active);
    bool IsActiveRadioBox() const;
    pf::SceneObject* p_root() const { return _root.Get(); }

private:
    pf::Ref<pf::SceneObject> _root;
    pf::Ref<pf::SceneObject> _checkObject;
    SignatureType _bindSignatureType;
    Handler _onClick;
};

class ZuUIL_CollectionBatchInfoView : public pf::ScriptBehaviour {
public:
    using SignatureType = ZuScript::GameDB::ZuE_SignatureType;

    static constexpr const char* CHILD_NAME = "BatchInfo";
    static constexpr const char* SAMPLE_SPRITE = "Icon_SampleDna";

    // The view's children under root (the screen template's "BatchInfo").
    static void BuildTemplate(pf::SceneObject& root);

    // Finds the children, wires the button and the boxes, captions them and
    // hides the view. A second call does nothing.
    void Init();
    void Clear();
    // DNA_BATCH: clears and shows the sample's icon and name, button greyed.
    void SetData(ZuE_TabSortType tab);
    // The total of the ticked entries' decompose amounts.
    void UpdateBatchInfo(const std::vector<std::shared_ptr<ZuCollectionItemInfo>>& entries);
    void OnClickBatchDecompose();
    void OnSelectRadioBox(SignatureType signatureType);

    int p_batchAmount() const { return _batchAmount; }
    pf::ui::Label* p_nameLabel() const { return _nameLabel.Get(); }
    pf::ui::Label* p_createCountLabel() const { return _createCountLabel.Get(); }
    ZuUIButton* p_decomposeButton() const { return _decomposeButton.Get(); }
    // NONE: the "All" box.
    ZuBatchRadioBox* p_radioBox(SignatureType type) const;

private:
    bool _isInit = false;
    pf::Ref<pf::ui::Sprite> _iconSprite;
    pf::Ref<pf::ui::Label> _nameLabel;
    pf::Ref<pf::ui::Label> _createCountLabel;
    int _batchAmount = 0;
    pf::Ref<ZuUIButton> _decomposeButton;
    std::unique_ptr<ZuBatchRadioBox> _allRadioBox;
    std::map<SignatureType, std::unique_ptr<ZuBatchRadioBox>> _radioBoxDic;
};

class ZuUIL_Collection_DecomposePopup : public ZuUIPopup {
public:
    static constexpr const char* TEMPLATE_NAME = "UIL_Collection_Decompose_Popup";
    static void BuildTemplate(pf::SceneObject& root);

    // The slider moved (or was set): the amount it stands for.
    void OnChangeSlider();
    // One step of the plus and minus hold buttons.
    void OnPlusStep();
    void OnMinusStep();
    void OnClickDecompose();

    float p_decomposeDnaAmount() const { return _decomposeDnaAmount; }
    bool p_isBatch() const { return _isBatch; }
    const Duskwarden::Model::InvenGoods* p_bindGoods() const { return _bindGoods.get(); }
    ZuUISlider* p_slider() const { return _decomposeSlider.Get(); }
    pf::ui::Label* p_buttonLabel() const { return _buttonLabel.Get(); }
    pf::ui::Label* p_nameLabel() const { return _nameLabel.Get(); }

protected:
    void _OnCreate() override;
    void _SetData(const std::any& data) override;
    void _Close() override;

private:
    void Bind(const ZuCollectionDecomposeInfo& info);
    int OwnedAmount() const;
    // Sets the slider to amount of the owned amount, which runs the handler.
    void SetAmount(int amount);

    pf::Ref<ZuUIL_Dna_Icon> _dnaIcon;
    pf::Ref<pf::ui::Label> _nameLabel;
    pf::Ref<ZuUISlider> _decomposeSlider;
    std::shared_ptr<Duskwarden::Model::InvenGoods> _bindGoods;
    const SignatureData* _bindSignatureData = nullptr;
    pf::Ref<pf::ui::Label> _buttonLabel;
    float _decomposeDnaAmount = 0.f;
    bool _isBatch = false;
    // The exact count a step or an opening set, until the slider reports.
    std::optional<int> _pendingAmount;
};
