/*
 * Hands the component types of the activity screens, with their rows and tabs and the lottery and
 * turntable games, to the engine's ComponentRegistry, one Register call per type. The function
 * takes no input, keeps no state of its own and returns nothing, so its whole effect lies in the
 * registry. It has to run before anything relies on these types being registered. The list is kept
 * by hand: a new activity component needs its declaration included above and a call of its own
 * here.
 */
#include "economy/activity/RegisterActivityViews.h"

#include "economy/activity/ActivityArenaBonusView.h"
#include "economy/activity/ActivityCardTemplate.h"
#include "economy/activity/ActivityChallangeView.h"
#include "economy/activity/ActivityChooseHeroView.h"
#include "economy/activity/ActivityChooseView.h"
#include "economy/activity/ActivityCommonDescriptionOnlyView.h"
#include "economy/activity/ActivityEverDayBuyTemplate.h"
#include "economy/activity/ActivityEverDayBuyView.h"
#include "economy/activity/ActivityEverDayLevelTemplate.h"
#include "economy/activity/ActivityEverDayLevelView.h"
#include "economy/activity/ActivityEveryDayRechargeRewardTabTemplate.h"
#include "economy/activity/ActivityEveryDayRechargeRewardView.h"
#include "economy/activity/ActivityExchangeChooseNumView.h"
#include "economy/activity/ActivityExchangeTemplate.h"
#include "economy/activity/ActivityFirstPayView.h"
#include "economy/activity/ActivityFundTemplate.h"
#include "economy/activity/ActivityFundView.h"
#include "economy/activity/ActivityGuildGiftView.h"
#include "economy/activity/ActivityHeroButtonView.h"
#include "economy/activity/ActivityLevelGiftItemView.h"
#include "economy/activity/ActivityLevelGiftView.h"
#include "economy/activity/ActivityLevelPackGoodsItem.h"
#include "economy/activity/ActivityMonthlyCardView.h"
#include "economy/activity/ActivityNewFirstRechargeRewardView.h"
#include "economy/activity/ActivityPasswordChat.h"
#include "economy/activity/ActivityPasswordChatTemplete.h"
#include "economy/activity/ActivityPasswordView.h"
#include "economy/activity/ActivityPowerView.h"
#include "economy/activity/ActivityRecommandView.h"
#include "economy/activity/ActivitySaleExchangeView.h"
#include "economy/activity/ActivitySaleTemplate.h"
#include "economy/activity/ActivityShareTemplate.h"
#include "economy/activity/ActivityShareView.h"
#include "economy/activity/ActivitySignTemplate.h"
#include "economy/activity/ActivitySignView.h"
#include "economy/activity/ActivityTargetTimesTemplate.h"
#include "economy/activity/ActivityToggleTemplate.h"
#include "economy/activity/ActivityView.h"
#include "economy/activity/BindKestrowView.h"
#include "economy/minigames/ActivityLotteryView.h"
#include "economy/minigames/ActivityTurnTablePrizeTemplate.h"
#include "economy/minigames/ActivityTurnTableRankListView.h"
#include "economy/minigames/ActivityTurnTableResView.h"
#include "economy/minigames/ActivityTurnTableView.h"
#include "economy/minigames/TrunTableMoveTemplate.h"
#include "engine/ComponentRegistry.h"

