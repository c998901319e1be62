/*
 * Fills and closes the window that compares a hero before and after a star upgrade. SetInfo binds
 * the parts, writes name, colour and stars for both columns from the two star counts, and passes
 * each column's labels to Fill, which writes power and four attributes. The current column reads
 * `hero` and the previous one `old`. Closing plays an animation first and then reaches RealClose
 * through a message.
 */
#include "heroscreens/view/StarSuccessView.h"

#include <string>

#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UILabel.h"
#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"
#include "game/EPropertyType.h"
#include "game/GameProxy.h"
#include "game/PlayerInfo.h"
#include "hero/model/HeroInfo.h"
#include "hero/stats/BattleUtil.h"
#include "heroscreens/view/StarView.h"
#include "ui/UIMgr.h"
#include "ui/util/GameUtil.h"
#include "ui/util/UIUtil.h"

namespace Zel::Hero::View {

using Game::EPropertyType;
using GameBase::Language::Language;

namespace {
// The labels of one column, named by the value that Fill writes into each. It is filled by
// position, so the order of the members must match the lists in SetInfo.
struct Side {
    Engine::UILabel *power, *phyAtk, *hpMax, *phyDef, *magDef;
};

// Attribute values are shown whole, cut towards zero.
int64_t Whole(const Model::HeroInfo& hero, EPropertyType type) {
    // A hero without a property set shows 0. Otherwise the fraction is dropped: 12.9 is shown as
    // 12.
    const auto& set = hero.HeroPD();
    return set ? static_cast<int64_t>(set->GetProperty(type)) : 0;
}

void Fill(const Model::HeroInfo& hero, const Side& side) {
    const uint64_t power = Battle::BattleUtil::BCalFightingCapacity(hero.Copy(), hero.HeroPD());
    if (side.power)
        side.power->text(
            Language::GetLanguageById(StarSuccessView::WordPower, UI::UIUtil::ParseResCount(power)));
    const std::pair<Engine::UILabel*, EPropertyType> rows[] = {{side.phyAtk, EPropertyType::PhyAtk},
                                                               {side.hpMax, EPropertyType::HpMax},
                                                               {side.phyDef, EPropertyType::PhyDef},
                                                               {side.magDef, EPropertyType::MagDef}};
    // Each pair ties a label to its attribute, and a label missing from the layout skips only its
    // own value.
    for (const auto& [label, type] : rows)
        if (label)
            label->text(Language::GetLanguageById(
                StarSuccessView::WordAttribute, UI::UIUtil::GetPropertyNameByType(type), Whole(hero, type)));
}
}  // namespace

void StarSuccessView::Awake() {
    Bind();
    // Both names are used from outside the class as plain strings; "RealClose" is also the one
    // CloseHandler hands to the closing animation.
    RegisterMessage("CloseHandler", [this](const Engine::MessageArg&) { CloseHandler(); });
    RegisterMessage("RealClose", [this](const Engine::MessageArg&) { RealClose(); });
}

void StarSuccessView::Bind() {
    if (m_bound)
        return;
    m_bound = true;
    Engine::SceneObject* root = gameObject();
    core = root->Find("core");
    titleLabelT = root->Find("core/title");
    hint = Engine::UIBinder(root).TryGet<Engine::UILabel>("core/hint");
    prevName = Engine::UIBinder(root).TryGet<Engine::UILabel>("core/prev/prevName");
    currName = Engine::UIBinder(root).TryGet<Engine::UILabel>("core/curr/currName");
    prevStar = Engine::UIBinder(root).TryGet<StarView>("core/prev/prevStar");
    currStar = Engine::UIBinder(root).TryGet<StarView>("core/curr/currStar");
    currForceGrow = Engine::UIBinder(root).TryGet<Engine::UILabel>("core/curr/currForceGrow");
    currCommandGrow = Engine::UIBinder(root).TryGet<Engine::UILabel>("core/curr/currCommandGrow");
    currIntelligenceGrow = Engine::UIBinder(root).TryGet<Engine::UILabel>("core/curr/currIntelligenceGrow");
    currForce = Engine::UIBinder(root).TryGet<Engine::UILabel>("core/curr/currForce");
    currCommand = Engine::UIBinder(root).TryGet<Engine::UILabel>("core/curr/currCommand");
    prevForceGrow = Engine::UIBinder(root).TryGet<Engine::UILabel>("core/prev/prevForceGrow");
    prevCommandGrow = Engine::UIBinder(root).TryGet<Engine::UILabel>("core/prev/prevCommandGrow");
    prevIntelligenceGrow = Engine::UIBinder(root).TryGet<Engine::UILabel>("core/prev/prevIntelligenceGrow");
    prevForce = Engine::UIBinder(root).TryGet<Engine::UILabel>("core/prev/prevForce");
    prevCommand = Engine::UIBinder(root).TryGet<Engine::UILabel>("core/prev/prevCommand");
}

void StarSuccessView::SetInfo(std::shared_ptr<Model::HeroInfo> hero, uint32_t prevCount, uint32_t currCount,
                              std::shared_ptr<const Model::HeroInfo> old) {
    // The caller may fill the window before Awake has run; the flag in Bind makes the second call
    // do nothing.
    Bind();
    if (!hero) {
        GameBase::MDebug::LogWarning("star success view: no hero");
        return;
    }
    // Without an earlier state both columns show the same power and attributes. The stars and name
    // colours can still differ, as they come from the two counts.
    if (!old)
        old = hero;
    if (hint)
        hint->text(Language::GetLanguageById(WordHint));
    UI::UIUtil::SetText(titleLabelT.get(), Language::GetLanguageById(WordTitle));

    std::string name;
    const Game::GameProxy* game = Game::GameProxy::Instance();
    // The main hero goes by the player's own name. If the player info is not available, the name
    // from the hero data is used, and without that data the name stays empty.
    if (hero->TemplateId() == UI::GameUtil::GetMainHeroId() && game && game->playerInfo())
        name = game->playerInfo()->playerName;
    else if (hero->data)
        name = Language::GetLanguageById(hero->data->heroNameWordsId);
    if (Engine::UILabel* l = currName.get()) {
        l->text(name);
        // The colour is looked up one above the star count: going from 2 to 3 stars, the previous
        // name uses 3 and the current one 4.
        l->color(UI::GameUtil::GetColorByHeroStar(currCount + 1));
    }
    if (Engine::UILabel* l = prevName.get()) {
        l->text(name);
        l->color(UI::GameUtil::GetColorByHeroStar(prevCount + 1));
    }
    if (StarView* v = currStar.get())
        v->StarNum(currCount);
    if (StarView* v = prevStar.get())
        v->StarNum(prevCount);

    // The labels' names do not tell what they show; the position does. The ForceGrow label gets
    // the power, CommandGrow the physical attack, IntelligenceGrow the maximum HP, Force the
    // physical defence and Command the magic defence. Reordering the list would put values under
    // the wrong labels.
    Fill(*hero, {currForceGrow.get(), currCommandGrow.get(), currIntelligenceGrow.get(), currForce.get(),
                 currCommand.get()});
    Fill(*old, {prevForceGrow.get(), prevCommandGrow.get(), prevIntelligenceGrow.get(), prevForce.get(),
                prevCommand.get()});
}

void StarSuccessView::CloseHandler() {
    // With no core part there is nothing to animate, so the window is closed directly.
    if (!core) {
        RealClose();
        return;
    }
    // Further close requests while the animation runs are ignored, so it is not started twice.
    if (isClose)
        return;
    isClose = true;
    UI::UIUtil::PlayCloseViewAni(core.get(), gameObject(), "RealClose", UI::UIUtil::EViewAniType::NormalView);
}

// Reached from the "RealClose" message or straight from CloseHandler. Without a UIMgr it does
// nothing.
void StarSuccessView::RealClose() {
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Close(PrefabPath);
}

}  // namespace Zel::Hero::View
