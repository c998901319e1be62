/*
 * Routes game functions such as training, wings or awakening to the hero screen or the hero detail
 * screen, on the right tab and hero. Start registers an opener for each row of the two tables, and
 * each opener ends in OpenHeroScreen, which looks the function up again in the same tables.
 * OnDestroy takes the registrations back, but only if Start got as far as making them.
 */
#include "heroscreens/view/HeroScreenWindows.h"

#include "engine/SceneObject.h"
#include "framework/log/MDebug.h"
#include "game/FunctionType.h"
#include "game/GameData.h"
#include "game/GameProxy.h"
#include "hero/model/HeroData.h"
#include "hero/model/HeroInfo.h"
#include "hero/model/HeroProxy.h"
#include "hero/model/HeroTexts.h"
#include "heroscreens/view/HeroArrangeView.h"
#include "heroscreens/view/HeroDetailView.h"
#include "heroscreens/view/HeroScreenLinks.h"
#include "ui/UIMgr.h"
#include "ui/util/GameUtil.h"

namespace Zel::Hero::View {

using Game::FunctionType;

namespace {
// The hero screen's functions and the tab each opens; the main menu's ones always show the main hero.
struct ScreenTab {
    FunctionType type;
    int32_t tab;
    // When set, the guid of the request is ignored.
    bool mainHeroOnly;
};
// The first row with a matching type wins, so a type may stand only once. Start and OnDestroy loop
// over the table, so a new row needs no registration code of its own.
constexpr ScreenTab ScreenTabs[] = {
    {FunctionType::Fate, 0, true},
    // The main menu's hero button names the lineup function.
    {FunctionType::HeroLineupAndSlot, 0, true},
    {FunctionType::Hero, 0, false},
    {FunctionType::Train, 1, false},
    {FunctionType::Break, 2, false},
    {FunctionType::HeroWing, 3, false},
    {FunctionType::Fashion, 4, false},
};
struct DetailTab {
    FunctionType type;
    int32_t tab;
};
// These tabs belong to HeroDetailView and count separately: 4 is TalentStrengthen here but Fashion
// in the table above.
constexpr DetailTab DetailTabs[] = {
    {FunctionType::TalentStrengthen, 4},
    {FunctionType::HeroGod, 5},
    {FunctionType::HeroAwaken, 8},
};

std::shared_ptr<Model::HeroInfo> OwnedHero(uint64_t guid) {
    const Model::HeroProxy* heroes = Model::HeroProxy::instance;
    return heroes ? heroes->GetHero(guid) : nullptr;
}
}  // namespace

// A guid of 0 generally stands for the main hero. Train with guid 77 opens tab 1 on hero 77, Break
// with 0 opens tab 2 on the main hero, and Fate with 77 still shows the main hero on tab 0. Each
// matched row returns, so the last warning is reached only by a type in neither table.
void HeroScreenWindows::OpenHeroScreen(uint32_t functionType, uint64_t heroGuid) {
    const auto type = static_cast<FunctionType>(functionType);
    const uint64_t mainHero = UI::GameUtil::GetMainHeroId();
    for (const DetailTab& d : DetailTabs) {
        if (d.type != type)
            continue;
        auto hero = OwnedHero(heroGuid != 0 ? heroGuid : mainHero);
        if (!hero) {
            // The log shows the guid as requested, so 0 here means that the main hero was not
            // found.
            GameBase::MDebug::LogWarning("hero detail screen: hero " + std::to_string(heroGuid) +
                                         " is not owned");
            return;
        }
        // Awakening opens only once the hero reaches the first wake row's level.
        if (type == FunctionType::HeroAwaken && (!hero->data || hero->data->limitList.empty() ||
                                                 hero->level < hero->data->limitList.front().heroLevel))
            return;
        if (HeroDetailView* view = HeroDetailView::Open()) {
            view->CurrentHeroInfo(hero);
            view->DefaultSelectedIndex(d.tab);
        }
        return;
    }
    for (const ScreenTab& s : ScreenTabs) {
        if (s.type != type)
            continue;
        const uint64_t guid = s.mainHeroOnly || heroGuid == 0 ? mainHero : heroGuid;
        // In any other wing mode the request goes straight to the wing tab, even for a hero
        // without wings.
        if (type == FunctionType::HeroWing && Game::GameData::GetGameData().heroWingMode == 1) {
            // With wings that need activating: no hero opens the bag, a hero without wings the activation.
            if (heroGuid == 0) {
                if (Game::GameProxy* game = Game::GameProxy::Instance())
                    game->OpenFunctionWindow(FunctionType::Bag);
                return;
            }
            auto hero = OwnedHero(heroGuid);
            // A hero that has wings, or a guid that is not owned, falls through to the hero screen
            // below.
            if (hero && hero->WingLv() == 0) {
                HeroScreenLinks::OpenWingsActivate(hero, 3, {});
                return;
            }
        }
        HeroArrangeView::Open(s.tab, guid);
        return;
    }
    GameBase::MDebug::LogWarning("hero screens: function " + std::to_string(functionType) +
                                 " opens nothing here");
}

void HeroScreenWindows::Start() {
    Game::GameProxy* game = Game::GameProxy::Instance();
    if (!game) {
        GameBase::MDebug::LogWarning("hero screens: no player state to register the windows with");
        return;
    }
    // The type is captured by value because the stored opener outlives this loop. The value it
    // later receives is taken as the hero guid.
    auto add = [game](FunctionType type) {
        game->RegisterFunctionWindow(
            type, [type](uint64_t value) { OpenHeroScreen(static_cast<uint32_t>(type), value); });
    };
    for (const ScreenTab& s : ScreenTabs) add(s.type);
    for (const DetailTab& d : DetailTabs) add(d.type);
    // UIUtil.ChosenDefaultHero: the open hero screen turns to an owned hero.
    Model::HeroTexts::Openers().chosenDefaultHero = [](uint64_t guid) {
        // Screen and hero are looked up at each call, since either may have come or gone since
        // Start.
        UI::UIMgr* ui = UI::UIMgr::Instance();
        auto* screen = ui ? ui->Get<HeroArrangeView>(HeroArrangeView::PrefabPath) : nullptr;
        const Model::HeroProxy* heroes = Model::HeroProxy::instance;
        auto hero = heroes ? heroes->GetHero(guid) : nullptr;
        if (!screen || !hero) {
            GameBase::MDebug::LogWarning("ChosenDefaultHero: no hero screen open or no hero " +
                                         std::to_string(guid));
            return false;
        }
        screen->CurrentHeroInfo(hero);
        return true;
    };
    // Set last, so a Start that returned early leaves OnDestroy nothing to undo.
    m_registered = true;
}

void HeroScreenWindows::OnDestroy() {
    if (!m_registered)
        return;
    // The player state may already be gone here; the opener below is cleared in either case.
    if (Game::GameProxy* game = Game::GameProxy::Instance()) {
        for (const ScreenTab& s : ScreenTabs) game->RemoveFunctionWindow(s.type);
        for (const DetailTab& d : DetailTabs) game->RemoveFunctionWindow(d.type);
    }
    Model::HeroTexts::Openers().chosenDefaultHero = nullptr;
}

void AddHeroViewComponents(Engine::SceneObject* root) {
    root->AddComponent<HeroScreenWindows>();
}

}  // namespace Zel::Hero::View
