/*
 * Holds the recruitment model: four cooldowns, daily draw counts, cached price texts, discounts,
 * the lucky-user list, the astrology ring and the reply being presented. A clock lowers the
 * cooldowns behind a lock, while a separate repeating call tells the listeners. OpecBox takes in a
 * draw reply and either hands the rewards straight to the listeners or turns the wheel, after
 * which ShowRewardHandler finishes the draw. The controller's pending kind steers both steps, so
 * it may be cleared only after it has been read.
 */
#include "economy/lottery/LotteryProxy.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

#include "economy/lottery/LotteryController.h"
#include "economy/lottery/LotteryUtil.h"
#include "engine/Random.h"
#include "engine/device/PeriodicTimer.h"
#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"
#include "game/GameController.h"
#include "game/GameData.h"
#include "game/GameProxy.h"
#include "hero/model/HeroData.h"
#include "items/model/ItemData.h"
#include "items/tips/TipsAlerts.h"
#include "protocol/proto/login.pb.h"
#include "protocol/proto/shop.pb.h"
#include "ui/Alert.h"
#include "ui/UIMgr.h"
#include "ui/component/GameResUtil.h"
#include "ui/reminder/ReminderFeed.h"
#include "ui/reminder/ReminderNames.h"
#include "ui/util/UIUtil.h"

