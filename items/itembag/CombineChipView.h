#pragma once

#include <cstdint>
#include <memory>

#include "engine/Component.h"
#include "engine/Object.h"
#include "game/GameResData.h"
#include "items/model/ItemProxy.h"

namespace Engine {
class UILabel;
}
namespace Zel::Item::Model {
class ItemInfo;
}

namespace Zel::Item::View {

// The chip combine dialog ("ui/itembag/combine_chip_view"): the fragment with its owned and needed count, the
// combine target and its gold cost; confirm sends one combine through the item controller and locks for 2 s.
// It closes on the combine result or when the fragments run out.
class CombineChipView final : public Engine::Component {
    ZEL_COMPONENT(CombineChipView)

public:
    static constexpr const char* m_strPrefabPath = "ui/itembag/combine_chip_view";
    static constexpr uint32_t WordCombineCost = 10140020;
    static constexpr uint32_t WordConfirmCombine = 10140021;
    static constexpr uint32_t WordTitle = 10140018;
    static constexpr uint32_t WordShort = 10140019;
    static constexpr uint32_t WordHeroOwned = 10040409;
    static constexpr float CONFIRM_LOCK_SECONDS = 2.0f;

    std::shared_ptr<Model::ItemInfo> m_ChipItemInfo;
    uint32_t m_chipItemUid = 0;
    bool _canConfirm = true;
    Engine::Ref<Engine::UILabel> m_lbTitle, m_lbChipCount, m_lbItemName, m_lbErrorMsg;
    Engine::Ref<Engine::UILabel> m_lbCombineCost, m_lbConfirmCombine, m_lbCostCount;
    Engine::Ref<Engine::SceneObject> m_spChipIconRoot, m_spItemIconRoot, m_objectCost;

    // Only stores the fragment; the dialog fills itself when it starts.
    void SetItemInfo(std::shared_ptr<Model::ItemInfo> item, uint32_t itemId);
    void InitWindow();
    void ClickConfirmCombine();
    void ClickClose();
    void EnableConfirm() { _canConfirm = true; }
    void RefreshCombineCount();
    void Proc_CombineChipRet();
    // The target's name word by its kind; 0 for an unknown kind or a missing row.
    static uint32_t TargetNameWord(const Game::GameResData& target);
    // The target's name text: the word above, a seed's from the seed table; empty when there is none.
    static std::string TargetName(const Game::GameResData& target);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnRemoved(const Model::ItemProxy::Records&) { RefreshCombineCount(); }
    void ShowCount(uint32_t owned);
    bool m_hooked = false;
};

}  // namespace Zel::Item::View
