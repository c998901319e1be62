#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "economy/activity/CardStatusInfo.h"
#include "economy/activity/ClientActivityPtr.h"
#include "economy/activity/EActivityViewType.h"
#include "economy/activity/IClientActivityInfo.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "framework/Hook.h"
#include "game/DelegatesDefine.h"
#include "game/GameResData.h"
#include "protocol/proto/activity.pb.h"

namespace Zel::Recharge::Model {
class RechargeShopGoodsInfo;
}

namespace Zel::Activity::Model {

class ClientData;
class LevelPackData;

// The fund kinds of the fund activity.
enum class ActivityFundType : uint32_t {
    OpenServer = 0,
    EveryOne = 1,
};

// The server-configured activities: the filtered and ordered list, the four tabs of the activity window, the
// per-activity records, the month-card status, the chat passwords and the recruit-the-wealth history, and the
// claim rules and red dots the window, its pages and the main screen read. The server judges every claim;
// the rules here only enable buttons and show dots. A singleton component of the start scene.
class ActivityProxy final : public Engine::Component {
    ZEL_COMPONENT(ActivityProxy)

public:
    using VOID_VOID_delegate = Game::DelegatesDefine::VOID_VOID_delegate;
    using PassWordState = Protocol::PassWordState;
    using CardGoods = std::shared_ptr<Recharge::Model::RechargeShopGoodsInfo>;

    static constexpr uint32_t FirstPayActivityId = 70001;
    static constexpr uint32_t WordWealthLine = 137000810;
    static constexpr uint32_t WordWealthNoCrit = 137000811;
    static constexpr uint32_t WordWealthCrit = 137000812;
    static constexpr uint32_t WordWealthTip = 137001108;
    static constexpr uint32_t WordAwardTally = 137000206;

    static thread_local ActivityProxy* instance;
    static ActivityProxy* Instance() { return instance; }

    // --- callbacks of the views, typed by the handler each one calls
    using RefreshCurrentView = VOID_VOID_delegate;
    using RefreshNotActivityView = VOID_VOID_delegate;
    using ShowActivityReminderDeletate = VOID_VOID_delegate;
    using RefreshCardStatusDelegate = VOID_VOID_delegate;
    using RefreshFirstPayHide = VOID_VOID_delegate;
    using RefreshTurnTableInfo =
        Engine::Event<uint32_t, uint32_t, const std::vector<Protocol::ClientSource>&, uint32_t, uint32_t>;
    using RefreshTurnTableRankList =
        Engine::Event<uint32_t, const std::vector<Protocol::PlayerTurntableData>&, uint32_t>;
    using RefreshGoldDiamondRankList =
        Engine::Event<uint32_t, const std::vector<Protocol::CenterRankInfo>&, uint32_t>;
    using ShowRecruitEffectHandler = VOID_VOID_delegate;
    using UpdatePasswordState = VOID_VOID_delegate;

    RefreshCurrentView refreshCurrentViewHandle;
    RefreshNotActivityView refreshNotActivityHandle;
    ShowActivityReminderDeletate showActivityReminderHandle;
    RefreshCardStatusDelegate refreshCardStatusDelegate;
    RefreshFirstPayHide refreshFirstPayHideHandler;
    RefreshTurnTableInfo RefreshTurnTableInfoHandler;
    RefreshTurnTableRankList RefreshTurnTableRankListHandler;
    RefreshGoldDiamondRankList RefreshGoldDiamondRankListHandler;
    ShowRecruitEffectHandler showRecruitEffectHandler;
    UpdatePasswordState updatePasswordState;

    // Seams to the models of later pieces, installed by them; without them the model does without.
    ZEL_HOOK static thread_local std::function<void()> setStrongInfo;  // paid packs
    // The sacrifice event.
    ZEL_HOOK static thread_local std::function<void(uint32_t mul, uint32_t time)> setSacrifice;
    // Whether the k-th pack of the level-pack table can still be bought; none: the activity shop says.
    static thread_local std::function<bool(size_t k)> levelPackCanBuy;

