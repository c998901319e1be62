#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "campaign/map/FormationPanel.h"
#include "engine/Object.h"

namespace Engine {
class UILabel;
class UISprite;
class UITable;
}  // namespace Engine

namespace Zel::Map::View {

// The sortie panel: the six seats of the fighting heroes and the combination skills they form.
class ArrangeHeroView final : public FormationPanel {
    ZEL_COMPONENT(ArrangeHeroView)

public:
    static constexpr const char* m_strPrefabPath = "ui/map/arrange_hero_view";

    ArrangeHeroView() : FormationPanel(true) {}

    void Init() override;
    // The arena's view is not needed by the panel.
    void SetInfo(ArrangeHeroMainView* mainView, Game::EChallengeType type, const void* /*arenaView*/) {
        FormationPanel::SetInfo(mainView, type);
    }
    void AddHeroToSotie(int32_t position, uint32_t heroID) { AddHero(position, heroID); }
    void ChangeHeroToSortie(uint32_t removeID, uint32_t addID) { ChangeHero(removeID, addID); }
    void OnTempSortieHeroListChanged(const std::shared_ptr<Hero::Model::HeroInfo>& changedHeroInfo) {
        OnTempHeroListChanged(changedHeroInfo);
    }
    // The seat's remove button; the seats' drops; the panel's hero buttons (the work is shared with the
    // support panel).
    void ClickHeroModel(ArrangeHeroItemView* seat) { FormationPanel::ClickHeroModel(seat); }
    void ChangeHeroSeat(int32_t seatFrom, int32_t seatTo) override {
        FormationPanel::ChangeHeroSeat(seatFrom, seatTo);
    }
    // A sortie seat's hero is never taken out by a drop.
    void RemoveHeroSeat(int32_t) override {}
    void RemoveAndAddHero(int32_t removeSeat, uint32_t addID) override {
        FormationPanel::RemoveAndAddHero(removeSeat, addID);
    }
    void ClickHero(SelectHeroBtnView* button) { FormationPanel::ClickHero(button); }
    void ResetHeroModel() { FormationPanel::ResetHeroModel(); }
    void ResetSlotLimitTips() { FormationPanel::ResetSlotLimitTips(); }
    void AddHeroModelToFormation(int32_t position, uint32_t heroID) {
        FormationPanel::AddHeroModelToFormation(position, heroID);
    }
    void RemoveHeroModelFromFormation(int32_t position) {
        FormationPanel::RemoveHeroModelFromFormation(position);
    }
    void RealClose() { FormationPanel::RealClose(); }
    // The server took a formation change; the arena's defence refresh of the same reply comes here too.
    void Proc_ChangeFormationSuccess(const std::vector<uint32_t>& listSortieHeroID) {
        FormationPanel::Proc_ChangeFormationSuccess(listSortieHeroID);
    }
    // The table of the combination skills the arranged heroes form (their names, in the order the heroes list
    // them).
    void RefreshComboSkillTable();
    // The names the table shows.
    std::vector<std::string> ComboSkillNames() const;
    // Orders two hero buttons of the panel (objects carrying a `SelectHeroBtnView`): 0 for the same hero; the
    // fourth-seat guide's order while that guide runs.
    int32_t sortHeroes(Engine::SceneObject* a, Engine::SceneObject* b) const;
    void ClickFateDetail() {}

    // Panel hero buttons by hero id; nothing fills it.
    std::map<uint64_t, Engine::Ref<SelectHeroBtnView>> m_dictSelectHeroBtn;
    // Labels and parts of the panel, bound when it wakes.
    Engine::Ref<Engine::UILabel> m_lbComboSkillTitle;
    Engine::Ref<Engine::UITable> m_tableComboSkill;
    Engine::Ref<Engine::UILabel> m_lbNoComboSkill, m_lbComboSkillItemTemplate, m_lbFate, m_lbActivatedFate,
        m_lbFateDetail, m_lbTheGenerals;
    Engine::Ref<Engine::UISprite> m_spSliderHelper;
    // Where the gained-bonus text flies from.
    Engine::Ref<Engine::SceneObject> m_trTipsStartPoint;
    // The panel's core: the panel object itself in this layout.
    Engine::Ref<Engine::SceneObject> m_goCore;
    // Kept for the power label; the panel's own operations leave it as it is.
    uint32_t m_currentUIPower = 0;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnListChanged() override;
    Engine::SceneObject* PromptPoint() const override { return m_trTipsStartPoint.get(); }

private:
    void BindParts();
    bool m_bound = false;
};

}  // namespace Zel::Map::View
