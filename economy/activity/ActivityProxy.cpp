/*
 * Holds the activity records and the state around them (month cards, passwords, wheel results,
 * hero choice, recruit history) and tells listeners through handlers when it changes. A full list
 * replaces the held records and rebuilds the discount and lottery infos, while a single record is
 * merged into its held copy or appended. The tab lists share pointers with the main list, so a
 * merge shows in both until the next full list creates new records; CurValidClientActivityList
 * then has to rebuild the tabs. Level and server time are read from GameProxy at each check. Awake
 * provides the reminder values and OnDestroy withdraws them.
 */
#include "economy/activity/ActivityProxy.h"

#include <algorithm>
#include <random>
#include <stdexcept>

#include "economy/activity/ActivityLotteryInfo.h"
#include "economy/activity/ActivityShopDiscountInfo.h"
#include "economy/activity/ActivityTabs.h"
#include "economy/activity/ClientData.h"
#include "economy/lottery/LotteryProxy.h"
#include "economy/recharge/RechargeShopProxy.h"
#include "economy/shop/ShopProxy.h"
#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"
#include "game/EActivityType.h"
#include "game/EBaseResType.h"
#include "game/GameController.h"
#include "game/GameProxy.h"
#include "hero/model/HeroData.h"
#include "ui/Alert.h"
#include "ui/component/GameResUtil.h"
#include "ui/reminder/ReminderFeed.h"
#include "ui/reminder/ReminderNames.h"
#include "ui/util/TimeUtil.h"