namespace Zel::Lottery::Model {

using Game::GameResData;
using GameBase::MDebug;
using GameBase::Language::Language;
using Ex = eLotteryTypeEx;

thread_local LotteryProxy* LotteryProxy::instance = nullptr;
// One tick takes 1 off each running slot, so 1000 ms makes the slots count seconds. With 0 or
// less, Start creates no clock.
thread_local std::chrono::milliseconds LotteryProxy::TimerInterval{1000};

namespace {
const Game::GameData& Data() {
    return Game::GameData::GetGameData();
}
bool Is(int32_t type, eLotteryType family) {
    return type == static_cast<int32_t>(family);
}
uint32_t ParseUInt(const std::string& text) {
    // Parsing stops at the first character that is not a digit; a text without leading digits, or
    // with a number too large for 32 bits, gives 0.
    uint32_t value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}
Ex PendingKind(const Protocol::LOBBY2CLIENT_OpenBox_Ret& reply) {
    // The kind remembered by the controller wins over the one in the reply, which is used only
    // when there is no controller. After EndPresentation this returns BOX_TYPE_INVALID, so callers
    // read it first.
    if (const Controller::LotteryController* c = Controller::LotteryController::Instance())
        return c->TypeEx();
    return static_cast<Ex>(reply.openboxtype());
}
void EndPresentation() {
    if (Controller::LotteryController* c = Controller::LotteryController::Instance())
        c->TypeEx(Ex::BOX_TYPE_INVALID);
}
// The hero that a hero-soul reward composes into; 0 for anything else.
uint32_t SoulHero(const GameResData& reward) {
    if (reward.eGameResType != Game::EGameResType::ITEM)
        return 0;
    auto item = Item::Model::ItemData::GetItemData(reward.subId);
    const GameResData* target = item ? item->FirstCombineTarget() : nullptr;
    return target && target->eGameResType == Game::EGameResType::HERO ? target->subId : 0;
}
}  // namespace

void LotteryProxy::Awake() {
    Engine::ClaimSingleton(instance, this, "LotteryProxy must be singleton");
}

void LotteryProxy::Start() {
    _hotLotteryList.clear();
    luckerUserList.clear();
    SetLotteryPrice();
    SetDiamond();
    // The clock only lowers numbers and raises no event, so this repeating call is what makes
    // listeners and the reminder notice a cooldown that has run down.
    InvokeRepeating("UpdateRecoverTime", 0, RecoverNoticeSeconds, [this] { UpdateRecoverTime(); });
    if (Game::GameController* game = Game::GameController::Instance())
        game->newDayModelsHandler.Add(this, &LotteryProxy::OnNewDay);
    if (TimerInterval.count() > 0) {
        _timerClock = std::make_shared<Engine::PeriodicTimer>();
        // The tick captures the shared store and not this, so its memory stays valid even if a
        // tick overlaps the proxy's destruction.
        std::shared_ptr<CooldownStore> store = _recoverTime;
        _timerClock->Start(TimerInterval, [store] {
            std::lock_guard<std::mutex> hold(store->lock);
            for (uint32_t& slot : store->slots)
                if (slot > 0)
                    --slot;
        });
    }
}

void LotteryProxy::OnDestroy() {
    // The clock is stopped before the rest is taken down, and the new-day handler added in Start
    // is removed so that it cannot call a destroyed proxy.
    if (_timerClock)
        _timerClock->Stop();
    _timerClock.reset();
    if (Game::GameController* game = Game::GameController::Instance())
        game->newDayModelsHandler.Remove(this, &LotteryProxy::OnNewDay);
    Engine::ReleaseSingleton(instance, this);
}

// --- cooldowns

LotteryProxy::Cooldowns LotteryProxy::RecoverTime() const {
    // Returns a copy made under the lock, so the caller sees all slots from the same moment.
    std::lock_guard<std::mutex> hold(_recoverTime->lock);
    return _recoverTime->slots;
}

void LotteryProxy::RecoverTime(const Cooldowns& times) {
    {
        std::lock_guard<std::mutex> hold(_recoverTime->lock);
        _recoverTime->slots = times;
    }
    // Raised after the inner block has released the lock: a listener that calls GetCDTimerByType
    // locks the same mutex, and std::mutex cannot be locked twice by one thread.
    RaiseRecoverTime();
}

void LotteryProxy::SetRecoverTime(const std::vector<uint32_t>& times) {
    if (times.size() != 4)
        MDebug::LogWarning("lottery: " + std::to_string(times.size()) + " cooldowns instead of 4");
    Cooldowns slots{};
    // Surplus entries are dropped and absent ones stay 0, which means no cooldown: a list of 30
    // and 60 gives 30, 60, 0, 0.
    for (size_t i = 0; i < slots.size() && i < times.size(); ++i) slots[i] = times[i];
    RecoverTime(slots);
}

uint32_t LotteryProxy::GetCDTimerByType(int32_t slot) const {
    // The argument is an eRecoverTime slot, so a draw family must be converted with TypeReplace. A
    // bad slot is logged and gives 0, which callers read as a finished cooldown.
    if (slot < 0 || slot > 3) {
        MDebug::LogError("lottery: no cooldown slot " + std::to_string(slot));
        return 0;
    }
    std::lock_guard<std::mutex> hold(_recoverTime->lock);
    return _recoverTime->slots[static_cast<size_t>(slot)];
}

void LotteryProxy::SetSlot(size_t slot, uint32_t seconds) {
    // Neither checks the index nor tells the listeners; the caller must pass a valid slot and
    // raise whatever notice is needed.
    std::lock_guard<std::mutex> hold(_recoverTime->lock);
    _recoverTime->slots[slot] = seconds;
}

void LotteryProxy::TickCooldowns() {
    std::lock_guard<std::mutex> hold(_recoverTime->lock);
    for (uint32_t& slot : _recoverTime->slots)
        if (slot > 0)
            --slot;
}

void LotteryProxy::UpdateRecoverTime() {
    RaiseRecoverTime();
}

void LotteryProxy::RaiseRecoverTime() {
    changeRecoverTimeHandler.Invoke();
    TellReminder();
}

void LotteryProxy::TellReminder() const {
    UI::ReminderFeed::Get().Changed(UI::Reminder::LotteryUtil::CheckRecruit);
}

void LotteryProxy::EasyLotteryTimes(uint32_t value) {
    // The value is stored before the event, so listeners that read it back see the new count. They
    // are told even when it has not changed.
    _easyLotteryTimes = value;
    changeEasyLotteryTimesHandler.Invoke();
    TellReminder();
}

void LotteryProxy::DailyAstrologyTimes(uint32_t value) {
    _dailyAstrologyTimes = value;
    changeDailyAstrologyTimesHandler.Invoke();
}

void LotteryProxy::DailyResetCopperBoxTimes(uint32_t usedTimes) {
    const uint32_t total = Data().easyLotteryNum;
    // Takes draws used and stores draws left: with 5 a day, 2 used leaves 3. If 7 are reported
    // used, the test gives 0 where the unsigned subtraction would wrap.
    EasyLotteryTimes(usedTimes >= total ? 0 : total - usedTimes);
}

void LotteryProxy::OnNewDay(const Protocol::LOBBY2CLIENT_NewDayUpdate_Ntf&) {
    // No draws are used yet on a new day, so the full daily number is available again.
    DailyResetCopperBoxTimes(0);
}

void LotteryProxy::CallUpdateLotteryHandler() {
    updateLotteryHandler.Invoke();
    TellReminder();
}

// --- prices and labels

void LotteryProxy::InitData() {
    SetLotteryPrice();
    SetDiamond();
}

// The prices are kept as texts, so a changed cost, discount or holding shows only after this runs
// again. The ghost family's larger draw is five, not ten.
void LotteryProxy::SetLotteryPrice() {
    using D = ELotteryDiscountType;
    auto price = [this](D type, uint32_t mode) {
        return std::to_string(GetBaseLotteryPrice(static_cast<uint32_t>(type), mode));
    };
    normalOnePrice = price(D::HeroLottery, 1);
    normalTenPrice = price(D::HeroLottery, 10);
    easyOnePrice = price(D::EasyLottery, 1);
    easyTenPrice = price(D::EasyLottery, 10);
    astrologyOnePrice = price(D::AstrologyLottery, 1);
    astrologyTenPrice = price(D::AstrologyLottery, 10);
    ghostOnePrice = price(D::GhostLottery, 1);
    ghostFivePrice = price(D::GhostLottery, 5);
}

void LotteryProxy::SetDiamond() {
    // The count is 0 because this resource only supplies an icon, as the fallback for families
    // that IconResource does not know.
    diamondGrd = GameResData(Game::EGameResType::RES, static_cast<uint32_t>(Game::EBaseResType::Diamond), 0);
}

uint32_t LotteryProxy::GetBaseLotteryPrice(uint32_t type, uint32_t mode) const {
    const Game::GameData& d = Data();
    const uint32_t discount = GetActivityDiscountData(type);
    // Only mode 1 means a single draw; 5, 10 and any other value select the family's larger cost.
    const bool one = mode == 1;
    const int32_t normal = static_cast<int32_t>(eLotteryType::Normal);
    const int32_t easy = static_cast<int32_t>(eLotteryType::Easy);
    const GameResData* res = nullptr;
    switch (static_cast<ELotteryDiscountType>(type)) {
        // CheckCostBaseRes decides which of two resources is charged, the price cost or the token
        // cost. The copper family below chooses the same way, and the count of the chosen one
        // becomes the price.
        case ELotteryDiscountType::HeroLottery:
            if (one)
                res = LotteryUtil::CheckCostBaseRes(normal, false) ? &d.normalLotteryOnePriceCostRes
                                                                   : &d.itemZhaomuGameResData;
            else
                res = LotteryUtil::CheckCostBaseRes(normal, true) ? &d.normalLotteryTenPriceCostRes
                                                                  : &d.itemZhaomuTenCostRes;
            break;
        case ELotteryDiscountType::AstrologyLottery:
            res = one ? &d.astrologyOneCostRes : &d.astrologyTenCostRes;
            break;
        case ELotteryDiscountType::GhostLottery:
            res = one ? &d.ghostBoxOneCostRes : &d.ghostBoxFiveCostRes;
            break;
        default:
            // In mode 0 a copper draw costs a fixed 1 or 10, and returning here leaves any
            // discount out.
            if (d.lotteryMode == 0)
                return one ? 1 : 10;
            if (one)
                res = LotteryUtil::CheckCostBaseRes(easy, false) ? &d.easyLotteryOnePriceCostRes
                                                                 : &d.lotteryGameResData;
            else
                res = LotteryUtil::CheckCostBaseRes(easy, true) ? &d.easyLotteryTenPriceCostRes
                                                                : &d.copperBoxItemTenCostRes;
            break;
    }
    if (discount == 0)
        return res->count;
    // A discount is the share still to pay, in ten-thousandths, and 0 means none. At 8000 a cost
    // of 300 becomes 240; at 8500 a cost of 5 gives 4.25, which is cut to 4.
    const float price = static_cast<float>(discount) * static_cast<float>(res->count) / 10000.0f;
    return price <= 0 ? 0 : static_cast<uint32_t>(price);
}

int32_t LotteryProxy::TypeReplace(int32_t type) {
    switch (static_cast<eLotteryType>(type)) {
        case eLotteryType::Normal:
            return static_cast<int32_t>(eRecoverTime::Normal);
        case eLotteryType::Astrology:
            return static_cast<int32_t>(eRecoverTime::Astrology);
        case eLotteryType::Ghost:
            return static_cast<int32_t>(eRecoverTime::Ghost);
        // The copper family and any unknown value both end up in the Easy slot, so the result is
        // always a slot that GetCDTimerByType accepts.
        default:
            return static_cast<int32_t>(eRecoverTime::Easy);
    }
}

std::string LotteryProxy::PriceWithHeld(const std::string& price, uint32_t held) const {
    return Language::GetLanguageById(WordPriceHeld, price, held);
}

std::string LotteryProxy::GetOnePriceStrByType(int32_t type) const {
    const Game::GameData& d = Data();
    const uint32_t cd = GetCDTimerByType(TypeReplace(type));
    // The price text already includes the discount from GetBaseLotteryPrice; this only adds the
    // discount wording to it.
    auto discounted = [this](ELotteryDiscountType key, const std::string& price) {
        const uint32_t discount = GetActivityDiscountData(static_cast<uint32_t>(key));
        return discount == 0 ? price
                             : Language::GetLanguageById(WordPriceDiscount, price, GetDiscountWord(discount));
    };
    if (Is(type, eLotteryType::Easy)) {
        // This text must be returned with nothing added, because LotteryNewNormalBtnView::OpenBox
        // compares against it to skip the cost check. A copper draw needs both a finished cooldown
        // and a free draw left.
        if (cd == 0 && _easyLotteryTimes > 0)
            return Language::GetLanguageById(WordFree);
        if (d.lotteryMode == 0)
            return PriceWithHeld(easyOnePrice, LotteryUtil::HeldItems(d.lotteryGameResData.subId));
        const uint32_t token = LotteryUtil::CheckCostBaseRes(type, false) ? d.easyLotteryOnePriceCostRes.subId
                                                                          : d.lotteryGameResData.subId;
        const uint32_t held = LotteryUtil::HeldItems(token);
        // Held tokens take precedence over the discount wording here, whereas the ten-draw text
        // puts the discount first.
        return held > 0 ? PriceWithHeld(easyOnePrice, held)
                        : discounted(ELotteryDiscountType::EasyLottery, easyOnePrice);
    }
    if (Is(type, eLotteryType::Normal)) {
        if (cd == 0)
            return Language::GetLanguageById(WordFree);
        const uint32_t token = LotteryUtil::CheckCostBaseRes(type, false)
                                   ? d.normalLotteryOnePriceCostRes.subId
                                   : d.itemZhaomuGameResData.subId;
        const uint32_t held = LotteryUtil::HeldItems(token);
        return held > 0 ? PriceWithHeld(normalOnePrice, held)
                        : discounted(ELotteryDiscountType::HeroLottery, normalOnePrice);
    }
    if (Is(type, eLotteryType::Astrology))
        return cd == 0 ? Language::GetLanguageById(WordFreeAstrology)
                       : discounted(ELotteryDiscountType::AstrologyLottery, astrologyOnePrice);
    if (Is(type, eLotteryType::Ghost))
        return cd == 0 ? Language::GetLanguageById(WordFreeAstrology)
                       : discounted(ELotteryDiscountType::GhostLottery, ghostOnePrice);
    return {};
}

std::string LotteryProxy::GetTenPriceStrByType(int32_t type) const {
    const Game::GameData& d = Data();
    auto discountOf = [this](ELotteryDiscountType key) {
        return GetActivityDiscountData(static_cast<uint32_t>(key));
    };
    auto withDiscount = [](const std::string& price, uint32_t discount) {
        return Language::GetLanguageById(WordPriceDiscount, price, GetDiscountWord(discount));
    };
    if (Is(type, eLotteryType::Easy) || Is(type, eLotteryType::Normal)) {
        const bool easy = Is(type, eLotteryType::Easy);
        // The flag picks the same resource that GetBaseLotteryPrice charges, so the number held
        // belongs to the resource behind the price.
        const bool short_ = LotteryUtil::CheckCostBaseRes(type, true);
        const uint32_t token =
            easy ? (short_ ? d.easyLotteryTenPriceCostRes.subId : d.copperBoxItemTenCostRes.subId)
                 : (short_ ? d.normalLotteryTenPriceCostRes.subId : d.itemZhaomuTenCostRes.subId);
        const uint32_t held = LotteryUtil::HeldItems(token);
        const std::string& price = easy ? easyTenPrice : normalTenPrice;
        if (easy && d.lotteryMode == 0)
            return PriceWithHeld(price, held);
        const uint32_t discount =
            discountOf(easy ? ELotteryDiscountType::EasyLottery : ELotteryDiscountType::HeroLottery);
        // A running discount replaces the number held. Without one, the number is added only when
        // something is held, and otherwise the bare price is returned. No branch looks at a
        // cooldown, so this never gives the free text.
        if (discount != 0)
            return withDiscount(price, discount);
        return held > 0 ? PriceWithHeld(price, held) : price;
    }
    if (Is(type, eLotteryType::Astrology)) {
        const uint32_t discount = discountOf(ELotteryDiscountType::AstrologyLottery);
        return discount == 0 ? astrologyTenPrice : withDiscount(astrologyTenPrice, discount);
    }
    // The ghost family's larger draw is a five-draw, so it answers here with the five price.
    if (Is(type, eLotteryType::Ghost)) {
        const uint32_t discount = discountOf(ELotteryDiscountType::GhostLottery);
        return discount == 0 ? ghostFivePrice : withDiscount(ghostFivePrice, discount);
    }
    return {};
}

std::string LotteryProxy::GetDesStrByType(int32_t type) const {
    if (Is(type, eLotteryType::Normal))
        return Language::GetLanguageById(WordDesNormal);
    if (Is(type, eLotteryType::Easy))
        return Language::GetLanguageById(WordDesEasy);
    return {};
}

std::string LotteryProxy::GetTitleStrByType(int32_t type) const {
    if (Is(type, eLotteryType::Normal))
        return Language::GetLanguageById(WordTitleNormal);
    if (Is(type, eLotteryType::Easy))
        return Language::GetLanguageById(WordTitleEasy);
    return {};
}

namespace {
// The cost resource whose icon a draw button shows.
const GameResData& IconResource(int32_t type, bool isTen, const GameResData& diamond) {
    // The result refers into the game data or to the diamond argument and is not a copy, so that
    // argument must outlive its use; the callers pass the member diamondGrd.
    const Game::GameData& d = Data();
    if (Is(type, eLotteryType::Easy)) {
        if (d.lotteryMode == 0)
            return d.lotteryGameResData;
        if (isTen)
            return LotteryUtil::CheckCostBaseRes(type, true) ? d.easyLotteryTenPriceCostRes
                                                             : d.copperBoxItemTenCostRes;
        return LotteryUtil::CheckCostBaseRes(type, false) ? d.easyLotteryOnePriceCostRes
                                                          : d.lotteryGameResData;
    }
    if (Is(type, eLotteryType::Normal)) {
        if (isTen)
            return LotteryUtil::CheckCostBaseRes(type, true) ? d.normalLotteryTenPriceCostRes
                                                             : d.itemZhaomuTenCostRes;
        return LotteryUtil::CheckCostBaseRes(type, false) ? d.normalLotteryOnePriceCostRes
                                                          : d.itemZhaomuGameResData;
    }
    // Astrology and ghost have one icon for both draw sizes, so isTen has no effect from here on.
    if (Is(type, eLotteryType::Astrology))
        return d.astrologyTenCostRes;
    if (Is(type, eLotteryType::Ghost))
        return d.ghostBoxFiveCostRes;
    return diamond;
}
}  // namespace

std::string LotteryProxy::GetAtlasByType(int32_t type, bool isTen) const {
    return UI::GameResUtil::GetGameResAtlas(IconResource(type, isTen, diamondGrd));
}

std::string LotteryProxy::GetSpriteNameByType(int32_t type, bool isTen) const {
    return UI::GameResUtil::GetGameResIcon(IconResource(type, isTen, diamondGrd));
}

GameResData LotteryProxy::GetNormalGameRes(bool isTen) const {
    const int32_t normal = static_cast<int32_t>(eLotteryType::Normal);
    const GameResData& icon = IconResource(normal, isTen, diamondGrd);
    // Type and id come from the icon's resource, but the count is parsed back from the cached
    // price text, so it includes the discount as of the last SetLotteryPrice.
    return GameResData(icon.eGameResType, icon.subId, ParseUInt(isTen ? normalTenPrice : normalOnePrice));
}

GameResData LotteryProxy::GetEasyGameRes(bool isTen) const {
    const Game::GameData& d = Data();
    const int32_t easy = static_cast<int32_t>(eLotteryType::Easy);
    const GameResData& res = isTen
                                 ? IconResource(easy, true, diamondGrd)
                                 : (LotteryUtil::CheckCostBaseRes(easy, false) ? d.easyLotteryOnePriceCostRes
                                                                               : d.copperBoxItemTenCostRes);
    return GameResData(res.eGameResType, res.subId, ParseUInt(isTen ? easyTenPrice : easyOnePrice));
}

bool LotteryProxy::GetLotteryBtnEnabledByType(int32_t type, uint32_t count) const {
    // Only copper draws in mode 0 can be disabled. A single draw then needs one token or a
    // finished cooldown, while a larger one needs the full count: with 9 tokens held, a ten-draw
    // is off.
    if (!Is(type, eLotteryType::Easy) || Data().lotteryMode != 0)
        return true;
    const uint32_t held = LotteryUtil::HeldItems(Data().lotteryGameResData.subId);
    if (count == 1)
        return held > 0 || GetCDTimerByType(static_cast<int32_t>(eRecoverTime::Easy)) == 0;
    return held >= count;
}

Engine::Color LotteryProxy::GetLotteryBtnColorType(int32_t type, uint32_t count) const {
    return GetLotteryBtnEnabledByType(type, count) ? UI::UIUtil::NormalColor : UI::UIUtil::GrayColor;
}

// --- discounts

void LotteryProxy::AddActivityDiscountData(uint32_t type, uint32_t discount, uint32_t endTime) {
    // The key is cut to its low 8 bits, and GetActivityDiscountData cuts it the same way; a change
    // to one needs the same change in the other.
    _activityDiscounts.Add(static_cast<uint8_t>(type & 0xFF), discount, endTime);
}

void LotteryProxy::RemoveAllActivityDiscountData() {
    _activityDiscounts.RemoveAll();
}

uint32_t LotteryProxy::GetActivityDiscountData(uint32_t type) const {
    const Game::GameProxy* game = Game::GameProxy::Instance();
    return _activityDiscounts.Get(static_cast<uint8_t>(type & 0xFF), game ? game->ServerTimeTicksSEC() : 0);
}

uint32_t LotteryProxy::DiscountedCost(uint32_t type, uint32_t count) const {
    const uint32_t d = GetActivityDiscountData(type);
    // The product is taken in 64 bits because it can exceed 32: 8500 times 600000 is 5100000000,
    // which divided by 10000 gives 510000.
    return d == 0 ? count : static_cast<uint32_t>(uint64_t{d} * count / 10000);
}

std::string LotteryProxy::GetDiscountWord(uint32_t discount) {
    // Turns ten-thousandths into tenths with at most one decimal, cut and not rounded: 8000 gives
    // 8, 8500 gives 8.5, 8550 also gives 8.5 and 8050 gives 8.0.
    if (discount % 1000 == 0)
        return std::to_string(discount / 1000);
    return std::to_string(discount / 1000) + "." + std::to_string(discount / 100 % 10);
}

std::string LotteryProxy::GetDiscoutsByType(uint32_t type) const {
    const uint32_t discount = GetActivityDiscountData(type & 0xFF);
    // The empty text is how the buttons learn that there is no discount and keep the badge hidden.
    return discount == 0 ? std::string()
                         : Language::GetLanguageById(WordDiscountBadge, GetDiscountWord(discount));
}

// --- hot boxes and lucky users

void LotteryProxy::InitedHotList(const std::vector<uint32_t>& list) {
    _hotLotteryList = list;
    initedHotLotteryHandler.Invoke(list);
}

void LotteryProxy::InitLuckerUserList(const std::vector<Protocol::HireHeroInfo>& list) {
    // The list is kept newest first. With ids 3, 2 stored and a reply of 3, 4, 5, it is turned to
    // 2, 3, the known 3 is skipped, 4 and 5 are appended, and turning it back gives 5, 4, 3, 2.
    if (!list.empty()) {
        // Oldest first while appending, so that the reply's last entry ends up first.
        std::reverse(luckerUserList.begin(), luckerUserList.end());
        for (const Protocol::HireHeroInfo& entry : list) {
            // Only the low 32 bits of instanceMaxID go on the wire, so a server may send an entry again.
            const bool seen = std::any_of(luckerUserList.begin(), luckerUserList.end(), [&](const auto& e) {
                return e.instanceid() == entry.instanceid();
            });
            if (seen)
                continue;
            luckerUserList.push_back(entry);
            // Taking the maximum keeps the mark from going back when a reply lists its entries out
            // of order.
            instanceMaxID = std::max(instanceMaxID, entry.instanceid());
        }
        std::reverse(luckerUserList.begin(), luckerUserList.end());
    }
    // Raised for an empty reply too, so listeners learn that the request was answered.
    refreshLuckerUserListHandler.Invoke();
}

// --- the astrology ring

void LotteryProxy::SetHeroList(uint32_t astrologyCountry) {
    // A repeated call for the same country keeps the ring as AddLeft and AddRight have turned it.
    // The flag makes the first call build it even if the country equals the field's initial value.
    if (m_ringBuilt && astrologyCountry == country)
        return;
    m_ringBuilt = true;
    country = astrologyCountry;
    heroDataList.clear();
    eliteHeroDataList.clear();
    for (const auto& [id, row] : Hero::Model::HeroData::GetHeroDataDic()) {
        // The ring takes heroes of the country that are shown in teams and have a baseStar of 5 or
        // more; those with exactly 9 are listed as elite as well.
        if (!row || !row->isShowInTeam || static_cast<uint32_t>(row->eCountry) != astrologyCountry ||
            row->baseStar < 5)
            continue;
        heroDataList.push_back(row);
        if (row->baseStar == 9)
            eliteHeroDataList.push_back(row);
    }
}

LotteryProxy::HeroRow LotteryProxy::GetHeroNameByIndex(int32_t index) const {
    // An index outside the ring gives null, so callers must test the result.
    if (index < 0 || static_cast<size_t>(index) >= heroDataList.size())
        return nullptr;
    return heroDataList[static_cast<size_t>(index)];
}

void LotteryProxy::AddRight() {
    // Moves the first hero to the end: A, B, C becomes B, C, A. The size test matters because
    // begin() + 1 would be out of range on an empty list.
    if (heroDataList.size() > 1)
        std::rotate(heroDataList.begin(), heroDataList.begin() + 1, heroDataList.end());
}

void LotteryProxy::AddLeft() {
    // The reverse iterators turn the ring the other way, bringing the last hero to the front: A,
    // B, C becomes C, A, B.
    if (heroDataList.size() > 1)
        std::rotate(heroDataList.rbegin(), heroDataList.rbegin() + 1, heroDataList.rend());
}

bool LotteryProxy::SetTargetIndex(uint32_t heroID) {
    for (size_t i = 0; i < heroDataList.size(); ++i) {
        if (!heroDataList[i] || heroDataList[i]->id != heroID)
            continue;
        // Without a wheel to turn, nothing would ever finish the draw.
        if (MoveAstology.Count() == 0)
            return false;
        // The wheel gets an offset from ring position 4: a hero at index 6 sends 2, at index 4
        // sends 0 and at index 1 sends -3. True only means that the turn was handed over;
        // ShowRewardHandler still has to finish the draw.
        if (LotteryProxy* single = Instance())
            single->MoveAstology.Invoke(static_cast<int32_t>(i) - 4);
        return true;
    }
    return false;
}

// --- the draw being presented

void LotteryProxy::OpecBox(const Protocol::LOBBY2CLIENT_OpenBox_Ret& reply) {
    // The reply is copied because an astrology draw is finished later by ShowRewardHandler, when
    // the caller's message may be gone.
    ret = std::make_shared<Protocol::LOBBY2CLIENT_OpenBox_Ret>(reply);
    heroIDList.clear();
    const std::vector<GameResData> rewards =
        UI::GameResUtil::ConvertGameResDataFromClientSource(&reply.sources());
    const Ex kind = PendingKind(reply);
    bool turned = false;
    if (kind == Ex::BOX_TYPE_AstrologyFree || kind == Ex::BOX_TYPE_AstrologyOne) {
        uint32_t hero = 0;
        for (const GameResData& reward : rewards)
            if (uint32_t h = SoulHero(reward))
                hero = h;
        if (hero != 0) {
            heroIDList.push_back(hero);
            turned = SetTargetIndex(hero);
        }
    } else if (kind == Ex::BOX_TYPE_AstrologyTen) {
        if (rewards.empty()) {
            MDebug::LogWarning("lottery: an astrology ten-draw without rewards; no hero to turn to");
        } else {
            Engine::RandomSource& random = randomSource ? *randomSource : Engine::Random::Engine();
            // The pick is made among all rewards, not only those that give heroes. If it lands on
            // another kind of reward, target stays 0, the wheel does not turn and the draw is
            // finished directly below.
            const int picked = random.Range(0, static_cast<int>(rewards.size()));
            uint32_t target = 0;
            for (size_t i = 0; i < rewards.size(); ++i) {
                const uint32_t h = SoulHero(rewards[i]);
                if (h == 0)
                    continue;
                heroIDList.push_back(h);
                if (static_cast<int>(i) == picked)
                    target = h;
            }
            if (target != 0)
                turned = SetTargetIndex(target);
        }
    }
    const Game::GameData& d = Data();
    switch (kind) {
        case Ex::BOX_TYPE_CopperFree:
            // The configured cooldown is multiplied by 60 because the slots count seconds: 10
            // becomes 600. The slot is set before the count so that listeners of the count already
            // see the new cooldown.
            SetSlot(0, d.easyLotteryCd * 60);
            EasyLotteryTimes(_easyLotteryTimes > 0 ? _easyLotteryTimes - 1 : 0);
            break;
        case Ex::BOX_TYPE_DiamondFree:
            SetSlot(1, d.normalLotteryCd * 60);
            break;
        case Ex::BOX_TYPE_AstrologyFree:
            SetSlot(2, d.astrologyFreeCD * 60);
            break;
        case Ex::BOX_TYPE_GhostFree:
            SetSlot(3, d.ghostBoxFreeCD * 60);
            break;
        default:
            break;
    }
    const auto k = static_cast<uint32_t>(kind);
    // These tests use the raw enum values, so renumbering eLotteryTypeEx would change them. Kinds
    // 7 to 12 skip the general reward event; 7 to 9 finish at once unless the wheel took over, in
    // which case ret and the pending kind must stay set for ShowRewardHandler.
    if (k >= 7 && k <= 12) {
        if (k <= 9 && !turned)
            FinishAstrologyWithoutTurn();
        return;
    }
    std::vector<View::sReward> list;
    // The last field marks rewards that are heroes themselves, going by the source type alone; a
    // hero soul is an item and gets false.
    for (const Protocol::ClientSource& s : reply.sources())
        list.push_back({static_cast<Game::EGameResType>(s.sourcetype()), s.sourceid(), s.sourcenum(),
                        s.sourcetype() == static_cast<uint32_t>(Game::EGameResType::HERO)});
    // The listeners run while ret and the pending kind are still set; both are cleared only
    // afterwards.
    instantiateObjectHandler.Invoke(list);
    EndPresentation();
    ret.reset();
}

void LotteryProxy::FinishAstrologyWithoutTurn() {
    // Stands in for the end of a wheel turn: the rewards are shown first, and then the mask is
    // taken away so that the screen accepts input again.
    ShowRewardHandler();
    UI::Alert::HideMaskView();
}

void LotteryProxy::ShowRewardHandler() {
    // ret also marks a draw that is still to be shown, so a second call for the same draw does
    // nothing.
    if (!ret)
        return;
    // Kept alive through the delegates, which may start the next draw.
    std::shared_ptr<Protocol::LOBBY2CLIENT_OpenBox_Ret> reply = ret;
    const Ex kind = PendingKind(*reply);
    const std::vector<GameResData> rewards =
        UI::GameResUtil::ConvertGameResDataFromClientSource(&reply->sources());
    // Both are cleared before anything is shown, but after kind and rewards have been read.
    // Clearing them at the end could wipe the reply and kind of a new draw started by a listener.
    ret.reset();
    EndPresentation();
    if (kind == Ex::BOX_TYPE_AstrologyFree || kind == Ex::BOX_TYPE_AstrologyOne) {
        std::string text = Language::GetLanguageById(WordAstrologyOne);
        for (const GameResData& reward : rewards)
            if (SoulHero(reward) != 0)
                text += Language::GetLanguageById(WordAstrologyLine,
                                                  UI::GameResUtil::GetGameResColorName(
                                                      reward, UI::GameResUtil::GetGameResColor(reward)),
                                                  reward.count) +
                        "\n";
        text += Language::GetLanguageById(WordAstrologyLucky, reply->lucky());
        UI::Alert::FlyWordsProperty(text, Engine::Vector3{-100, 0, 0}, 24,
                                    Engine::Color::FromBytes(192, 237, 11),
                                    Engine::Color::FromBytes(0, 0, 0));
        CallUpdateLotteryHandler();
    } else if (kind == Ex::BOX_TYPE_AstrologyTen) {
        // If the window cannot be opened, the reward list is skipped, but the listeners are still
        // told that the lottery state has changed.
        if (UI::UIMgr* ui = UI::UIMgr::Instance())
            if (auto* alert = ui->Open<Tips::View::RewardAlertView>(REWARD_ALERT_VIEW))
                alert->SetData(WordTenTitle, WordTenDesc, WordTenConfirm, rewards, [] {});
        CallUpdateLotteryHandler();
    }
}

}  // namespace Zel::Lottery::Model
