#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Vector.h"
#include "framework/Hook.h"
#include "game/GameResData.h"
#include "game/GameResDataForSorting.h"
#include "items/model/ItemInfo.h"
#include "items/tips/ETipsType.h"

namespace Zel::Hero::Model {
class HeroInfo;
class EquipData;
class EquipNewData;
struct SkillInfo;
}  // namespace Zel::Hero::Model
namespace Zel::UI {
class GameResBigView;
}
namespace Zel::Plant::Model {
class SeedData;
class SeedsInfo;
}  // namespace Zel::Plant::Model
namespace Zel::Protocol {
class ClientArenaOpponent;
}

namespace Zel::Tips::View {

// The floating tip beside a touched widget ("ui/tips/tips_view", opened on the TIPS layer). The opener calls
// one SetTips in the same frame; when the view starts it clones the template panel of the kind, fills it and
// places it beside the anchor inside the screen.
class TipsView final : public Engine::Component {
    ZEL_COMPONENT(TipsView)

public:
    static constexpr const char* m_strPrefabPath = "ui/tips/tips_view";

    Engine::Ref<Engine::SceneObject> m_goCore;
    Game::ETipsType m_eType = Game::ETipsType::Null;
    Engine::Ref<Engine::SceneObject> m_tranTipsPos;
    std::shared_ptr<const Hero::Model::EquipData> m_EquipData;
    std::shared_ptr<const Hero::Model::EquipNewData> m_EquipDataNew;
    std::shared_ptr<const Hero::Model::HeroInfo> m_HeroInfo;
    std::shared_ptr<Item::Model::ItemInfo> m_ItemInfo;
    std::shared_ptr<const Hero::Model::SkillInfo> m_SkillInfo;
    std::shared_ptr<const Plant::Model::SeedsInfo> m_SeedInfo;
    std::optional<Game::GameResData> m_gameResData;
    std::shared_ptr<const Protocol::ClientArenaOpponent> m_ArenaOpponent;
    bool m_bInHeroInfoUI = false;
    Engine::Ref<Engine::SceneObject> m_tranTipsPosRoot, m_tranTipsContentRoot, m_goTempletRoot;
    Engine::Ref<Engine::SceneObject> m_T_EquipTipsView, m_T_ArenaTipsView, m_T_HeroTipsView, m_T_ItemTipsView,
        m_T_SeedTipsView, m_TSkillTipsView, m_T_SoulTipsView, m_T_EquipNewTipsView, m_T_ResTipsView;
    // The panel built for the tip (null before the start or when none could be built).
    Engine::Ref<Engine::SceneObject> m_panel;

    // The farm's stock of a seed: the player's own, or a new stack of that id with count 0 (the farm sits
    // above the items).
    ZEL_HOOK static thread_local std::function<std::shared_ptr<const Plant::Model::SeedsInfo>(
        uint32_t seedId)>
        seedInfoOf;
    // The seed id of a farm seed row.
    ZEL_HOOK static thread_local std::function<uint32_t(const Plant::Model::SeedData&)> seedIdOf;

    // Opens the tips view; null without a view manager.
    static TipsView* Open();
    // Opens the tip of a reward widget's resource with the widget as the anchor (the hook of ui/'s widgets).
    static void Install();

    void SetTips(const Item::Model::ItemData& item, Engine::SceneObject* anchor);
    void SetTips(const Game::GameResData& res, Engine::SceneObject* anchor);
    void SetTips(const Plant::Model::SeedData& seed, Engine::SceneObject* anchor);
    void SetTips(std::shared_ptr<const Hero::Model::HeroInfo> hero, Engine::SceneObject* anchor);
    // Old equipment; the hero (may be null) colours the level it needs.
    void SetTips(std::shared_ptr<const Hero::Model::EquipData> row, Engine::SceneObject* anchor,
                 std::shared_ptr<const Hero::Model::HeroInfo> hero);
    void SetTips(std::shared_ptr<const Hero::Model::EquipNewData> row, Engine::SceneObject* anchor,
                 std::shared_ptr<const Hero::Model::HeroInfo> hero);
    void SetTips(std::shared_ptr<const Hero::Model::SkillInfo> skill, Engine::SceneObject* anchor,
                 bool inHeroInfoUI);
    // An arena opponent; the position is not used (the tip is placed by its anchor).
    void SetTips(std::shared_ptr<const Protocol::ClientArenaOpponent> opponent, Engine::SceneObject* anchor,
                 const Engine::Vector3& position);
    // A reward entry: chooses the kind by its resource type; a type it does not serve records nothing
    // (logged).
    void SetTips(const Game::GameResDataForSorting& res, Engine::SceneObject* anchor);
    void CloseTips();

    // Places the position root's first box beside the anchor inside the UI camera's screen; `cornerFactor`
    // is the share of the box's width between its centre and the corner the placement starts from.
    static void PlaceTips(Engine::SceneObject* view, Engine::SceneObject* posRoot,
                          Engine::SceneObject* anchor, float cornerFactor);

protected:
    void Awake() override;
    void Start() override;

private:
    Engine::SceneObject* Clone(Engine::SceneObject* templ, const char* error, bool hasData);
};

}  // namespace Zel::Tips::View
