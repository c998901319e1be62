/*
 * Finds objects on the battle modes' screens for the guide steps, through callbacks kept in the
 * shared FeatureGuideLinks object and in static slots of single steps. The lookups go from a view
 * down to a row or button and give null at the first missing link they test. The copy callbacks
 * carry data from a source object's component to the same component on its copy. The remaining
 * slots subscribe to the treasure list's arrival or report whether a promotion is possible.
 */
#include "features/FeatureGuideLinks.h"

#include <vector>

#include "crossserver/serverwar/ServerWarView.h"
#include "crossserver/teamwar/ServerTeamMainView.h"
#include "engine/SceneObject.h"
#include "engine/ui/UIButton.h"
#include "guide/functionopen/FeatureGuideLinks.h"
#include "guide/functionopen/StepArena.h"
#include "guide/functionopen/StepServerWar.h"
#include "modes/arena/ArenaView.h"
#include "modes/officialrank/OfficialRankProxy.h"
#include "modes/officialrank/OfficialRankView.h"
#include "modes/treasure/TreasureController.h"
#include "modes/treasure/TreasureDebrisView.h"
#include "modes/treasure/TreasureListView.h"
#include "modes/treasure/TreasureMainUiView.h"
#include "modes/treasure/TreasurePlayerTempletView.h"
#include "modes/uncharted/UnchartedController.h"
#include "modes/uncharted/UnchartedMainView.h"
#include "modes/uncharted/UnchartedStepViews.h"
#include "modes/worldboss/WorldBossMainView.h"
#include "ui/UIMgr.h"
#include "ui/component/GameResBigView.h"

