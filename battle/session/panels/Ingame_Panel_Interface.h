#pragma once
// How the panel registry (IngamePanelManager) handles battle panels of every
// type.
#include <string>

class Ingame_Panel_Interface {
public:
    virtual ~Ingame_Panel_Interface() = default;

    // The name of the panel's object.
    virtual const std::string& Name() const = 0;
    virtual void openPopup() = 0;
    virtual void open() = 0;
    virtual void close() = 0;
    // The panel container's alpha.
    virtual float getAlpha() = 0;
    // Ends a close at once: the panel is hidden.
    virtual void onfinishedFadeOut() = 0;
    virtual bool IsOpened() const = 0;
    virtual bool IsFading() const = 0;
    virtual bool IsClosable() const = 0;
    virtual bool IsStaticPanel() const = 0;
    virtual bool IsBlockBackEvent() const = 0;
};
