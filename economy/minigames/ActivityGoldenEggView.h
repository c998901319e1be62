#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <vector>

#include "economy/activity/ActivityBaseView.h"
#include "engine/Task.h"
#include "game/GameResData.h"

namespace Engine {
class SceneObject;
class UIGrid;
class UILabel;
class UIProgressBar;
class UIScrollView;
class UISprite;
class UITexture;
}  // namespace Engine

class GoldEggTemplate;

namespace Zel::Activity::View {

// The golden-egg game: six eggs smashed one at a time for a price that grows with the eggs smashed, a score
// bar with three chests, a reset of the row for a price that grows with the resets, and the prize list in
// pages. Smash and reset are confirmed with a price dialog unless the player chose "not again today"
// ("crashEgg"). Every click is bound to ClickChest: eggs 0-5, chests 6-8, reset 9; pages to ClickRewardsBtn.
class ActivityGoldenEggView final : public ActivityBaseView {
    ZEL_COMPONENT(ActivityGoldenEggView)

public:
    static constexpr const char* m_strPrefabPath = "ui/activity/active_goldenegg_view";
    static constexpr const char* TodayKey = "crashEgg";
    static constexpr const char* ConfirmPath = "ui/treasure/treasure_alert_res_view";
    static constexpr const char* ChestEffect = "ui_kelingbaoxiang";
    static constexpr uint32_t EggCount = 6, ChestFirst = 6, ResetIndex = 9;
    static constexpr uint32_t WordResetDone = 14844054, WordScore = 137010021, WordCost = 137010015;
    static constexpr uint32_t WordReset = 13360010, WordAskSmash = 137010016, WordAskReset = 137010017;
    static constexpr uint32_t WordNothingSmashed = 137010019;
    static constexpr float BarLength = 330;
    static constexpr double WobbleSeconds = 1.0, BurstSeconds = 0.3;

    Engine::Ref<Engine::UITexture> texture_character, texture_bg;
    Engine::Ref<Engine::UILabel> m_lbDesc, jifenProgress;
    Engine::Ref<Engine::UIProgressBar> jifenSlider;
    std::vector<Engine::Ref<Engine::UILabel>> m_chestLabelList;
    std::vector<Engine::Ref<Engine::UISprite>> m_chestPicList;
    std::vector<Engine::Ref<Engine::SceneObject>> m_canOpenEffectList;
    Model::ConstClientActivityPtr currData;
    Engine::Ref<Engine::UILabel> m_lb_Cost, m_lb_CostNum;
    Engine::Ref<Engine::UISprite> m_CostSprite;
    Engine::Ref<Engine::UILabel> m_resetLabel, m_resetCostLabel;
    Engine::Ref<Engine::UISprite> m_resetSprite;
    std::vector<Engine::Ref<GoldEggTemplate>> GoldenEggList;
    std::map<uint32_t, std::vector<Game::GameResData>> m_rewardsDict;
    uint32_t rewardsIndex = 0;
    uint32_t valueIndex = 0;
    bool isReset = false;
    Engine::Ref<Engine::UIGrid> rewardsGrid;
    Engine::Ref<Engine::UIScrollView> rewardsScrollView;
    Engine::Ref<Engine::UITexture> ani_GoldenEgg, ani_GoldenEggCrash, ani_CrashLight;
    Engine::Ref<Engine::SceneObject> m_BGSprite;
    bool isAni = false;

    void SetData(Model::ConstClientActivityPtr data, bool isResetPosition) override;
    void ClickChest(uint32_t index);
    void ClickRewardsBtn(uint32_t index);

    int32_t crashGoldenEggTimes() const;
    bool checkAlreadyGot(int32_t index) const;
    // The price of the next smash: the entry of the smashed count, the last one past the list's end.
    static std::optional<Game::GameResData> SmashPrice(const Protocol::ClientActivity& data);
    // The price of the next reset: the entry of the resets done, the last one past the list's end.
    static std::optional<Game::GameResData> ResetPrice(const Protocol::ClientActivity& data);
    // Where a chest's marker sits on the bar: its share of the last threshold, to two decimals (halves to
    // even); at the start when the last threshold is 0.
    static float ChestMarkerX(uint32_t threshold, uint32_t last);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void setJifenProgress();
    void setCrashGoldenEggCost();
    void setGoldenEggList();
    void setResetCost();
    void setRewardsList(uint32_t index);
    void setConfirmBG(uint32_t index, bool isEgg);
    void crashGoldenEgg();
    Engine::Task ani2();
    void Send(uint32_t value);
    void AskReset();
    void OnRewardReply(uint32_t ret);

    // The actions sent and not yet answered, oldest first: the answers come in the same order.
    std::deque<uint32_t> m_waiting;
    // A record came after the reset was sent and before its answer.
    bool m_refreshedWhileResetWaits = false;
};

}  // namespace Zel::Activity::View
