/*
 * Keeps the bag's tab models in step with hero, equipment and item events, and tells listeners
 * when a batch of changes is complete. Start subscribes to the source models and registers the
 * windows. An event reaches the tabs through AddItem, RemoveItem or RefreshItem, and ApplyChanges
 * then notifies the listeners or drops the records. The tabs live in one map that GetTabInfo fills
 * on demand; changes for a tab not yet created are ignored.
 */
#include "items/bag/BagNewProxy.h"

#include "engine/device/PlayerPrefs.h"
#include "framework/log/MDebug.h"
#include "game/GameController.h"
#include "game/GameData.h"
#include "game/GameProxy.h"
#include "hero/equip/EquipNewInfo.h"
#include "hero/equip/EquipNewProxy.h"
#include "hero/model/HeroData.h"
#include "hero/model/HeroInfo.h"
#include "hero/model/HeroProxy.h"
#include "items/bag/BagNewView.h"
#include "items/bag/EquipChipTabInfo.h"
#include "items/bag/EquipTabInfo.h"
#include "items/bag/HeroChipTabInfo.h"
#include "items/bag/HeroTabInfo.h"
#include "items/bag/TreasureTabInfo.h"
#include "items/itembag/ItemBagView.h"
#include "items/model/ItemProxy.h"
#include "ui/UIMgr.h"
#include "ui/util/GameUtil.h"

