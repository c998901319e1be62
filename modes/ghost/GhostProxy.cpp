/*
 * Turns server replies into the ghost mode's state and tells listeners through events. Setters
 * that affect the hero bonus end by recomputing the formation, and the stat pipeline gets that
 * bonus through the provider registered in Awake. Batch resolving runs in a loop: the server's id
 * list opens a selection screen, whose choice comes back through SelectItemCallBack and goes on to
 * the controller. The need rating combines the diagrams a ghost is already used in, the copies
 * held and the diagram table.
 */
#include "modes/ghost/GhostProxy.h"

#include <algorithm>

#include "engine/ComponentRegistry.h"
#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"
#include "game/GameData.h"
#include "game/GameProxy.h"
#include "game/VipData.h"
#include "hero/model/HeroProxy.h"
#include "hero/stats/StatSources.h"
#include "items/model/ItemData.h"
#include "items/model/ItemInfo.h"
#include "items/model/ItemProxy.h"
#include "modes/ghost/GhostChengJiuData.h"
#include "modes/ghost/GhostController.h"
#include "modes/ghost/GhostLotteryRewardView.h"
#include "modes/ghost/GhostOpponentData.h"
#include "modes/ghost/GhostSelectView.h"
#include "modes/ghost/GhostUtil.h"
#include "modes/ghost/GhostZhentuData.h"
#include "protocol/proto/ghost.pb.h"
#include "ui/UIMgr.h"
#include "ui/component/GameResBigView.h"
#include "ui/component/GameResUtil.h"

