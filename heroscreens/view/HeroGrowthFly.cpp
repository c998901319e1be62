/*
 * Flies the growth texts of the hero screens and plays the sounds and effects that go with them.
 * The prompts take their wording from HeroGrowthText and show it through Gain. The strengthen show
 * has two halves: StrengthenShow raises the input mask and schedules a call on the screen, and
 * StrengthenShown lowers the mask, so a started show must reach its second half.
 */
#include "heroscreens/view/HeroGrowthFly.h"

#include "engine/Color.h"
#include "engine/SceneObject.h"
#include "game/GameData.h"
#include "hero/model/HeroInfo.h"
#include "hero/model/HeroProxy.h"
#include "heroscreens/view/HeroGrowthText.h"
#include "heroscreens/view/HeroViewWings.h"
#include "heroscreens/view/StrengthenSuccessView.h"
#include "ui/Alert.h"
#include "ui/UIMgr.h"
#include "ui/sound/SoundMgr.h"

namespace Zel::Hero::View {

namespace {
// Colour channels run from 0 to 1, so byte values are divided by 255: 192 becomes about 0.753.
const Engine::Color GainColor{192 / 255.0f, 237 / 255.0f, 11 / 255.0f, 1};
const Engine::Color GainOutline{0, 0, 0, 1};
constexpr int GainFontSize = 24;
}  // namespace

void HeroGrowthFly::Gain(const std::string& text, Engine::Vector3 position) {
    UI::Alert::FlyWordsProperty(text, position, GainFontSize, GainColor, GainOutline);
}

void HeroGrowthFly::Sound(const std::string& path) {
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        UI::SoundMgr::PlayEff(ui->gameObject(), path);
}

void HeroGrowthFly::LevelUp(const Model::HeroInfo& hero, uint32_t newLevel, const Model::HeroInfo* old,
                            Engine::Vector3 position) {
    Gain(HeroGrowthText::LevelUp(hero, newLevel, old, false, false), position);
    Sound(Game::GameData::GetGameData().soundUIupboom);
}

void HeroGrowthFly::Strengthened(uint64_t guid, const Model::HeroInfo* old, Engine::Vector3 position) {
    const Model::HeroProxy* heroes = Model::HeroProxy::instance;
    // Looked up again by guid so that the current record is compared with `old`. Without a proxy
    // or a hero the prompt still flies, with an empty name and no gains.
    auto now = heroes ? heroes->GetHero(guid) : nullptr;
    Gain(HeroGrowthText::Strengthened(now.get(), old, false, false), position);
    Sound(Game::GameData::GetGameData().soundUIstrengthup);
}

void HeroGrowthFly::StrengthenShow(Engine::Component& screen, Engine::SceneObject* effect, uint64_t guid,
                                   const Model::HeroInfo* old, Engine::Vector3 position) {
    UI::Alert::ShowMaskView();
    if (effect) {
        // Switched off first because activating an object that is already active changes nothing,
        // and the effect would not start over.
        effect->SetActive(false);
        effect->SetActive(true);
    }
    // The screen has to answer to exactly this name; the mask raised above stays up until its
    // handler calls StrengthenShown.
    screen.Invoke("StrengthenHero", 1.8f);
    Strengthened(guid, old, position);
}

void HeroGrowthFly::StrengthenShown(std::shared_ptr<const Model::HeroInfo> old,
                                    std::shared_ptr<Model::HeroInfo> now) {
    if (now)
        StrengthenSuccessView::Show(std::move(old), std::move(now));
    // Kept outside the check so that input returns even when there is no hero to present.
    UI::Alert::HideMaskView();
}

void HeroGrowthFly::WingsGained(Engine::SceneObject* shownTab, const Model::HeroInfo* hero,
                                const Model::HeroInfo* old) {
    // Another tab has no HeroViewWings, which leaves `wings` null; the text still flies then.
    HeroViewWings* wings = shownTab ? shownTab->GetComponent<HeroViewWings>() : nullptr;
    if (wings)
        wings->IsAuto(false);
    if (hero)
        Gain(HeroGrowthText::Wings(*hero, old), {0, 0, 0});
    if (wings && wings->effect) {
        wings->effect->SetActive(false);
        wings->effect->SetActive(true);
    }
}

}  // namespace Zel::Hero::View
