#pragma once

namespace Engine {

// Whatever an alpha tween can fade: widgets and panels of the UI toolkit, renderers. A component that
// implements it is found on the tween's object; the tween knows nothing else about it.
class IAlphaTarget {
public:
    virtual ~IAlphaTarget() = default;
    virtual float alpha() const = 0;
    virtual void alpha(float value) = 0;
};

}  // namespace Engine
