#pragma once

#include <cstdint>
#include <memory>

#include "engine/Component.h"
#include "engine/Object.h"
#include "game/GameResData.h"
#include "ui/component/GameResBigView.h"

namespace Engine {
class SceneObject;
class UILabel;
}  // namespace Engine
namespace Zel::Hero::Model {
class HeroInfo;
}

namespace Zel::HeroAwake::View {

// One strengthen requirement of the unlock screen: the hero's icon and its strengthen level against the
// required one. A tap on an owned hero opens its strengthen screen.
class HeroAwakeNeedResView final : public Engine::Component {
    ZEL_COMPONENT(HeroAwakeNeedResView)

public:
    static constexpr uint32_t WordMet = 17850005;
    static constexpr uint32_t WordShort = 17850007;

    void SetInfo(const Game::GameResData& data);
    void ClickHnalder(UI::GameResBigView* cell);
    uint32_t OwnStrengLevel() const { return ownStrengLevel; }
    UI::GameResBigView* BigView() const { return bigView.get(); }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Bind();
    void SetStengthenInfo(const Game::GameResData& data);
    void OnStrengthen(uint64_t guid);

    Game::GameResData resData;
    uint32_t ownStrengLevel = 0;
    std::shared_ptr<Hero::Model::HeroInfo> hi;
    Engine::Ref<UI::GameResBigView> bigView;
    Engine::Ref<Engine::UILabel> resName;
    Engine::Ref<Engine::SceneObject> resIconRoot, mask;
    bool m_bound = false;
    bool m_hooked = false;
};

}  // namespace Zel::HeroAwake::View
