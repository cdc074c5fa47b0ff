/*
 * Builds and runs a dimmed overlay that leaves a rectangle clear around one part of the battle
 * HUD. BuildTemplate lays out the object tree, and Bind later finds the parts again by their
 * names. ShowType resets the screen through Init, reveals the part for the given type, works out
 * or looks up the rectangle and writes it into the dimmer's material. It then stamps the time,
 * which Close compares with the clock before it hides the screen and sets the finished flag that
 * the job polls.
 */
#include "tutorial/scenario/tutorial/IntroduceUI.h"

#include "core/config/ZuUserConfig.h"
#include "core/log/ZuLogger.h"
#include "core/text/LocalizationDB.h"
#include "platform/engine/BoxCollider.h"
#include "platform/engine/Material.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Shader.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TextureWidget.h"
#include "platform/ui/Widget.h"
#include "tutorial/scenario/ScenarioManager.h"
#include "ui/lobbykit/LobbyCustomAnchor.h"

namespace Scenario {

namespace {

// Over the battle screen, the explanation boxes, the cursor and the touch
// block (ClickBlock, 2000): the block stops touches on the battle screen
// while an introduction waits for the tap that closes it. Below the
// scenario's dialogue (2100) and its fade (2200).
constexpr int kIntroducePanelDepth = 2050;
// Looked up below the ScenarioManager's object; Init copies this widget's size to the dimmer.
constexpr const char* kIntroduceBackground = "Intro/Obj_Bg_Intro/Bg_Back";

// One row of horizontal placement, matched by the tag in LobbyCustomAnchor::AnchorType. Both edges
// of a row share one relative value, so the width is the difference of the absolute ones. For the
// picture tags it equals the sprite width in BuildTemplate: Make gives 1120 - 532 = 588 and Inven
// gives 49 - (-321) = 370. Change the two together.
struct IntroduceAnchorPlace {
    const char* type;
    float leftRelative, rightRelative;
    int leftAbsolute, rightAbsolute;
};

// Where the pictures go when the display cutout takes the screen's edge.
constexpr IntroduceAnchorPlace kIntroduceCutoutAnchors[] = {
    {"NaviBtn", 0, 0, 76, 378},     {"NaviBtnLabel", 0, 0, 78, 508}, {"NaviEn", 0, 0, 68, 538},
    {"NaviKo", 0, 0, 68, 442},      {"NaviLabel", 0, 0, 80, 480},    {"Make", 0, 0, 532, 1120},
    {"MakeLabel", 0, 0, 569, 1217}, {"Mastery", 0, 0, 249, 395},     {"MasteryLabel", 0, 0, 226, 418},
    {"Inven", 1, 1, -321, 49},      {"InvenLabel", 1, 1, -632, -332},
};

// The one clock for both showTime and the close guard, so their difference is meaningful.
double IntroduceNow() { return pf::Time::TimeAsDouble(); }

// Null comes back for a null root, an unknown path or a missing component alike, so callers need a
// single check.
template <class T>
T* IntroducePart(pf::SceneObject* root, const char* path) {
    pf::Transform* found = root ? root->transform()->Find(path) : nullptr;
    return found ? found->gameObject()->GetComponent<T>() : nullptr;
}

// The tag must be spelled exactly as in kIntroduceCutoutAnchors, or ChangeAnchors finds no row for
// it.
LobbyCustomAnchor* IntroduceTag(pf::SceneObject& object, const char* type) {
    auto* anchor = object.AddComponent<LobbyCustomAnchor>();
    anchor->AnchorType = type;
    return anchor;
}

// A part: a panel holding its picture "Sprite" (w x h) and its caption.
pf::SceneObject* IntroducePartPanel(pf::SceneObject& root, const char* name, int w, int h, const char* spriteTag,
                                    const char* labelTag, std::vector<pf::Ref<LobbyCustomAnchor>>& anchors) {
    pf::SceneObject* part = pf::CreateChild(root, name, pf::TemplateRoot::UI);
    // One above the root panel, which holds the dimmer, so the picture and caption are drawn over
    // the darkening.
    part->AddComponent<pf::ui::Panel>()->SetDepth(kIntroducePanelDepth + 1);
    pf::SceneObject* picture = pf::CreateChild(*part, "Sprite", pf::TemplateRoot::UI);
    picture->AddComponent<pf::ui::Sprite>()->SetDimensions(w, h);
    pf::SceneObject* caption = pf::CreateChild(*part, "Label", pf::TemplateRoot::UI);
    caption->AddComponent<pf::ui::Label>()->SetDimensions(300, 60);
    // A null tag leaves the picture or caption out of the anchor list, so the cutout layout does
    // not move it.
    if (spriteTag) anchors.emplace_back(IntroduceTag(*picture, spriteTag));
    if (labelTag) anchors.emplace_back(IntroduceTag(*caption, labelTag));
    return part;
}

} // namespace

void IntroduceUI::BuildTemplate(pf::SceneObject& root) {
    // Registers the shader once, even if the template is built again. The mask property has to be
    // declared as a vector, because SetClipRect writes it with SetVector.
    if (!pf::Shader::IsRegistered(kShader))
        pf::Shader::Register({kShader,
                              {{"_MainTex", pf::ShaderPropertyType::Texture},
                               {"_Color", pf::ShaderPropertyType::Color},
                               {kMaskRect, pf::ShaderPropertyType::Vector}},
                              true,
                              3000});
    root.AddComponent<pf::ui::Panel>()->SetDepth(kIntroducePanelDepth);
    // A tap anywhere on the screen closes it.
    root.AddComponent<pf::BoxCollider>()->SetSize({4000.f, 4000.f, 0.f});
    pf::SceneObject* dimmer = pf::CreateChild(root, "Tex_BG", pf::TemplateRoot::UI);
    auto* texture = dimmer->AddComponent<pf::ui::TextureWidget>();
    texture->SetDimensions(1280, 720);
    texture->SetColor({0.f, 0.f, 0.f, 0.7f});
    // Find depends on the registration above, so the material is made after it.
    texture->SetMaterial(pf::Material::Create(pf::Shader::Find(kShader)));
    auto* intro = root.AddComponent<IntroduceUI>();
    // The parts below append their tagged anchors to the component's own list through this
    // reference, so the component has to be added before them.
    std::vector<pf::Ref<LobbyCustomAnchor>>& anchors = intro->customAnchors;
    pf::SceneObject* naviPart = pf::CreateChild(root, "Navi", pf::TemplateRoot::UI);
    naviPart->AddComponent<pf::ui::Panel>()->SetDepth(kIntroducePanelDepth + 1);
    pf::SceneObject* english = pf::CreateChild(*naviPart, "Sprite_En", pf::TemplateRoot::UI);
    english->AddComponent<pf::ui::Sprite>()->SetDimensions(470, 90);
    anchors.emplace_back(IntroduceTag(*english, "NaviEn"));
    pf::SceneObject* korean = pf::CreateChild(*naviPart, "Sprite_Ko", pf::TemplateRoot::UI);
    korean->AddComponent<pf::ui::Sprite>()->SetDimensions(374, 90);
    anchors.emplace_back(IntroduceTag(*korean, "NaviKo"));
    pf::SceneObject* naviLabel = pf::CreateChild(*naviPart, "Label", pf::TemplateRoot::UI);
    naviLabel->AddComponent<pf::ui::Label>()->SetDimensions(400, 60);
    anchors.emplace_back(IntroduceTag(*naviLabel, "NaviLabel"));
    IntroducePartPanel(root, "Inven", 370, 370, "Inven", "InvenLabel", anchors);
    IntroducePartPanel(root, "Make", 588, 120, "Make", "MakeLabel", anchors);
    // Location, FieldBtn and Stat pass no tags and keep their places with a display cutout.
    IntroducePartPanel(root, "Location", 300, 80, nullptr, nullptr, anchors);
    IntroducePartPanel(root, "FieldBtn", 280, 260, nullptr, nullptr, anchors);
    IntroducePartPanel(root, "Stat", 430, 270, nullptr, nullptr, anchors);
    IntroducePartPanel(root, "NaviBtn", 302, 72, "NaviBtn", "NaviBtnLabel", anchors);
    IntroducePartPanel(root, "Mastery", 146, 230, "Mastery", "MasteryLabel", anchors);
}

// Binds first, since the panel reference is empty until then. The screen starts invisible through
// its alpha, not by being deactivated.
void IntroduceUI::Awake() {
    Bind();
    if (pf::ui::Panel* own = panel.Get()) own->SetAlpha(0.f);
    ChangeAnchors();
}

void IntroduceUI::Bind() {
    // The flag is set before the lookups, so they run once whether Awake or Init comes first. A
    // part not found stays null and is not searched for again, which is why users of these
    // references test them.
    if (bound_) return;
    bound_ = true;
    pf::SceneObject* root = gameObject();
    panel = pf::Ref<pf::ui::Panel>(root->GetComponent<pf::ui::Panel>());
    // These paths repeat the names given in BuildTemplate; renaming a part there without changing
    // it here leaves its reference null. Tex_BG is bound twice, as a texture widget for its
    // material and as a plain widget for its size.
    background = pf::Ref<pf::ui::TextureWidget>(IntroducePart<pf::ui::TextureWidget>(root, "Tex_BG"));
    widgetBackground = pf::Ref<pf::ui::Widget>(IntroducePart<pf::ui::Widget>(root, "Tex_BG"));
    navi = pf::Ref<pf::ui::Panel>(IntroducePart<pf::ui::Panel>(root, "Navi"));
    naviEnglish = pf::Ref<pf::ui::Sprite>(IntroducePart<pf::ui::Sprite>(root, "Navi/Sprite_En"));
    naviKorean = pf::Ref<pf::ui::Sprite>(IntroducePart<pf::ui::Sprite>(root, "Navi/Sprite_Ko"));
    inven = pf::Ref<pf::ui::Panel>(IntroducePart<pf::ui::Panel>(root, "Inven"));
    make = pf::Ref<pf::ui::Panel>(IntroducePart<pf::ui::Panel>(root, "Make"));
    location = pf::Ref<pf::ui::Panel>(IntroducePart<pf::ui::Panel>(root, "Location"));
    fieldBtn = pf::Ref<pf::ui::Panel>(IntroducePart<pf::ui::Panel>(root, "FieldBtn"));
    stat = pf::Ref<pf::ui::Panel>(IntroducePart<pf::ui::Panel>(root, "Stat"));
    naviBtn = pf::Ref<pf::ui::Panel>(IntroducePart<pf::ui::Panel>(root, "NaviBtn"));
    mastery = pf::Ref<pf::ui::Panel>(IntroducePart<pf::ui::Panel>(root, "Mastery"));
}

// Does nothing unless the cutout setting is on. Each live anchor takes the first row with its tag,
// and one without a row keeps its present anchor.
void IntroduceUI::ChangeAnchors() {
    if (!ZuUserConfig::Instance().GetDisplayCutout()) return;
    if (customAnchors.empty()) {
        ZuLogger::LogError("[Ingame_Basic.ChangeAnchors] customAnchors is null");
        return;
    }
    for (const pf::Ref<LobbyCustomAnchor>& held : customAnchors) {
        LobbyCustomAnchor* anchor = held.Get();
        if (!anchor) continue;
        for (const IntroduceAnchorPlace& place : kIntroduceCutoutAnchors)
            if (anchor->AnchorType == place.type) {
                anchor->SetAnchor(place.leftRelative, place.rightRelative, place.leftAbsolute, place.rightAbsolute);
                break;
            }
    }
}

void IntroduceUI::Init() {
    Bind();
    // The screen is shared between jobs, so a flag left over from the last introduction would end
    // the next one at its first poll.
    finished = false;
    // Hides whichever part the previous introduction showed; ShowType then reveals its own.
    for (pf::ui::Panel* part :
         {navi.Get(), inven.Get(), make.Get(), location.Get(), fieldBtn.Get(), stat.Get(), naviBtn.Get(), mastery.Get()})
        if (part) part->SetAlpha(0.f);
    if (pf::ui::Panel* own = panel.Get()) own->SetAlpha(1.f);
    pf::ui::Widget* dimmer = widgetBackground.Get();
    if (!dimmer) return;
    ScenarioManager* manager = ScenarioManager::Instance();
    pf::Transform* intro = manager ? manager->transform()->Find(kIntroduceBackground) : nullptr;
    pf::ui::Widget* screen = intro ? intro->gameObject()->GetComponent<pf::ui::Widget>() : nullptr;
    // The size must be settled here, before ShowType asks for the rectangle, because GetFrameRect
    // divides by the dimmer's width and height.
    if (screen)
        dimmer->SetDimensions(screen->Width(), screen->Height());
    else
        ZuLogger::LogWarning(std::string("[IntroduceUI] no intro background ") + kIntroduceBackground);
    dimmer->transform()->SetLocalPosition({0.f, 0.f, 0.f});
}

void IntroduceUI::ShowType(const std::string& type, const std::string& target) {
    Init();
    const bool cutout = ZuUserConfig::Instance().GetDisplayCutout();
    auto showPart = [](pf::ui::Panel* part) {
        if (part) part->SetAlpha(1.f);
    };
    auto clipTo = [this](const pf::Vector4& r) { SetClipRect(r.x, r.y, r.z, r.w); };
    if (type == "location" || type == "inven" || type == "make") {
        // These three types differ just in the part: the centre comes from the job's target and
        // the size from the part's own Sprite.
        pf::ui::Panel* part = (type == "location" ? location : type == "inven" ? inven : make).Get();
        showPart(part);
        clipTo(GetFrameRect(part ? part->transform() : nullptr, target, "Sprite"));
    } else if (type == "navi") {
        showPart(navi.Get());
        // One of the two pictures is made visible, and the rectangle must use that same one, as
        // their widths differ (470 and 374). In English the fixed target "naviEn" replaces the one
        // the job gave.
        const bool english = LocalizationDB::language == SupportLanguage::English;
        if (pf::ui::Sprite* en = naviEnglish.Get()) en->SetAlpha(english ? 1.f : 0.f);
        if (pf::ui::Sprite* ko = naviKorean.Get()) ko->SetAlpha(english ? 0.f : 1.f);
        pf::ui::Panel* part = navi.Get();
        clipTo(GetFrameRect(part ? part->transform() : nullptr, english ? "naviEn" : target,
                            english ? "Sprite_En" : "Sprite_Ko"));
    } else if (type == "mastery") {
        showPart(mastery.Get());
        // The cutout variant brings the left edge in and keeps the right one: 0.203 - 0.04 = 0.163
        // against 0.19 - 0.053 = 0.137, with both ending at 0.243. The centre y of 0 puts half of
        // the height outside the background.
        clipTo(cutout ? pf::Vector4{0.203f, 0.f, 0.04f, 0.16f} : pf::Vector4{0.19f, 0.f, 0.053f, 0.16f});
    } else if (type == "stat") {
        showPart(stat.Get());
        clipTo({0.1f, 0.19f, 0.17f, 0.19f});
    } else if (type == "naviBtn") {
        showPart(naviBtn.Get());
        // The left edge moves from 0.1 - 0.13 = -0.03 to 0.145 - 0.09 = 0.055 with a cutout, while
        // the right edge stays close, at 0.23 and 0.235.
        clipTo(cutout ? pf::Vector4{0.145f, 0.835f, 0.09f, 0.05f} : pf::Vector4{0.1f, 0.84f, 0.13f, 0.05f});
    } else if (type == "fieldBtn") {
        showPart(fieldBtn.Get());
        clipTo({0.86f, 0.2f, 0.11f, 0.18f});
    } else {
        // An unknown type still shows a part and gets a time stamp below, so a tap can close it
        // and the job can end. The rectangle stays as it was last set.
        showPart(fieldBtn.Get());
        ZuLogger::LogError("[IntroduceUI] 적합하지 않은 type " + type);
    }
    // Stamped for every type, and anew for each introduction, so the close guard starts over each
    // time.
    showTime = IntroduceNow();
}

// Turns a target position measured from the centre into fractions of the dimmer, with half sizes
// for the extent. On a 1280 x 720 dimmer, a target at (320, -180) with a 370 x 370 frame gives x =
// 960 / 1280 = 0.75, y = 180 / 720 = 0.25, and half sizes of 185 / 1280 = 0.145 and 185 / 720 =
// 0.257.
pf::Vector4 IntroduceUI::GetFrameRect(pf::Transform* targetTransform, const std::string& target,
                                      const char* path) const {
    const pf::ui::Widget* dimmer = widgetBackground.Get();
    // The fallback of 1 keeps the divisions below defined when there is no dimmer.
    const float width = dimmer ? static_cast<float>(dimmer->Width()) : 1.f;
    const float height = dimmer ? static_cast<float>(dimmer->Height()) : 1.f;
    ScenarioManager* manager = ScenarioManager::Instance();
    const pf::Vector2 at = manager ? manager->GetTargetPosition(target, true) : pf::Vector2{0.f, 0.f};
    pf::Transform* frameAt = targetTransform ? targetTransform->Find(path) : nullptr;
    const pf::ui::Widget* frame = frameAt ? frameAt->gameObject()->GetComponent<pf::ui::Widget>() : nullptr;
    // A missing frame gives zero half sizes, so the rectangle has no area.
    const float frameWidth = frame ? static_cast<float>(frame->Width()) : 0.f;
    const float frameHeight = frame ? static_cast<float>(frame->Height()) : 0.f;
    return {(at.x + width / 2.f) / width, (at.y + height / 2.f) / height, (frameWidth / 2.f) / width,
            (frameHeight / 2.f) / height};
}

void IntroduceUI::SetClipRect(float x, float y, float z, float w) {
    pf::ui::TextureWidget* dimmer = background.Get();
    if (!dimmer) return;
    pf::Material* material = dimmer->GetMaterial();
    if (!material) {
        material = pf::Material::Create(pf::Shader::Find(kShader));
        dimmer->SetMaterial(material);
    }
    // The order is centre x, centre y, half width, half height, the same as GetFrameRect returns.
    material->SetVector(kMaskRect, {x, y, z, w});
}

pf::Vector4 IntroduceUI::ClipRect() const {
    const pf::ui::TextureWidget* dimmer = background.Get();
    const pf::Material* material = dimmer ? dimmer->GetMaterial() : nullptr;
    // Without a dimmer or material the result is a default vector, which callers cannot tell from
    // a rectangle set to the same values.
    return material ? material->GetVector(kMaskRect) : pf::Vector4{};
}

void IntroduceUI::Close() {
    // A screen shown at 10.0 ignores a tap at 10.6 and closes on one at 11.0. An early tap is
    // dropped, not remembered, so the player has to tap again.
    if (IntroduceNow() - showTime < kCloseGuardSeconds) return;
    finished = true;
    if (pf::ui::Panel* own = panel.Get()) own->SetAlpha(0.f);
}

} // namespace Scenario
