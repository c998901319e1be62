/*
 * Fills one list row from the HeroAwakeData record of its id: hero icon, name, progress or
 * restriction text, button colour and red point. HeroAwakeView calls SetInfo and ClickSelect on
 * the rows it creates, and a click on a row goes back to that view with the row's id. Both public
 * setters bind the parts first, so they do not depend on Awake having run.
 */
#include "heroscreens/heroawake/HeroAwakeTemplate.h"

#include <string>

#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "framework/lang/Language.h"
#include "hero/model/HeroData.h"
#include "heroscreens/heroawake/HeroAwakeData.h"
#include "heroscreens/heroawake/HeroAwakeView.h"
#include "ui/component/GameResUtil.h"
#include "ui/util/UIUtil.h"

namespace Zel::HeroAwake::View {

using GameBase::Language::Language;

void HeroAwakeTemplate::Bind() {
    // Awake, SetInfo and ClickSelect all come through here; the flag lets only the first call look
    // the parts up.
    if (m_bound)
        return;
    m_bound = true;
    Engine::UIBinder parts(gameObject());
    heroIconRoot = gameObject()->Find("heroIconRoot");
    redPoint = gameObject()->Find("redPoint");
    select = gameObject()->Find("select");
    progressDesc = parts.TryGet<Engine::UILabel>("progressDesc");
    heroName = parts.TryGet<Engine::UILabel>("heroName");
    buttonSprite = parts.TryGet<Engine::UISprite>("buttonSprite");
}

void HeroAwakeTemplate::Awake() {
    Bind();
    // The handler reads id at click time, so a row filled again later reports its newest id.
    RegisterMessage("ClickHero", [this](const Engine::MessageArg&) {
        if (auto* view = gameObject()->GetComponentInParent<HeroAwakeView>())
            view->ClickHeroHandler(id);
    });
}

void HeroAwakeTemplate::SetInfo(uint32_t ID, bool isDone) {
    Bind();
    // The id is stored before the lookup, so Id() answers even when no record exists and the rest
    // of the row stays untouched.
    id = ID;
    auto row = Model::HeroAwakeData::GetHeroAwakeData(ID);
    if (!row)
        return;
    bool pass = true;
    std::string restriction;
    row->CheckRestric(pass, restriction);
    if (heroIconRoot) {
        bigView = UI::GameResUtil::GetBaseResBigView(heroIconRoot.get(), true);
        if (UI::GameResBigView* view = bigView.get()) {
            view->GameResData({Game::EGameResType::HERO, row->awakeHeroID, 0});
            view->isShowCount = false;
            view->Scale(ICON_SCALE);
            if (pass)
                view->SetNormal();
            else
                view->SetGray();
        }
    }
    if (heroName)
        if (auto hero = Hero::Model::HeroData::GetHeroData(row->awakeHeroID))
            heroName->text(hero->NameWithColor());
    const size_t met = row->MetStrengLimits();
    const size_t total = row->heroStrengLimitList.size();
    if (pass) {
        if (buttonSprite)
            buttonSprite->color(UI::UIUtil::NormalColor);
        // With 2 of 3 requirements met, the progress text receives 2 and 3, and the red point
        // below stays off because 2 != 3.
        if (progressDesc)
            progressDesc->text(isDone ? Language::GetLanguageById(WordUnlocked)
                                      : Language::GetLanguageById(WordProgress, met, total));
    } else {
        if (buttonSprite)
            buttonSprite->color(UI::UIUtil::GrayColor);
        if (progressDesc)
            progressDesc->text(restriction);
    }
    // The restrictions play no part in the red point.
    if (redPoint)
        redPoint->SetActive(!isDone && met == total);
}

void HeroAwakeTemplate::ClickSelect(bool isShow) {
    Bind();
    if (select)
        select->SetActive(isShow);
}

}  // namespace Zel::HeroAwake::View
