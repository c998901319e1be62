/*
 * Lists the tiers of a consumption contest and fills in their holders once the ranking arrives.
 * Awake binds the parts and subscribes to the proxy's ranking event; SetData writes the countdown
 * and the consumption, asks the server for the ranking and clones one row per tier. The answer
 * comes back through RefreshGoldDiamondRankListHandler, which finds the rows by the names SetData
 * gave them. The static text and prize helpers use no state of the view.
 */
#include "economy/activity/ActivityConsumeDiamondRankingView.h"

#include "economy/activity/ActivityConsumeRankingTemplate.h"
#include "economy/activity/ActivityController.h"
#include "economy/activity/ActivityGoldDiamondRankTemplate.h"
#include "economy/activity/ActivityProxy.h"
#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIScrollView.h"
#include "framework/lang/Language.h"
#include "game/EActivityType.h"
#include "game/GameProxy.h"
#include "protocol/proto/activity.pb.h"
#include "protocol/proto/shared_records.pb.h"
#include "ui/UIMgr.h"
#include "ui/util/RechargeEntry.h"
#include "ui/util/TimeUtil.h"
#include "ui/util/TransformUtil.h"

namespace Zel::Activity::View {

using GameBase::Language::Language;
using W = ActivityConsumeDiamondRankingView;

namespace {

void Set(const Engine::Ref<Engine::UILabel>& l, std::string t) {
    if (l)
        l->text(std::move(t));
}
}  // namespace

// The end second itself already counts as over: with endTime 1000, a server time of 999 leaves one
// second and 1000 gives the closing text.
std::string ActivityConsumeDiamondRankingView::CountdownText(uint32_t endTime) {
    const Game::GameProxy* game = Game::GameProxy::Instance();
    const int64_t now = game ? game->ServerTimeTicksSEC() : 0;
    if (now < endTime)
        return Language::GetLanguageById(W::WordLeft, UI::TimeUtil::FormatTimeToDHM(endTime - now));
    return Language::GetLanguageById(W::WordOver);
}
// Rank 0 stands for not ranked, so its text takes the place of the number inside the same
// sentence.
std::string ActivityConsumeDiamondRankingView::MyRankText(uint32_t rank) {
    if (rank == 0)
        return Language::GetLanguageById(W::WordMyRank, Language::GetLanguageById(W::WordNotRanked));
    return Language::GetLanguageById(W::WordMyRank, rank);
}
// The tiers are counted by values but the prizes come from rewards, so an index valid for one list
// may lie past the end of the other; such a tier gets no prizes.
std::vector<Protocol::ClientSource> ActivityConsumeDiamondRankingView::Prizes(
    const Protocol::ClientActivity& a, int i) {
    if (i < 0 || i >= a.rewards_size())
        return {};
    return {a.rewards(i).source().begin(), a.rewards(i).source().end()};
}
// --- gold and diamond consumption

void ActivityConsumeDiamondRankingView::Awake() {
    BindBase();
    const Engine::UIBinder b(gameObject());
    m_Template = gameObject()->Find("m_Template");
    m_grid = b.TryGet<Engine::UIGrid>("m_scrollView/m_grid");
    m_scrollView = b.TryGet<Engine::UIScrollView>("m_scrollView");
    lbGoBtn = b.TryGet<Engine::UILabel>("btnGo/lbGoBtn");
    lbCountDown = b.TryGet<Engine::UILabel>("lbCountDown");
    lbMyRanking = b.TryGet<Engine::UILabel>("lbMyRanking");
    lbMyConsume = b.TryGet<Engine::UILabel>("lbMyConsume");
    labelRecharge = b.TryGet<Engine::UILabel>("labelRecharge");
    Set(labelRecharge, Language::GetLanguageById(WordRecharge));
    Set(lbGoBtn, Language::GetLanguageById(WordGo));
    // The template is the mould for the rows and stays hidden itself; SetData switches its clones
    // on.
    if (m_Template)
        m_Template->SetActive(false);
    RegisterMessage("ClickCharge", [this](const Engine::MessageArg&) { ClickCharge(); });
    if (Model::ActivityProxy* proxy = Model::ActivityProxy::Instance()) {
        // The subscription carries this view's pointer, so OnDestroy has to undo it; m_hooked
        // records that there is one to undo.
        proxy->RefreshGoldDiamondRankListHandler.Add(this, &W::RefreshGoldDiamondRankListHandler);
        m_hooked = true;
    }
}

void ActivityConsumeDiamondRankingView::OnDestroy() {
    if (m_hooked)
        if (Model::ActivityProxy* proxy = Model::ActivityProxy::Instance())
            proxy->RefreshGoldDiamondRankListHandler.Remove(this, &W::RefreshGoldDiamondRankListHandler);
}

void ActivityConsumeDiamondRankingView::SetData(Model::ConstClientActivityPtr data, bool isResetPosition) {
    ActivityBaseView::SetData(data, isResetPosition);
    // Kept before the null check: after a call with null data, a late ranking finds no activity
    // and is ignored.
    activityData = data;
    if (!data)
        return;
    Set(lbCountDown, CountdownText(data->endtime()));
    if (Controller::ActivityController* c = Controller::ActivityController::Instance())
        c->RequestGoldDiamondRank(data->id());
    Set(lbMyConsume,
        Language::GetLanguageById(
            data->actype() == static_cast<uint32_t>(Game::EActivityType::GoldConsumeRanking) ? WordGold
                                                                                             : WordDiamonds,
            data->value()));
    if (!m_grid || !m_Template)
        return;
    // Old rows must go before new ones are added, or a former "item0" could be found by name in
    // place of the new one.
    UI::TransformUtil::ClearChildren(m_grid->gameObject(), true);
    for (int i = 0; i < data->values_size(); ++i) {
        Engine::SceneObject* o = Engine::SceneObject::Instantiate(m_Template.get(), m_grid->gameObject());
        // This name is the key by which the ranking handler finds the row of tier i, so both
        // places must build it alike.
        o->name("item" + std::to_string(i));
        o->SetActive(true);
        if (auto* row = o->GetComponent<ActivityGoldDiamondRankTemplate>())
            row->SetData(Prizes(*data, i), static_cast<int32_t>(data->actype()), i + 1);
    }
    m_grid->Reposition();
    if (isResetPosition && m_scrollView)
        m_scrollView->ResetPosition();
}

void ActivityConsumeDiamondRankingView::RefreshGoldDiamondRankListHandler(
    uint32_t actId, const std::vector<Protocol::CenterRankInfo>& list, uint32_t myRank) {
    // The ranking of another activity is not this one's.
    if (!activityData || actId != activityData->id())
        return;
    // Stops at the shorter list: with 10 tiers and 3 holders, item0 to item2 are filled and the
    // others stay as SetData left them.
    for (int i = 0; i < activityData->values_size() && static_cast<size_t>(i) < list.size(); ++i) {
        Engine::SceneObject* o = m_grid ? m_grid->gameObject()->Find("item" + std::to_string(i)) : nullptr;
        if (auto* row = o ? o->GetComponent<ActivityGoldDiamondRankTemplate>() : nullptr)
            row->ShowRankInfo(list[static_cast<size_t>(i)]);
    }
    Set(lbMyRanking, MyRankText(myRank));
}

void ActivityConsumeDiamondRankingView::ClickCharge() {
    UI::RechargeEntry::OpenRechargeShop(UI::RechargeEntry::DefaultTab, UI::RechargeEntry::ECheck::WithTips);
}

// Relies on values rising from tier to tier, and the bound is strict. With values 1, 3, 10, rank 0
// gives tier 0, rank 1 gives tier 1, rank 3 gives tier 2, and rank 10 gives nothing.
std::vector<Protocol::ClientSource> ActivityConsumeDiamondRankingView::getRewardByRank(uint32_t rank) const {
    if (!activityData)
        return {};
    for (int i = 0; i < activityData->values_size(); ++i)
        if (activityData->values(i) > rank)
            return Prizes(*activityData, i);
    return {};
}

}  // namespace Zel::Activity::View
