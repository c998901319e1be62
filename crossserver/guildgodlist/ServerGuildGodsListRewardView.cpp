/*
 * Shows the reward bands and own place for one guild competition and counts down to a limit that
 * depends on isLast: the end of the reward window for the previous competition, its beginning for
 * the running one. SetInfo stores the competition, the ranking and that flag, and the later
 * handlers choose their data by them. A claim goes out through ServerCompareController, while
 * granted rewards come in through the proxy's RefreshGodRankRewardHandle. Awake and OnDestroy pair
 * the subscriptions.
 */
#include "crossserver/guildgodlist/ServerGuildGodsListRewardView.h"

#include "crossserver/auction/ServerGuildAuctionProxy.h"
#include "crossserver/godslist/GodsListParts.h"
#include "crossserver/guildgodlist/ServerCompareController.h"
#include "crossserver/guildgodlist/ServerCompareRankData.h"
#include "crossserver/guildgodlist/ServerGuildGodsListRankView.h"
#include "crossserver/guildgodlist/ServerGuildGodsListRewardTemplateView.h"
#include "crossserver/serverguild/ServerGuildProxy.h"
#include "engine/SceneObject.h"
#include "framework/lang/Language.h"
#include "game/GameProxy.h"
#include "items/rewards/GetAwardController.h"
#include "ui/UIMgr.h"
#include "ui/util/UIUtil.h"

