/*
 * Routes requests for the strengthen and refine functions to the matching equipment screen. Start
 * registers a handler per function and two screen openers; a handler picks a tab from its function
 * and the current refine mode, then opens the detail screen for a piece, or without one goes
 * through the hero screen to the set strengthening. That second path polls on a short timer until
 * the hero screen has a hero. The handlers and one opener hold this component's pointer, so
 * OnDestroy has to take them back.
 */
#include "heroscreens/equipview/EquipNewWindows.h"

#include "framework/log/MDebug.h"
#include "game/FunctionType.h"
#include "game/GameData.h"
#include "game/GameProxy.h"
#include "hero/model/HeroInfo.h"
#include "hero/model/HeroTexts.h"
#include "heroscreens/equipview/EquipNewSystemStrengView.h"
#include "heroscreens/equipview/EquipNewView.h"
#include "heroscreens/view/HeroArrangeView.h"
#include "ui/UIMgr.h"

namespace Zel::EquipNew::View {

namespace {
constexpr Game::FunctionType kWindows[] = {
    Game::FunctionType::EquipStrengthen, Game::FunctionType::TreasureStrengthen,
    Game::FunctionType::EquipRefine, Game::FunctionType::TreasureRefine};
}

int32_t EquipNewWindows::TabFor(uint32_t functionType, uint8_t refineMode) {
    switch (static_cast<Game::FunctionType>(functionType)) {
        case Game::FunctionType::EquipStrengthen:
            return 0;
        case Game::FunctionType::TreasureStrengthen:
            // Refine mode 1 puts this function on tab 0, the same as EquipStrengthen; other modes
            // give it tab 1.
            return refineMode == 1 ? 0 : 1;
        case Game::FunctionType::EquipRefine:
        case Game::FunctionType::TreasureRefine:
            return 2;
        default:
            return -1;
    }
}

// A refine mode other than 0 gives -1 whatever the function is. The numbers differ from TabFor's:
// in mode 0 TreasureStrengthen is 2 here but 1 there, so the two results must not be mixed.
int32_t EquipNewWindows::SetTabFor(uint32_t functionType, uint8_t refineMode) {
    if (refineMode != 0)
        return -1;
    switch (static_cast<Game::FunctionType>(functionType)) {
        case Game::FunctionType::EquipStrengthen:
            return 0;
        case Game::FunctionType::TreasureStrengthen:
            return 2;
        default:
            return -1;
    }
}

bool EquipNewWindows::OpenSetStrengthening(int32_t tab, uint64_t heroGuid) {
    // The hero screen opens first; the set strengthening follows for the hero it shows.
    if (!Hero::View::HeroArrangeView::Open(0, heroGuid))
        return false;
    // Drops a wait left by an earlier request, so that two timers don't follow with different
    // tabs. The true below says that the hero screen opened, not that the set strengthening did.
    CancelInvoke("OpenSetStrengthening");
    FollowHeroScreen(tab, SetStrengtheningTries);
    return true;
}

// Looks once after the delay and re-arms itself with one try fewer. Starting from 10, the tenth
// look has triesLeft 1 and ends in the warning; a hero screen that can't be found ends the wait at
// once, whatever is left.
void EquipNewWindows::FollowHeroScreen(int32_t tab, int32_t triesLeft) {
    Invoke("OpenSetStrengthening", SetStrengtheningDelay, [this, tab, triesLeft] {
        UI::UIMgr* ui = UI::UIMgr::Instance();
        auto* heroes =
            ui ? ui->Get<Hero::View::HeroArrangeView>(Hero::View::HeroArrangeView::PrefabPath) : nullptr;
        if (heroes && heroes->CurrentHeroInfo()) {
            EquipNewSystemStrengView::OpenFor(heroes->CurrentHeroInfo(), tab);
            return;
        }
        // The hero screen picks its hero when it has started; it may need a frame more.
        if (heroes && triesLeft > 1) {
            FollowHeroScreen(tab, triesLeft - 1);
            return;
        }
        GameBase::MDebug::LogWarning("set strengthening: the hero screen shows no hero");
    });
}

void EquipNewWindows::Start() {
    Game::GameProxy* game = Game::GameProxy::Instance();
    if (!game)
        return;
    for (Game::FunctionType type : kWindows)
        game->RegisterFunctionWindow(type, [this, type](uint64_t guid) {
            // Read when the function is used, not at registration, so a changed mode counts
            // without registering again.
            const uint8_t mode = Game::GameData::GetGameData().equipRefineMode;
            const int32_t tab = TabFor(static_cast<uint32_t>(type), mode);
            if (guid == 0) {
                const int32_t setTab = SetTabFor(static_cast<uint32_t>(type), mode);
                if (setTab >= 0) {
                    OpenSetStrengthening(setTab);
                    return;
                }
                GameBase::MDebug::LogWarning("equipment window " +
                                             std::to_string(static_cast<uint32_t>(type)) +
                                             " without a piece: nothing to open");
                return;
            }
            EquipNewView::OpenDirect({static_cast<uint64_t>(tab), guid});
        });
    // Other screens (guides among them) open these through UIUtil: values[0] the tab, values[1] a piece or a
    // hero guid.
    Hero::Model::HeroTexts::ScreenOpeners& open = Hero::Model::HeroTexts::Openers();
    open.equipNewStrengthen = [](const std::vector<uint64_t>& values) {
        return EquipNewView::OpenDirect(values);
    };
    open.equipNewSystemStreng = [this](const std::vector<uint64_t>& values) {
        return OpenSetStrengthening(values.empty() ? 0 : static_cast<int32_t>(values[0]),
                                    values.size() > 1 ? values[1] : 0);
    };
    m_registered = true;
}

void EquipNewWindows::OnDestroy() {
    // The flag is still false when Start found no GameProxy; the shared openers were not set by
    // this component then, so they are left alone.
    if (!m_registered)
        return;
    if (Game::GameProxy* game = Game::GameProxy::Instance())
        for (Game::FunctionType type : kWindows) game->RemoveFunctionWindow(type);
    Hero::Model::HeroTexts::ScreenOpeners& open = Hero::Model::HeroTexts::Openers();
    open.equipNewStrengthen = nullptr;
    open.equipNewSystemStreng = nullptr;
    m_registered = false;
}

}  // namespace Zel::EquipNew::View
