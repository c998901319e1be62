/*
 * Shows one required hero with its icon, its current strengthen level and a mask. SetInfo stores
 * the requirement, looks up the hero and fills the icon, then SetStengthenInfo writes the level
 * text. After that, strengthen events for the same hero repeat only the last step, so the icon is
 * not set up again.
 */
#include "heroscreens/heroawake/HeroAwakeNeedResView.h"

#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UILabel.h"
#include "framework/lang/Language.h"
#include "game/FunctionType.h"
#include "game/GameProxy.h"
#include "hero/model/HeroData.h"
#include "hero/model/HeroInfo.h"
#include "hero/model/HeroProxy.h"
#include "ui/component/GameResUtil.h"

namespace Zel::HeroAwake::View {

using GameBase::Language::Language;

// Called from both Awake and SetInfo, so SetInfo works whichever comes first; the flag keeps the
// lookups to a single run.
void HeroAwakeNeedResView::Bind() {
    if (m_bound)
        return;
    m_bound = true;
    Engine::UIBinder parts(gameObject());
    resName = parts.TryGet<Engine::UILabel>("resName");
    resIconRoot = gameObject()->Find("resIconRoot");
    mask = gameObject()->Find("mask");
}

void HeroAwakeNeedResView::Awake() {
    Bind();
}

void HeroAwakeNeedResView::Start() {
    if (Hero::Model::HeroProxy* heroes = Hero::Model::HeroProxy::instance) {
        heroes->setStrengthenLevelHandler.Add(
            this, [this](uint64_t guid, uint32_t, uint32_t, auto) { OnStrengthen(guid); });
        // OnDestroy removes the handler only if it was added here. The handler captures this, so
        // it must not outlive the component.
        m_hooked = true;
    }
}

void HeroAwakeNeedResView::OnDestroy() {
    if (m_hooked)
        if (Hero::Model::HeroProxy* heroes = Hero::Model::HeroProxy::instance)
            heroes->setStrengthenLevelHandler.Remove(this);
}

void HeroAwakeNeedResView::SetInfo(const Game::GameResData& data) {
    Bind();
    resData = data;
    const Hero::Model::HeroProxy* heroes = Hero::Model::HeroProxy::instance;
    // The resource's subId is the hero id. A null result makes the icon grey and untappable below.
    hi = heroes ? heroes->GetHero(data.subId) : nullptr;
    // The icon view is created once and reused when SetInfo is called again, so both branches
    // below must set the colour, collider and click action anew.
    if (!bigView && resIconRoot)
        bigView = UI::GameResUtil::GetBaseResBigView(resIconRoot.get(), true);
    if (UI::GameResBigView* view = bigView.get()) {
        view->GameResData(resData);
        view->isShowCount = false;
        if (hi) {
            view->isEnabledCollider = true;
            view->SetNormal();
            view->onClickAction1 = [this](UI::GameResBigView* cell) { ClickHnalder(cell); };
        } else {
            view->SetGray();
            view->isEnabledCollider = false;
            view->onClickAction1 = nullptr;
        }
    }
    SetStengthenInfo(data);
}

void HeroAwakeNeedResView::SetStengthenInfo(const Game::GameResData& data) {
    if (resData.eGameResType == Game::EGameResType::HERO)
        ownStrengLevel = hi ? hi->StrengthenLevel() : 0;
    // Here count is the required strengthen level, not an amount. At level 3 against 5 the mask is
    // hidden and WordShort is used; at level 5 the mask shows and WordMet is used.
    const bool shortOf = ownStrengLevel < data.count;
    if (mask)
        mask->SetActive(!shortOf);
    auto row = Hero::Model::HeroData::GetHeroData(resData.subId);
    const std::string name = row ? row->NameWithColor() : std::string();
    if (resName)
        resName->text(Language::GetLanguageById(shortOf ? WordShort : WordMet, name, ownStrengLevel,
                                                ownStrengLevel, resData.count));
}

void HeroAwakeNeedResView::OnStrengthen(uint64_t guid) {
    // Events carry the guid of one owned hero, so those for other heroes are ignored.
    if (hi && hi->guid == guid)
        SetStengthenInfo(resData);
}

void HeroAwakeNeedResView::ClickHnalder(UI::GameResBigView*) {
    if (!hi)
        return;
    if (Game::GameProxy* game = Game::GameProxy::Instance())
        game->OpenFunctionWindow(Game::FunctionType::Break, resData.subId);
}

}  // namespace Zel::HeroAwake::View
