#pragma once

#include <string>
#include <vector>

#include "crossserver/godslist/CompareRankData.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Vector.h"
#include "game/GameResData.h"

namespace Engine {
class SceneObject;
}

namespace Zel::GodList::View {

// One reward band of a ranked competition: a medal for places 1 to 3, else the range of places, and the
// band's rewards. The band begins one place after the band of the previous id.
class GodsListRewardTemplateView final : public Engine::Component {
    ZEL_COMPONENT(GodsListRewardTemplateView)

public:
    Engine::Ref<Engine::SceneObject> labelTitle, labelTitle2, titleSprite, resGrid;
    Engine::Vector3 scaleTmp{0.6f, 0.6f, 0.6f};  // the reward icons' scale

    void SetInfo(const Model::CompareRankData& band);
    // `previousRankIndex`: the last place of the band of the previous id, none when there is no such band.
    void SetBand(uint32_t rankIndex, const uint32_t* previousRankIndex,
                 const std::vector<Game::GameResData>& rewards);
    void SetTitleSprite(const std::string& spriteName, const std::string& rankText);

protected:
    void Awake() override;
};

}  // namespace Zel::GodList::View
