#pragma once
// The reveal picture of the research draw: a white silhouette that fills in,
// then the coloured picture fading in over it.
//
// - Each time the picture object is shown it plays: the silhouette's fill
//   grows by the frame time (1 s), the picture's alpha by 3 x the frame
//   time (about 0.33 s), a wait of 0.5 s, then onOpenFinished. A skip made
//   while it was hidden shows it complete instead, without playing.
// - Skip on a playing picture ends the reveal at once (the picture fully
//   shown, the silhouette's fill 0) and calls onOpenFinished; on a hidden
//   one it marks the skip, fills both textures and plays "Gacha_Skip"; a
//   shown picture that is not playing stays as it is.
// - Reset also drops a skip still waiting for the picture to show: the
//   queue resets the picture for each new item.
// - Parts are looked up once, when first needed: the object may be hidden
//   when the screen is made.
#include <functional>
#include <string>

#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/ScriptBehaviour.h"
#include "platform/lib/Color.h"

namespace pf {
class Animator;
class Texture;
namespace ui {
class Label;
class TextureWidget;
} // namespace ui
} // namespace pf

class GachaShowEffect : public pf::ScriptBehaviour {
public:
    static constexpr int PRODUCT_MIN_SIZE = 100;
    static constexpr int PRODUCT_MAX_SIZE = 460;
    static constexpr float FILL_SPEED = 1.0f;
    static constexpr float APPEAR_SPEED = 3.0f;
    static constexpr float HOLD_TIME = 0.5f;
    static constexpr const char* FALLBACK_TEXTURE = "rainbow";

    static void RegisterType();

    void Play();
    void Skip();
    void Reset();
    void SetProductName(const std::string& name, pf::Color color);
    // None gives the resource texture "rainbow".
    void SetProductImage(pf::Texture* texture);
    // A 5-unit white frame around the picture.
    void MakeBorder();

    std::function<void()> onOpenFinished;

    bool p_skipFlag() const { return skipFlag; }
    bool p_isPlaying() const { return routine && routine.IsRunning(); }
    pf::ui::TextureWidget* p_whiteTex();
    pf::ui::TextureWidget* p_mainTex();
    pf::ui::Label* p_productName();

    void OnEnable() override;

private:
    void EnsureParts();
    pf::Routine Reveal();

    bool partsFound = false;
    bool skipFlag = false;
    pf::RoutineHandle routine;
    pf::Ref<pf::ui::TextureWidget> whiteTex;
    pf::Ref<pf::ui::TextureWidget> mainTex;
    pf::Ref<pf::ui::Label> productName;
    pf::Ref<pf::Animator> animator;
};