namespace Zel::BagNew::Model {

using GameBase::MDebug;
using Hero::Model::EquipNewProxy;
using Hero::Model::HeroProxy;

thread_local BagNewProxy* BagNewProxy::instance = nullptr;
thread_local std::function<void(std::shared_ptr<Hero::Model::HeroInfo>)> BagNewProxy::openHeroDetail;

void BagNewProxy::Awake() {
    Engine::ClaimSingleton(instance, this, "BagNewProxy must be singleton");
    if (!Engine::PlayerPrefs::HasKey(constStr)) {
        View::BagNewView::_showNoHaveHeroChip = true;
        Engine::PlayerPrefs::SetInt(constStr, 0);
    } else {
        // The stored number is the reverse of the flag: 0 gives true and 1 gives false. The first
        // run stores 0, so the next start reads back the same true.
        View::BagNewView::_showNoHaveHeroChip = Engine::PlayerPrefs::GetInt(constStr) != 1;
    }
}

void BagNewProxy::Start() {
    // Follow reads the other models' instance pointers once, so a model that has no instance by
    // now stays unfollowed.
    Follow(true);
    // The bag screens open for these function types (the item bag registers its own).
    if (Game::GameProxy* game = Game::GameProxy::Instance()) {
        // One view class serves all three types; the captured type tells the opened view which one
        // to show. The handler holds no pointer to this proxy.
        for (Game::FunctionType type : {Game::FunctionType::BagNew_Hero, Game::FunctionType::BagNew_Equip,
                                        Game::FunctionType::BagNew_Treasure})
            game->RegisterFunctionWindow(type, [type](uint64_t) {
                UI::UIMgr* ui = UI::UIMgr::Instance();
                if (auto* view = ui ? ui->Open<View::BagNewView>(View::BagNewView::m_strPrefabPath) : nullptr)
                    view->SetViewType(type);
            });
        game->RegisterFunctionWindow(Game::FunctionType::Bag, [](uint64_t value) {
            UI::UIMgr* ui = UI::UIMgr::Instance();
            auto* view =
                ui ? ui->Open<Item::View::ItemBagView>(Item::View::ItemBagView::m_strPrefabPath) : nullptr;
            // Only the low 32 bits of the value carry the index: 0x0000000500000002 selects 2.
            if (view)
                view->DefaultSelectedIndex(static_cast<int32_t>(value & 0xffffffffu));
        });
        // Set only once the windows are registered, so OnDestroy leaves the registrations alone if
        // this component made none.
        m_windows = true;
    }
}

void BagNewProxy::OnDestroy() {
    // The subscribed lambdas hold a raw pointer to this component, so they must be gone before it
    // is.
    Follow(false);
    if (m_windows)
        if (Game::GameProxy* game = Game::GameProxy::Instance())
            for (Game::FunctionType type : {Game::FunctionType::BagNew_Hero, Game::FunctionType::BagNew_Equip,
                                            Game::FunctionType::BagNew_Treasure, Game::FunctionType::Bag})
                game->RemoveFunctionWindow(type);
    Engine::ReleaseSingleton(instance, this);
}

void BagNewProxy::Follow(bool on) {
    Game::GameController* game = Game::GameController::Instance();
    HeroProxy* heroes = HeroProxy::instance;
    EquipNewProxy* equips = EquipNewProxy::instance;
    if (!on) {
        // Switching off does nothing unless following was switched on before. Below, each source
        // is tested by itself, as one of them may already be gone at teardown.
        if (!m_following)
            return;
        m_following = false;
        if (game) {
            // Lambdas cannot be compared with each other, so handlers are removed by the owner
            // passed to Add. A handler added further down needs its matching RemoveAll in this
            // branch.
            game->thingsAppliedHandler.RemoveAll(this);
            game->thingsSoldHandler.RemoveAll(this);
            game->loginCompleteHandler.RemoveAll(this);
        }
        if (heroes) {
            heroes->addHeroHandler.RemoveAll(this);
            heroes->removeHeroHandler.RemoveAll(this);
            heroes->setLevelHandler.RemoveAll(this);
            heroes->setStrengthenLevelHandler.RemoveAll(this);
            heroes->setStarLevelHandler.RemoveAll(this);
            heroes->setHuaShenLevelHandler.RemoveAll(this);
            heroes->setAwakeLevelHandler.RemoveAll(this);
            heroes->setWingsLevelHandler.RemoveAll(this);
            heroes->setFashionHandler.RemoveAll(this);
        }
        if (equips) {
            equips->addEquipListHandle.RemoveAll(this);
            equips->removeEquipHandler.RemoveAll(this);
            equips->deleteEquipUpdateHandler.RemoveAll(this);
            equips->setEquipFitOutHandler.RemoveAll(this);
            equips->setUnEquipHandler.RemoveAll(this);
            equips->setEquipStrengLevelHandler.RemoveAll(this);
            equips->setRefineLevelHandler.RemoveAll(this);
            equips->setTreasureStrengExpHandler.RemoveAll(this);
            equips->setEquipEvolvedHandler.RemoveAll(this);
            equips->setEquipStarHandler.RemoveAll(this);
        }
        return;
    }
    m_following = true;
    if (game) {
        game->thingsAppliedHandler.Add(this, [this] { ApplyChanges(); });
        // The sale result is passed on before the batch ends, so tab changes it causes go out in
        // the same batch.
        game->thingsSoldHandler.Add(this, [this](uint32_t ret) {
            if (auto* items = Item::Model::ItemProxy::Instance())
                items->SaleItemResult(ret);
            ApplyChanges();
        });
        // Every tab is built from the models the login just filled (and rebuilt on a later login).
        game->loginCompleteHandler.Add(this, [this] {
            // On a first login with no tabs this does nothing and InitDatas creates them; on a
            // later login the existing tabs are rebuilt and InitDatas finds them present. In the
            // reverse order, new tabs would be built and at once rebuilt.
            RebuildTabs();
            InitDatas();
        });
    } else {
        MDebug::LogWarning("BagNewProxy: no game controller; added and removed things end no batch");
    }
    if (heroes) {
        heroes->addHeroHandler.Add(this, [this](HeroProxy::Hero h) { HeroAdded(std::move(h)); });
        heroes->removeHeroHandler.Add(this, [this](uint64_t guid) { HeroRemoved(guid); });
        // Only the guid is used: HeroChanged fetches the current hero from the model, so the old
        // and new values are not needed.
        auto changed = [this](uint64_t guid, uint32_t, uint32_t, HeroProxy::OldCopy) { HeroChanged(guid); };
        heroes->setLevelHandler.Add(this, changed);
        heroes->setStrengthenLevelHandler.Add(this, changed);
        // These events refresh no hero entry from here; they only end a batch.
        auto batchOnly = [this](uint64_t, uint32_t, uint32_t, HeroProxy::OldCopy) { HeroBatchOnly(); };
        heroes->setStarLevelHandler.Add(this, batchOnly);
        heroes->setHuaShenLevelHandler.Add(this, batchOnly);
        heroes->setAwakeLevelHandler.Add(this, batchOnly);
        heroes->setWingsLevelHandler.Add(this, batchOnly);
        heroes->setFashionHandler.Add(this, [this](uint32_t, bool) { HeroBatchOnly(); });
    }
    if (equips) {
        equips->addEquipListHandle.Add(this, [this](std::vector<EquipNewProxy::Piece> p) { PiecesAdded(p); });
        equips->removeEquipHandler.Add(
            this, [this](uint64_t guid, EquipNewProxy::Piece p) { PieceRemoved(guid, p); });
        equips->deleteEquipUpdateHandler.Add(this, [this] { ApplyChanges(); });
        // The first argument is ignored and the guid is read from the piece itself. An event
        // without a piece refreshes nothing and ends no batch.
        equips->setEquipFitOutHandler.Add(this, [this](uint64_t, EquipNewProxy::Piece p) {
            if (p)
                PieceChanged(p->guid);
        });
        equips->setUnEquipHandler.Add(this, [this](uint64_t, EquipNewProxy::Piece p) {
            if (p)
                PieceChanged(p->guid);
        });
        equips->setEquipStrengLevelHandler.Add(
            this, [this](uint64_t guid, uint32_t, uint32_t, uint32_t, uint32_t) { PieceChanged(guid); });
        equips->setRefineLevelHandler.Add(
            this, [this](uint64_t guid, uint32_t, uint32_t, uint32_t) { PieceChanged(guid); });
        equips->setTreasureStrengExpHandler.Add(
            this, [this](uint64_t guid, uint32_t, uint32_t, uint32_t) { PieceChanged(guid); });
        equips->setEquipEvolvedHandler.Add(
            this, [this](uint64_t guid, std::shared_ptr<const Hero::Model::EquipNewData>,
                         std::shared_ptr<const Hero::Model::EquipNewData>) { PieceChanged(guid); });
        equips->setEquipStarHandler.Add(this, [this](uint64_t, uint32_t, uint32_t) { ApplyChanges(); });
    }
}

// --- tabs

std::shared_ptr<ITabInfo> BagNewProxy::InitTabInfo(EBagNewTabType type) {
    switch (type) {
        case EBagNewTabType::Hero:
            return std::make_shared<HeroTabInfo>();
        case EBagNewTabType::Equip:
            return std::make_shared<EquipTabInfo>();
        case EBagNewTabType::Treasure:
            return std::make_shared<TreasureTabInfo>();
        case EBagNewTabType::Hero_Chip:
            return std::make_shared<HeroChipTabInfo>();
        case EBagNewTabType::Equip_Chip:
            return std::make_shared<EquipChipTabInfo>();
        default:
            // GetTabInfo stores this null as well, so such a type is not tried again, and code
            // that walks the map has to test each pointer.
            return nullptr;
    }
}

ITabInfo* BagNewProxy::GetTabInfo(EBagNewTabType type) {
    // The map itself is made on first need, so a null _tabInfos elsewhere means that no tab has
    // been asked for yet.
    if (!_tabInfos)
        _tabInfos = std::make_shared<tsl::ordered_map<EBagNewTabType, std::shared_ptr<ITabInfo>>>();
    auto it = _tabInfos->find(type);
    if (it != _tabInfos->end())
        return it->second.get();
    std::shared_ptr<ITabInfo> tab = InitTabInfo(type);
    // Taken before the move below empties the local pointer. The map keeps the ownership; callers
    // only borrow the tab.
    ITabInfo* raw = tab.get();
    _tabInfos->emplace(type, std::move(tab));
    return raw;
}

void BagNewProxy::InitDatas() {
    for (EBagNewTabType type : {EBagNewTabType::Equip, EBagNewTabType::Hero, EBagNewTabType::Equip_Chip,
                                EBagNewTabType::Hero_Chip, EBagNewTabType::Treasure})
        GetTabInfo(type);
}

// Works on the existing tab objects instead of replacing them, so pointers handed out by
// GetTabInfo stay valid.
void BagNewProxy::RebuildTabs() {
    if (!_tabInfos)
        return;
    for (auto& [type, tab] : *_tabInfos)
        if (tab)
            tab->Rebuild();
}

void BagNewProxy::AddItem(EBagNewTabType type, const Entry& item) {
    if (!_tabInfos)
        return;
    // A lookup with find leaves the map as it is; operator[] would insert a null entry, which
    // GetTabInfo would then return instead of creating the tab.
    auto it = _tabInfos->find(type);
    if (it != _tabInfos->end() && it->second)
        it->second->TryAddItem(item);
}

void BagNewProxy::RemoveItem(EBagNewTabType type, const Entry& item) {
    if (!_tabInfos)
        return;
    auto it = _tabInfos->find(type);
    if (it != _tabInfos->end() && it->second)
        it->second->TryRemoveItem(item);
}

void BagNewProxy::RefreshItem(EBagNewTabType type, const Entry& item) {
    if (!_tabInfos)
        return;
    auto it = _tabInfos->find(type);
    if (it != _tabInfos->end() && it->second)
        it->second->TryRefreshItem(item);
}

void BagNewProxy::ApplyChanges() {
    if (refreshItemsDelegate.Empty()) {
        // Nobody reads the records: they would only grow and keep removed entries alive.
        EndApplyChanges();
        return;
    }
    // The records are still in the tabs while listeners run and are not cleared afterwards here;
    // that takes a call to EndApplyChanges.
    refreshItemsDelegate.Invoke();
}

// Clears only the change records of each tab. ApplyChanges calls it directly when nobody listens.
void BagNewProxy::EndApplyChanges() {
    if (!_tabInfos)
        return;
    for (auto& [type, tab] : *_tabInfos)
        if (tab)
            tab->ClearChanges();
}

bool BagNewProxy::ShouldShowSubFuncButton(Game::FunctionType type, const IBagItemInfo& item) {
    if (type == Game::FunctionType::HeroAwaken) {
        // An item without a hero row, or whose row lists no wake items, gets no awaken button.
        auto row = Hero::Model::HeroData::GetHeroData(item.GetItemId());
        return row && !row->wakeItemList.empty();
    }
    if (type == Game::FunctionType::Train) {
        // With a non-zero playerLevelUp every item gets the train button; with 0, only the main
        // hero goes without it.
        if (Game::GameData::GetGameData().playerLevelUp != 0)
            return true;
        return item.GetItemId() != UI::GameUtil::GetMainHeroId();
    }
    return true;
}

// Treasure is tested first, so 2 wins when both limits are reached. Reaching a limit is enough:
// with a limit of 100, a list of 100 counts and one of 99 does not. GetTabInfo creates a tab that
// is still missing, so the call does not depend on InitDatas.
uint32_t BagNewProxy::OutNumEquip() {
    const Game::GameData& data = Game::GameData::GetGameData();
    ITabInfo* treasure = GetTabInfo(EBagNewTabType::Treasure);
    if (treasure && treasure->ItemList(false).size() >= data.equipNumLimitTwo)
        return 2;
    ITabInfo* equip = GetTabInfo(EBagNewTabType::Equip);
    if (equip && equip->ItemList(false).size() >= data.equipNumLimitOne)
        return 1;
    return 0;
}

// --- the hero and equipment models' changes; each event is a batch of its own

void BagNewProxy::HeroAdded(std::shared_ptr<Hero::Model::HeroInfo> hero) {
    if (!hero)
        return;
    AddItem(EBagNewTabType::Hero, hero);
    ApplyChanges();
}

void BagNewProxy::HeroRemoved(uint64_t guid) {
    // The model has let go of the hero already: any entry of the same identity serves for the match.
    auto probe = std::make_shared<Hero::Model::HeroInfo>(static_cast<uint32_t>(guid));
    // The constructor argument is cut to 32 bits, so the full guid is written separately.
    probe->guid = guid;
    RemoveItem(EBagNewTabType::Hero, probe);
    ApplyChanges();
}

void BagNewProxy::HeroChanged(uint64_t guid) {
    // A hero the model no longer holds is not refreshed, but the batch still ends, so changes
    // recorded earlier are not left waiting.
    if (HeroProxy* heroes = HeroProxy::instance)
        if (HeroProxy::Hero hero = heroes->GetHero(guid))
            RefreshItem(EBagNewTabType::Hero, hero);
    ApplyChanges();
}

void BagNewProxy::HeroBatchOnly() {
    ApplyChanges();
}

void BagNewProxy::PiecesAdded(const std::vector<std::shared_ptr<Hero::Model::EquipNewInfo>>& pieces) {
    for (const auto& piece : pieces) {
        if (!piece)
            continue;
        // The kind of piece is not tested here: each one is offered to both tabs, and sorting them
        // is left to the tab models.
        AddItem(EBagNewTabType::Equip, piece);
        AddItem(EBagNewTabType::Treasure, piece);
    }
    // Called once after the loop, so ten pieces make one batch and one notification, not ten.
    ApplyChanges();
}

// The guid serves only the warning; the tabs are given the piece itself to match.
void BagNewProxy::PieceRemoved(uint64_t guid, const std::shared_ptr<Hero::Model::EquipNewInfo>& piece) {
    if (!piece) {
        MDebug::LogWarning("bag: removed piece " + std::to_string(guid) + " came without its record");
        return;
    }
    RemoveItem(EBagNewTabType::Equip, piece);
    RemoveItem(EBagNewTabType::Treasure, piece);
    // deleteEquipUpdateHandler ends the batch of a list; a single removal ends its own.
}

void BagNewProxy::PieceChanged(uint64_t guid) {
    // The piece is looked up by guid, so the tabs receive the model's current record whichever
    // event led here. If it is not found, only the batch is ended.
    if (EquipNewProxy* equips = EquipNewProxy::instance)
        if (EquipNewProxy::Piece piece = equips->GetEquipInfo(guid)) {
            RefreshItem(EBagNewTabType::Equip, piece);
            RefreshItem(EBagNewTabType::Treasure, piece);
        }
    ApplyChanges();
}

}  // namespace Zel::BagNew::Model
