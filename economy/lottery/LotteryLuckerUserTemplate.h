#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "protocol/proto/shop.pb.h"

namespace Engine {
class UILabel;
}

namespace Zel::Lottery::View {

// One line of the lucky-user list: a player who recently drew a rare hero.
class LotteryLuckerUserTemplate final : public Engine::Component {
    ZEL_COMPONENT(LotteryLuckerUserTemplate)

public:
    static constexpr uint32_t WordCong = 139001011, WordInfo = 139001012, WordStars = 139001013;

    Engine::Ref<Engine::UILabel> lbCong, lbUser, lbInfo, lbHeroName;

    void SetInfo(const Protocol::HireHeroInfo& info);

protected:
    void Awake() override;
};

}  // namespace Zel::Lottery::View
