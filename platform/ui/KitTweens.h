#pragma once
// The kit's tweeners, one per animated value. Each has `from`/`to`, a
// `value` read/written on its target, a static Begin towards a value, and
// SetStartToCurrentValue/SetEndToCurrentValue.
//
// Targets are found on first use and re-found when they were destroyed:
// - TweenAlpha: the object's rect (widget or panel), else its sprite
//   renderer's colour, else its renderer's material colour, else the first
//   rect below it.
// - TweenColor: the object's widget, else sprite renderer, else renderer
//   material.
// - TweenWidth/TweenHeight: the object's widget.
// A tween without a target (never had one, or it was destroyed) logs one
// warning and changes nothing; it still runs and finishes, so its finish
// handlers are not lost. Scale, position and rotation act on the transform.
//
// Begin with a duration of 0 or less applies the end value at once and
// finishes on the tween's first update, so finish handlers added right after
// Begin still run (the widget kit disabled the tween inside Begin, and such a
// handler never ran).
#include "platform/engine/Quaternion.h"
#include "platform/engine/Vector.h"
#include "platform/lib/Color.h"
#include "platform/ui/Tweener.h"

namespace pf {
class Material;
class SpriteRenderer;
class Transform;
}

namespace pf::ui {

class RectBase;
class Widget;

class TweenAlpha : public Tweener {
public:
    TweenAlpha() = default;
    TweenAlpha(const TweenAlpha& other);

    float from = 1.f;
    float to = 1.f;

    float Value() const;
    void SetValue(float alpha);
    void SetStartToCurrentValue() override { from = Value(); }
    void SetEndToCurrentValue() override { to = Value(); }

    static TweenAlpha* Begin(SceneObject* go, float duration, float alpha, float delay = 0.f);

protected:
    void OnUpdate(float factor, bool isFinished) override;

private:
    bool Cache() const;
    mutable Ref<RectBase> rect_;
    mutable Ref<SpriteRenderer> spriteRenderer_;
    mutable Ref<Material> material_;
};

class TweenColor : public Tweener {
public:
    TweenColor() = default;
    TweenColor(const TweenColor& other);

    Color from{1.f, 1.f, 1.f, 1.f};
    Color to{1.f, 1.f, 1.f, 1.f};

    Color Value() const;
    void SetValue(Color c);
    void SetStartToCurrentValue() override { from = Value(); }
    void SetEndToCurrentValue() override { to = Value(); }

    static TweenColor* Begin(SceneObject* go, float duration, Color color);

protected:
    void OnUpdate(float factor, bool isFinished) override;

private:
    bool Cache() const;
    mutable Ref<Widget> widget_;
    mutable Ref<SpriteRenderer> spriteRenderer_;
    mutable Ref<Material> material_;
};

class TweenScale : public Tweener {
public:
    TweenScale() = default;
    TweenScale(const TweenScale& other) = default;

    Vector3 from = Vector3::one;
    Vector3 to = Vector3::one;
    // Asks the nearest table above to reposition after every change.
    bool updateTable = false;

    Vector3 Value() const;
    void SetValue(Vector3 scale);
    void SetStartToCurrentValue() override { from = Value(); }
    void SetEndToCurrentValue() override { to = Value(); }

    static TweenScale* Begin(SceneObject* go, float duration, Vector3 scale);

protected:
    void OnUpdate(float factor, bool isFinished) override;
};

class TweenPosition : public Tweener {
public:
    TweenPosition() = default;
    TweenPosition(const TweenPosition& other) = default;

    Vector3 from{};
    Vector3 to{};
    // World position instead of local position.
    bool worldSpace = false;

    Vector3 Value() const;
    void SetValue(Vector3 position);
    void SetStartToCurrentValue() override { from = Value(); }
    void SetEndToCurrentValue() override { to = Value(); }

    static TweenPosition* Begin(SceneObject* go, float duration, Vector3 position, bool worldSpace = false);

protected:
    void OnUpdate(float factor, bool isFinished) override;
};

class TweenRotation : public Tweener {
public:
    TweenRotation() = default;
    TweenRotation(const TweenRotation& other) = default;

    // Local Euler angles in degrees.
    Vector3 from{};
    Vector3 to{};
    // Slerp between the two rotations instead of lerping the angles (the
    // angle lerp can turn more than a full circle, as spinners want).
    bool quaternionLerp = false;

    Quaternion Value() const;
    void SetValue(Quaternion rotation);
    void SetStartToCurrentValue() override;
    void SetEndToCurrentValue() override;

    static TweenRotation* Begin(SceneObject* go, float duration, Quaternion rotation);

protected:
    void OnUpdate(float factor, bool isFinished) override;
};

// Width and height are whole pixels: the lerp rounds half to even. The two
// share everything but the side of the widget they drive.
class TweenWidgetSize : public Tweener {
public:
    int from = 100;
    int to = 100;
    bool updateTable = false;

    int Value() const;
    void SetValue(int size);
    void SetStartToCurrentValue() override { from = Value(); }
    void SetEndToCurrentValue() override { to = Value(); }

protected:
    TweenWidgetSize() = default;
    TweenWidgetSize(const TweenWidgetSize& other);
    virtual int Side(const Widget& w) const = 0;
    virtual void SetSide(Widget& w, int size) const = 0;
    void OnUpdate(float factor, bool isFinished) override;
    template <class T>
    static T* BeginSize(Widget* widget, float duration, int size);

private:
    Widget* Target() const;
    mutable Ref<Widget> widget_;
};

class TweenWidth : public TweenWidgetSize {
public:
    TweenWidth() = default;
    TweenWidth(const TweenWidth& other) = default;

    static TweenWidth* Begin(Widget* widget, float duration, int width);

protected:
    int Side(const Widget& w) const override;
    void SetSide(Widget& w, int size) const override;
};

class TweenHeight : public TweenWidgetSize {
public:
    TweenHeight() = default;
    TweenHeight(const TweenHeight& other) = default;

    static TweenHeight* Begin(Widget* widget, float duration, int height);

protected:
    int Side(const Widget& w) const override;
    void SetSide(Widget& w, int size) const override;
};

// Moves this object between two transforms' world placements. Without a
// `from` it starts from where the object was when the run began.
class TweenTransform : public Tweener {
public:
    TweenTransform() = default;
    TweenTransform(const TweenTransform& other);

    Ref<Transform> from;
    Ref<Transform> to;
    bool includeScale = true;

    static TweenTransform* Begin(SceneObject* go, float duration, Transform* to);
    static TweenTransform* Begin(SceneObject* go, float duration, Transform* from, Transform* to);

    void RemapClonedReferences(const std::function<Object*(Object*)>& remap) override;

protected:
    void OnUpdate(float factor, bool isFinished) override;
    void OnRunStart() override;

private:
    bool haveStart_ = false;
    Vector3 startPos_{};
    Quaternion startRot_{};
    Vector3 startScale_ = Vector3::one;
};

// Nudges the nearest table above `from` to reposition (the tweens with
// updateTable call it).
void RepositionTableAbove(Component& from);

} // namespace pf::ui
