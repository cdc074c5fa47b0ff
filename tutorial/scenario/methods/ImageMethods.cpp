/*
 * Shows pictures on the pooled texture widgets of the scenario screen and changes them over a time
 * given in milliseconds. The elements reach their widget by `id` through the pool that
 * FindTexturePool looks up on the interpreter's "ImgPool" child, and do nothing to the screen when
 * it is missing. Start reads the parameters and sets endTime on the scaled clock, which Update
 * compares with the current time. Fades, colours, moves and turns are handed to the effect and
 * tween code in Start, while size and noise are worked out anew in each Update. A screen capture
 * is finished by a routine at the end of the frame, after Start has returned.
 */
#include "tutorial/scenario/methods/ImageMethods.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

#include "core/app/CoreResources.h"
#include "core/app/Roles.h"
#include "core/log/ZuLogger.h"
#include "core/text/LocalizationDB.h"
#include "core/text/SupportLanguage.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Material.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Shader.h"
#include "platform/engine/Texture.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Wait.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/TextureWidget.h"
#include "platform/ui/UiRoot.h"
#include "tutorial/scenario/JobContext.h"
#include "tutorial/scenario/ScenarioManager.h"
#include "tutorial/scenario/UITexturePool.h"
#include "ui/popup/EffectControl.h"

