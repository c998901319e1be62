#pragma once

#include <tsl/ordered_map.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "campaign/mapnew/MapInfo.h"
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

namespace Zel::MapNew::View {

class ClearMapResultBtnView;

// The sweep screen: sends the sweep requests, adds one result row per sweep and stops for a level-up, a lack
// of stamina or the player. A single-stage sweep sends one request; the auto-sweep walks the stages of the
// auto-sweep choice one after another.
class ClearMapView final : public Engine::Component {
    ZEL_COMPONENT(ClearMapView)

public:
    static constexpr const char* PrefabPath = "ui/map_new/clear_map_view";
    static constexpr float CLEAR_INTERVAL = 0.05f;
    static constexpr size_t MAX_ROWS = 20;
    static constexpr uint32_t baozi_id = 121000060;
    static constexpr uint64_t MAX_BAOZI_AT_ONCE = 4;

    // Entries of the campaign controller.
    void SetBaseData(std::shared_ptr<Model::MapInfo> stage, uint32_t target);
    void StartGuaJI(bool autoUser);
    void StartNextClear();

    void RefreshExpBar();
    void OnCurrentClearFinish();
    bool TryTriggerLevelUpView() const { return m_pause; }
    bool Clearing() const { return _clearing; }
    void ClickClose();
    // The finish button back and the mask gone, nothing else.
    void StopClear();
    void ClcikClearFinish();
    void ClcikStop();
    // The reward icons of the rows take taps for their tips; the screen itself does nothing with them.
    void ClickRewardItemBtn() {}

    // Replies, through the campaign controller's delegates.
    void Proc_ChallengeRet(const std::vector<uint32_t>& heroExpList,
                           const std::vector<std::vector<Game::GameResData>>& rewardLists);
    void Proc_ChallengeRes(uint32_t mapId);
    void Proc_PlayerLvUp(Game::EBaseResType type, uint32_t oldValue, uint32_t newValue);
    void CloseLevelUpView();
    void CloseWorldBossNotificationView();
    void UpdateEnergyHandler(Game::EBaseResType type, uint32_t oldValue, uint32_t newValue);

    std::shared_ptr<Model::MapInfo> m_MapInfo;
    bool m_pause = false;
    uint32_t m_targetClearTimes = 0;
    uint32_t m_currentClearTimes = 0;
    float m_clearInterval = CLEAR_INTERVAL;
    uint32_t touchTimes = 0;
    bool isGuaJi = false;
    bool needstop = false;
    bool autoUseBaoZi = false;
    uint32_t guajiTimes = 0;
    tsl::ordered_map<uint32_t, std::vector<uint32_t>> all;
    std::vector<uint32_t> allChapterids;
    std::vector<std::vector<uint32_t>> allMapids;
    int32_t chapterindex = 0;
    int32_t mapindex = 0;

    Engine::Ref<Engine::SceneObject> m_goCore, m_Mask, baozi;
    Engine::Ref<Engine::UILabel> m_lbTitle, m_lbClearFinish, playerLvLabel, baozi_num;
    Engine::Ref<ClearMapResultBtnView> m_clearMapResultBtnTemplate;
    Engine::Ref<Engine::UIScrollView> svClearMapResult;
    Engine::Ref<Engine::UIGrid> m_gdClearMapResult;
    Engine::Ref<Engine::UIProgressBar> playerExpBar;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Init();
    void SetPlayerLvAndExp();
    void showBaoziNum();
    void showBaozi();
    void nextMap();
    void nextChapter();
    void StartMap(uint32_t chapterId, uint32_t mapId);
    void SendClearMapMsg();
    void initClearMapResultTemp(const std::vector<Game::GameResData>& list);
    void autoEat(const Game::GameResData& cost);
    void showCloseBtn();
    void NoStamina(const Game::GameResData* cost);
    Engine::SceneObject* FinishButton() const;
    bool _eating = false;  // buns were used and their stamina is awaited

    uint32_t _prevLevel = 0, _prevExp = 0;
    bool _closing = false;
    bool _clearing = false;
    bool _subscribed = false;
};

}  // namespace Zel::MapNew::View
