#pragma once
// The result panel of the research draw: one card for a single draw, the
// multi-draw panel's cards for more, filled before the reveals start and
// shown by the screen's result step; its confirm button closes the draw.
//
// Decided: a draw of more results than the multi-draw panel has cards lays
// out those it has cards for and logs the rest, rather than failing.
#include <vector>

#include "data/records/ProvideResult.h"
#include "platform/engine/Object.h"
#include "platform/engine/ScriptBehaviour.h"

namespace pf {
class SceneObject;
class Transform;
} // namespace pf
class GachaResultItem;

class GachaResult : public pf::ScriptBehaviour {
public:
    static constexpr int MAX_MULTIPLE = 12;

    static void RegisterType();

    void Init();
    void SetResult(const std::vector<Duskwarden::Model::ProvideResult>& results);
    void ShowResult();
    void ShowConfirmButton(bool active);
    // The confirm button.
    void CloseGacha();

    pf::SceneObject* p_one() const;
    pf::SceneObject* p_eleven() const;
    GachaResultItem* p_oneResult() const { return oneResult.Get(); }
    const std::vector<pf::Ref<GachaResultItem>>& p_elevenResult() const { return elevenResult; }
    pf::SceneObject* p_confirmButton() const { return _confirmButton.Get(); }

private:
    void SetSingleProduct(const Duskwarden::Model::ProvideResult& result);
    void SetMultipleProduct(const std::vector<Duskwarden::Model::ProvideResult>& results);

    pf::Ref<pf::SceneObject> one;
    pf::Ref<GachaResultItem> oneResult;
    pf::Ref<pf::SceneObject> eleven;
    std::vector<pf::Ref<GachaResultItem>> elevenResult;
    pf::Ref<pf::SceneObject> _confirmButton;
};
