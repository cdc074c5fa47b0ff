#pragma once
// A full-screen mask texture whose transparent hole is moved and scaled
// through the texture's UV rectangle, with a pulsing cut-off, to spotlight
// one region of the screen. MaskExtension holds the hole sizes and places
// of the named regions, in texture units of the UV rectangle (values
// outside 0..1 move or enlarge the hole).
//
// - The pulse dims the material's "_CutOff" from 1.0 to 0.7 in 0.5 s and
//   brings it back in 0.5 s (smooth-step, one step per fixed tick), again
//   and again until Stop() or Close().
// - Decided: the repeat is a loop inside one routine rather than a routine
//   that starts a fresh copy of itself each round, so a long spotlight does
//   not pile up routines; what the player sees is the same.
// - A material without a property (or no material at all) logs an error
//   naming the property and the shader and changes nothing.
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/ScriptBehaviour.h"
#include "platform/lib/EnumTable.h"

namespace pf::ui {
class Panel;
class TextureWidget;
} // namespace pf::ui

PF_ENUM(MaskScale, int, (None, 0), Profile, MailBox, SmallButton, MiddleButton, LargeButton, PopUp, Frame, Record);
PF_ENUM(MaskPosition, int, (None, 0), PopUp, MainCharacter, SelectCharacter1, Upgrade, MailBox, Dictionary, Frame,
        Revival, Record);

struct MaskExtension {
    MaskExtension() = delete;
    // 0 for a value the tables do not list.
    static float GetWidth(MaskScale scale);
    static float GetHight(MaskScale scale);
    static float GetRextX(MaskPosition position);
    static float GetRextY(MaskPosition position);
};

class AlphaMask : public pf::ScriptBehaviour {
public:
    pf::Ref<pf::ui::TextureWidget> texture;
    // Set in the editor; nothing reads it.
    bool isFocusingAni = false;
    pf::Ref<pf::ui::Panel> uiPanel;
    bool isPlaying = false;

    // Finds the panel on the object; a missing texture is logged.
    void Init();
    void SetDepth(int depth);
    void SetMask(float rectX, float rectY, float width, float height, bool isPlay);
    void SetMask(MaskScale maskType, MaskPosition maskPosition, bool isPlay);
    void Play();
    void Stop();
    void Close();
    void SetProperty(const char* propertyName, float value);

    pf::Routine PlayPingPong();
    pf::Routine PalyAlpha(float duration, bool isBright);

    void Awake() override;
    void RemapClonedReferences(const std::function<pf::Object*(pf::Object*)>& remap) override;
};
