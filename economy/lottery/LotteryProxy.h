#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "economy/lottery/ELotteryDiscountType.h"
#include "economy/lottery/LotteryStarInfo.h"
#include "economy/lottery/LotteryTypes.h"
#include "economy/lottery/sReward.h"
#include "economy/shop/ActivityDiscountTable.h"
#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "game/GameResData.h"
#include "protocol/proto/shop.pb.h"

namespace Engine {
class PeriodicTimer;
class RandomSource;
}  // namespace Engine
namespace Zel::Protocol {
class LOBBY2CLIENT_NewDayUpdate_Ntf;
}  // namespace Zel::Protocol
namespace Zel::Hero::Model {
class HeroData;
}

namespace Zel::Lottery::Model {

// The recruitment model: the four free-draw cooldowns (counted down once a second on a worker timer), the
// copper free draws left today, the daily astrology count, the price texts of the draw buttons, the activity
// discounts, the hot boxes, the lucky-user feed, the astrology wheel's hero ring and the reply of the draw
// being presented.
class LotteryProxy final : public Engine::Component {
    ZEL_COMPONENT(LotteryProxy)

public:
    using ActivityDiscountInfo = Shop::Model::ActivityDiscountInfo;

    using Cooldowns = std::array<uint32_t, 4>;
    using HeroRow = std::shared_ptr<const Hero::Model::HeroData>;

    static constexpr int ASTROLOGY_COUNT = 9;
    static constexpr int64_t DiscountGraceSeconds =
        Shop::Model::ActivityDiscountTable<uint8_t>::DiscountGraceSeconds;
    static constexpr float RecoverNoticeSeconds = 3;
    static constexpr uint32_t WordFree = 10130010;
    static constexpr uint32_t WordFreeAstrology = 139002010;
    static constexpr uint32_t WordPriceHeld = 139006008;
    static constexpr uint32_t WordPriceDiscount = 139001005;
    static constexpr uint32_t WordDiscountBadge = 10151103;
    static constexpr uint32_t WordDesNormal = 139006005, WordDesEasy = 139006004;
    static constexpr uint32_t WordTitleNormal = 139006007, WordTitleEasy = 139006006;
    static constexpr uint32_t WordAstrologyOne = 139003005, WordAstrologyLine = 139003006;
    static constexpr uint32_t WordAstrologyLucky = 139002011;
    static constexpr uint32_t WordTenTitle = 139005001, WordTenDesc = 139005002, WordTenConfirm = 139005003;
    static constexpr const char* REWARD_ALERT_VIEW = "ui/alert/reward_alert_view";

    static thread_local LotteryProxy* instance;
    static LotteryProxy* Instance() { return instance; }
    // The cooldown timer's interval; zero starts no timer thread (tests then tick with TickCooldowns).
    static thread_local std::chrono::milliseconds TimerInterval;

    // --- delegates: each kind under its own name, each field under its own
    using InitedHotLotteryHandler = Engine::Event<const std::vector<uint32_t>&>;
    using RecruitPreviewCloseHandler = Engine::Event<>;
    using ChangeRecoverTimeHandler = Engine::Event<>;
    using ChangeEasyLotteryTimesHandler = Engine::Event<>;
    using ChangeDailyAstrologyTimesHandler = Engine::Event<>;
    using FinishEffectAnimation = Engine::Event<>;
    using ShowBtnHandler = Engine::Event<>;
    using InstantiateObjectHandler = Engine::Event<const std::vector<View::sReward>&>;
    using UpdateLotteryHandler = Engine::Event<>;
    using AstrologySuccessHandler = Engine::Event<>;
    using OpenRewardHandler = Engine::Event<>;
    using RefreshLuckerUserListHandler = Engine::Event<>;
    InitedHotLotteryHandler initedHotLotteryHandler;
    RecruitPreviewCloseHandler recruitPreviewCloseHandler;
    ChangeRecoverTimeHandler changeRecoverTimeHandler;
    ChangeEasyLotteryTimesHandler changeEasyLotteryTimesHandler;
    ChangeDailyAstrologyTimesHandler changeDailyAstrologyTimesHandler;
    FinishEffectAnimation finishEffectAnimation;
    ShowBtnHandler showBtnHandler;
    InstantiateObjectHandler instantiateObjectHandler;
    UpdateLotteryHandler updateLotteryHandler;
    AstrologySuccessHandler astrologySuccessHandler;
    OpenRewardHandler openRewardHandler;
    RefreshLuckerUserListHandler refreshLuckerUserListHandler;
    Engine::Event<int32_t> MoveAstology;

    // The source of the astrology ten-draw's pick; the engine's source when null.
    Engine::RandomSource* randomSource = nullptr;

    // --- cooldowns: every access takes the one lock the timer takes for its pass
    Cooldowns RecoverTime() const;
    void RecoverTime(const Cooldowns& times);
    void SetRecoverTime(const std::vector<uint32_t>& times);
    // Slot of eRecoverTime; 0 for a slot outside 0..3 (logged).
    uint32_t GetCDTimerByType(int32_t slot) const;
    // One timer pass: every running cooldown loses a second. Safe on any thread.
    void TickCooldowns();
    void UpdateRecoverTime();

    uint32_t EasyLotteryTimes() const { return _easyLotteryTimes; }
    void EasyLotteryTimes(uint32_t value);
    uint32_t DailyAstrologyTimes() const { return _dailyAstrologyTimes; }
    void DailyAstrologyTimes(uint32_t value);
    void DailyResetCopperBoxTimes(uint32_t usedTimes);

