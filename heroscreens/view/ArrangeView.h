#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"

namespace Engine {
class SceneObject;
class UILabel;
}  // namespace Engine

namespace Zel::Map::View {
class ArrangeHeroItemView;
}

namespace Zel::Hero::Model {
class FateData;
class HeroInfo;
}  // namespace Zel::Hero::Model

namespace Zel::Hero::View {

class HeroArrangeAvatarView;

// The formation summary panel: six seats with the sortie heroes' figures and their opening levels, the
// support icons, the support and player power and the number of activated fates. Parts: "power1",
// "power2", "seats/seat<i>" (ArrangeHeroItemView, whose figure root and tip label the panel fills),
// "support/avatar<i>" (HeroArrangeAvatarView), "m_lbActiveFateCount", "m_lbSupportAddition", "fateDetails".
class ArrangeView final : public Engine::Component {
    ZEL_COMPONENT(ArrangeView)

public:
    static constexpr int SeatCount = 6;
    // The functions whose opening levels open the seats, in seat order.
    static constexpr uint32_t SeatFunctions[SeatCount] = {15, 16, 17, 18, 19, 74};
    // Whether seat `seat` of the sortie is open at `level`; a seat without its opening row stays shut
    // rather than opening by default.
    static bool IsSeatOpen(size_t seat, uint32_t level);
    // How many sortie seats are open at `level`.
    static int32_t OpenSeatCount(uint32_t level);
    static constexpr uint32_t WordSupportPower = 10100409;
    static constexpr uint32_t WordPlayerPower = 10100410;
    static constexpr uint32_t WordSeatLevel = 13380208;
    static constexpr uint32_t WordFateCount = 13380004;
    static constexpr uint32_t WordFigureFates = 13380204;
    static constexpr uint32_t WordFateDetails = 13380006;
    static constexpr float ParticleFactor = 0.3f;
    static constexpr int NameDepth = 100;
    static constexpr float NameRaise = 25;

    void Init();
    void InfoRefresh();
    void SetHeroSlot();
    void SetFormation();
    void SetPower();
    void ResetSlotLimitTips();
    void ResetActivateFateCount();
    void ResetSupportFateAddition();
    void ResetHeroModel();
    void CreateModel(Engine::SceneObject* root, const std::shared_ptr<Model::HeroInfo>& hero);
    void ClickFateDetail() {}

    Engine::Ref<Engine::UILabel> power1, power2, m_lbActiveFateCount, m_lbSupportAddition, fateDetails;
    std::vector<Engine::Ref<Map::View::ArrangeHeroItemView>> heroItemViewList;
    std::vector<Engine::Ref<HeroArrangeAvatarView>> arrangeAvatarList;
    uint64_t _currentSupportPower = 0;
    bool isInit = false;
    std::map<uint32_t, std::vector<std::shared_ptr<const Model::FateData>>> fateCountDic;

protected:
    void Awake() override { Bind(); }

private:
    void Bind();
    bool m_bound = false;
};

}  // namespace Zel::Hero::View
