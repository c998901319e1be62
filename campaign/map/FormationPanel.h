#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "campaign/map/AbstractHeroDragDropOwner.h"
#include "engine/Object.h"
#include "framework/Hook.h"
#include "game/EChallengeType.h"

namespace Engine {
class SceneObject;
class UIGrid;
class UILabel;
class UIPanel;
class UIScrollView;
}  // namespace Engine

namespace Zel::Hero::Model {
class HeroInfo;
}

namespace Zel::Map::View {

class ArrangeHeroItemView;
class ArrangeHeroMainView;
class SelectHeroBtnView;

// What the sortie and the support panels share: six seats showing the seated heroes' models, the edits of
// the temporary list, each sent to the server at once, and the placing of models when the server confirms.
// The two differ in their list, seat rows, words and model kind (see the subclasses).
class FormationPanel : public ArrangeHelper::AbstractHeroDragDropOwner {
public:
    static constexpr const char* TODAY_ALERT_KEY = "huanjiangTips";
    // Posted each time the player puts a hero into a seat; the guides wait for it.
    static constexpr const char* NEW_HAND_ARRANGE_ONE_HERO = "NEW_HAND_ARRANGE_ONE_HERO";
    static constexpr uint32_t WordSameCost = 10100441;

    explicit FormationPanel(bool sortie) : m_sortie(sortie) {}

    // Calls `changed` under `key` whenever the arena's defence formation is refreshed, or stops calling the
    // one under `key` when `changed` is empty (the arena installs it).
    ZEL_HOOK static thread_local std::function<void(const void* key, std::function<void()> changed)>
        watchArenaDefence;

    virtual void Init();

    ArrangeHeroItemView* Seat(int32_t index) const;
    bool IsInitComplete() const { return _isInitComplete; }
    uint32_t PendingHeroId() const { return _addHeroID; }
    Game::EChallengeType ChallengeType() const { return m_ChallengeType; }
    // What the hero's arrival in this panel's list gains (combination skills and fates, then the sum of their
    // attributes); "" when the hero is not in the list.
    std::string GainedBonusText(const Hero::Model::HeroInfo& hero) const;

protected:
    // The work both panels share; each panel's own operations of the same names call these.
    void SetInfo(ArrangeHeroMainView* mainView, Game::EChallengeType type);
    // Puts a hero into a seat, places its model and sends the formation.
    void AddHero(int32_t position, uint32_t heroID);
    // Replaces a seated hero; the new model shows when the server confirms.
    void ChangeHero(uint32_t removeID, uint32_t addID);
    // The seat's remove button: takes its hero out and sends the formation.
    void ClickHeroModel(ArrangeHeroItemView* seat);
    void ChangeHeroSeat(int32_t seatFrom, int32_t seatTo) override;
    void RemoveAndAddHero(int32_t removeSeat, uint32_t addID) override;
    void ResetHeroModel();
    void ResetSlotLimitTips();
    void AddHeroModelToFormation(int32_t position, uint32_t heroID);
    void RemoveHeroModelFromFormation(int32_t position);
    // A panel hero button: takes its hero out of the list, or puts it into the first open empty seat. Nothing
    // is sent; the formation goes to the server when the screen closes.
    void ClickHero(SelectHeroBtnView* button);
    // Flies the gained-bonus text from the panel's prompt point.
    void OnTempHeroListChanged(const std::shared_ptr<Hero::Model::HeroInfo>& hero);
    // The panel's own hero buttons (kept by hero id).
    SelectHeroBtnView* CloneSelectHeroButton(const std::shared_ptr<Hero::Model::HeroInfo>& heroInfo);
    void RefreshSelectHeroButtons();
    void RealClose();
    void Proc_ChangeFormationSuccess(const std::vector<uint32_t>& listSortieHeroID);
    void Proc_ChangeSupportFormationSuccess(const std::vector<uint32_t>& listSupportHeroID);

    void Awake() override;
    void OnEnable() override;

    void BindSeats();
    // The confirmation of a change, for this panel's side.
    void Confirmed();
    std::vector<uint32_t>* TempList() const;
    uint32_t ModelKind() const { return m_sortie ? 0u : 1u; }
    int32_t PanelOrder() const;
    void SendFormation() const;
    static void CloseChangeFormationView();
    // Called after every change of the temporary lists this panel sees.
    virtual void OnListChanged() {}
    // The lowest level at which a locked seat of this side opens (0 when every seat is open).
    uint32_t LowestLockedLevel() const;
    // Where the gained-bonus text flies from, the panel's own point.
    virtual Engine::SceneObject* PromptPoint() const { return nullptr; }
    // The panel's own list of hero buttons: template, grid and scroll view (none by default).
    virtual Engine::SceneObject* SelectHeroTemplate() const { return nullptr; }
    virtual Engine::UIGrid* SelectHeroGrid() const { return nullptr; }
    virtual Engine::UIScrollView* SelectHeroScroll() const { return nullptr; }

    bool m_sortie;
    Game::EChallengeType m_ChallengeType = Game::EChallengeType::Null;
    std::vector<Engine::Ref<ArrangeHeroItemView>> heroItemViewList;
    bool _isInitComplete = false;
    Engine::Ref<ArrangeHeroMainView> _ahmv;
    int32_t _addPosition = 0;
    uint32_t _addHeroID = 0;
    std::map<uint64_t, Engine::Ref<SelectHeroBtnView>> _selectHeroButtonDictionary;
    bool m_hooked = false;
    bool m_watchingArena = false;
};

}  // namespace Zel::Map::View