    const std::optional<LotteryStarInfo>& StarInfo() const { return _starInfo; }
    LotteryStarInfo* MutableStarInfo() { return _starInfo ? &*_starInfo : nullptr; }
    void StarInfo(LotteryStarInfo info) { _starInfo = std::move(info); }

    // --- prices and labels
    void InitData();
    void SetLotteryPrice();
    void SetDiamond();
    const Game::GameResData& DiamondGrd() const { return diamondGrd; }
    uint32_t GetBaseLotteryPrice(uint32_t type, uint32_t mode) const;
    std::string GetOnePriceStrByType(int32_t type) const;
    std::string GetTenPriceStrByType(int32_t type) const;
    std::string GetDesStrByType(int32_t type) const;
    std::string GetTitleStrByType(int32_t type) const;
    std::string GetAtlasByType(int32_t type, bool isTen) const;
    std::string GetSpriteNameByType(int32_t type, bool isTen) const;
    Game::GameResData GetNormalGameRes(bool isTen) const;
    Game::GameResData GetEasyGameRes(bool isTen) const;
    bool GetLotteryBtnEnabledByType(int32_t type, uint32_t count) const;
    Engine::Color GetLotteryBtnColorType(int32_t type, uint32_t count) const;
    static int32_t TypeReplace(int32_t type);

    // --- discounts
    void AddActivityDiscountData(uint32_t type, uint32_t discount, uint32_t endTime);
    void RemoveAllActivityDiscountData();
    // The discount in force, 0 when none; it still counts for a minute after its end.
    uint32_t GetActivityDiscountData(uint32_t type) const;
    // A draw cost after the activity discount of its kind: discount x count / 10000, truncated.
    uint32_t DiscountedCost(uint32_t type, uint32_t count) const;
    static std::string GetDiscountWord(uint32_t discount);
    std::string GetDiscoutsByType(uint32_t type) const;

    // --- hot boxes and lucky users
    void InitedHotList(const std::vector<uint32_t>& list);
    const std::vector<uint32_t>& GetHotList() const { return _hotLotteryList; }
    void InitLuckerUserList(const std::vector<Protocol::HireHeroInfo>& list);
    // The latest reply's entries first; never trimmed.
    std::vector<Protocol::HireHeroInfo> luckerUserList;
    uint64_t instanceMaxID = 0;

    // --- the astrology ring
    void SetHeroList(uint32_t astrologyCountry);
    // The hero at that index of the ring; null outside it.
    HeroRow GetHeroNameByIndex(int32_t index) const;
    void AddRight();
    void AddLeft();
    // Raises MoveAstology with the hero's offset from the middle slot; false when the hero is not on the
    // ring.
    bool SetTargetIndex(uint32_t heroID);
    std::vector<HeroRow> heroDataList;
    std::vector<HeroRow> eliteHeroDataList;
    uint32_t country = 0;
    std::vector<uint32_t>& HeroIDList() { return heroIDList; }

    // --- the draw being presented
    void OpecBox(const Protocol::LOBBY2CLIENT_OpenBox_Ret& reply);
    bool CanShowAstrologyEffect() const { return ret != nullptr; }
    const Protocol::LOBBY2CLIENT_OpenBox_Ret* PendingReply() const { return ret.get(); }
    void ShowRewardHandler();

    void CallEffectFinish() { finishEffectAnimation.Invoke(); }
    void CallShowBtn() { showBtnHandler.Invoke(); }
    void CallOpenRewardView() { openRewardHandler.Invoke(); }
    void CallUpdateLotteryHandler();
    void CallAstrologySuccessHandler() { astrologySuccessHandler.Invoke(); }
    void CallInstatiateObjectHandler(const std::vector<View::sReward>& list) {
        instantiateObjectHandler.Invoke(list);
    }
    void OnRecruitPreviewClose() { recruitPreviewCloseHandler.Invoke(); }
    void MoveAstrologyHandler(int32_t num) { MoveAstology.Invoke(num); }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    struct CooldownStore {
        mutable std::mutex lock;
        Cooldowns slots{};
    };
    void OnNewDay(const Protocol::LOBBY2CLIENT_NewDayUpdate_Ntf& msg);
    void SetSlot(size_t slot, uint32_t seconds);
    void RaiseRecoverTime();
    void TellReminder() const;
    // An astrology draw that turns nothing still shows its rewards and lifts the mask.
    void FinishAstrologyWithoutTurn();
    std::string PriceWithHeld(const std::string& price, uint32_t held) const;

    std::shared_ptr<CooldownStore> _recoverTime = std::make_shared<CooldownStore>();
    std::shared_ptr<Engine::PeriodicTimer> _timerClock;
    uint32_t _easyLotteryTimes = 0;
    uint32_t _dailyAstrologyTimes = 0;
    std::optional<LotteryStarInfo> _starInfo;
    std::vector<uint32_t> _hotLotteryList;
    std::vector<uint32_t> heroIDList;
    std::shared_ptr<Protocol::LOBBY2CLIENT_OpenBox_Ret> ret;
    Game::GameResData diamondGrd;
    // Keyed by the low byte of the kind; created on the first add.
    Shop::Model::ActivityDiscountTable<uint8_t> _activityDiscounts;
    bool m_ringBuilt = false;

public:
    std::string normalOnePrice, normalTenPrice, easyOnePrice, easyTenPrice, astrologyOnePrice,
        astrologyTenPrice, ghostOnePrice, ghostFivePrice;
};

}  // namespace Zel::Lottery::Model