namespace Zel::Activity::Model {

// The instance and the four hooks exist once per thread: what one thread sets is still empty on
// another. The hooks may stay unset, so they are tested before each call.
thread_local ActivityProxy* ActivityProxy::instance = nullptr;
thread_local std::function<void()> ActivityProxy::setStrongInfo;
thread_local std::function<void(uint32_t, uint32_t)> ActivityProxy::setSacrifice;
thread_local std::function<bool(size_t)> ActivityProxy::levelPackCanBuy;
thread_local std::function<std::string(uint32_t)> ActivityProxy::passwordPhrase;

namespace {
using Game::EActivityType;
using Game::EActivityViewType;
using GameBase::MDebug;
using GameBase::Language::Language;
namespace R = UI::Reminder::ActivityProxy;

uint32_t Type(const Protocol::ClientActivity& ca) {
    return ca.actype();
}

// Equal sequences fall back to the id, which gives activities of the same sequence a fixed order
// whatever order they arrived in.
bool SequenceOrder(const ClientActivityPtr& a, const ClientActivityPtr& b) {
    if (a->sequence() != b->sequence())
        return a->sequence() < b->sequence();
    return a->id() < b->id();
}

// Fields an update carries replace the held ones; lists it leaves empty are kept. Whether the activity is
// closed stays as the full list said.
void MergeUpdate(Protocol::ClientActivity& held, const Protocol::ClientActivity& update) {
    const google::protobuf::Descriptor* d = held.GetDescriptor();
    const google::protobuf::Reflection* r = held.GetReflection();
    for (int f = 0; f < d->field_count(); ++f) {
        const google::protobuf::FieldDescriptor* field = d->field(f);
        if (field->number() == Protocol::ClientActivity::kClosedFieldNumber)
            continue;
        if (field->is_repeated()) {
            if (r->FieldSize(update, field) == 0)
                continue;
            // MergeFrom appends to repeated fields, so the held list must be emptied first.
            // Otherwise a held {1, 2} updated with {1, 2, 3} would become {1, 2, 1, 2, 3}.
            r->ClearField(&held, field);
        } else if (!r->HasField(update, field)) {
            continue;
        }
        std::unique_ptr<Protocol::ClientActivity> one(update.New());
        one->CopyFrom(update);
        // Copy just this field: clear every other one of the copy, then merge it in.
        for (int g = 0; g < d->field_count(); ++g)
            if (g != f)
                one->GetReflection()->ClearField(one.get(), d->field(g));
        // The copy now carries one field, so this merge cannot touch the closed flag or the lists
        // skipped above.
        held.MergeFrom(*one);
    }
}
}  // namespace

void ActivityProxy::Awake() {
    // A second object on the same thread is refused before it registers anything; running Awake
    // again on the current one is allowed.
    if (instance && instance != this)
        throw std::runtime_error("ActivityProxy must be singleton");
    instance = this;
    ProvideReminders();
}

void ActivityProxy::Start() {
    // The day change refreshes the cards and tells the pages outside the activity window.
    if (Game::GameController* main = Game::GameController::Instance())
        main->newDayModelsHandler.Add(this, [this](const Protocol::LOBBY2CLIENT_NewDayUpdate_Ntf&) {
            DailyRefresh();
            refreshNotActivityHandle.Invoke();
        });
    // Claim rules read the level, the VIP level and the diamonds: the main screen's dots follow them.
    if (Game::GameProxy* game = Game::GameProxy::Instance())
        game->setBaseResHandler.Add(this, [this](Game::EBaseResType type, uint32_t, uint32_t) {
            if (type == Game::EBaseResType::Level || type == Game::EBaseResType::VipLevel ||
                type == Game::EBaseResType::Diamond)
                NotifyReminders();
        });
}

void ActivityProxy::OnDestroy() {
    if (Game::GameController* main = Game::GameController::Instance())
        main->newDayModelsHandler.Remove(static_cast<const void*>(this));
    if (Game::GameProxy* game = Game::GameProxy::Instance())
        game->setBaseResHandler.Remove(static_cast<const void*>(this));
    // An object that is not the current instance, such as one refused in Awake, stops here and
    // leaves the live instance's reminders alone.
    if (instance != this)
        return;
    instance = nullptr;
    // Mirrors ProvideReminders: a reminder added there needs its withdrawal here.
    UI::ReminderFeed& feed = UI::ReminderFeed::Get();
    for (int tab = 1; tab <= 4; ++tab) feed.Withdraw(R::CanActivityGetReward(tab));
    feed.Withdraw(R::CanEveryDayRechargeRewardGetReward);
    feed.Withdraw(R::CanNewFirstRechargeRewardGetReward);
    feed.Withdraw(R::ClientActivityCount);
    feed.Withdraw(R::GetClientActivityByType(99));
}

void ActivityProxy::ProvideReminders() {
    // The providers look up the instance at each call instead of capturing this, so they answer 0
    // when there is none. The tab number is captured by value, because the loop variable is gone
    // by the time a provider is asked.
    UI::ReminderFeed& feed = UI::ReminderFeed::Get();
    for (int tab = 1; tab <= 4; ++tab)
        feed.Provide(R::CanActivityGetReward(tab), [tab] {
            ActivityProxy* p = Instance();
            return p && p->CanActivityGetReward(static_cast<EActivityViewType>(tab)) ? 1 : 0;
        });
    feed.Provide(R::CanEveryDayRechargeRewardGetReward, [] {
        ActivityProxy* p = Instance();
        return p && p->CanEveryDayRechargeRewardGetReward() ? 1 : 0;
    });
    feed.Provide(R::CanNewFirstRechargeRewardGetReward, [] {
        ActivityProxy* p = Instance();
        return p && p->CanNewFirstRechargeRewardGetReward() ? 1 : 0;
    });
    feed.Provide(R::ClientActivityCount, [] {
        ActivityProxy* p = Instance();
        return p ? p->ClientActivityCount() : 0;
    });
    feed.Provide(R::GetClientActivityByType(99), [] {
        ActivityProxy* p = Instance();
        return p && p->GetClientActivityByType(99) ? 1 : 0;
    });
}

void ActivityProxy::NotifyReminders() const {
    // Announces a change for all reminders of this owner at once. RefreshClientActivity and the
    // single-record SetClientActivity do not call it, so after them the dots wait for the next
    // call that does.
    UI::ReminderFeed::Get().Changed(R::Owner);
}

uint32_t ActivityProxy::Level() const {
    const Game::GameProxy* game = Game::GameProxy::Instance();
    return game ? game->GetBaseRes(Game::EBaseResType::Level) : 0;
}

int64_t ActivityProxy::Now() const {
    const Game::GameProxy* game = Game::GameProxy::Instance();
    return game ? game->ServerTimeTicksSEC() : 0;
}

bool ActivityProxy::PassesFilter(const Protocol::ClientActivity& ca, int64_t level, int64_t now) const {
    // Both ends of the show time count: with a window from 100 to 200, the activity passes at 100
    // and at 200 but not at 201. The record's fields are widened to 64 bits to compare cleanly
    // with the signed level and time.
    return ca.closed() != 1 && level >= int64_t{ca.playerlev()} && int64_t{ca.showbegintime()} <= now &&
           now <= int64_t{ca.showendtime()};
}

// --- list

void ActivityProxy::ApplySacrifice(const Protocol::ClientActivity& record) {
    // The first everyvalues entry is in hundredths and reaches the hook as a whole number: 200
    // becomes 2, and 250 becomes 2 as well. Records of other types pass through without effect, so
    // callers need not check the type.
    if (Type(record) == static_cast<uint32_t>(EActivityType::Sacrifice) && setSacrifice)
        setSacrifice(At(record.everyvalues(), 0) / 100, record.showendtime());
}

void ActivityProxy::SetClientActivity(const std::vector<Protocol::ClientActivity>& list) {
    // The records added below are new copies. A pointer kept from before this call still works,
    // but later updates no longer reach it.
    m_clientActivityList.clear();
    const int64_t level = Level();
    const int64_t now = Now();
    for (const Protocol::ClientActivity& record : list) {
        if (!PassesFilter(record, level, now))
            continue;
        auto held = std::make_shared<Protocol::ClientActivity>(record);
        // Card data is taken from records that passed the filter, so a month card activity that is
        // not listed leaves the card slots as they were.
        if (Type(*held) == static_cast<uint32_t>(EActivityType::MonthlyCard))
            UpdateCardStatus(*held);
        m_clientActivityList.push_back(std::move(held));
    }
    std::stable_sort(m_clientActivityList.begin(), m_clientActivityList.end(), SequenceOrder);

    // The infos stay unset until the first full list, and GetClientActivityInfo answers null until
    // then.
    if (!_clientActivityInfos)
        _clientActivityInfos.emplace();
    _clientActivityInfos->clear();
    // Old discounts are dropped before the new infos are initialised, so an activity missing from
    // this list leaves none behind. Doing it after the loop could wipe what the new infos had just
    // applied.
    if (Shop::Model::ShopProxy* shops = Shop::Model::ShopProxy::Instance())
        shops->RemoveAllActivityDiscountData();
    if (Lottery::Model::LotteryProxy* lottery = Lottery::Model::LotteryProxy::Instance())
        lottery->RemoveAllActivityDiscountData();
    // Every record, listed or not: a closed discount activity still applies its discounts.
    for (const Protocol::ClientActivity& record : list) {
        std::shared_ptr<IClientActivityInfo> info;
        if (Type(record) == static_cast<uint32_t>(EActivityType::Discount))
            info = std::make_shared<ActivityShopDiscountInfo>();
        else if (Type(record) == static_cast<uint32_t>(EActivityType::Lottery))
            info = std::make_shared<ActivityLotteryInfo>();
        else
            ApplySacrifice(record);
        if (!info)
            continue;
        info->InitInfo(record);
        (*_clientActivityInfos)[record.id()] = std::move(info);
    }
    // Listeners are told last, when the list and the infos are both complete, since they may read
    // the proxy straight away.
    if (setStrongInfo)
        setStrongInfo();
    showActivityReminderHandle.Invoke();
    NotifyReminders();
}

void ActivityProxy::RefreshClientActivity(const Protocol::ClientActivity& newAct) {
    ClientActivityPtr held = GetClientActivityById(newAct.id());
    ClientActivityPtr tab = GetClientActivityFromDic(newAct.id());
    // Needs the activity both in the main list and in one of the two tabs searched by
    // GetClientActivityFromDic; if the tabs have not been built yet, the update is dropped.
    if (!held || !tab)
        return;
    held->set_closed(tab->closed());
    // The two pointers are the same record as long as the tabs were built from the current list.
    // After a new full list they can differ, so both are written. A value of 0 or an empty list
    // counts as not sent and keeps what is held.
    for (Protocol::ClientActivity* copy : {held.get(), tab.get()}) {
        if (newAct.value() != 0)
            copy->set_value(newAct.value());
        if (newAct.values_size() > 0)
            *copy->mutable_values() = newAct.values();
        if (newAct.rewardgot_size() > 0)
            *copy->mutable_rewardgot() = newAct.rewardgot();
        if (newAct.sharevalues_size() > 0)
            *copy->mutable_sharevalues() = newAct.sharevalues();
    }
}

void ActivityProxy::SetClientActivity(const Protocol::ClientActivity& ca) {
    if (ClientActivityPtr held = GetClientActivityById(ca.id())) {
        // Merging in place keeps the record's address, so tabs and views that hold the pointer see
        // the change without a rebuild.
        MergeUpdate(*held, ca);
        if (Type(*held) == static_cast<uint32_t>(EActivityType::MonthlyCard))
            UpdateCardStatus(*held);
        // The merged record: an update may carry only the fields that changed.
        ApplySacrifice(*held);
        return;
    }
    // A sacrifice activity that starts between two full lists multiplies the rewards as one of the list does.
    ApplySacrifice(ca);
    // Reached just for a first-pay record that is not held yet, as a held one returned above. It
    // runs ahead of the filter, so the handler fires even if the record is closed or outside its
    // show time.
    if (Type(ca) == static_cast<uint32_t>(EActivityType::FirstPay) && ca.value() != 0 &&
        ca.rewardgot_size() == 1)
        refreshFirstPayHideHandler.Invoke();
    // A new activity passes the full list's filter (a closed one would get a tab otherwise).
    if (!PassesFilter(ca, Level(), Now()))
        return;
    auto added = std::make_shared<Protocol::ClientActivity>(ca);
    if (Type(*added) == static_cast<uint32_t>(EActivityType::MonthlyCard))
        UpdateCardStatus(*added);
    // Appended: the list is sorted again only with the next full list.
    m_clientActivityList.push_back(std::move(added));
}

void ActivityProxy::RefreshActivity() {
    refreshCurrentViewHandle.Invoke();
    if (Recharge::Model::RechargeShopProxy* recharge = Recharge::Model::RechargeShopProxy::Instance())
        recharge->refreshRechargeShopListWhenBoughtCardHandler.Invoke();
    NotifyReminders();
}

void ActivityProxy::ShowActivityReminder() {
    showActivityReminderHandle.Invoke();
    NotifyReminders();
}

ClientActivityPtr ActivityProxy::GetClientActivityById(uint32_t id) const {
    for (const ClientActivityPtr& ca : m_clientActivityList)
        if (ca->id() == id)
            return ca;
    return nullptr;
}

ClientActivityPtr ActivityProxy::GetClientActivityByType(int32_t type) const {
    // Returns the first match in list order, which after a full list is the one with the lowest
    // sequence. The comparison is done in 64 bits, so a negative type matches nothing instead of
    // wrapping to a large unsigned number.
    for (const ClientActivityPtr& ca : m_clientActivityList)
        if (static_cast<int64_t>(ca->actype()) == type)
            return ca;
    return nullptr;
}

ClientActivityPtr ActivityProxy::GetClientActivityFromDic(uint32_t id) const {
    // Searches the Activity and Welfare tabs; an activity that sits in another tab gives null here
    // even though the main list has it.
    for (EActivityViewType tab : {EActivityViewType::Activity, EActivityViewType::Welfare}) {
        auto it = _validClientActivityDic.find(tab);
        if (it == _validClientActivityDic.end())
            continue;
        for (const ClientActivityPtr& ca : it->second)
            if (ca->id() == id)
                return ca;
    }
    return nullptr;
}

void ActivityProxy::AddClientActivity(const ClientActivityPtr& ca) {
    // Duplicates are judged by id and ignored, so the record already held wins. The filter of the
    // full list is not applied here.
    if (ca && !GetClientActivityById(ca->id()))
        m_clientActivityList.push_back(ca);
}

void ActivityProxy::RemoveClientActivityById(uint32_t id) {
    auto it = std::find_if(m_clientActivityList.begin(), m_clientActivityList.end(),
                           [id](const ClientActivityPtr& ca) { return ca->id() == id; });
    if (it != m_clientActivityList.end())
        m_clientActivityList.erase(it);
}

bool ActivityProxy::IsActivityShow(uint32_t id) const {
    ClientActivityPtr ca = GetClientActivityById(id);
    // The filter is checked again because the list was filtered on arrival: a record whose show
    // time has since run out is still held.
    return ca && PassesFilter(*ca, Level(), Now());
}

std::vector<ClientActivityPtr> ActivityProxy::CurValidClientActivityList() {
    // All four tabs are rebuilt, not just the current one, because RefreshClientActivity looks
    // records up in them. The caller gets a copy of the current tab's list, so a later rebuild
    // does not change it under a loop.
    for (int tab = 1; tab <= 4; ++tab) SetValidClientActivityDic(static_cast<EActivityViewType>(tab));
    auto it = _validClientActivityDic.find(curViewType);
    return it == _validClientActivityDic.end() ? std::vector<ClientActivityPtr>{} : it->second;
}

void ActivityProxy::SetValidClientActivityDic(EActivityViewType viewType) {
    std::vector<ClientActivityPtr>& list = _validClientActivityDic[viewType];
    list.clear();
    const auto tab = static_cast<uint32_t>(viewType);
    if (viewType == EActivityViewType::Activity) {
        // Activities with a reward to claim move to the front, and both groups keep their list
        // order. With A, B, C, D held and B and D claimable, the tab reads B, D, A, C.
        std::vector<ClientActivityPtr> later;
        for (const ClientActivityPtr& ca : m_clientActivityList) {
            if (ca->iconindex() != tab)
                continue;
            (CanGetReward(ca.get()) ? list : later).push_back(ca);
        }
        list.insert(list.end(), later.begin(), later.end());
    } else if (tab >= 2 && tab <= 4) {
        // These tabs keep the list order with no regard to claimable rewards; a view type outside
        // 1 to 4 ends up with an empty list.
        for (const ClientActivityPtr& ca : m_clientActivityList)
            if (ca->iconindex() == tab)
                list.push_back(ca);
    }
}

int32_t ActivityProxy::GetRealValidClientActivityCount() {
    // Counted from the tabs the window builds, so the count and the window never disagree.
    return static_cast<int32_t>(ActivityTabList::Build(*this).Count());
}

std::shared_ptr<IClientActivityInfo> ActivityProxy::GetClientActivityInfo(uint32_t id) const {
    if (!_clientActivityInfos)
        return nullptr;
    auto it = _clientActivityInfos->find(id);
    return it == _clientActivityInfos->end() ? nullptr : it->second;
}

void ActivityProxy::RefreshActivityInfo(uint32_t id, const std::vector<std::any>& values) {
    if (auto info = GetClientActivityInfo(id))
        info->UpdateInfo(values);
}

void ActivityProxy::RefreshActivityItem(uint32_t id, const std::vector<std::any>& values) {
    if (auto info = GetClientActivityInfo(id))
        info->UpdateSpecificItem(values);
}

// --- month cards

void ActivityProxy::UpdateCardStatus(const Protocol::ClientActivity& ca) {
    for (const Protocol::ClientMonthCard& card : ca.card()) {
        // The card is stored before its status is refreshed, because RefreshCardStatus reads it
        // back from this map.
        _cardInfo[card.index()] = card;
        RefreshCardStatus(card.index());
    }
}

void ActivityProxy::RefreshCardStatus(uint32_t slot) {
    auto card = _cardInfo.find(slot);
    if (card == _cardInfo.end())
        return;
    auto status = _cardStatus.find(slot);
    // The first card of a slot creates its status; later ones refresh that same object in place.
    if (status == _cardStatus.end())
        _cardStatus.emplace(slot, CardStatusInfo(slot, &card->second));
    else
        status->second.RefreshStatus(&card->second);
}

void ActivityProxy::InitCardDatas() {
    // Loaded once: as soon as one slot has goods, later calls return here. If the recharge proxy
    // is absent or knows no card yet, the map stays empty and the next call tries again.
    if (!_cardShopInfos.empty())
        return;
    Recharge::Model::RechargeShopProxy* recharge = Recharge::Model::RechargeShopProxy::Instance();
    if (!recharge)
        return;
    for (uint32_t slot = 1; slot <= 3; ++slot)
        if (CardGoods goods = recharge->GetCardByType(slot))
            _cardShopInfos[slot] = std::move(goods);
}

ActivityProxy::CardGoods ActivityProxy::GetCardGoodsInfo(uint32_t slot) const {
    auto it = _cardShopInfos.find(slot);
    return it == _cardShopInfos.end() ? nullptr : it->second;
}

const Protocol::ClientMonthCard* ActivityProxy::GetCardInfo(uint32_t slot) const {
    auto it = _cardInfo.find(slot);
    return it == _cardInfo.end() ? nullptr : &it->second;
}

const CardStatusInfo* ActivityProxy::GetCardStatus(uint32_t slot) const {
    auto it = _cardStatus.find(slot);
    return it == _cardStatus.end() ? nullptr : &it->second;
}

void ActivityProxy::DailyRefresh() {
    // No new card data arrives with the day change, so each status is worked out again from the
    // card already held. This comes before the delegate, whose listeners would otherwise read
    // yesterday's status.
    for (const auto& [slot, card] : _cardInfo) RefreshCardStatus(slot);
    refreshCardStatusDelegate.Invoke();
    NotifyReminders();
}

// --- chat passwords

std::string ActivityProxy::PasswordPhrase(uint32_t id) {
    // Without a hook every phrase is empty, which is why the lookups below reject empty text
    // first.
    return passwordPhrase ? passwordPhrase(id) : std::string();
}

void ActivityProxy::updatePasswordStates(const std::vector<PassWordState>& states) {
    passwordStates = states;
    updatePasswordState.Invoke();
}

void ActivityProxy::updatePasswordOneState(const PassWordState& one) {
    // An id not in the list changes nothing and is not added, yet listeners are still told. Before
    // the first full set of states there is nothing to update.
    if (passwordStates)
        for (PassWordState& s : *passwordStates)
            if (s.id() == one.id())
                s.set_state(one.state());
    updatePasswordState.Invoke();
}

uint32_t ActivityProxy::isPasswordChat(const std::string& text) const {
    // An empty text would equal the phrase of any id that has none, so it is turned away here. The
    // result 0 means no match and callers test for it.
    if (!passwordStates || text.empty())
        return 0;
    for (const PassWordState& s : *passwordStates)
        if (PasswordPhrase(s.id()) == text)
            return s.id();
    return 0;
}

bool ActivityProxy::isAlreadyGetPasswordChatReward(const std::string& text) const {
    if (!passwordStates || text.empty())
        return false;
    for (const PassWordState& s : *passwordStates)
        if (PasswordPhrase(s.id()) == text)
            return s.state() == 2;
    return false;
}

std::optional<ActivityProxy::PassWordState> ActivityProxy::GetRandomPasswordChat() const {
    if (!passwordStates || passwordStates->empty())
        return std::nullopt;
    static thread_local std::mt19937 random{std::random_device{}()};
    // Both ends of this distribution are included, hence size - 1. For an empty list that would
    // wrap to a huge number, which the check above prevents.
    std::uniform_int_distribution<size_t> pick(0, passwordStates->size() - 1);
    return (*passwordStates)[pick(random)];
}

// --- wheel and rankings

void ActivityProxy::SetTrunTableActivity(uint32_t actId, uint32_t turnNum,
                                         const std::vector<Protocol::ClientSource>& awards, uint32_t todayNum,
                                         uint32_t totalNum) {
    if (!GetClientActivityById(actId))
        return;
    // Results pile up across spins instead of being replaced, because UpdateAwardList counts
    // prizes over the whole history. An activity that is not held is ignored before an entry is
    // created.
    std::vector<Protocol::ClientSource>& all = getAwardList[actId];
    all.insert(all.end(), awards.begin(), awards.end());
    MDebug::LogWarning("wheel result of activity " + std::to_string(actId) + ": " +
                       std::to_string(awards.size()) + " awards");
    RefreshTurnTableInfoHandler.Invoke(actId, turnNum, awards, todayNum, totalNum);
}

namespace {
bool SamePrize(const Game::GameResData& a, const Game::GameResData& b) {
    // The count is part of a prize's identity: five of a resource and ten of the same resource are
    // tallied on separate lines.
    return a.eGameResType == b.eGameResType && a.subId == b.subId && a.count == b.count;
}
}  // namespace

void ActivityProxy::UpdateAwardList(uint32_t activeID, const Game::GameResData& source,
                                    int32_t rewardShowLeft, bool /*isLast*/) {
    auto results = getAwardList.find(activeID);
    if (results == getAwardList.end())
        return;
    const std::vector<Protocol::ClientSource>& list = results->second;
    // A left count beyond the list (or below 0) reveals nothing more (or everything).
    const int64_t left = std::clamp<int64_t>(rewardShowLeft, 0, static_cast<int64_t>(list.size()));
    // The awards still to be revealed are the last ones of the list: with 10 awards and 7 left,
    // the first 3 count as shown.
    const size_t shown = list.size() - static_cast<size_t>(left);
    uint32_t n = 0;
    for (size_t k = 0; k < shown; ++k)
        if (SamePrize(UI::GameResUtil::ConvertGameResDataFromClientSource(list[k]), source))
            ++n;
    auto& counts = awardResCountDic[activeID];
    auto it =
        std::find_if(counts.begin(), counts.end(), [&](const auto& c) { return SamePrize(c.first, source); });
    const uint32_t tally = it == counts.end() ? 1 : it->second + 1;
    // Each call can raise the tally by one, and never above the number of such prizes shown. For
    // awards A, B, A with 2 left, A gets tally 1; repeating that call needs 2 but finds 1 and
    // stops. With 0 left, A is found twice and the tally becomes 2.
    if (n < tally)
        return;
    auto& lines = awardIDDic[activeID];
    if (it == counts.end()) {
        // Count and line are added together, so every tallied prize has a line to fill in below.
        // Adding may invalidate the iterator, so the code after this uses tally instead.
        counts.emplace_back(source, tally);
        lines.emplace_back(source, std::string());
    } else {
        it->second = tally;
    }
    auto line =
        std::find_if(lines.begin(), lines.end(), [&](const auto& l) { return SamePrize(l.first, source); });
    // The prize keeps its place in the lines while its text is rewritten with the new tally. A
    // count of 1 adds no suffix; a count of 5 adds "X5".
    if (line != lines.end())
        line->second =
            Language::GetLanguageById(WordAwardTally, tally, UI::GameResUtil::GetGameResName(source),
                                      source.count == 1 ? std::string() : "X" + std::to_string(source.count));
}

std::vector<std::string> ActivityProxy::AwardLines(uint32_t actId) const {
    std::vector<std::string> out;
    if (auto it = awardIDDic.find(actId); it != awardIDDic.end())
        for (const auto& [prize, line] : it->second) out.push_back(line);
    return out;
}

uint32_t ActivityProxy::AwardTimes(uint32_t actId, const Game::GameResData& prize) const {
    if (auto it = awardResCountDic.find(actId); it != awardResCountDic.end())
        for (const auto& [p, n] : it->second)
            if (SamePrize(p, prize))
                return n;
    return 0;
}

const std::vector<Protocol::ClientSource>* ActivityProxy::AwardList(uint32_t actId) const {
    // Null means no result has arrived for this activity. The pointer leads into the proxy's own
    // list, which the next wheel result extends.
    auto it = getAwardList.find(actId);
    return it == getAwardList.end() ? nullptr : &it->second;
}

void ActivityProxy::RefreshRankReward(uint32_t actId, const std::vector<Protocol::PlayerTurntableData>& data,
                                      uint32_t myRank) {
    // The ranking is passed on and not stored, so a page that subscribes later has to wait for the
    // next one.
    if (GetClientActivityById(actId))
        RefreshTurnTableRankListHandler.Invoke(actId, data, myRank);
}

void ActivityProxy::RefreshGoldDiamondRank(uint32_t actId, const std::vector<Protocol::CenterRankInfo>& data,
                                           uint32_t myRank) {
    if (GetClientActivityById(actId))
        RefreshGoldDiamondRankListHandler.Invoke(actId, data, myRank);
}

// --- hero choice

void ActivityProxy::SetHeroListFromCountry(const std::vector<Protocol::ClientSource>& sources) {
    // Each call replaces the whole choice; within a country the heroes keep the order of the
    // sources.
    HeroList.clear();
    for (const Protocol::ClientSource& source : sources) {
        const Game::GameResData hero = UI::GameResUtil::ConvertGameResDataFromClientSource(source);
        const auto row = Hero::Model::HeroData::GetHeroData(hero.subId);
        if (!row) {
            MDebug::LogWarning("hero choice: hero " + std::to_string(hero.subId) +
                               " has no table row; left out");
            continue;
        }
        HeroList[static_cast<int32_t>(row->eCountry)].push_back(hero);
    }
}

std::vector<Game::GameResData> ActivityProxy::GetHeroListByCountry(int32_t country) const {
    auto it = HeroList.find(country);
    return it == HeroList.end() ? std::vector<Game::GameResData>{} : it->second;
}

// --- recruit the wealth

void ActivityProxy::SetWealthListData(const std::vector<uint32_t>& list) {
    totalMoney = 0;
    times.clear();
    prices.clear();
    crits.clear();
    moneys.clear();
    // The list holds groups of four: time, price, crit and money. Ten numbers give two rows and
    // the last two are ignored. Writing k + 3 on the left avoids subtracting from the unsigned
    // size, which would wrap for a short list. The four vectors grow together, so one index is
    // valid in all of them.
    for (size_t k = 0; k + 3 < list.size(); k += 4) {
        times.push_back(list[k]);
        prices.push_back(list[k + 1]);
        crits.push_back(list[k + 2]);
        moneys.push_back(list[k + 3]);
        totalMoney += list[k + 3];
    }
}

std::string ActivityProxy::WealthCritText(size_t k) const {
    // A factor of 0 or 1 multiplies nothing and gets the text without a crit; from 2 on the factor
    // is named. The index is not checked, so k must be below the number of rows.
    return crits[k] < 2 ? Language::GetLanguageById(WordWealthNoCrit)
                        : Language::GetLanguageById(WordWealthCrit, crits[k]);
}

std::vector<std::string> ActivityProxy::GetWealthList() const {
    std::vector<std::string> lines;
    for (size_t k = 0; k < times.size(); ++k)
        lines.push_back(Language::GetLanguageById(WordWealthLine,
                                                  UI::TimeUtil::FormatTimeToHMSNotDay(times[k]),
                                                  WealthCritText(k), prices[k], moneys[k]));
    return lines;
}

void ActivityProxy::ShowTips() {
    // The history still as it was before the recruit (its record not yet here): an older payout would be
    // shown as this one's, so none is.
    if (times.empty() || (m_wealthAsked && times.size() <= m_wealthBefore)) {
        if (m_wealthAsked)
            MDebug::LogWarning("recruit answered but the history holds no new payout; no tip shown");
        m_wealthAsked = false;
        // The mask is lifted here because no tip is started on this path, and it is the tip's end
        // callback that lifts it otherwise.
        UI::Alert::HideMaskView();
        return;
    }
    m_wealthAsked = false;
    // The last row is taken as the newest payout.
    const size_t k = times.size() - 1;
    UI::Alert::FlyWordsProperty(
        Language::GetLanguageById(WordWealthTip, WealthCritText(k), prices[k], moneys[k]),
        Engine::Vector3{55, 0, 0}, 24, Engine::Color(192 / 255.f, 237 / 255.f, 11 / 255.f, 1),
        Engine::Color(0, 0, 0, 1), nullptr, [] { UI::Alert::HideMaskView(); });
}

void ActivityProxy::ShowRecruitEffect() {
    showRecruitEffectHandler.Invoke();
}

void ActivityProxy::MarkWealthRequest() {
    // Must run before the answer updates the history. Marked afterwards, the count would already
    // include the new payout and ShowTips would find no growth.
    m_wealthBefore = times.size();
    m_wealthAsked = true;
}

}  // namespace Zel::Activity::Model
