#pragma once

#include <cstdint>
#include <functional>

#include "engine/Component.h"
#include "engine/Object.h"

namespace Engine {
class UILabel;
}

namespace Zel::Item::View {

// The number picker embedded in count dialogs: step buttons and a number between 1 and an upper limit; a step
// button held for 2 s jumps to the limit (increase) or to 1 (decrease). The host reads `resultNum` or listens
// to `numChangeAction`.
class SelectNumView final : public Engine::Component {
    ZEL_COMPONENT(SelectNumView)

public:
    static constexpr float HOLD_SECONDS = 2.0f;

    int32_t m_one = 1;
    int32_t m_ten = 10;
    Engine::Ref<Engine::UILabel> lbAddBtn;
    Engine::Ref<Engine::UILabel> lbReduceBtn;
    Engine::Ref<Engine::UILabel> lbCurrNum;
    int32_t resultNum = 0;
    int32_t maxLimit = 0;
    uint32_t mid = 0;
    std::function<void(int32_t)> numChangeAction;
    bool isMax = true;
    bool isDo = true;

    // The start number is not clamped and the callback is not called.
    void Init(int32_t start, std::function<void(int32_t)> change, int32_t limit, uint32_t id);
    void ClickAddtionMultipeHandler(int32_t step);
    void ClickMinusMultipeHandler(int32_t step);
    void ClickMaxPress();
    void ClickMinPress();
    void ClickRelease();

protected:
    void Awake() override;

private:
    void Bind();
    void Changed();
    void Hold(bool toMax);
    bool m_bound = false;
};

}  // namespace Zel::Item::View
