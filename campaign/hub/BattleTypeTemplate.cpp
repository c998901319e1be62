/*
 * Builds the look of one battle-mode card from its layout values and the game data row of its
 * mode. Layout properties arrive through SetLayoutProperty, Bind finds the child widgets once, and
 * Start fills in the hero picture and the texts before RefreshOpenStat picks the open, locked or
 * empty look. While subscribed to the game proxy's resource changes, the card runs that choice
 * again on a level change. Grey holds the part of the dull look that the locked, hidden and empty
 * cases share, and Glow restarts the light of an open card after a random wait.
 */
#include "campaign/hub/BattleTypeTemplate.h"

#include <charconv>
#include <string>

#include "campaign/hub/SelectBattleTypeView.h"
#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "engine/anim/Animator.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UILayoutValue.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"
#include "game/FunctionData.h"
#include "game/GameProxy.h"
#include "hero/model/HeroBodyPicture.h"
#include "hero/model/HeroData.h"
#include "ui/UIMgr.h"
#include "ui/util/UIUtil.h"

namespace Zel::MapNew::View {

using Game::FunctionType;
using GameBase::Language::Language;

// The word ids follow no formula (25 gives 14000005, 30 gives 14000003), so a new mode needs a
// case of its own. Start leaves the label alone when the answer is 0.
uint32_t BattleTypeTemplate::NameWord(FunctionType type) {
    switch (static_cast<uint32_t>(type)) {
        case 13:
            return 14000001;
        case 25:
            return 14000005;
        case 30:
            return 14000003;
        case 40:
            return 14000004;
        case 43:
            return 14000006;
        case 73:
            return 14000010;
        case 76:
            return 14000007;
        case 89:
            return 14000008;
        case 101:
            return 14000012;
        case 102:
            return 14000011;
        case 109:
            return 15000001;
        case 133:
            return 139100001;
        case 140:
            return 13920121;
        case 188:
            return 14000013;
        case 207:
            return 19380001;
        default:
            return 0;
    }
}

void BattleTypeTemplate::Awake() {
    Bind();
}

// Returns true only when the key is known and its value could be used; on false no field has
// changed.
bool BattleTypeTemplate::SetLayoutProperty(std::string_view key, const Engine::UILayoutValue& value) {
    if (key == "itemIndex") {
        // The index is kept in a uint8_t, so the range is tested before the cast: 255 is taken,
        // while 256 would wrap to 0 and is refused.
        if (auto v = value.Int(); v && *v >= 0 && *v < 256)
            return itemIndex = static_cast<uint8_t>(*v), true;
        return false;
    }
    if (key == "texName")
        return texName = std::string(value.text()), true;
    const std::pair<const char*, Engine::Color*> colours[] = {
        {"texEffColor", &texEffColor},
        {"borderTitleColor", &borderTitleColor},
        {"borderBodyColor", &borderBodyColor},
        {"labelGradientTopColor", &labelGradientTopColor},
        {"labelGradientBottomColor", &labelGradientBottomColor},
    };
    for (const auto& [name, field] : colours)
        if (key == name) {
            if (auto c = value.ColorValue())
                return *field = *c, true;
            return false;
        }
    return false;
}

// Awake and Start both call this, and the flag makes the second call free. A part missing from the
// layout leaves its reference empty, which is why the widgets are tested before use.
void BattleTypeTemplate::Bind() {
    if (m_bound)
        return;
    m_bound = true;
    Engine::UIBinder parts(gameObject());
    texHero = parts.TryGet<Engine::UITexture>("texHero");
    texEff2 = parts.TryGet<Engine::UITexture>("texEff2");
    goReminder = gameObject()->Find("reminder");
    goEffect = gameObject()->Find("effect");
    sprTitleBorder = parts.TryGet<Engine::UISprite>("titleBorder");
    sprBodyBorder = parts.TryGet<Engine::UISprite>("bodyBorder");
    lbTypeName = parts.TryGet<Engine::UILabel>("lbTypeName");
    lbRequireLevel = parts.TryGet<Engine::UILabel>("lbRequireLevel");
}

void BattleTypeTemplate::Start() {
    Bind();
    if (lbRequireLevel)
        lbRequireLevel->gameObject()->SetActive(false);
    if (Engine::UITexture* hero = texHero.get()) {
        // The hero's half body through the language folders, by the body name of its row.
        uint32_t heroId = 0;
        // The whole text has to be a number. For "12a" the parse stops at the letter with 12 read,
        // end is not the end of the text, and no row is looked up; an overflowing number fails
        // through the error code.
        const auto [end, error] = std::from_chars(texName.data(), texName.data() + texName.size(), heroId);
        auto row = error == std::errc() && end == texName.data() + texName.size() && !texName.empty()
                       ? Hero::Model::HeroData::GetHeroData(heroId)
                       : nullptr;
        if (row && !row->halfBody.empty())
            Hero::Model::ShowHeroBodyMat(hero, std::string_view(row->halfBody));
        else
            GameBase::MDebug::LogWarning("battle-mode card: hero \"" + texName + "\" has no half body");
    }
    if (enmType != FunctionType::Null) {
        Game::GameProxy* game = Game::GameProxy::Instance();
        if (lbRequireLevel && game)
            lbRequireLevel->text(game->FunctionUnopenTips(enmType));
        if (const uint32_t word = NameWord(enmType); word != 0 && lbTypeName)
            lbTypeName->text(Language::GetLanguageById(word));
        // Runs after the mode's name is written, because a mode without a shown row replaces that
        // name with the empty-card word. The other order would put the name back on a hidden mode.
        RefreshOpenStat();
        Watch(true);
    } else {
        // An empty card has no row to take a level from, so PlayerLevel() reports the largest
        // int32_t.
        _playerLv = EmptyCardLevel;
        if (lbTypeName)
            lbTypeName->text(Language::GetLanguageById(WordEmptyCard));
        Grey();
        if (lbTypeName)
            lbTypeName->gradientTop = lbTypeName->gradientBottom = Engine::Color{0.5f, 0.5f, 0.5f, 1};
    }
    UI::UIUtil::SetLanguageTexture(texEff2.get(), EFF2_TEXTURE);
}

void BattleTypeTemplate::OnDestroy() {
    Watch(false);
}

// Adds or removes the resource handler only when the state really changes, so repeated calls with
// the same value are harmless. Without a game proxy the flag keeps its old value.
void BattleTypeTemplate::Watch(bool on) {
    Game::GameProxy* game = Game::GameProxy::Instance();
    if (!game || on == m_watching)
        return;
    if (on)
        game->setBaseResHandler.Add(this, &BattleTypeTemplate::SetBaseResHandler);
    else
        game->setBaseResHandler.Remove(this, &BattleTypeTemplate::SetBaseResHandler);
    m_watching = on;
}

void BattleTypeTemplate::ShowReminder(bool show) {
    if (Engine::SceneObject* dot = goReminder.get())
        dot->SetActive(show);
}

bool BattleTypeTemplate::ReminderShown() const {
    return goReminder && goReminder->activeSelf();
}

// Leaves the name's gradient and text and the level label alone; each caller sets those for its
// own case.
void BattleTypeTemplate::Grey() {
    m_openLook = false;
    if (texHero)
        texHero->color(disbColor);
    if (texEff2)
        texEff2->color(disbColor);
    if (sprTitleBorder)
        sprTitleBorder->color(disbColor);
    if (sprBodyBorder)
        sprBodyBorder->color(disbColor);
    if (Engine::SceneObject* effect = goEffect.get())
        effect->SetActive(false);
}

// Chooses between three looks. With a required level of 20, a level 19 player gets the grey card
// with the level label, and a level 20 player the open one. A mode with no row, or one not marked
// as shown, becomes an empty card without a level label.
void BattleTypeTemplate::RefreshOpenStat() {
    auto row = Game::FunctionData::GetFunctionData(enmType);
    const Engine::Color grey{0.5f, 0.5f, 0.5f, 1};
    if (row && row->isShow) {
        _playerLv = row->playerLevel;
        Game::GameProxy* game = Game::GameProxy::Instance();
        const uint32_t level = game ? game->GetBaseRes(Game::EBaseResType::Level) : 0;
        // Both sides are compared as int64_t. Comparing uint32_t with int32_t directly would turn
        // a negative required level into a huge unsigned one and lock the card.
        if (static_cast<int64_t>(level) >= _playerLv) {
            m_openLook = true;
            if (texHero)
                texHero->color(UI::UIUtil::BTN_ENABLE_COLOR);
            if (texEff2)
                texEff2->color(texEffColor);
            if (sprTitleBorder)
                sprTitleBorder->color(borderTitleColor);
            if (sprBodyBorder)
                sprBodyBorder->color(borderBodyColor);
            if (lbTypeName) {
                lbTypeName->gradientTop = labelGradientTopColor;
                lbTypeName->gradientBottom = labelGradientBottomColor;
            }
            if (lbRequireLevel)
                lbRequireLevel->gameObject()->SetActive(false);
            if (Engine::SceneObject* effect = goEffect.get()) {
                effect->SetActive(true);
                // Sorted in the hub view's layer.
                auto* hub = gameObject()->GetComponentInParent<SelectBattleTypeView>();
                Engine::SceneObject* view = hub ? hub->gameObject() : gameObject()->root();
                // The effect is named after the card's index, so index 3 asks for ui_guankabg3. A
                // child already there under that name is kept, so a later refresh does not add a
                // second one.
                if (UI::UIMgr* ui = UI::UIMgr::Instance())
                    if (!effect->Find("ui_guankabg" + std::to_string(itemIndex)))
                        ui->AddEffect(effect, "ui_guankabg" + std::to_string(itemIndex), view, true);
                RestartCoroutine(Glow(Engine::Ref<Engine::SceneObject>(effect)), "Glow");
            }
            Watch(false);
            return;
        }
        Grey();
        if (lbTypeName)
            lbTypeName->gradientTop = lbTypeName->gradientBottom = grey;
        if (lbRequireLevel)
            lbRequireLevel->gameObject()->SetActive(true);
        return;
    }
    Grey();
    if (lbTypeName) {
        lbTypeName->gradientTop = lbTypeName->gradientBottom = grey;
        lbTypeName->text(Language::GetLanguageById(WordEmptyCard));
    }
    if (lbRequireLevel)
        lbRequireLevel->gameObject()->SetActive(false);
}

// The old and new values are not needed, as RefreshOpenStat reads the current level from the
// proxy.
void BattleTypeTemplate::SetBaseResHandler(Game::EBaseResType type, uint32_t, uint32_t) {
    if (type == Game::EBaseResType::Level)
        RefreshOpenStat();
}

// Switches the light and its animator off, then on again after up to two seconds, so cards opened
// together do not start in step. The references are tested again after each wait because the card
// can be hidden or destroyed in between.
Engine::Task BattleTypeTemplate::Glow(Engine::Ref<Engine::SceneObject> effect) {
    Engine::SceneObject* e = effect.get();
    if (!e)
        co_return;
    Engine::SceneObject* plane = e->Find("Plane/Plane1");
    auto* animator = e->GetComponentInChildren<Engine::Animator>(true);
    if (!plane)
        co_return;
    Engine::Ref<Engine::SceneObject> light(plane);
    Engine::Ref<Engine::Animator> anim(animator);
    co_await Engine::NextFrame();
    if (!effect || !effect->activeInHierarchy())
        co_return;
    if (light)
        light->SetActive(false);
    if (anim)
        anim->enabled(false);
    co_await Engine::WaitSeconds(Engine::Random::Range(0.0f, 2.0f));
    if (effect && effect->activeInHierarchy()) {
        if (anim)
            anim->enabled(true);
        if (light)
            light->SetActive(true);
    }
}

}  // namespace Zel::MapNew::View