    // --- list and lookups
    void SetClientActivity(const std::vector<Protocol::ClientActivity>& list);
    void RefreshClientActivity(const Protocol::ClientActivity& newAct);
    void SetClientActivity(const Protocol::ClientActivity& ca);
    void RefreshActivity();
    void ShowActivityReminder();
    int32_t ClientActivityCount() const { return static_cast<int32_t>(m_clientActivityList.size()); }
    const std::vector<ClientActivityPtr>& ClientActivityList() const { return m_clientActivityList; }
    ClientActivityPtr GetClientActivityById(uint32_t id) const;
    ClientActivityPtr GetClientActivityByType(int32_t type) const;
    ClientActivityPtr GetClientActivityFromDic(uint32_t id) const;
    void AddClientActivity(const ClientActivityPtr& ca);
    void RemoveClientActivityById(uint32_t id);
    bool IsActivityShow(uint32_t id) const;
    Game::EActivityViewType ActivityViewType() const { return curViewType; }
    void ActivityViewType(Game::EActivityViewType type) { curViewType = type; }
    std::vector<ClientActivityPtr> CurValidClientActivityList();
    void SetValidClientActivityDic(Game::EActivityViewType viewType);
    int32_t GetRealValidClientActivityCount();
    std::shared_ptr<IClientActivityInfo> GetClientActivityInfo(uint32_t id) const;
    void RefreshActivityInfo(uint32_t id, const std::vector<std::any>& values);
    void RefreshActivityItem(uint32_t id, const std::vector<std::any>& values);

    // --- claim rules and red dots
    bool IsReachAndGot(const Protocol::ClientActivity& data, uint32_t maxValue, uint32_t rewardGot,
                       uint32_t shareValue, uint32_t curTimes, uint32_t maxTimes, uint32_t getTimes,
                       int32_t index) const;
    bool CanGetReward(const Protocol::ClientActivity* data) const;
    bool CanGetReward(uint32_t id) const;
    bool CanActivityGetReward(Game::EActivityViewType viewType);
    bool CanEat(const Protocol::ClientActivity& act) const;
    bool CanShowReminder(ActivityFundType fundType, const Protocol::ClientActivity& act) const;
    bool CanShowCd(uint32_t endTime) const;
    // Whether a meal window (hour * 100 + minute at both ends, both included) holds a time of day written
    // the same way; a window whose begin lies above its end runs across midnight.
    static bool MealWindowHolds(uint32_t begin, uint32_t end, uint32_t clock);
    // The server's time of day as hour * 100 + minute.
    uint32_t MealClock() const;
    // A level pack can be bought while one of its goods has some left in the activity shop.
    bool LevelPackCanBuy(const LevelPackData& pack) const;
    bool LevelPackCanBuy(size_t k) const;
    // Units of a sale row the player can still buy, and of an exchange row he can still take. Both are
    // bounded by the row's limit left, which is 0 (never a wrapped huge number) when more was taken.
    uint32_t GetSaleRealTotalLeftCount(uint32_t cost, const ClientData* row) const;
    uint32_t GetExchangeRealTotalLeftCount(const ClientData* row) const;
    uint32_t GetExchangeTotalLeftCount(const ClientData* row) const;
    bool CanGetPrize() const;
    bool CheckAllOnlinePrize() const;
    bool CanEveryDayRechargeRewardGetReward() const;
    // Some row's target is reached and its reward not taken yet.
    static bool HasRewardToClaim(const Protocol::ClientActivity& act);
    bool IsNewFirstRechargeRewardActivityActived(const Protocol::ClientActivity* act) const;
    ClientActivityPtr GetActivedNewFirstRechargeRewardActivity() const;
    bool CanNewFirstRechargeRewardGetReward() const;
    const google::protobuf::RepeatedPtrField<Protocol::ClientSource>* GetFirstPayReward() const;
    // The row of today's weekday (Sunday 0) of a daily activity; none when it does not carry seven rows.
    const google::protobuf::RepeatedPtrField<Protocol::ClientSource>* GetEveryDayReward(
        const Protocol::ClientActivity* ca) const;
    uint32_t GetEveryDayRechargeTarget(const Protocol::ClientActivity* ca) const;
    // Today's weekday of the server clock, Sunday 0.
    int32_t ServerWeekDay() const;

    // --- month cards
    void InitCardDatas();
    void UpdateCardStatus(const Protocol::ClientActivity& ca);
    void RefreshCardStatus(uint32_t slot);
    CardGoods GetCardGoodsInfo(uint32_t slot) const;
    const Protocol::ClientMonthCard* GetCardInfo(uint32_t slot) const;
    const CardStatusInfo* GetCardStatus(uint32_t slot) const;
    void DailyRefresh();
    bool RechargeShopHasCard() const { return true; }

