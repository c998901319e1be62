#pragma once

#include <array>
#include <cstdint>

#include "engine/Component.h"
#include "engine/Object.h"

namespace Engine {
class SceneObject;
class UILabel;
}  // namespace Engine

namespace Zel::ServerGuild::View {

// The leader's job offer for one member ("ui/server_guild/server_guild_offer_view"): one of the jobs 3, 2
// and 1, with the holder limit of job 2 and the hand-over of the leadership after a confirmation.
class ServerGuildOfferView final : public Engine::Component {
    ZEL_COMPONENT(ServerGuildOfferView)

public:
    static constexpr const char* m_strPrefabPath = "ui/server_guild/server_guild_offer_view";

    Engine::Ref<Engine::SceneObject> m_goCore;
    Engine::Ref<Engine::UILabel> lbTitle, lbTips, lbTips2, lbOfferBtn;
    std::array<Engine::Ref<Engine::UILabel>, 3> lbList;  // jobs 3, 2, 1
    std::array<Engine::Ref<Engine::SceneObject>, 3> gouList, chooseList;
    uint64_t charID = 0;
    uint32_t targetJobLv = 0;
    uint32_t jobLv = 0;

    void SetInfo(uint64_t charid, uint32_t joblv);
    void ClickGouBtn(uint32_t level);
    void ClickOfferBtn();
    void ClickClose();
    void RealClose();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};

}  // namespace Zel::ServerGuild::View
