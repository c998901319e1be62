#pragma once

#include <string>

#include "crossserver/guildgodlist/ServerCompareRankData.h"
#include "engine/Component.h"
#include "engine/Object.h"

namespace Engine {
class SceneObject;
}

namespace Zel::ServerGuildGodList::View {

// One reward band of a cross-server guild ranked competition, as the server's band shows it.
class ServerGuildGodsListRewardTemplateView final : public Engine::Component {
    ZEL_COMPONENT(ServerGuildGodsListRewardTemplateView)

public:
    Engine::Ref<Engine::SceneObject> labelTitle, labelTitle2, titleSprite, resGrid;

    void SetInfo(const Model::ServerCompareRankData& band);
    void SetTitleSprite(const std::string& spriteName, const std::string& rankText);

protected:
    void Awake() override;
};

}  // namespace Zel::ServerGuildGodList::View
