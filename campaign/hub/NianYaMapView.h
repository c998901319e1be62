#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "game/EBaseResType.h"
#include "game/GameResData.h"

namespace Engine {
class SceneObject;
class UIGrid;
class UILabel;
class UIProgressBar;
class UIScrollView;
}  // namespace Engine

namespace Zel::Protocol {
class LOBBY2CLIENT_ChallengeResult;
}

namespace Zel::MapNew::Model {
class MapInfo;
}

namespace Zel::MapNew::View {

class ClearMapResultBtnView;

// The overwhelm win of a stage not yet three-starred: it asks for a one-sweep challenge marked as overwhelm,
// reports a 3-star win at once, and shows the outcome with its reward row.
class NianYaMapView final : public Engine::Component {
    ZEL_COMPONENT(NianYaMapView)

public:
    static constexpr const char* m_strPrefabPath = "ui/map_new/nianya_map_view";

    void SetBaseData(std::shared_ptr<Model::MapInfo> mi) { m_MapInfo = std::move(mi); }
    void Clearing(bool value) { _clearing = value; }
    void ClickClose();

    void Proc_ChallengeRet(const std::vector<uint32_t>& heroExp,
                           const std::vector<std::vector<Game::GameResData>>& rewards);
    void Proc_ChallengeRes(const Protocol::LOBBY2CLIENT_ChallengeResult& result);
    void Proc_PlayerLvUp(Game::EBaseResType type, uint32_t oldValue, uint32_t newValue);
    void CloseLevelUpView();
    void SendClearMapMsg();

    std::shared_ptr<Model::MapInfo> m_MapInfo;
    const std::vector<Game::GameResData>& Rewards() const { return gameResDataList; }
    bool Paused() const { return m_pause; }

    // The layout's parts, bound when the panel wakes.
    Engine::Ref<Engine::SceneObject> m_goCore;  // the opening animation's node
    Engine::Ref<Engine::UILabel> m_lbTitle, m_lbClearFinish, m_lbResult, playerLvLabel;
    Engine::Ref<ClearMapResultBtnView> m_clearMapResultBtnTemplate;
    Engine::Ref<Engine::UIScrollView> svClearMapResult;
    Engine::Ref<Engine::UIGrid> m_gdClearMapResult;
    Engine::Ref<Engine::SceneObject> m_Mask;
    Engine::Ref<Engine::UIProgressBar> playerExpBar;
    // Read by no step; the layout may set them.
    float m_clearInterval = 0.05f, m_animDuration = 0.4f;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Init();
    void SetPlayerLvAndExp(uint32_t level, uint32_t exp);
    // The level label and the exp bar for a level and exp.
    void ShowLevelAndExp(uint32_t level, uint32_t exp);
    // The current level and exp, leaving the result grid where it is.
    void RefreshExpBar();
    void showCloseBtn();
    // The finish and close area (the parent of `m_lbClearFinish`).
    Engine::SceneObject* FinishArea() const;

    uint32_t _prevLevel = 0, _prevExp = 0;
    std::vector<Game::GameResData> gameResDataList;
    bool m_pause = false;
    uint32_t m_currentClearTimes = 0, m_targetClearTimes = 0;
    bool _closing = false, _clearing = false;
    bool m_hooked = false;
};

}  // namespace Zel::MapNew::View