    // --- chat passwords
    const std::optional<std::vector<PassWordState>>& getPasswordStates() const { return passwordStates; }
    void updatePasswordStates(const std::vector<PassWordState>& states);
    void updatePasswordOneState(const PassWordState& one);
    uint32_t isPasswordChat(const std::string& text) const;
    bool isAlreadyGetPasswordChatReward(const std::string& text) const;
    std::optional<PassWordState> GetRandomPasswordChat() const;
    // The phrase of a password id: the word of its chat-key row; installed by chat, else the word id itself.
    ZEL_HOOK static thread_local std::function<std::string(uint32_t id)> passwordPhrase;
    static std::string PasswordPhrase(uint32_t id);
    uint32_t fill_input_pwdid = 0;

    // --- wheel and rankings
    void SetTrunTableActivity(uint32_t actId, uint32_t turnNum,
                              const std::vector<Protocol::ClientSource>& awards, uint32_t todayNum,
                              uint32_t totalNum);
    void RefreshRankReward(uint32_t actId, const std::vector<Protocol::PlayerTurntableData>& data,
                           uint32_t myRank);
    void RefreshGoldDiamondRank(uint32_t actId, const std::vector<Protocol::CenterRankInfo>& data,
                                uint32_t myRank);
    // Advances the tally of a won prize, at most to the times it shows among the results revealed so far
    // (all but the last `rewardShowLeft`), so a prize is never counted twice.
    void UpdateAwardList(uint32_t activeID, const Game::GameResData& source, int32_t rewardShowLeft,
                         bool isLast);
    // The wheel reports each award it has shown; the tally above already holds all the model keeps of them.
    void AddGameResList(uint32_t /*actId*/, const Game::GameResData& /*award*/) {}
    // The tally lines of an activity, in the order the prizes were first won.
    std::vector<std::string> AwardLines(uint32_t actId) const;
    uint32_t AwardTimes(uint32_t actId, const Game::GameResData& prize) const;
    const std::vector<Protocol::ClientSource>* AwardList(uint32_t actId) const;
    // The wheel's last stop slot; the next spin starts there.
    int32_t turnTablePlayIndex = 0;

    // --- hero choice
    void SetHeroListFromCountry(const std::vector<Protocol::ClientSource>& sources);
    std::vector<Game::GameResData> GetHeroListByCountry(int32_t country) const;

    // --- recruit the wealth
    void SetWealthListData(const std::vector<uint32_t>& list);
    uint32_t TotalMoney() const { return totalMoney; }
    std::vector<std::string> GetWealthList() const;
    void ShowTips();
    void ShowRecruitEffect();
    // A recruit was asked for: the tip after its answer shows a payout only when the history grew since.
    void MarkWealthRequest();

    // Tells the main screen's dots that the activity answers may have changed.
    void NotifyReminders() const;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    bool PassesFilter(const Protocol::ClientActivity& ca, int64_t level, int64_t now) const;
    // A sacrifice activity hands its multiplier and end to the sacrifice.
    static void ApplySacrifice(const Protocol::ClientActivity& record);
    uint32_t Level() const;
    int64_t Now() const;
    std::string WealthCritText(size_t k) const;
    void ProvideReminders();

    std::vector<ClientActivityPtr> m_clientActivityList;
    std::map<Game::EActivityViewType, std::vector<ClientActivityPtr>> _validClientActivityDic;
    Game::EActivityViewType curViewType = Game::EActivityViewType::Activity;
    std::optional<std::map<uint32_t, std::shared_ptr<IClientActivityInfo>>> _clientActivityInfos;
    std::optional<std::vector<PassWordState>> passwordStates;
    std::map<uint32_t, CardGoods> _cardShopInfos;
    std::map<uint32_t, Protocol::ClientMonthCard> _cardInfo;
    std::map<uint32_t, CardStatusInfo> _cardStatus;
    std::map<int32_t, std::vector<Game::GameResData>> HeroList;
    std::vector<uint32_t> times, prices, crits, moneys;
    uint32_t totalMoney = 0;
    size_t m_wealthBefore = 0;
    bool m_wealthAsked = false;
    // Wheel results and tallies by activity: every result so far, times won per prize, and one tally line
    // per prize in the order of first win.
    std::map<uint32_t, std::vector<Protocol::ClientSource>> getAwardList;
    std::map<uint32_t, std::vector<std::pair<Game::GameResData, uint32_t>>> awardResCountDic;
    std::map<uint32_t, std::vector<std::pair<Game::GameResData, std::string>>> awardIDDic;
};

}  // namespace Zel::Activity::Model
