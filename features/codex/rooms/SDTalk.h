#pragma once
// Avatar talks. Each avatar carries a talk trigger (SDTalk): 30 s after every
// reset it may meet others, and a trigger of another ready avatar entering
// its area makes that avatar its partner, kept until the next meeting or
// reset. Once a frame the room's SDTalkManager pairs the free avatars whose
// partners are each other, stand at most 280 units apart in x and face
// different ways; every pair found starts together, and while anyone talks no
// new pair forms.
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "core/app/ComponentInstance.h"
#include "features/codex/rooms/SDCharacterDirection.h"
#include "platform/engine/Collider2D.h"
#include "platform/engine/Object.h"
#include "platform/engine/ScriptBehaviour.h"
#include "platform/lib/OrderedMap.h"

namespace pf {
class BoxCollider2D;
}
class SDCharacter;

// One avatar as the manager sees it.
class SDTalkInformation {
public:
    bool Interactable = true;
    std::int32_t InteractSkinCode = 0;
    std::int32_t SkinCode = 0;
    std::function<void(std::int32_t partner)> talkCallback;
    std::function<InteractDirection()> interactDirectionFunc;
    std::function<float()> currentPostionXFunc;
    std::function<bool()> activeSelfFuc;

    void Reset() {
        Interactable = true;
        InteractSkinCode = 0;
    }
    void Talk() const {
        if (talkCallback) talkCallback(InteractSkinCode);
    }
};

class SDTalkManager : public ComponentInstance<SDTalkManager> {
public:
    static constexpr float TALK_DISTANCE = 280.f;
    static constexpr const char* TALK_TAG = "Talk";

    // The scene's manager; none when the scene has none (nobody talks).
    static SDTalkManager* Get();

    void AddTalker(SDCharacter* avatar);
    SDTalkInformation* GetTalker(std::int32_t skinCode);
    void UpdateTalker(const SDTalkInformation& record);
    void AddTalkingCharacter(std::int32_t skinCode);
    void RemoveTalkingCharacter(std::int32_t skinCode);
    bool IsExistTalkingCharacter() const { return !talkingCharacters.empty(); }
    bool CheckTalkingCharacter(std::int32_t skinCode) const;
    void RemoveTalker(std::int32_t skinCode);
    void RemoveAll();

    // Whether t and m may talk to each other now.
    static bool Matches(const SDTalkInformation& t, const SDTalkInformation& m);
    // One pairing pass (the manager's per-frame work).
    void Pair();

    const std::vector<std::int32_t>& p_talkingCharacters() const { return talkingCharacters; }
    int p_talkerCount() const { return talkers.Count(); }

    void Update() override;

private:
    pf::OrderedMap<std::int32_t, SDTalkInformation> talkers;
    std::vector<SDTalkInformation*> pairingList;
    std::vector<SDTalkInformation*> activeTalkers;
    std::vector<std::int32_t> talkingCharacters;
};

class SDTalk : public pf::ScriptBehaviour, public pf::TriggerHandler2D {
public:
    // The trigger area of the default slot, standing on the avatar's feet.
    static constexpr float AREA_WIDTH = 200.f;
    static constexpr float AREA_HEIGHT = 270.f;

    SDTalk() = default;
    SDTalk(const SDTalk& other) = default;

    pf::Ref<pf::BoxCollider2D> talkCollider;
    float tick = 0.f;
    bool enableTalk = false;
    std::int32_t SkinCode = 0;

    void SetSkinCode(SDCharacter* avatar);
    void Reset();
    void SetActive(bool on);

    void Awake() override;
    void Update() override;
    void OnTriggerEnter2D(pf::Collider2D* other) override;

    static void RegisterType();
};
