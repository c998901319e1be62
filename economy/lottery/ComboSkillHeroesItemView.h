#pragma once

#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"

namespace Engine {
class SceneObject;
}

namespace Zel::Lottery::View {

// One combo skill's heroes: an icon in each slot ("heroAvatar0", "heroAvatar1", ...) joined by the signs
// between them ("combinationSign0", ...). A tap on a hero shows where to get it.
class ComboSkillHeroesItemView final : public Engine::Component {
    ZEL_COMPONENT(ComboSkillHeroesItemView)

public:
    static constexpr uint32_t WordAccessTitle = 136000001;
    static constexpr int32_t IconSize = 60;

    // False (logged "incorrect hero data", nothing shown) when there are more heroes than slots.
    bool SetData(const std::vector<uint32_t>& ids);
    void ClickHeroAvatar(Engine::SceneObject* slot);
    const std::vector<uint32_t>& HeroIDList() const { return _heroIDList; }

    std::vector<Engine::Ref<Engine::SceneObject>> heroAvatarList, combinationSignList;

protected:
    void Awake() override { Bind(); }

private:
    void Bind();
    bool m_bound = false;
    std::vector<uint32_t> _heroIDList;
};

}  // namespace Zel::Lottery::View