namespace Scenario {

namespace {

double ImageNow() { return pf::Time::TimeAsDouble(); }

float ImageSeconds(JobContext& context) { return context.GetValue<float>("ms") * 0.001f; }

// Cuts at each underscore and keeps empty pieces: "Scenario_3_12" gives "Scenario", "3", "12", and
// "Logo_" gives "Logo" and "". The result has at least one part, even for an empty source, so
// parts[0] exists.
std::vector<std::string> SplitSource(const std::string& src) {
    std::vector<std::string> parts;
    std::size_t from = 0;
    for (;;) {
        const std::size_t at = src.find('_', from);
        parts.push_back(src.substr(from, at == std::string::npos ? std::string::npos : at - from));
        if (at == std::string::npos) return parts;
        from = at + 1;
    }
}

// `twoD` picks which of the two resource loaders is asked. Img::Start puts the result on the
// widget unchecked, so a null from here leaves the widget without a picture.
pf::Texture* LoadPicture(const std::string& name, bool twoD) {
    dw::CoreResources* resources = dw::RoleOf<dw::CoreResources>();
    if (!resources) {
        ZuLogger::LogError("[ScenarioMethod.Img] no resource manager for " + name);
        return nullptr;
    }
    return twoD ? resources->LoadTexture2D(name, false) : resources->LoadTexture(name, false);
}

// The offset's y is subtracted, so a larger `y` gives a smaller local y: a marker at (100, 50)
// with x 20 and y 30 gives (120, 20, 0).
pf::Vector3 MarkerPosition(JobContext& context) {
    const std::string target = context.GetValue("target").value_or(std::string());
    const pf::Vector2 marker = context.p_manager().GetTargetPosition(target, true);
    return {marker.x + context.GetValue<float>("x"), marker.y - context.GetValue<float>("y"), 0.f};
}

bool IsAbsolute(JobContext& context) { return context.GetValue("absolute") == "true"; }

// `width` x `height` as pixels, or as percent of the picture's own size;
// none for a percentage without a picture.
std::optional<std::pair<int, int>> TargetSize(JobContext& context, const pf::ui::TextureWidget& widget) {
    // Percentages use integer arithmetic, multiplied before the division so the share is not lost:
    // a picture 333 wide at 50 gives 16650 / 100 = 166, the fraction dropped.
    const int width = context.GetValue<std::int32_t>("width");
    const int height = context.GetValue<std::int32_t>("height");
    if (IsAbsolute(context)) return std::pair<int, int>(width, height);
    const pf::Texture* texture = widget.MainTexture();
    if (!texture) return std::nullopt;
    return std::pair<int, int>(texture->Width() * width / 100, texture->Height() * height / 100);
}

// Null when the pool is missing, which FindTexturePool has then logged under `tag`, or when the
// pool returns no widget; callers must check.
pf::ui::TextureWidget* ImageOf(JobContext& context, const char* tag) {
    UITexturePool* pool = ScenarioMethods::FindTexturePool(context, tag);
    if (!pool) return nullptr;
    return pool->GetTexture(context.GetValue("id").value_or(std::string()));
}

} // namespace

// --- ScreenCapture ---

void ScreenCapture::Capture(pf::ui::TextureWidget* widget) {
    // The routine gets a Ref and not the bare pointer, because the widget may be destroyed before
    // the frame ends.
    StartRoutine(CaptureRoutine(pf::Ref<pf::ui::TextureWidget>(widget)), "Capture");
}

pf::Routine ScreenCapture::CaptureRoutine(pf::Ref<pf::ui::TextureWidget> widget) {
    co_await pf::WaitForEndOfFrame();
    pf::ui::TextureWidget* target = widget.Get();
    if (!target) co_return;
    // At least one pixel each way, so the textures below are never created with a zero or negative
    // size.
    const int w = std::max(width, 1);
    const int h = std::max(height, 1);
    pf::RenderTexture* render = pf::RenderTexture::Create(w, h, 24);
    pf::Texture2D* picture = pf::Texture2D::Create(w, h, pf::TextureFormat::RGB24, false);
    pf::Camera* camera = pf::Camera::Main();
    pf::RenderTexture* before = pf::RenderTexture::Active();
    if (camera) {
        // The camera draws into the temporary target for this one render and then gets its former
        // target back; otherwise its later frames would go there too.
        pf::RenderTexture* cameraTarget = camera->TargetTexture();
        camera->SetTargetTexture(render);
        camera->Render();
        camera->SetTargetTexture(cameraTarget);
    } else {
        ZuLogger::LogWarning("[ScreenCapture] no main camera: the capture stays black");
    }
    // ReadPixels copies from the active render texture, so the target has to be made active after
    // the camera has drawn and before the read. The former one is restored before the target is
    // released.
    pf::RenderTexture::SetActive(render);
    picture->ReadPixels(pf::Rect(0.f, 0.f, static_cast<float>(w), static_cast<float>(h)), 0, 0);
    picture->Apply();
    pf::RenderTexture::SetActive(before);
    render->Release();
    pf::Destroy(render);

    // The picture outlives the render target: it is the copy that both the widget and its new
    // material show.
    pf::Material* material = pf::Material::Create(pf::Shader::Find(kShader));
    material->SetTexture("_MainTex", picture);
    target->SetMainTexture(picture);
    target->SetMaterial(material);

    const std::vector<pf::ui::UiRoot*>& roots = pf::ui::UiRoot::List();
    if (roots.empty() || !camera) {
        // Without a UI root or a camera to measure with, the width is 1280 and the height follows
        // the screen's shape: 1920 x 1080 gives 1080 * 1280 / 1920 = 720. The lower bound of 1
        // prevents a division by zero.
        target->SetDimensions(1280, pf::Screen::Height() * 1280 / std::max(pf::Screen::Width(), 1));
        co_return;
    }
    const pf::Transform* space = roots.front()->transform();
    // Two opposite corners of the camera's view are converted into the UI root's local units;
    // their difference is the size at which the widget fills the view.
    const pf::Vector3 low = space->InverseTransformPoint(camera->ViewportToWorldPoint({0.f, 0.f, 0.f}));
    const pf::Vector3 high = space->InverseTransformPoint(camera->ViewportToWorldPoint({1.f, 1.f, 0.f}));
    target->SetDimensions(static_cast<int>(high.x - low.x), static_cast<int>(high.y - low.y));
}

namespace ScenarioMethods {

UITexturePool* FindTexturePool(JobContext& context, const char* tag) {
    pf::Transform* child = context.p_manager().transform()->Find("ImgPool");
    UITexturePool* pool = child ? child->gameObject()->GetComponent<UITexturePool>() : nullptr;
    if (!pool) ZuLogger::LogError(std::string("[ScenarioMethod.") + tag + "] the interpreter has no image pool");
    return pool;
}

bool TimedImageMethod::Update(JobContext&) { return endTime <= ImageNow(); }

// --- img ---

Img::Img() {
    // A missing manager, pool child or capture component leaves screenCapture empty; only a
    // "Screen" source needs it, and Start logs the lack then.
    ScenarioManager* manager = ScenarioManager::Instance();
    pf::Transform* child = manager ? manager->transform()->Find("ImgPool") : nullptr;
    if (!child) return;
    auto* capture = child->gameObject()->GetComponent<ScreenCapture>();
    if (!capture) return;
    // The capture size is the screen size at the time this object is constructed, not when the
    // picture is taken.
    capture->width = pf::Screen::Width();
    capture->height = pf::Screen::Height();
    screenCapture = pf::Ref<ScreenCapture>(capture);
}

void Img::Start(JobContext& context) {
    UITexturePool* pool = FindTexturePool(context, "Img");
    if (!pool) return;
    pool_ = pf::Ref<UITexturePool>(pool);
    pf::ui::TextureWidget* widget = pool->GetTexture(context.GetValue("id").value_or(std::string()));
    if (!widget) return;
    const std::vector<std::string> parts = SplitSource(context.GetValue("src").value_or(std::string()));
    bool ownPixelSize = false;
    // A source without an underscore names no picture: the widget keeps the one it has and only
    // its place, depth, size and alpha are set below.
    if (parts.size() >= 2) {
        const std::string& kind = parts[0];
        if (kind == "Screen") {
            if (ScreenCapture* capture = screenCapture.Get())
                capture->Capture(widget);
            else
                ZuLogger::LogError("[ScenarioMethod.Img] the image pool has no screen capture");
            widget->SetAlpha(context.GetValue<float>("a"));
            widget->SetDepth(context.GetValue<std::int32_t>("z"));
            widget->SetColor(pf::Color{1.f, 1.f, 1.f, 1.f});
            widget->transform()->SetLocalPosition(MarkerPosition(context));
            // The element is over at once, though the captured picture itself reaches the widget
            // only at the end of the frame.
            endTime = ImageNow();
            return;
        }
        if (kind == "Scenario" && parts.size() < 3) {
            // `src` holds a value here, since an absent one splits into a single part and never
            // gets into this branch.
            ZuLogger::LogError("[ScenarioMethod.Img] the source " + *context.GetValue("src") +
                               " names no scenario picture");
            return;
        }
        pf::Texture* picture = nullptr;
        // Tells an unknown kind from a failed load. An unknown kind leaves the widget's picture
        // and material alone, while a known kind replaces the picture even when the load gave
        // null.
        bool changes = true;
        if (kind == "Resource")
            picture = LoadPicture("Resource_" + parts[1], false);
        else if (kind == "ResourceMat")
            picture = LoadPicture(parts[1], false);
        else if (kind == "Background")
            picture = LoadPicture(parts[1], true);
        else if (kind == "CharFull")
            picture = LoadPicture("CharFull_" + parts[1], true);
        else if (kind == "MobFull")
            picture = LoadPicture("MobFull_" + parts[1], true);
        else if (kind == "Scenario")
            picture = LoadPicture("Scenario_Cut_" + parts[2], true);
        else if (kind == "Logo") {
            const SupportLanguage logo = SupportLanguageExtension::GetSupportedLogo(LocalizationDB::language);
            picture = LoadPicture("Duskwarden_Logo_" + SupportLanguageExtension::Name(logo), true);
            // For this logo the picture's own pixel size replaces `width` and `height`, provided
            // the picture was loaded.
            ownPixelSize = logo == SupportLanguage::ChineseSimplified;
        } else
            changes = false;
        if (changes) {
            widget->SetMainTexture(picture);
            // Drops a material left from earlier use of the widget, such as the one a screen
            // capture sets, which holds the captured picture.
            widget->SetMaterial(nullptr);
        }
    }

    widget->transform()->SetLocalPosition(MarkerPosition(context));
    widget->SetDepth(context.GetValue<std::int32_t>("z"));
    // Has to follow the change of picture, because both the own size and a percentage are taken
    // from the texture now on the widget. With neither available the old dimensions stay.
    if (ownPixelSize && widget->MainTexture())
        widget->SetDimensions(widget->MainTexture()->Width(), widget->MainTexture()->Height());
    else if (const auto size = TargetSize(context, *widget))
        widget->SetDimensions(size->first, size->second);

    // Alpha starts at 0, so the new picture is not seen at full strength before the fade to `a`.
    widget->SetColor(pf::Color{1.f, 1.f, 1.f, 0.f});
    const float seconds = ImageSeconds(context);
    EffectControl::Play_Alpha(widget->gameObject(), seconds, context.GetValue<float>("a"));
    endTime = ImageNow() + seconds;
}

void Img::Release() {
    // Acts on the whole pool, not just on this element's image. Nothing happens if Start found no
    // pool or the pool has since gone.
    if (UITexturePool* pool = pool_.Get()) pool->ReleaseAllTexture();
}

// --- the tweens ---

void ImgAlpha::Start(JobContext& context) {
    pf::ui::TextureWidget* widget = ImageOf(context, "ImgAlpha");
    if (!widget) return;
    const float seconds = ImageSeconds(context);
    EffectControl::Play_Alpha(widget->gameObject(), seconds, context.GetValue<float>("a"));
    endTime = ImageNow() + seconds;
}

void ImgColor::Start(JobContext& context) {
    pf::ui::TextureWidget* widget = ImageOf(context, "ImgColor");
    if (!widget) return;
    const float seconds = ImageSeconds(context);
    // Channels are given from 0 to 255 and scaled to 0 to 1, so 51 becomes 0.2. The cast comes
    // first, as an integer division would give 0 for everything below 255.
    const pf::Color color{static_cast<float>(context.GetValue<std::int32_t>("r")) / 255.f,
                          static_cast<float>(context.GetValue<std::int32_t>("g")) / 255.f,
                          static_cast<float>(context.GetValue<std::int32_t>("b")) / 255.f, 1.f};
    EffectControl::Play_Color(widget->gameObject(), seconds, color);
    endTime = ImageNow() + seconds;
}

void ImgMove::Start(JobContext& context) {
    pf::ui::TextureWidget* widget = ImageOf(context, "ImgMove");
    if (!widget) return;
    const float seconds = ImageSeconds(context);
    // The depth changes at once; only the position is spread over the duration.
    widget->SetDepth(context.GetValue<std::int32_t>("z"));
    pf::tween::DOLocalMove(widget->transform(), MarkerPosition(context), seconds);
    endTime = ImageNow() + seconds;
}

void ImgRotate::Start(JobContext& context) {
    pf::ui::TextureWidget* widget = ImageOf(context, "ImgRotate");
    if (!widget) return;
    const float seconds = ImageSeconds(context);
    const float degrees = static_cast<float>(context.GetValue<std::int32_t>("r"));
    // The angle's sign is flipped: `r` of 90 turns the widget to -90 about z. It is a target
    // angle, not an amount added to the present one.
    pf::tween::DOLocalRotate(widget->transform(), {0.f, 0.f, -degrees}, seconds, pf::tween::RotateMode::Fast);
    endTime = ImageNow() + seconds;
}

// --- imgSize ---

void ImgSize::Start(JobContext& context) {
    // Update asks the pool by this id on every call instead of keeping a widget pointer.
    id_ = context.GetValue("id").value_or(std::string());
    pf::ui::TextureWidget* widget = ImageOf(context, "ImgSize");
    if (!widget) return;
    oriWidth = static_cast<float>(widget->Width());
    oriHeight = static_cast<float>(widget->Height());
    const auto size = TargetSize(context, *widget);
    // When no target can be worked out, as with a percentage and no picture, the target is the
    // present size and the widget does not change.
    width = size ? static_cast<float>(size->first) : oriWidth;
    height = size ? static_cast<float>(size->second) : oriHeight;
    startTime = ImageNow();
    endTime = startTime + ImageSeconds(context);
}

bool ImgSize::Update(JobContext& context) {
    const double now = ImageNow();
    UITexturePool* pool = FindTexturePool(context, "ImgSize");
    pf::ui::TextureWidget* widget = pool ? pool->GetTexture(id_) : nullptr;
    if (!widget) return true;
    // Tested before the share is computed, so a zero duration never reaches the division, and the
    // last step sets the exact target rather than a blended value.
    if (endTime <= now) {
        widget->SetDimensions(static_cast<int>(width), static_cast<int>(height));
        return true;
    }
    // Linear from the starting size: going from 200 to 300 over 1 s, 0.25 s in gives 200 + 100 *
    // 0.25 = 225, cut to whole units.
    const double share = std::min(1.0, (now - startTime) / (endTime - startTime));
    const auto blend = [share](float from, float to) {
        return static_cast<int>(from + (to - from) * static_cast<float>(share));
    };
    widget->SetDimensions(blend(oriWidth, width), blend(oriHeight, height));
    return false;
}

// --- noise ---

void Noise::Start(JobContext& context) {
    id = context.GetValue("id").value_or(std::string());
    uvY = context.GetValue<float>("speed");
    noise = context.GetValue<float>("level");
    pf::ui::TextureWidget* widget = ImageOf(context, "Noise");
    widget_ = pf::Ref<pf::ui::TextureWidget>(widget);
    if (widget)
        if (pf::Material* material = widget->GetMaterial()) material->SetFloat("_GrayScale", 1.f);
    duration = ImageSeconds(context);
    startTime = ImageNow();
    endTime = startTime + duration;
}

bool Noise::Update(JobContext&) {
    pf::ui::TextureWidget* widget = widget_.Get();
    pf::Material* material = widget ? widget->GetMaterial() : nullptr;
    const double now = ImageNow();
    if (now < endTime) {
        // `now < endTime` implies a duration above zero, so the division holds; t rises from 0
        // towards 1.
        const float t = static_cast<float>((now - startTime) / duration);
        // `speed` is the distance scrolled over the whole run, not per second: with 3, the offset
        // halfway through is 1.5. The noise strength grows to `level` in the same way.
        if (widget) widget->SetUvRect(pf::Rect(0.f, t * uvY, 1.f, 1.f));
        if (material) material->SetFloat("_Noise", t * noise);
        return false;
    }
    // Returns the material and the picture rectangle to neutral, so the widget shows no trace of
    // the effect afterwards. With a zero duration the first Update comes straight here.
    if (material) {
        material->SetFloat("_GrayScale", 0.f);
        material->SetFloat("_Noise", 0.f);
    }
    if (widget) widget->SetUvRect(pf::Rect(0.f, 0.f, 1.f, 1.f));
    return true;
}

} // namespace ScenarioMethods
} // namespace Scenario
