// The hero screens' links to the item model, as the client installs them at start-up: the soul frame of a
// needed-resource cell reads the item table's type.
#include <gtest/gtest.h>

#include "engine/SceneObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "features/HeroScreenSeams.h"
#include "game/GameResData.h"
#include "heroscreens/view/HeroScreenLinks.h"
#include "heroscreens/view/HeroStrengthenResView.h"
#include "tests/items/ItemsWorld.h"

namespace {

using Zel::Game::EGameResType;
using Zel::Game::GameResData;

// A hero soul among the costs wears the soul frame; another item, a hero or an unknown item does not, and a
// cell set again after a soul drops the frame.
TEST(HeroScreenSeams, ANeededSoulWearsTheSoulFrame) {
    ItemsTest::ItemsWorld world;
    Zel::Features::LinkHeroScreens();
    Engine::SceneObject* cell = Engine::SceneObject::Create("cell", world.ui->Root());
    Engine::SceneObject::Create("resIcon", cell)->AddComponent<Engine::UISprite>();
    Engine::SceneObject::Create("resCount", cell)->AddComponent<Engine::UILabel>();
    Engine::SceneObject* frame = Engine::SceneObject::Create("soulFrame", cell);
    auto* view = cell->AddComponent<Zel::Hero::View::HeroStrengthenResView>();
    const struct {
        GameResData cost;
        bool frame;
    } cases[] = {
        {{EGameResType::ITEM, 31010101, 10}, true},  // a hero's soul stones
        {{EGameResType::ITEM, 5001, 1}, false},
        {{EGameResType::HERO, 101, 1}, false},
        {{EGameResType::ITEM, 99999, 1}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cost.subId);
        view->SetInfo(c.cost);
        EXPECT_EQ(frame->activeSelf(), c.frame);
    }
    Zel::Hero::View::HeroScreenLinks::ResetAll();
    Zel::Features::LinkHeroScreens();
}

}  // namespace
