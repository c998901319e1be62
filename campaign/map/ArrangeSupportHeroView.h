#pragma once

#include <cstdint>
#include <memory>

#include "campaign/map/FormationPanel.h"
#include "engine/Object.h"

namespace Engine {
class SceneObject;
class UIGrid;
class UILabel;
class UIScrollView;
}  // namespace Engine

namespace Zel::Map::View {

// The support panel: the six seats of the heroes that stay out of the fight and lend the support bonus.
class ArrangeSupportHeroView final : public FormationPanel {
    ZEL_COMPONENT(ArrangeSupportHeroView)

public:
    static constexpr const char* m_strPrefabPath = "ui/map/arrange_support_hero_view";

    ArrangeSupportHeroView() : FormationPanel(false) {}

    void Init() override;
    void SetInfo(Game::EChallengeType challengeType, ArrangeHeroMainView* mainView) {
        FormationPanel::SetInfo(mainView, challengeType);
    }
    void AddHeroToSupport(int32_t position, uint32_t heroID) { AddHero(position, heroID); }
    void ChangeHeroToSupport(uint32_t removeID, uint32_t addID) { ChangeHero(removeID, addID); }
    void OnTempSupportHeroListChanged(const std::shared_ptr<Hero::Model::HeroInfo>& changedHeroInfo) {
        OnTempHeroListChanged(changedHeroInfo);
    }
    // The seat's remove button; the seats' drops; the panel's hero buttons (the work is shared with the
    // sortie panel).
    void ClickHeroModel(ArrangeHeroItemView* seat) { FormationPanel::ClickHeroModel(seat); }
    void ChangeHeroSeat(int32_t seatFrom, int32_t seatTo) override {
        FormationPanel::ChangeHeroSeat(seatFrom, seatTo);
    }
    // Takes the seat's hero out, as its remove button does.
    void RemoveHeroSeat(int32_t seatTarget) override { ClickHeroModel(Seat(seatTarget)); }
    void RemoveAndAddHero(int32_t removeSeat, uint32_t addID) override {
        FormationPanel::RemoveAndAddHero(removeSeat, addID);
    }
    void ClickHero(SelectHeroBtnView* button) { FormationPanel::ClickHero(button); }
    SelectHeroBtnView* CloneSelectHeroButton(const std::shared_ptr<Hero::Model::HeroInfo>& heroInfo) {
        return FormationPanel::CloneSelectHeroButton(heroInfo);
    }
    void RefreshSelectHeroButtons() { FormationPanel::RefreshSelectHeroButtons(); }
    void ResetHeroModel() { FormationPanel::ResetHeroModel(); }
    void ResetSlotLimitTips() { FormationPanel::ResetSlotLimitTips(); }
    void AddHeroModelToFormation(int32_t position, uint32_t heroID) {
        FormationPanel::AddHeroModelToFormation(position, heroID);
    }
    void RemoveHeroModelFromFormation(int32_t position) {
        FormationPanel::RemoveHeroModelFromFormation(position);
    }
    void RealClose() { FormationPanel::RealClose(); }
    void Proc_ChangeSupportFormationSuccess(const std::vector<uint32_t>& listSortieHeroID) {
        FormationPanel::Proc_ChangeSupportFormationSuccess(listSortieHeroID);
    }
    // The support bonus overview, opened from this panel.
    void ClickSupportAssist();
    // Sends the whole formation, then closes the panel after the full-screen close animation of its core.
    void ClickClose();
    // Orders two hero buttons of the panel (objects carrying a `SelectHeroBtnView`) as the support list does.
    int32_t compareSupportHeroes(Engine::SceneObject* a, Engine::SceneObject* b) const;
    static void ResetPanelPos(Engine::UIScrollView* scrollview);
    void ClickFateDeatail() {}
    void ResetPower(bool) {}

    // The panel's core: the panel object itself in this layout.
    Engine::Ref<Engine::SceneObject> m_goCore;
    // Kept for the power label; the panel's own operations leave it as it is.
    uint32_t _currentSupportPower = 0;
    // The challenge kind the screen was opened for, as this panel calls it.
    Game::EChallengeType& _challengeType = m_ChallengeType;
    // The panel's own hero buttons and captions, bound when it wakes.
    Engine::Ref<Engine::UIScrollView> selectHeroButtonScrollView;
    Engine::Ref<Engine::UIGrid> selectHeroButtonGrid;
    Engine::Ref<Engine::SceneObject> selectHeroButtonViewTemplate;
    Engine::Ref<Engine::UILabel> theGeneralsTitleLabel;
    // Where the gained-bonus text flies from.
    Engine::Ref<Engine::SceneObject> promptPosTransform;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    Engine::SceneObject* PromptPoint() const override { return promptPosTransform.get(); }
    Engine::SceneObject* SelectHeroTemplate() const override;
    Engine::UIGrid* SelectHeroGrid() const override;
    Engine::UIScrollView* SelectHeroScroll() const override;

private:
    void BindParts();
    bool m_bound = false;
};

}  // namespace Zel::Map::View
