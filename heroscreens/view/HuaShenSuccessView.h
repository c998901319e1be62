#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Object.h"

namespace Engine {
class SceneObject;
class UILabel;
}  // namespace Engine

namespace Zel::Hero::Model {
class HeroInfo;
class HuaShenData;
}  // namespace Zel::Hero::Model

namespace Zel::Hero::View {

// The pop-up after a deification step: the levels before and after, power and four attributes on both sides
// with an arrow on each that rose, and the quality the step unlocked.
class HuaShenSuccessView final : public Engine::Component {
    ZEL_COMPONENT(HuaShenSuccessView)

public:
    static constexpr const char* PrefabPath = "ui/hero/huashen_success_view";
    static constexpr uint32_t WordTitle = 10100579;
    static constexpr uint32_t WordHint = 10100605;
    static constexpr uint32_t WordLevel = 10100594;  // stage, level in stage
    static constexpr uint32_t WordPower = 10100020;
    static constexpr uint32_t WordAttribute = 10100545;
    static constexpr uint32_t WordUnlock = 10100578;  // colour name

    // The levels before and after, the hero after the change and a copy from before it (none: the hero on
    // both sides).
    // Opens the pop-up and fills it (the hero screens' answer to a deification step of their hero).
    static HuaShenSuccessView* Show(uint32_t prevLevel, uint32_t currLevel,
                                    std::shared_ptr<Model::HeroInfo> hero,
                                    std::shared_ptr<const Model::HeroInfo> old);
    void SetInfo(uint32_t prevLevel, uint32_t currLevel, std::shared_ptr<Model::HeroInfo> hero,
                 std::shared_ptr<const Model::HeroInfo> old);
    void CloseHandler();
    void RealClose();
    const std::vector<uint32_t>& ShowIndexList() const { return showIndexList; }

    Engine::Ref<Engine::UILabel> prevName, currName, currFightingValue, currPhyAttack, currHp, currPhyDef,
        currMagicDef, prevFightingValue, prevPhyAttack, prevHp, prevPhyDef, prevMagicDef, unlockQualityTitle,
        unlockQuality, hint;
    Engine::Ref<Engine::SceneObject> core, titleLabelT;
    std::vector<Engine::Ref<Engine::SceneObject>> arrowList;
    std::shared_ptr<const Model::HuaShenData> huaShenPrevData, husShenCurrData;
    bool isClose = false;

protected:
    void Awake() override;

private:
    void Bind();

    std::shared_ptr<Model::HeroInfo> _heroInfo;
    Engine::Color currColor, oldColor;
    std::vector<uint32_t> showIndexList;
    bool m_bound = false;
};

}  // namespace Zel::Hero::View