namespace Zel::Activity {

// The types are template arguments, so the list is fixed at compile time. A type that is renamed
// or removed breaks the build here, but one that was added elsewhere and left out of this list
// raises no error in this function.
void RegisterActivityViews() {
    using Engine::ComponentRegistry;
    using namespace View;
    // The names in this list are unqualified and are found through the using directive above,
    // which ends with this function body. A type declared both in Zel::Activity and in its View
    // namespace would make its line ambiguous.
    ComponentRegistry::Register<ActivityCommonDescriptionOnlyView>();
    // A page and its row template are two separate registrations, and nothing here ties one to the
    // other. When a page gains a new row type, adding the page alone is not enough for the row to
    // be registered.
    ComponentRegistry::Register<ActivityEverDayLevelView>();
    ComponentRegistry::Register<ActivityEverDayLevelTemplate>();
    ComponentRegistry::Register<ActivityEverDayBuyView>();
    ComponentRegistry::Register<ActivityEverDayBuyTemplate>();
    ComponentRegistry::Register<ActivityEveryDayRechargeRewardView>();
    ComponentRegistry::Register<ActivityEveryDayRechargeRewardTabTemplate>();
    ComponentRegistry::Register<ActivityExchangeTemplate>();
    ComponentRegistry::Register<ActivityExchangeChooseNumView>();
    ComponentRegistry::Register<ActivityFirstPayView>();
    ComponentRegistry::Register<ActivityFundTemplate>();
    ComponentRegistry::Register<ActivityArenaBonusView>();
    ComponentRegistry::Register<ActivityCardTemplate>();
    ComponentRegistry::Register<ActivityChallangeView>();
    ComponentRegistry::Register<ActivityChooseHeroView>();
    ComponentRegistry::Register<ActivityPasswordChat>();
    ComponentRegistry::Register<ActivityPasswordChatTemplete>();
    ComponentRegistry::Register<ActivityView>();
    ComponentRegistry::Register<ActivityToggleTemplate>();
    ComponentRegistry::Register<BindKestrowView>();
    ComponentRegistry::Register<ActivityMonthlyCardView>();
    ComponentRegistry::Register<ActivityFundView>();
    ComponentRegistry::Register<ActivityPowerView>();
    // No include above carries this type's own name, so its declaration arrives through one of the
    // other headers. The same holds for ActivityGiftView, ActivityChooseItem,
    // ActivityRecommandTemplate and ActivitySingleExchangeView, so dropping an include that looks
    // unneeded can break a line further down.
    ComponentRegistry::Register<ActivityPowerItem>();
    ComponentRegistry::Register<ActivityGuildGiftView>();
    ComponentRegistry::Register<ActivityPasswordView>();
    ComponentRegistry::Register<ActivityGiftView>();
    ComponentRegistry::Register<ActivityNewFirstRechargeRewardView>();
    // Also declared in a header named after another type, so it depends on the includes as a
    // group.
    ComponentRegistry::Register<ActivityNewFirstRechargeRewardTabTemplate>();
    ComponentRegistry::Register<ActivityChooseView>();
    ComponentRegistry::Register<ActivityChooseItem>();
    ComponentRegistry::Register<ActivitySaleTemplate>();
    ComponentRegistry::Register<ActivityTargetTimesTemplate>();
    ComponentRegistry::Register<ActivitySignView>();
    ComponentRegistry::Register<ActivitySignTemplate>();
    ComponentRegistry::Register<ActivityRecommandView>();
    ComponentRegistry::Register<ActivityRecommandTemplate>();
    ComponentRegistry::Register<ActivityLevelGiftView>();
    ComponentRegistry::Register<ActivityLevelGiftItemView>();
    ComponentRegistry::Register<ActivityLevelPackGoodsItem>();
    ComponentRegistry::Register<ActivitySaleExchangeView>();
    ComponentRegistry::Register<ActivitySingleExchangeView>();
    ComponentRegistry::Register<ActivityShareView>();
    ComponentRegistry::Register<ActivityShareTemplate>();
    ComponentRegistry::Register<ActivityHeroButtonView>();
    // From here on the types come from the economy/minigames headers, yet they are found by the
    // same unqualified lookup as the activity pages.
    ComponentRegistry::Register<ActivityTurnTableView>();
    ComponentRegistry::Register<ActivityTurnTableResView>();
    ComponentRegistry::Register<ActivityTurnTablePrizeTemplate>();
    // The spelling has to match the declared class, which differs from the TurnTable names around
    // it.
    ComponentRegistry::Register<TrunTableMoveTemplate>();
    ComponentRegistry::Register<ActivityTurnTableRankListView>();
    // This type and TurnTableRankListTemplate have no include of their own name either, and
    // neither do the two lottery templates at the end of the list.
    ComponentRegistry::Register<RankPrizeTemplateView>();
    ComponentRegistry::Register<TurnTableRankListTemplate>();
    ComponentRegistry::Register<ActivityLotteryView>();
    ComponentRegistry::Register<ActivityLotteryTemplate>();
    ComponentRegistry::Register<ActivityLotteryWinnerTemplate>();
}

}  // namespace Zel::Activity