namespace Zel::Ghost::Model {

using GameBase::MDebug;

thread_local GhostProxy* GhostProxy::instance = nullptr;

namespace {
// Gives 0 until the player info has arrived, so the limits below then use the row for VIP level 0.
uint32_t VipLevel() {
    const Game::GameProxy* game = Game::GameProxy::Instance();
    return game && game->playerInfo() ? game->GetBaseRes(Game::EBaseResType::VipLevel) : 0;
}
// Widened to a signed 64-bit value so that callers can subtract from it without wrapping; a
// missing VIP row grants no fights.
int64_t GhostAttackOf(const std::shared_ptr<const Game::VipData>& row) {
    return row ? row->ghostAttack : 0;
}
uint32_t RefreshCount(Game::ERefershType type) {
    const Game::GameProxy* game = Game::GameProxy::Instance();
    return game ? game->GetRefreshCount(type) : 0;
}
uint32_t HeldCount(uint32_t itemId) {
    const Item::Model::ItemProxy* items = Item::Model::ItemProxy::Instance();
    return items ? items->GetItemCount(itemId) : 0;
}
// Tests for an item record, while HeldCount asks for the number of copies; the need rating uses
// both.
bool Owned(uint32_t itemId) {
    const Item::Model::ItemProxy* items = Item::Model::ItemProxy::Instance();
    return items && items->GetItemInfo(itemId) != nullptr;
}
}  // namespace

void GhostProxy::Awake() {
    Engine::ClaimSingleton(instance, this, "GhostProxy must be singleton");
    // Every hero gets the same bonus: the activated diagrams and the highest achievement.
    Hero::Model::StatSources::Provide(Hero::Model::EStatSource::GhostDiagram,
                                      [](const Hero::Model::HeroInfo&, bool) {
                                          Hero::Model::PropertyPair pair;
                                          GhostUtil::GetGhostBonus(pair.value, pair.percent);
                                          return pair;
                                      });
    // The hook returns 0 for anything that is not a ghost item. It fetches the proxy on each call
    // instead of capturing this, so it keeps no pointer to a destroyed component.
    UI::GameResBigView::ghostNeedOf = [](const Game::GameResData& res) -> int32_t {
        const GhostProxy* proxy = Instance();
        auto row = Item::Model::ItemData::GetItemData(res.subId);
        if (!proxy || !row || row->itemType != Game::EItemType::Ghost)
            return 0;
        return static_cast<int32_t>(proxy->GetGhostDegreeOfNeed(res.subId));
    };
}

void GhostProxy::OnDestroy() {
    // Only the registered instance withdraws the two hooks. Destroying a duplicate component must
    // not take them away from the live one.
    if (instance == this) {
        Hero::Model::StatSources::Provide(Hero::Model::EStatSource::GhostDiagram, nullptr);
        UI::GameResBigView::ghostNeedOf = nullptr;
    }
    Engine::ReleaseSingleton(instance, this);
}

// Without a hero proxy there is no formation to recompute, and the call does nothing.
void GhostProxy::RecomputeFormation() {
    if (Hero::Model::HeroProxy* heroes = Hero::Model::HeroProxy::instance)
        heroes->SetFormationHeroPropertyData();
}

// The event fires even when the id is unchanged, so listeners can also use it as a plain refresh.
void GhostProxy::CurrentOpponentId(uint32_t id) {
    _currentOpponentId = id;
    updateOpponentHandler.Invoke();
}

GhostProxy::IdList GhostProxy::ActiveChapterList() const {
    IdList out;
    for (const auto& [chapter, ids] : _diagramChapterDic) out.push_back(chapter);
    return out;
}

void GhostProxy::SetMaxAchievement(uint32_t maxID) {
    _maxAchievementID = maxID;
    updataAchievementHandler.Invoke(maxID);
    RecomputeFormation();
}

void GhostProxy::SetDiagramChapterNum(
    const google::protobuf::RepeatedPtrField<Protocol::DiagramChapterMap>& chapters) {
    // Chapters in the message replace their stored lists, and chapters it leaves out stay as they
    // are. Each diagram's activation event fires before its chapter's new list is stored; the
    // chapter event below comes when all lists are in place.
    for (const Protocol::DiagramChapterMap& chapter : chapters) {
        IdList ids;
        for (const Protocol::Diagram& diagram : chapter.diagram()) {
            ids.push_back(diagram.id());
            RefreshDiagramInfo(diagram);
        }
        _diagramChapterDic[chapter.id()] = std::move(ids);
    }
    updateDiagramChapterHandler.Invoke();
    RecomputeFormation();
}

void GhostProxy::SetChapterInfo(uint32_t chaperID) {
    // A chapter that is already open keeps its diagrams; a new one starts with an empty list,
    // which is what lets RefreshDiagramInfo add diagrams to it later.
    if (!_diagramChapterDic.contains(chaperID))
        _diagramChapterDic[chaperID] = {};
    updateDiagramChapterHandler.Invoke();
}

void GhostProxy::SetDiaramActivationInfo(const Protocol::Diagram& diagram) {
    RefreshDiagramInfo(diagram);
    // The recompute sits here and not in RefreshDiagramInfo, so that SetDiagramChapterNum can
    // refresh many diagrams and recompute once at its end.
    RecomputeFormation();
}

void GhostProxy::RefreshDiagramInfo(const Protocol::Diagram& diagram) {
    // The level is stored before the table lookup, so a diagram without a table row still counts
    // as activated, but it joins no chapter and raises no event.
    _diagramActivationDic[diagram.id()] = diagram.level();
    auto row = GhostZhentuData::GetGhostZhentuData(diagram.id());
    if (!row)
        return;
    if (auto it = _diagramChapterDic.find(row->chapter); it != _diagramChapterDic.end()) {
        // The map's iterators give read-only access to the mapped value through second; value() is
        // the way to change it in place.
        IdList& ids = it.value();
        // A level-up reports a diagram that is already listed. Adding it again would inflate
        // GetAllChapterNum, which sums the list sizes.
        if (std::find(ids.begin(), ids.end(), diagram.id()) == ids.end())
            ids.push_back(diagram.id());
    }
    updataDiagramActivateHandler.Invoke(diagram.id(), row->chapter);
}

uint32_t GhostProxy::GetAllChapterNum() const {
    size_t total = 0;
    for (const auto& [chapter, ids] : _diagramChapterDic) total += ids.size();
    return static_cast<uint32_t>(total);
}

uint32_t GhostProxy::GetChallengeTimes() const {
    // The used count may exceed the allowance after a VIP change or a new free count; none are left then.
    const int64_t allowed = GhostAttackOf(Game::VipData::GetVipData(VipLevel())) +
                            static_cast<int64_t>(Game::GameData::GetGameData().ghostAttackFreeTimes);
    // The subtraction is signed on purpose: with 5 allowed and 7 used it gives -2, which becomes 0
    // below, where unsigned arithmetic would wrap to a huge count.
    const int64_t left =
        allowed - static_cast<int64_t>(RefreshCount(Game::ERefershType::GhostBattleChallengeTimes));
    return left > 0 ? static_cast<uint32_t>(left) : 0;
}

uint32_t GhostProxy::GetRefreshTimes() const {
    const uint32_t free = Game::GameData::GetGameData().ghostBattleRefreshFreeCount;
    const uint32_t used = RefreshCount(Game::ERefershType::GhostBattleRefreshTimes);
    // Comparing first avoids unsigned wrap-around: 3 free and 1 used leave 2, while 3 free and 5
    // used leave 0.
    return used >= free ? 0 : free - used;
}

std::shared_ptr<const Game::VipData> GhostProxy::GetNextVipData() const {
    // Rows are compared by the fights they grant, not by level, so levels that add none are
    // skipped. With a current grant of 2 and rows granting 0, 2, 2 and 4, the last is returned.
    // The result depends on the table being in ascending order.
    const int64_t current = GhostAttackOf(Game::VipData::GetVipData(VipLevel()));
    for (const auto& [level, row] : Game::VipData::GetVipDataDic())
        if (row && row->ghostAttack > current)
            return row;
    return nullptr;
}

void GhostProxy::SetActiveGhostMap(const google::protobuf::RepeatedPtrField<Protocol::Ghost>& ghosts) {
    // Each listed ghost's diagrams are replaced as a whole; ghosts absent from the message keep
    // what was stored before.
    for (const Protocol::Ghost& ghost : ghosts)
        ghostActiveMapCountDic[ghost.id()] = IdList(ghost.activeid().begin(), ghost.activeid().end());
}

// The pointer leads into the stored map, so don't keep it across a call to SetActiveGhostMap. Null
// means that nothing was reported for this ghost.
const GhostProxy::IdList* GhostProxy::GetActiveGhostMap(uint32_t ghostId) const {
    auto it = ghostActiveMapCountDic.find(ghostId);
    return it == ghostActiveMapCountDic.end() ? nullptr : &it->second;
}

void GhostProxy::SetRankData(const Protocol::LOBBY2CLIENT_GetGlobalServerRank_Ret& msg) {
    globalServerRank = msg.myrank();
    // Only the first reply builds the list; later replies refresh the own place alone.
    if (!rankList) {
        rankList.emplace();
        for (const Protocol::PlayerRankData& data : msg.data()) rankList->emplace_back(data);
    }
    // Sent for every reply, so listeners can pick up the refreshed own place even though the list
    // itself is unchanged.
    createRankList.Invoke(*rankList);
}

void GhostProxy::SetCanResolveList(const google::protobuf::RepeatedField<uint32_t>& ids) {
    std::vector<ItemStack> records;
    const Item::Model::ItemProxy* items = Item::Model::ItemProxy::Instance();
    // Ids without a held record are logged and dropped, so the screen receives no null records.
    for (uint32_t id : ids)
        if (ItemStack item = items ? items->GetItemInfo(id) : nullptr)
            records.push_back(std::move(item));
        else
            MDebug::LogWarning("ghost: resolvable item " + std::to_string(id) + " is not held");
    UI::UIMgr* ui = UI::UIMgr::Instance();
    auto* view = ui ? ui->Open<View::GhostSelectView>(View::GhostSelectView::PrefabPath) : nullptr;
    if (!view)
        return;
    SelectDic preselection;
    SetSelectDic(records, preselection);
    view->Init(
        records, GameBase::Language::Language::GetLanguageById(WordSelectTitle),
        [](const SelectDic& selection) {
            // The proxy is looked up when the choice is made, not captured when the screen opens,
            // since the screen may still be there after this component is gone.
            if (GhostProxy* proxy = Instance())
                proxy->SelectItemCallBack(selection);
        },
        preselection, static_cast<uint32_t>(records.size()), false);
}

void GhostProxy::SetSelectDic(const std::vector<ItemStack>& items, SelectDic& out) {
    out.clear();
    // Null records are skipped because the item id is read from the record itself.
    for (const ItemStack& item : items)
        if (item)
            out[item->GetItemId()] = item;
}

void GhostProxy::SelectItemCallBack(const SelectDic& selection) {
    if (Controller::GhostController* c = Controller::GhostController::Instance())
        c->DoBatchResolve(selection);
}

void GhostProxy::CallOpenRewardView(uint32_t type, const Sources& sources,
                                    const std::vector<uint32_t>& ghostCoinList) {
    UI::UIMgr* ui = UI::UIMgr::Instance();
    if (auto* view = ui ? ui->Open<View::GhostLotteryRewardView>(LOTTERY_REWARD_VIEW) : nullptr)
        view->SetData(UI::GameResUtil::ConvertGameResDataFromClientSource(&sources), type, ghostCoinList);
}

Game::EGhostNeedType GhostProxy::GetGhostDegreeOfNeed(uint32_t ghostID) const {
    const IdList* active = GetActiveGhostMap(ghostID);
    const size_t a = active ? active->size() : 0;
    const std::vector<uint32_t>* all = GhostZhentuData::GetToltalActiveGhostMapList(ghostID);
    const size_t n = all ? all->size() : 0;
    // Here a is the number of diagrams the ghost is already used in and n the number that use it
    // at all. Equal counts leave nothing to fill, which includes a ghost that no diagram uses,
    // with 0 and 0.
    if (a == n)
        return Game::EGhostNeedType::WithNoNeedFor;
    const uint32_t held = HeldCount(ghostID);
    // Held copies count towards the diagrams still open. With n = 5, a = 2 and 3 held, 2 + 3
    // covers all five and no more are needed; with 2 held the rating goes on.
    if (Owned(ghostID) && a + held >= n)
        return Game::EGhostNeedType::WithNoNeedFor;
    if (!all)
        return Game::EGhostNeedType::Need;
    bool otherItemsOwned = true;
    for (uint32_t diagramId : *all) {
        if (auto row = GhostZhentuData::GetGhostZhentuData(diagramId))
            for (const Game::GameResData& item : row->itemList)
                if (item.subId != ghostID && !Owned(item.subId))
                    otherItemsOwned = false;
        const bool used = active && std::find(active->begin(), active->end(), diagramId) != active->end();
        if (!used && otherItemsOwned)
            return Game::EGhostNeedType::BeBadlyInNeedOf;
    }
    return Game::EGhostNeedType::Need;
}

const std::vector<Game::GameResData>* GhostProxy::GetItemListByCountry(uint32_t country) {
    // Built from the opponent table on the first call and then kept, so clearing that table later
    // does not change this list. Each opponent adds its own entry, so a preview item shared by two
    // opponents of a camp appears twice.
    if (!ghostListDic) {
        ghostListDic.emplace();
        for (const auto& [id, row] : GhostOpponentData::GetUnchartedEliteDataDic())
            (*ghostListDic)[row->country].emplace_back(Game::EGameResType::ITEM, row->preview, 1);
    }
    auto it = ghostListDic->find(country);
    return it == ghostListDic->end() ? nullptr : &it->second;
}

}  // namespace Zel::Ghost::Model
