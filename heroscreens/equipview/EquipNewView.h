#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "framework/Hook.h"
#include "game/RecycleResData.h"

namespace Engine {
class SceneObject;
class UILabel;
class UIScrollView;
class UITable;
}  // namespace Engine
namespace Zel::UI {
class GameResBigView;
}
namespace Zel::Hero::Model {
class EquipNewInfo;
class HeroInfo;
}  // namespace Zel::Hero::Model

namespace Zel::EquipNew::View {

class EquipNewStrengthenRefineView;
class EquipNewSuitTemplate;

// The equipment detail screen: one owned piece with its wearer (none from the bag), its strengthen and
// refine attributes, its suit and refine skills, the take-off, replace and recycle buttons, and the growth
// container `equipControlView`.
class EquipNewView final : public Engine::Component {
    ZEL_COMPONENT(EquipNewView)

public:
    using Piece = std::shared_ptr<Hero::Model::EquipNewInfo>;
    using HeroPtr = std::shared_ptr<Hero::Model::HeroInfo>;
    using Selection = std::vector<Game::RecycleResData>;
    using SelectCallback = std::function<void(const Selection&)>;

    static constexpr const char* PATH = "ui/equipnew/equip_new_view";
    static constexpr const char* PrefabPath = PATH;
    static constexpr const char* CONTAINER_PATH = "ui/equipnew/equip_new_streng_refine_view";
    static constexpr uint32_t ERecycleTypeEquipNew = 1;
    static constexpr uint32_t WordStrengthenedOff = 84;
    static constexpr uint32_t WordRefinedOff = 85;
    static constexpr uint32_t WordNoReplacement = 10410063;
    static constexpr uint32_t WordHeroTooWeak = 26;

    // The selection list and the recycle screen belong to the items feature, which installs how they open.
    ZEL_HOOK static thread_local std::function<void(const Selection& entries, SelectCallback select,
                                                    const HeroPtr& hero)>
        openSelectList;
    ZEL_HOOK static thread_local std::function<void(uint32_t recycleType)> openRecycle;

    Piece equip;
    HeroPtr hero;
    Engine::Ref<EquipNewStrengthenRefineView> equipControlView;
    Engine::Ref<Engine::UILabel> strengPropertyTitle1, strengPropertyTitle2, refineProperty_1,
        refineProperty_2;
    std::vector<Engine::Ref<Engine::UILabel>> strengPropertyList, refinePropertyList;
    Engine::Ref<Engine::UILabel> equipName, strengTitle, refineTitle, suitTitle, refineSkillTitle,
        refineSkillDesc;
    Engine::Ref<Engine::UILabel> btnUnfixLabel, btnReplaceLabel, btnRecycleLabel;
    std::vector<Engine::Ref<EquipNewSuitTemplate>> suitList;
    std::vector<Engine::Ref<Engine::UILabel>> suitTierList;  // suitTitle_2, suitTitle_4, suitTitle_6
    Engine::Ref<Engine::SceneObject> suitGo, suitBg, refineSkillGo, iconRoot, btnGrid, btnUnfix, btnReplace,
        btnRecycle, replaceReminder, closeBtn, core;
    Engine::Ref<Engine::UITable> refineSkillTable;
    Engine::Ref<Engine::UIScrollView> refineSkillScroll;
    Engine::Ref<UI::GameResBigView> resBigView;

    // Opens the screen (through the view manager) for a piece on a tab: values[0] the tab (0 without
    // values), values[1] the piece's guid; the wearer is the hero that wears it. False when nothing opened.
    static bool OpenDirect(const std::vector<uint64_t>& values);
    // The tab for a piece looked at with its wearer: by the refine mode and whether it is a treasure.
    static int32_t DefaultTab(const Hero::Model::EquipNewInfo& piece);

    void OpenUI(HeroPtr wearer, Piece piece);
    void OpenUI(HeroPtr wearer, Piece piece, int32_t defaultIndex);
    void Equip(Piece piece);
    void SetInfo();
    void UnfixEquipHandler();
    void ReplaceEquipHandler();
    void ClickRecycleEquipNew();
    void ClickSuitEquipNewSuitHandler(Piece piece, uint32_t pieceId);
    // Puts the chosen pieces on the hero of that guid (the first one already worn ends the selection).
    static void SelectEquip(uint64_t heroGuid, const Selection& entries);
    // One chosen piece for a hero: the replace request when the hero wears a piece of its part, else the
    // fit-out request, or word 26 when the hero's strengthen level is below the piece's limit.
    static void WearOne(const Hero::Model::HeroInfo& wearer, const Hero::Model::EquipNewInfo& piece);
    void CloseHandler();
    void RealClose();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Bind();
    void Buttons();
    void BaseInfo();
    void StrengthenInfo();
    void RefineInfo();
    void SuitInfo();
    void EquipNewRefineSkillInfo();
    void LoadGameResBigView();
    // The hero's worn list does not hold the shown piece (it is no longer the hero's).
    bool WornElsewhere() const;
    void EquipStrengLevelHandler(uint64_t guid, uint32_t oldLevel, uint32_t newLevel, uint32_t count,
                                 uint32_t crits);
    void RefineLevelHandler(uint64_t guid, uint32_t oldLevel, uint32_t newLevel, uint32_t experience);
    void SetTreasureStrengExpHandler(uint64_t guid, uint32_t oldLevel, uint32_t newLevel,
                                     uint32_t experience);
    bool m_subscribed = false;
};

}  // namespace Zel::EquipNew::View
