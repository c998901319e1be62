#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "crossserver/centercity/CenterCityProxy.h"
#include "engine/Component.h"
#include "engine/Object.h"

namespace Engine {
class SceneObject;
class UILabel;
class UIProgressBar;
class UISprite;
}  // namespace Engine

namespace Zel::CenterCity::View {

// One city's detail "ui/center_city/center_city_detail_view": holder, yield, hold time and chests, and the
// actions on the city: take an empty one, attack or detect a held one, extend or give up my own.
class CenterCityDetailView final : public Engine::Component {
    ZEL_COMPONENT(CenterCityDetailView)

public:
    static constexpr const char* m_strPrefabPath = "ui/center_city/center_city_detail_view";
    static constexpr uint32_t WordAboveLimit = 19380035, WordBelowLimit = 19380036, WordLacking = 13921026,
                              WordAttacksLeft = 19380044, WordAttacksOfDay = 139006008;
    // The harvest period in minutes: the harvest label's "per 10 minutes", six periods an hour.
    static constexpr uint32_t TimePerMin = 10;

    void SetInfo(Model::CityPtr city, uint32_t guildAddValue);
    void ClickHoldBtn();
    void ClickExtendBtn();
    void ClickGiveUpHoldBtn();
    void ClickDetectBtn();
    void ClickCloseDetectView();
    void ShowDetectCityInfo(const Protocol::CenterCity& city);
    void ClickClose();
    void RealClose();
    // Press and release on chest 0 to 2: its reward tip shows while held.
    void ClickPress(uint32_t index);
    void ClickRelease();
    void RefreshRemainDetectTimes();

    // The extension the screen offers for a hold of that length: 1 at exactly the base hold, 2 at exactly one
    // extension, none otherwise.
    static std::optional<uint32_t> OfferedExtension(uint32_t totalTime, uint32_t holdTime,
                                                    uint32_t holdTimeAdd);
    // The extension the extend button asks for: none from the longest hold on, 2 at exactly one extension, 1
    // otherwise.
    static std::optional<uint32_t> RequestedExtension(uint32_t totalTime, uint32_t holdTime,
                                                      uint32_t holdTimeAdd);
    float HarvestCount() const { return harvestCount; }
    const Model::CityPtr& City() const { return curCity; }
    std::string Text(const char* part) const;
    bool Shows(const char* part) const;
    std::string Sprite(const char* part) const;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Bind();
    // After an extension: the whole screen again from the player's own city.
    void RefreshHoldTime();
    // Each frame: the held time so far.
    void TickHoldTime();
    int64_t Elapsed(uint32_t begin) const;
    bool Mine() const;

    bool m_bound = false, m_hooked = false, m_gameHooked = false;
    Engine::Ref<Engine::SceneObject> core, masterObj, containerMiddleObj, BoxTips, holdObj, holdedObj,
        giveUpBtn, extendObj, detectBtn, DetectInfoObj;
    Engine::Ref<Engine::UISprite> spUserIcon, spHarvest, spReward, boxSprite, spHoldCost, spExtendCost,
        spDetectReward, spDetectReward2;
    Engine::Ref<Engine::UILabel> lbHolder, lbMasterName, lbFightValue, lbTitle, lbHarvest, lbHarvestCount,
        lbReward, lbRewardTime, lbRewardCount, lbRewardTitle, lbHoldTimeTitle, lbHoldTime, boxGetLabel,
        lbHold, lbHoldCost, lbGiveUpHold, lbExtend, lbExtendCost, lbCost, lbRemainDetectTimes, lbDetectTitle,
        lbDetectHodTiem, lbDetectNowRewardTitle, lbDetectNowRewardCount, lbDetectCanGetTitle,
        lbDetectCanGetCount, lbDetectOkBtn;
    Engine::Ref<Engine::UIProgressBar> jifenSlider;
    // The three hold chests: their hour labels and pictures.
    std::vector<Engine::Ref<Engine::UILabel>> m_chestLabelList;
    std::vector<Engine::Ref<Engine::UISprite>> m_chestPicList;
    Model::CityPtr curCity;
    uint32_t curAddValue = 0;
    float harvestCount = 0;
    std::optional<uint32_t> m_holdTicker;    // hold begin of the running hold ticker
    std::optional<uint32_t> m_detectTicker;  // hold begin of the running detect ticker
};

}  // namespace Zel::CenterCity::View
