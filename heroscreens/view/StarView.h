#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "battle/BattleResultStarRow.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Task.h"
#include "engine/ui/UILayoutTarget.h"

namespace Engine {
class UISprite;
}

namespace Zel::Hero::View {

// A row of star icons: the first n lit, the rest grey (or hidden). During the campaign's auto-advance the
// last lit star's tween ends in an automatic close after one second.
class StarView final : public Engine::Component,
                       public Engine::UILayoutTarget,
                       public Battle::View::BattleResultStarRow {
    ZEL_COMPONENT(StarView)

public:
    uint8_t StarNum() const { return _starNum; }
    void StarNum(uint32_t value) override;
    // The battle result's form: for 2 stars it shows icons 0 to 2 and hides the lost one.
    void SetStarNumForBattleResultView(uint32_t starCount, int32_t lostIndex) override;
    void CloseAction(std::function<void()> action) override { closeAction = std::move(action); }
    void CloseHander();

    bool disableWithGrayColor = true;
    bool autoAlignCenter = false;
    std::function<void()> closeAction;
    std::vector<Engine::Ref<Engine::UISprite>> starIconArr;

    bool SetLayoutProperty(std::string_view key, const Engine::UILayoutValue& value) override;

protected:
    void Awake() override;

private:
    void Bind();
    Engine::Task autoCarryClose();

    uint8_t _starNum = 0;
    bool m_bound = false;
};

}  // namespace Zel::Hero::View