namespace Zel::ServerGuildGodList::View {

using GameBase::Language::Language;
using Model::ServerCompareData;
using Model::ServerCompareProxy;
using ServerGuildAuction::Model::ServerGuildAuctionProxy;
namespace Parts = GodList::View::Parts;

namespace {
// Seconds in a day. The 64-bit type keeps products of day numbers and seconds from overflowing 32
// bits.
constexpr int64_t Day = 86400;
std::string Word(uint32_t id) {
    return Language::GetLanguageById(id);
}
}  // namespace

void ServerGuildGodsListRewardView::Awake() {
    FindParts();
    if (ServerCompareProxy* p = ServerCompareProxy::Instance())
        p->RefreshGodRankRewardHandle.Add(this, &ServerGuildGodsListRewardView::RefreshBtnStatusHandler);
    // Losing guild membership closes the screen, since its contents belong to the guild.
    if (auto* guild = ServerGuild::Model::ServerGuildProxy::Instance())
        guild->beRemovedDelegate.Add(this, &ServerGuildGodsListRewardView::RealClose);
}

void ServerGuildGodsListRewardView::Start() {
    Parts::LanguageTexture(background, TEXTURE_BG_1);
}

// Mirrors Awake: a handler left in either delegate would still point at this view after its
// destruction.
void ServerGuildGodsListRewardView::OnDestroy() {
    if (ServerCompareProxy* p = ServerCompareProxy::Instance())
        p->RefreshGodRankRewardHandle.Remove(this, &ServerGuildGodsListRewardView::RefreshBtnStatusHandler);
    if (auto* guild = ServerGuild::Model::ServerGuildProxy::Instance())
        guild->beRemovedDelegate.Remove(this, &ServerGuildGodsListRewardView::RealClose);
}

// The fields are stored before the null test, so after a null competition compareData is null too
// and GetRankRewardHandler sends nothing.
void ServerGuildGodsListRewardView::SetInfo(const ServerCompareData::Ptr& c,
                                            const Model::ServerRewardGodRankInfo& ranking, bool last) {
    inRank = true;
    compareData = c;
    rankInfo = ranking;
    isLast = last;
    if (!c) {
        Closing();
        return;
    }
    const ServerCompareProxy* p = ServerCompareProxy::Instance();
    Parts::Text(title, Word(19383063));
    Parts::Text(labelActivityTitle[0], Word(19100908));
    Parts::Text(labelActivityTitle[1], Word(c->describe));
    Parts::Text(labelActivityTitle[2], Word(19100919));
    Parts::Text(LabelLookRankingTitle, Word(14810028));
    ShowBands<ServerGuildGodsListRewardTemplateView>(
        Model::ServerCompareRankData::GetCompareDataListByRankID(c->RankID));
    // IsRecentlyJoinedForLast counts just for the previous competition. A recent joiner gets the
    // unranked text even when MyRank is not 0; otherwise 0 is what means unranked.
    const bool recent = p && (p->IsRecentlyJoined || (last && p->IsRecentlyJoinedForLast));
    if (!recent && ranking.MyRank != 0) {
        Parts::Text(LabelMyrank, Language::GetLanguageById(14810136, std::to_string(ranking.MyRank)));
    } else {
        Parts::Text(LabelMyrank, Language::GetLanguageById(14810136, Word(13340008)));
        inRank = false;
    }
    // Hides the label that RefreshRemainTime leaves unwritten in this mode: with last set it
    // writes labelRewardEnd, otherwise labelRewardBegin.
    Parts::Show(last ? labelRewardBegin : labelRewardEnd, false);
    StartCountdown();
}

void ServerGuildGodsListRewardView::RefreshRemainTime() {
    const ServerCompareProxy* p = ServerCompareProxy::Instance();
    const Game::GameProxy* game = Game::GameProxy::Instance();
    if (!p || !game)
        return;
    const int64_t open = ServerGuildAuctionProxy::GetAuctionOpenTime(), now = game->ServerTimeTicksSEC();
    const int64_t loop = p->LoopTime();
    if (isLast) {
        if (!p->LastCompare) {
            Closing();
            return;
        }
        // On the last loop day the offset is counted from LoopNum instead of LoopTime: with a loop
        // of 7 days and LoopNum 3 it is 7 * 2 = 14 days. The cast makes the subtraction signed, so
        // LoopNum 0 gives -1 and does not wrap.
        const int64_t extra = p->isTheLastLoopDay ? int64_t{ServerCompareData::GetLoopDay()} *
                                                        (static_cast<int64_t>(p->LoopNum) - 1)
                                                  : loop;
        // With rwdTimeEnd 5 and an offset of 14 the window ends 19 days, or 1641600 seconds, after
        // the opening time. Exactly 0 seconds left is still shown.
        const int64_t left = open + (p->LastCompare->rwdTimeEnd + extra) * Day - now;
        if (left < 0) {
            Closing();
            return;
        }
        Parts::Text(labelRewardEnd, Word(19384004) + ":" + Parts::Span(left));
        return;
    }
    if (!p->ThisCompare) {
        Closing();
        return;
    }
    // The extra day is taken off because rwdTimeBegin names a day counted from 1: with value 3 and
    // loop 0 the target is 2 days, or 172800 seconds, after opening.
    const int64_t beginLeft = open + (p->ThisCompare->rwdTimeBegin + loop) * Day - Day - now;
    Parts::Text(labelRewardBegin, Language::GetLanguageById(19384053, Parts::Span(beginLeft)));
    if (beginLeft < 0)
        Closing();
}

void ServerGuildGodsListRewardView::CheckRankHandler() {
    const ServerCompareProxy* p = ServerCompareProxy::Instance();
    UI::UIMgr* ui = UI::UIMgr::Instance();
    if (!p || !ui)
        return;
    // Read from the proxy again and not from compareData, because ServerGuildGodsListView sets
    // LastCompare to null once its window is over.
    const ServerCompareData::Ptr& c = isLast ? p->LastCompare : p->ThisCompare;
    // The competition's window may have ended meanwhile: then there is nothing left to show.
    if (!c)
        return;
    // The previous ranking also comes from the proxy as it is now, while the running one is the
    // copy SetInfo kept.
    if (auto* view = ui->Open<ServerGuildGodsListRankView>(ServerGuildGodsListRankView::PATH))
        view->CreateUIToggle(isLast ? p->serverLastGodRankInfo : rankInfo, c->describe);
}

void ServerGuildGodsListRewardView::GetRankRewardHandler() {
    if (!compareData)
        return;
    if (auto* c = Controller::ServerCompareController::Instance())
        c->SendMsg_GetGodRankReward_Req(compareData->compareId);
}

// An empty reward list opens no award display, but the reward is marked as got in either case.
void ServerGuildGodsListRewardView::RefreshBtnStatusHandler(const std::vector<Game::GameResData>& rewards) {
    if (!rewards.empty())
        if (auto* award = GetAward::Controller::GetAwardController::Instance())
            award->SetAwardList(rewards);
    if (ServerCompareProxy* p = ServerCompareProxy::Instance())
        p->isGotLastRankReward = true;
}

void ServerGuildGodsListRewardView::RealClose() {
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Close(PATH);
}

}  // namespace Zel::ServerGuildGodList::View
