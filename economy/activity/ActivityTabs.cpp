/*
 * Decides which tabs the activity window gets and in what order. Build puts the open pseudo tabs
 * first, in the welfare window, then walks the proxy's valid activities and files a record in
 * actDic before it decides on a tab. A record can therefore be reachable by id without having a
 * tab.
 */
#include "economy/activity/ActivityTabs.h"

#include "economy/activity/ActivityProxy.h"
#include "framework/log/MDebug.h"
#include "game/FunctionType.h"
#include "game/GameProxy.h"
#include "protocol/proto/activity.pb.h"

namespace Zel::Activity::Model {

namespace {
struct PseudoTab {
    uint32_t function;
    ActivityToggleInfo info;
};
// The tab names, as constants so that the word check sees them.
constexpr uint32_t WordEveryDaySign = 10020044, WordOnline = 10020045, WordBindKestrow = 19382004;
const PseudoTab PseudoTabs[] = {
    {3, {WordEveryDaySign, "huodong_icon_qiandao", Game::EActivityType::EveryDaySign}},
    {119, {WordOnline, "huodong_icon_qiandao", Game::EActivityType::Online}},
    {211, {WordBindKestrow, "huodong_icon_lipingma", Game::EActivityType::BindKestrow}},
};

bool IsSign(uint32_t type) {
    return type == 2 || type == 8 || type == 19;
}
}  // namespace

ActivityTabList ActivityTabList::Build(ActivityProxy& proxy) {
    ActivityTabList list;
    Game::GameProxy* game = Game::GameProxy::Instance();
    if (proxy.ActivityViewType() == Game::EActivityViewType::Welfare && game)
        for (const PseudoTab& p : PseudoTabs)
            if (game->FunctionIsOpen(static_cast<Game::FunctionType>(p.function), false)) {
                ActivityTab tab;
                // ActivityView casts this number back to EPseudoActivityType, so the values in the
                // table have to match 1001 to 1003.
                tab.activityType = static_cast<int32_t>(p.info.activityType);
                tab.info = p.info;
                list.tabs.push_back(std::move(tab));
            }
    for (const ClientActivityPtr& ca : proxy.CurValidClientActivityList()) {
        const uint32_t t = ca->actype();
        // These two types stay out of actDic as well, so the window can't show them by id.
        if (t == 30 || t == 69)
            continue;
        if (list.actDic.contains(ca->id())) {
            GameBase::MDebug::LogWarning("activity " + std::to_string(ca->id()) + " listed twice, one tab");
            continue;
        }
        list.actDic.emplace(ca->id(), ca);
        // The record is already in actDic, so just the tab is withheld. Type 9 needs ShowVip (a
        // null GameProxy counts as no), 36 a value of 0, and 15 a card in the recharge shop.
        if ((t == 9 && !(game && game->ShowVip())) || t == 14 || (t == 36 && ca->value() != 0) ||
            (t == 15 && !proxy.RechargeShopHasCard()) || (t >= 50 && t <= 53) || t == 57 || t == 58)
            continue;
        if (IsSign(t)) {
            // The first sign record in list order gives the tab its id: with types 8, 2, 19 the
            // tab belongs to the 8.
            if (list.isfoundsign)
                continue;
            list.isfoundsign = true;
        }
        ActivityTab tab;
        tab.activityType = static_cast<int32_t>(t);
        tab.clientAcivityID = static_cast<int32_t>(ca->id());
        tab.activity = ca;
        list.tabs.push_back(std::move(tab));
    }
    return list;
}

}  // namespace Zel::Activity::Model