namespace Zel::Features {

namespace {
// Asks the UI manager for the view with Get, not Open, so a guide's lookup isn't a request to show
// the screen. Null means no manager or no such view, and callers test for it.
template <class T>
T* Opened(const char* path) {
    UI::UIMgr* ui = UI::UIMgr::Instance();
    return ui ? ui->Get<T>(path) : nullptr;
}
// Accepts a null object, so a caller can pass on what the guide gave it and test only the result.
template <class T>
T* On(Engine::SceneObject* o) {
    return o ? o->GetComponent<T>() : nullptr;
}
}  // namespace

// The stored lambdas capture nothing and look their view up again on each call, so linking can run
// before the screens exist and no view pointer is kept between calls.
void LinkFeatureGuides() {
    NewHand::Controller::FeatureGuideLinks& links = NewHand::Controller::FeatureGuideLinks::Get();

    using namespace Treasure::View;
    // Each step tests the one before it: main view, debris panel, chip. The guide gets the chip's
    // scene object, not the component.
    links.treasureTopChip = []() -> Engine::SceneObject* {
        auto* view = Opened<TreasureMainUiView>(TreasureMainUiView::PATH);
        TreasureDebrisView* debris = view ? view->m_treasureDebris.get() : nullptr;
        UI::GameResBigView* chip = debris ? debris->TutorialTopChipBtn() : nullptr;
        return chip ? chip->gameObject() : nullptr;
    };
    links.treasureFirstTarget = []() -> Engine::SceneObject* {
        auto* list = Opened<TreasureListView>(TreasureListView::PrefabPath);
        TreasurePlayerTempletView* row = list ? list->TutorialFirstTarget() : nullptr;
        return row ? row->gameObject() : nullptr;
    };
    links.treasureTargetCopy = [](Engine::SceneObject* copy, Engine::SceneObject* source) {
        auto* to = On<TreasurePlayerTempletView>(copy);
        const auto* from = On<TreasurePlayerTempletView>(source);
        // Nothing is changed unless both objects carry the row component.
        if (!to || !from)
            return;
        // Hidden on the copy only; the source row keeps its button as it was.
        if (Engine::SceneObject* five = to->FiveWarButton())
            five->SetActive(false);
        // Ties the copied row to the same target as the source row.
        to->charId = from->charId;
    };
    // The key is what treasureListFilledRemove needs later to find this handler. Without a
    // controller the callback is dropped, not queued, so the caller gets no notice once a
    // controller appears.
    links.treasureListFilledAdd = [](const void* key, std::function<void()> filled) {
        if (Treasure::Controller::TreasureController* c =
                Treasure::Controller::TreasureController::Instance())
            c->gotTreasureListHandler.Add(key, std::move(filled));
    };
    links.treasureListFilledRemove = [](const void* key) {
        if (Treasure::Controller::TreasureController* c =
                Treasure::Controller::TreasureController::Instance())
            c->gotTreasureListHandler.Remove(key);
    };

    using namespace Uncharted::View;
    links.unchartedNewestStage = []() -> Engine::SceneObject* {
        auto* view = Opened<UnchartedMainView>(UnchartedMainView::PrefabPath);
        return view ? view->GetNewestStage() : nullptr;
    };
    links.unchartedShopButton = []() -> Engine::SceneObject* {
        auto* view = Opened<UnchartedMainView>(UnchartedMainView::PrefabPath);
        return view ? view->TutorialShopBtn() : nullptr;
    };
    links.unchartedDifficulty = [](size_t index) -> Engine::SceneObject* {
        auto* view =
            Opened<UnchartedChooseDiffView>(Uncharted::Controller::UnchartedController::ChooseDiffViewPath);
        // The index counts from zero: with three rows, 0 to 2 are looked up and 3 gives null.
        if (!view || index >= view->Diffs().size())
            return nullptr;
        UnchartedDiffTemplate* row = view->Diffs()[index].get();
        // An entry inside the range can still be null, hence the second test.
        return row ? row->gameObject() : nullptr;
    };
    links.unchartedStageCopy = [](Engine::SceneObject* copy, Engine::SceneObject* source) {
        auto* to = On<UnchartedStageTemplate>(copy);
        const auto* from = On<UnchartedStageTemplate>(source);
        if (to && from)
            to->CloneTutorialObject(*from);
    };

    using namespace WorldBoss::View;
    links.worldBossFirstButton = []() -> Engine::SceneObject* {
        auto* view = Opened<WorldBossMainView>(WorldBossMainView::PATH);
        if (!view)
            return nullptr;
        const std::vector<WorldBossButtonView*> buttons = view->Buttons();
        // front() on an empty vector is undefined, so the empty case is answered first.
        return buttons.empty() ? nullptr : buttons.front()->gameObject();
    };
    links.worldBossButtonCopy = [](Engine::SceneObject* copy, Engine::SceneObject* source,
                                   Engine::SceneObject* panel) {
        auto* to = On<WorldBossButtonView>(copy);
        const auto* from = On<WorldBossButtonView>(source);
        if (!to || !from)
            return;
        // The panel is the caller's, while the boss info below is read from the source button.
        to->parentPanel = panel;
        to->SetInfo(from->_WorldBossInfo());
    };

    using NewHand::Controller::StepArena;
    StepArena::arenaEnemy = [](Engine::SceneObject* view) {
        // Empty slots are skipped, so a card's place in the result can differ from its place in
        // the arena. With the second of three cards missing, the third ends up at index 1. An
        // object without an arena view gives an empty list.
        std::vector<Engine::SceneObject*> cards;
        if (const auto* arena = On<Arena::View::ArenaView>(view))
            for (const auto& card : arena->enemy)
                if (card)
                    cards.push_back(card->gameObject());
        return cards;
    };
    // The guide passes the screen's object itself, so no lookup by path is needed. A button that
    // isn't set comes back as null through get(), as it does for the team war below.
    NewHand::Controller::StepServerWar::btnShop = [](Engine::SceneObject* view) -> Engine::SceneObject* {
        const auto* war = On<ServerWar::View::ServerWarView>(view);
        return war ? war->btnShop.get() : nullptr;
    };
    NewHand::Controller::StepServerTeamWar::shopBtn = [](Engine::SceneObject* view) -> Engine::SceneObject* {
        const auto* team = On<ServerTeamWar::View::ServerTeamMainView>(view);
        return team ? team->shopBtn.get() : nullptr;
    };

    // The answer is a number, not a bool. Without the rank proxy it is 2, which is not zero, so
    // callers have to compare the value rather than test it for truth.
    links.promoteRequirement = []() -> uint8_t {
        OfficialRank::Model::OfficialRankProxy* proxy = OfficialRank::Model::OfficialRankProxy::Instance();
        return proxy ? proxy->IsPromoteRequirementReached() : uint8_t{2};
    };
    links.promoteButton = []() -> Engine::SceneObject* {
        using View = OfficialRank::View::OfficialRankView;
        auto* view = Opened<View>(View::PREFAB_PATH);
        return view && view->promoteBtn ? view->promoteBtn->gameObject() : nullptr;
    };
}

}  // namespace Zel::Features
