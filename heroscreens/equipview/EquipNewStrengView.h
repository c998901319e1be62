#pragma once

#include <cstdint>
#include <vector>

#include "engine/Color.h"
#include "game/GameResData.h"
#include "heroscreens/equipview/AbstractEquipNewView.h"

namespace Engine {
class UISprite;
}

namespace Zel::EquipNew::View {

// Panel 0 of the detail screen: strengthen a piece with gold, once or several levels in one request. The
// server decides the outcome; the panel celebrates it with an effect, a sound and a flying summary.
class EquipNewStrengView final : public AbstractEquipNewView {
    ZEL_COMPONENT(EquipNewStrengView)

public:
    static constexpr const char* PATH = "ui/equipnew/equip_new_streng_view";
    static constexpr const char* DETAIL_PATH = "ui/equipnew/equip_new_view";
    static constexpr const char* EFFECT = "ui_zhuangbeiqianghua";
    static constexpr uint32_t strengthenOne = 1;
    static constexpr float HintDelay = 0.3f;
    static constexpr float MaskDelay = 1.3f;
    static constexpr uint32_t WordLevel = 10410049;
    static constexpr uint32_t WordMax = 10410097;
    static constexpr uint32_t WordMulti = 10410011;
    static constexpr uint32_t WordOnce = 10250012;
    static constexpr uint32_t WordShort = 10410070;
    static constexpr uint32_t WordCostTitle = 10410065;
    static constexpr uint32_t WordOwnTitle = 10410064;
    static constexpr uint32_t WordAtLimit = 10410014;
    static constexpr uint32_t WordCount = 10410058;
    static constexpr uint32_t WordCrits = 10410060;
    static constexpr uint32_t WordLevels = 10410059;

    uint32_t strengthenFive = 5;
    std::vector<Game::GameResData> res;
    Engine::Color resLabelColor;
    uint32_t strengthenUpLevel = 0, strentthenCount = 0, strengthenCritCount = 0;

    Engine::Ref<Engine::UILabel> equipName, currLevelTitle, nextLevelTitle, labelMax;
    std::vector<Engine::Ref<Engine::UILabel>> currPropertyList, nextPropertyList;
    Engine::Ref<Engine::UISprite> costIcon, ownIcon;
    Engine::Ref<Engine::UILabel> costCount, costTitle, ownTitle, ownCount, btnFiveLabel, btnOneLabel;
    // The multi-strengthen button's label (the guide points at its button).
    Engine::Ref<Engine::UILabel> btnStrengCount10;
    Engine::Ref<Engine::SceneObject> btnGrid, arrow, strengthenEffect, masking, core;

    using AbstractEquipNewView::Equip;
    void Equip(Piece piece) override;
    void OpenUI(Piece piece, HeroPtr wearer) override;
    void SetInfo();
    void SetNeedRes() override;
    // How many of the next `count` levels the player can pay for (-1 at the limit).
    int32_t CheckStrengIsSuccess(uint32_t count) const;
    // The first cost of a level in the piece's cost column; 0 without one.
    uint32_t CheckNeedCoin(uint32_t level) const;
    void EquipStrengHandler();
    void EquipStrengFiveHandler();
    void PlayStrengthenHint();
    void CloseMask();
    void CloseHandler();
    void RealClose();
    void CloseAllHandler();

protected:
    void Awake() override;
    void OnEnable() override { HideEffect(); }
    void OnDisable() override { HideEffect(); }
    void OnDestroy() override;

private:
    void Bind();
    void HideEffect();
    void Strengthen(uint32_t count);
    void EquipStrengLevelHandler(uint64_t guid, uint32_t oldLevel, uint32_t newLevel, uint32_t count,
                                 uint32_t crits);
    uint32_t Limit() const;
    bool m_setUp = false;
    bool m_bound = false;
    bool m_subscribed = false;
};

}  // namespace Zel::EquipNew::View
