#pragma once

#include <cstdint>
#include <vector>

#include "economy/activity/ActivityBaseView.h"

namespace Engine {
class SceneObject;
class UILabel;
class UIProgressBar;
class UISprite;
class UITexture;
}  // namespace Engine

namespace Zel::Activity::View {

// Recruit the wealth: a paid recruit (the first one free) limited by the VIP level, answered with a payout
// (price, crit, money) that the history below keeps; four chests open at recruit counts. Clicks: the recruit
// button ClickRecruitHandler, the chests ClickRewardHandler(0-3), help ClickHelpHandler, the history
// ClickRewardsListHandler.
class ActivityRecruitTheWealthView final : public ActivityBaseView {
    ZEL_COMPONENT(ActivityRecruitTheWealthView)

public:
    static constexpr const char* TEXTURE_BG = "xunlongmap_1";
    static constexpr const char* TEXTURE_TREASURE_BG = "treasure_bowl";
    static constexpr const char* m_strPrefabPath = "ui/activity/recruit_the_wealth_view";
    static constexpr const char* HistoryPath = "ui/activity/recruit_reward_view";
    static constexpr const char* PreviewPath = "ui/map_new/chapter_chest_preview_view";
    static constexpr const char* ChestEffect = "ui_kelingbaoxiang";
    static constexpr const char* RecruitEffect = "ui_activity_wealth";
    static constexpr uint32_t ChestCount = 4;
    static constexpr float TipDelay = 2.5f;
    static constexpr uint32_t WordToday = 137000802, WordDetail = 137000801, WordPriceName = 137000805;
    static constexpr uint32_t WordButton = 137000807, WordChestCount = 137000803, WordHint = 137000804;
    static constexpr uint32_t WordTimes = 137000806, WordFree = 137000817, WordUsedUp = 137000818;
    static constexpr uint32_t WordHelp = 137000809, WordHistory = 137000813;

    Engine::Ref<Engine::UITexture> textureBg, treasureTextureBg;
    Engine::Ref<Engine::UIProgressBar> sliderTimes;
    std::vector<Engine::Ref<Engine::UISprite>> listBoxes;
    std::vector<Engine::Ref<Engine::UILabel>> rewardLabels;
    std::vector<Engine::Ref<Engine::SceneObject>> boxEffect;
    Engine::Ref<Engine::UISprite> spriteNeed;
    Engine::Ref<Engine::UILabel> labelTimes, labelTips, labelBtn, labelToday, labelMoney, labelDetail;
    Engine::Ref<Engine::UILabel> labelPriceName, labelPriceNum, todayTimes, labelFree;
    Engine::Ref<Engine::UISprite> btnWel;
    Engine::Ref<Engine::SceneObject> godEffect;
    Model::ConstClientActivityPtr clientData;

    void SetData(Model::ConstClientActivityPtr data, bool isResetPosition) override;
    void ClickRecruitHandler();
    void ClickRewardHandler(Engine::UISprite* box);
    void ClickHelpHandler();
    void ClickRewardsListHandler();
    void ShowRecruitEffectHandler();
    void ShowTips();
    // Recruits allowed at a VIP level: its entry, the last one past the list's end (0 for none).
    static uint32_t RecruitLimit(const Protocol::ClientActivity& data, uint32_t vipLevel);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void InitLabel();
    void SetRewardHandler();
};

}  // namespace Zel::Activity::View
