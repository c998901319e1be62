/*
 * Shows either a ranking of players with tabs or a ranking of guilds, in two grids that share one
 * scroll area. CreateUIToggleList takes a player ranking, builds the tabs on the first reply and
 * refills the rows on later ones. CreateUIToggle takes a guild ranking and makes a single tab. A
 * click on a tab moves the highlight and requests that ranking, while the rows change only when
 * the next ranking is handed in. Tabs for the competitions come from the proxy's two parallel
 * lists, so those must be built beforehand.
 */
#include "crossserver/guildgodlist/ServerGuildGodsListRankView.h"

#include "crossserver/godslist/GodsListParts.h"
#include "crossserver/guildgodlist/RankTemplate3.h"
#include "crossserver/guildgodlist/ServerCompareController.h"
#include "crossserver/guildgodlist/ServerCompareProxy.h"
#include "crossserver/guildgodlist/ServerGuildGodsLiatRankToggleTempleteView.h"
#include "crossserver/serverguild/ServerGuildProxy.h"
#include "engine/SceneObject.h"
#include "framework/lang/Language.h"
#include "modes/rank/RankView.h"
#include "protocol/proto/enums.pb.h"
#include "ui/UIMgr.h"
#include "ui/util/UIUtil.h"

namespace Zel::ServerGuildGodList::View {

using GameBase::Language::Language;
using Model::ServerCompareProxy;
namespace P = Zel::Protocol;
namespace Parts = GodList::View::Parts;

namespace {
std::string Word(uint32_t id) {
    return Language::GetLanguageById(id);
}
}  // namespace

void ServerGuildGodsListRankView::Awake() {
    Engine::SceneObject* o = gameObject();
    Core = o->Find("core");
    m_ScrollView = o->Find("core/scroll");
    m_Grid = o->Find("core/scroll/grid");
    Guild_Grid = o->Find("core/scroll/guildGrid");
    itemTemplate = o->Find("core/itemTemplate");
    itemTemplate3 = o->Find("core/itemTemplate3");
    myrank = o->Find("core/myrank");
    myvalue = o->Find("core/myvalue");
    tag_Grid = o->Find("core/tagGrid");
    tagTemplate = o->Find("core/tagTemplate");
    GuildScoreObj = o->Find("core/GuildScoreObj");
    GuildScore = o->Find("core/GuildScoreObj/GuildScore");
    RegisterMessage("CloseHandler", [this](const Engine::MessageArg&) { CloseHandler(); });
    RegisterMessage("RealClose", [this](const Engine::MessageArg&) { RealClose(); });
    // Being removed from the guild closes the screen at once, without the closing animation.
    if (auto* guild = ServerGuild::Model::ServerGuildProxy::Instance())
        guild->beRemovedDelegate.Add(this, &ServerGuildGodsListRankView::RealClose);
}

void ServerGuildGodsListRankView::OnDestroy() {
    // Must mirror the Add in Awake, or the guild proxy would keep calling a destroyed view. The
    // proxy may already be gone at this point, hence the check.
    if (auto* guild = ServerGuild::Model::ServerGuildProxy::Instance())
        guild->beRemovedDelegate.Remove(this, &ServerGuildGodsListRankView::RealClose);
}

std::vector<ServerGuildGodsLiatRankToggleTempleteView*> ServerGuildGodsListRankView::Tabs() const {
    std::vector<ServerGuildGodsLiatRankToggleTempleteView*> out;
    // Reads the grid instead of Toggles, so the single tabs that are never put into Toggles are
    // found as well.
    for (Engine::SceneObject* o : Parts::Children(tag_Grid))
        if (auto* t = o->GetComponent<ServerGuildGodsLiatRankToggleTempleteView>())
            out.push_back(t);
    return out;
}

ServerGuildGodsLiatRankToggleTempleteView* ServerGuildGodsListRankView::NewTab(int32_t type,
                                                                               uint32_t captionWord,
                                                                               bool chosen) {
    Engine::SceneObject* copy = Parts::Clone(tagTemplate, tag_Grid);
    auto* tab = copy ? copy->GetComponent<ServerGuildGodsLiatRankToggleTempleteView>() : nullptr;
    // Covers both a failed clone and a template without the tab component; callers that use the
    // tab must expect null.
    if (!tab)
        return nullptr;
    copy->localScale({1, 1, 1});
    tab->SetInfo(type, captionWord);
    tab->Choose(chosen);
    return tab;
}

void ServerGuildGodsListRankView::CreateUIToggleList(const P::Lobby2Client_GetCenterRank_Ret& m) {
    // The score ranking of the guild's players has no competition row, so it gets one fixed tab.
    // That tab starts chosen, which makes ClickToggle ignore it, and its None type is never
    // requested.
    if (m.type() == P::ECenterRankType_CGPlayerScore) {
        NewTab(P::ECenterRankType_None, 19383082, true);
        CreateItems(m.rank_list(), P::GOD_RANK_TYPE_SCORE, 19383082, m.my_rank());
        return;
    }
    const ServerCompareProxy* p = ServerCompareProxy::Instance();
    if (!p)
        return;
    // The shorter length bounds the index into both lists.
    const size_t count = std::min(p->ERankTypes.size(), p->serverCompareDatas.size());
    // The first reply makes a tab for each competition and highlights the one it answers. With
    // types 8 and 10 and a reply of type 10, both tabs are made, and the second is chosen and
    // remembered in lastToggles.
    if (Toggles.empty()) {
        for (size_t i = 0; i < count; ++i) {
            const auto& row = p->serverCompareDatas[i];
            ServerGuildGodsLiatRankToggleTempleteView* tab = NewTab(p->ERankTypes[i], row->name, false);
            if (!tab)
                break;
            if (m.type() == p->ERankTypes[i]) {
                CreateItems(m.rank_list(), row->godRankType(), row->name, m.my_rank());
                tab->Choose(true);
                lastToggles = tab;
            }
            Toggles.emplace_back(tab);
        }
        Parts::Relayout(tag_Grid);
        return;
    }
    // The tabs exist and ClickToggle has already moved the highlight, so only the rows are
    // refilled. A reply of a type not listed leaves the screen as it is.
    for (size_t i = 0; i < count; ++i)
        if (m.type() == p->ERankTypes[i]) {
            const auto& row = p->serverCompareDatas[i];
            CreateItems(m.rank_list(), row->godRankType(), row->name, m.my_rank());
            return;
        }
}

void ServerGuildGodsListRankView::CreateItems(
    const google::protobuf::RepeatedPtrField<P::CGCenterRankInfo>& entries, uint32_t godRankType,
    uint32_t captionWord, uint32_t ownRank) {
    const ServerCompareProxy* p = ServerCompareProxy::Instance();
    // Rank 0 means unranked and is shown as a word instead of a number.
    Parts::Text(myrank, ownRank != 0 ? Language::GetLanguageById(14200001, std::to_string(ownRank))
                                     : Language::GetLanguageById(14200001, Word(13340008)));
    // Scores come from the proxy's running totals, which RefreshScore keeps adding to; other
    // quantities are read from the player's value list, with the god-rank kind as the index.
    // Without a proxy both show 0.
    if (godRankType == P::GOD_RANK_TYPE_SCORE) {
        Parts::Text(myvalue, Word(captionWord) + "：" + std::to_string(p ? p->myScore : 0));
        Parts::Text(GuildScore, Word(19383059) + std::to_string(p ? p->groupScore : 0));
        Parts::Show(GuildScoreObj, true);
    } else {
        Parts::Show(GuildScoreObj, false);
        Parts::Text(myvalue, Word(captionWord) + "：" + std::to_string(p ? p->GetTaskValue(godRankType) : 0));
    }
    Parts::Show(Guild_Grid, false);
    Parts::Show(m_Grid, true);
    // Rows of the ranking shown before have to go first, or the new ones would be appended to
    // them.
    Parts::ClearNow(m_Grid);
    for (const P::CGCenterRankInfo& entry : entries) {
        Engine::SceneObject* copy = Parts::Clone(itemTemplate, m_Grid);
        if (!copy)
            break;
        copy->localScale({1, 1, 1});
        if (auto* row = copy->GetComponent<Rank::View::RankTemplate2>()) {
            row->SetOenTheGodRank(captionWord);
            row->SetCGRankData(entry);
        }
    }
    // Layout comes after the last row is added, so that the scroll reset works on the final
    // content.
    Parts::Relayout(m_Grid);
    Parts::ResetScroll(m_ScrollView);
}

void ServerGuildGodsListRankView::CreateUIToggle(const Model::ServerRewardGodRankInfo& ranking,
                                                 uint32_t captionWord) {
    // The lone tab is created already chosen and only serves as a heading.
    NewTab(P::ECenterRankType_None, captionWord, true);
    CreateItems(ranking, captionWord);
}

void ServerGuildGodsListRankView::CreateItems(const Model::ServerRewardGodRankInfo& ranking, uint32_t) {
    // Guild rows use their own grid and template, so the player grid is hidden; the other overload
    // switches them back.
    Parts::Show(Guild_Grid, true);
    Parts::Show(m_Grid, false);
    Parts::Show(GuildScoreObj, false);
    Parts::Text(myrank, Word(19383064) + "：" +
                            (ranking.MyRank != 0 ? std::to_string(ranking.MyRank) : Word(13340008)));
    // The guild's value comes from the ranking itself, not from the proxy's groupScore, which
    // belongs to the running competition's display.
    Parts::Text(myvalue, Word(19383059) + std::to_string(ranking.MyValue));
    Parts::ClearNow(Guild_Grid);
    for (const P::CGGodRank& entry : ranking.ClientRankList) {
        Engine::SceneObject* copy = Parts::Clone(itemTemplate3, Guild_Grid);
        if (!copy)
            break;
        copy->localScale({1, 1, 1});
        if (auto* row = copy->GetComponent<RankTemplate3>())
            row->SetCGRankData(entry);
    }
    Parts::Relayout(Guild_Grid);
    Parts::ResetScroll(m_ScrollView);
}

void ServerGuildGodsListRankView::ClickToggle(ServerGuildGodsLiatRankToggleTempleteView* tab) {
    // Clicking the chosen tab again does nothing, which also avoids a repeated request.
    if (!tab || tab->isChoose)
        return;
    tab->Choose(true);
    if (auto* c = Controller::ServerCompareController::Instance())
        c->SendMsg_GetGetCenterRank_Req(tab->eRankType);
    // The former tab is released only after the new one is highlighted, and lastToggles then moves
    // on so the next click releases the right one.
    if (auto* last = lastToggles.get()) {
        last->Choose(false);
        lastToggles = tab;
    }
}

void ServerGuildGodsListRankView::CloseHandler() {
    // The name passed here has to match the "RealClose" message registered in Awake, which does
    // the actual closing.
    UI::UIUtil::PlayCloseViewAni(Core.get(), gameObject(), "RealClose", UI::UIUtil::EViewAniType::NormalView);
}

void ServerGuildGodsListRankView::RealClose() {
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Close(PATH);
}

}  // namespace Zel::ServerGuildGodList::View
