#pragma once

#include <array>
#include <cstdint>

#include "engine/Object.h"
#include "ui/BaseView.h"

namespace Engine {
class UILabel;
class UISprite;
}  // namespace Engine

namespace Zel::Lottery::View::Astrology {

// The camp window ("ui/lottery/lottery_astrology_camp_view"): the four camps in their order, the current one
// lit with its countdown and the next one marked.
class LotteryAstrologyCampView final : public UI::BaseView {
    ZEL_COMPONENT(LotteryAstrologyCampView)

public:
    static constexpr const char* PrefabPath = "ui/lottery/lottery_astrology_camp_view";
    static constexpr std::array<uint32_t, 4> nameWordsID = {139004001, 139004002, 139004003, 139004004};
    static constexpr std::array<uint32_t, 4> descWordsID = {139004005, 139004006, 139004007, 139004008};
    static constexpr uint32_t WordTitle = 139004010, WordDesc = 139004011, WordCurrent = 139004009,
                              WordNext = 139004012;

    uint32_t index = 0;
    std::array<Engine::Ref<Engine::SceneObject>, 4> labelCampNames;
    std::array<Engine::Ref<Engine::UILabel>, 4> labelCampdesc, labelTimer;
    std::array<Engine::Ref<Engine::UISprite>, 4> spriteNext;
    Engine::Ref<Engine::UILabel> labelTitle, labelDesc;

    // The camp after the current one: 1 after 4.
    static uint32_t NextCamp(uint32_t camp) { return camp >= 4 ? 1 : camp + 1; }
    void RefreshTimer();
    void ClickCloseHandler();

protected:
    void InitFixedObjects() override;
    void OnDestroy() override;
};

}  // namespace Zel::Lottery::View::Astrology
