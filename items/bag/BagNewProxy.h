#pragma once

#include <tsl/ordered_map.h>

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/Component.h"
#include "engine/Event.h"
#include "framework/Hook.h"
#include "game/FunctionType.h"
#include "game/ITabInfo.h"

namespace Zel::Hero::Model {
class HeroInfo;
class EquipNewInfo;
}  // namespace Zel::Hero::Model

namespace Zel::BagNew::Model {

// The bag's model: one tab model per tab type, created on first use from its source model and then kept
// current by batches of changes that end with ApplyChanges. The item model reports its stacks itself; the
// hero and equipment models sit below the bag, so the bag follows their events. A singleton component.
class BagNewProxy final : public Engine::Component {
    ZEL_COMPONENT(BagNewProxy)

public:
    static constexpr const char* constStr = "SHOWNOHAVEHEROCHIP";
    static thread_local BagNewProxy* instance;
    static BagNewProxy* Instance() { return instance; }

    // Opens the hero screen of an owned hero; the hero screens install it (until then a tap is logged).
    ZEL_HOOK static thread_local std::function<void(std::shared_ptr<Hero::Model::HeroInfo>)> openHeroDetail;

    // Raised at the end of every batch while someone follows it.
    Engine::Event<> refreshItemsDelegate;

    ITabInfo* GetTabInfo(EBagNewTabType type);
    // Creates the five tabs.
    void InitDatas();
    void AddItem(EBagNewTabType type, const Entry& item);
    void RemoveItem(EBagNewTabType type, const Entry& item);
    void RefreshItem(EBagNewTabType type, const Entry& item);
    // Ends a batch. With no view following, the records are dropped at once: the lists are current and an
    // opened bag draws them whole.
    void ApplyChanges();
    void EndApplyChanges();
    // Rebuilds every existing tab from its source model (a new login replaced the models' records).
    void RebuildTabs();

    static bool ShouldShowSubFuncButton(Game::FunctionType type, const IBagItemInfo& item);
    // 2 when the treasures reach their limit, 1 when the equipment does, else 0.
    uint32_t OutNumEquip();

    ITabInfo* CurrentTabInfo() const { return m_currentTabInfo; }
    void CurrentTabInfo(ITabInfo* tab) { m_currentTabInfo = tab; }
    bool HasTab(EBagNewTabType type) const { return _tabInfos && _tabInfos->contains(type); }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    static std::shared_ptr<ITabInfo> InitTabInfo(EBagNewTabType type);
    void Follow(bool on);
    void HeroAdded(std::shared_ptr<Hero::Model::HeroInfo> hero);
    void HeroRemoved(uint64_t guid);
    void HeroChanged(uint64_t guid);
    void HeroBatchOnly();
    void PiecesAdded(const std::vector<std::shared_ptr<Hero::Model::EquipNewInfo>>& pieces);
    void PieceRemoved(uint64_t guid, const std::shared_ptr<Hero::Model::EquipNewInfo>& piece);
    void PieceChanged(uint64_t guid);

    // Shared, so a copy of the component (a clone) keeps the one set of tabs.
    std::shared_ptr<tsl::ordered_map<EBagNewTabType, std::shared_ptr<ITabInfo>>> _tabInfos;
    ITabInfo* m_currentTabInfo = nullptr;
    bool m_following = false;
    bool m_windows = false;
};

}  // namespace Zel::BagNew::Model
