/*
 * Caches the latest lists by ranking kind and passes fetched details on as events. The three tip
 * events carry no address: each subscriber decides for itself whether the answer concerns it.
 */
#include "modes/rank/RankProxy.h"

#include "hero/equip/EquipNewData.h"
#include "hero/model/HeroInfo.h"
#include "modes/rank/RankHeroView.h"
#include "ui/UIMgr.h"

namespace Zel::Rank::Model {

thread_local RankProxy* RankProxy::instance = nullptr;

bool IsEmptyRanking(const RankProxy::RankLists& list) {
    return list.empty() || list.front().items_size() == 0;
}

void RankProxy::Awake() {
    Engine::ClaimSingleton(instance, this, "RankProxy must be singleton");
}

void RankProxy::OnDestroy() {
    Engine::ReleaseSingleton(instance, this);
}

// The pointer leads into the cache itself, so a later AddClientRankList of the same kind changes
// the lists behind it.
const RankProxy::RankLists* RankProxy::GetClientRankList(int32_t type) const {
    auto it = m_rankListDict.find(type);
    return it == m_rankListDict.end() ? nullptr : &it->second;
}

// Checks only that a ranking is stored; one with zero entries still counts here, while
// IsEmptyRanking treats it as empty.
bool RankProxy::HasRanking(int32_t type) const {
    const RankLists* list = GetClientRankList(type);
    return list && !list->empty();
}

void RankProxy::AddClientRankList(RankLists list, int32_t type) {
    m_rankListDict[type] = std::move(list);
}

void RankProxy::ShowFiveHeroTip(std::shared_ptr<const Protocol::ClientArenaOpponent> opponent) {
    showFileHeroDelegate.Invoke(opponent);
}

void RankProxy::ShowHeroTip(std::shared_ptr<const Hero::Model::HeroInfo> hero) {
    showHeroDelegate.Invoke(hero);
}

void RankProxy::ShowWeaponTip(std::shared_ptr<const Hero::Model::EquipNewData> weapon) {
    showWeaponDelegate.Invoke(weapon);
}

void RankProxy::UpdateHeroRankInfoList(uint32_t heroID, uint32_t myRank,
                                       const std::vector<Protocol::ClientHeroRank>& rankList) {
    // Init runs only when this call opens the view; an open view gets the new list through the
    // event alone.
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        if (!ui->IsOpening(RankHeroViewPath))
            if (auto* view = ui->Open<View::RankHeroView>(RankHeroViewPath))
                view->Init(heroID, myRank, rankList);
    showHeroRankHandler.Invoke(heroID, myRank, rankList);
}

}  // namespace Zel::Rank::Model
