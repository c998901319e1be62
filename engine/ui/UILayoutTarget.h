#pragma once

#include <string_view>

namespace Engine {

class UILayoutValue;

// A component that takes properties from a layout asset. The loader hands every attribute of the component's
// element to SetLayoutProperty once the whole tree exists (so references to other objects resolve), before
// the tree becomes active. Game components may implement it too. An attribute nobody takes is logged with its
// path.
class UILayoutTarget {
public:
    virtual ~UILayoutTarget() = default;
    virtual bool SetLayoutProperty(std::string_view key, const UILayoutValue& value) = 0;
    // Called after every attribute of the element was applied.
    virtual void OnLayoutApplied() {}
};

}  // namespace Engine
