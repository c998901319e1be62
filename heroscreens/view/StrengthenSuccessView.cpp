/*
 * Opens and fills the pop-up that compares a hero before and after a strengthen step. Show opens
 * it through the UI manager and passes both heroes to SetInfo, which binds the labels and writes
 * the two columns with the same Fill helper. Closing goes through CloseHandler, which plays an
 * animation, and ends in RealClose, which closes the view by its prefab path.
 */
#include "heroscreens/view/StrengthenSuccessView.h"

#include <string>

#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UILabel.h"
#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"
#include "game/EPropertyType.h"
#include "game/GameData.h"
#include "hero/model/HeroInfo.h"
#include "hero/model/HeroUtil.h"
#include "hero/model/SkillData.h"
#include "hero/stats/BattleUtil.h"
#include "ui/UIMgr.h"
#include "ui/sound/SoundMgr.h"
#include "ui/util/UIUtil.h"

namespace Zel::Hero::View {

using Game::EPropertyType;
using GameBase::Language::Language;

namespace {
// The value labels of one column. SetInfo fills it by position, so the order of the fields must
// match its two lists: labels in the wrong order would still compile and show the wrong values.
// Each of them may be null.
struct Side {
    Engine::UILabel *power, *phyAtk, *hp, *phyDef, *magDef;
};

// Both columns go through this one function, so power and attributes are worked out the same way
// on each side and differ only by the hero passed in.
void Fill(const Model::HeroInfo& hero, const Side& side) {
    // Without an attribute set: the power the formula gives the bare hero.
    const uint64_t power = Battle::BattleUtil::BCalFightingCapacity(hero.Copy(), std::nullopt);
    if (side.power)
        side.power->text(
            Language::GetLanguageById(StrengthenSuccessView::WordPower, UI::UIUtil::ParseResCount(power)));
    const std::pair<Engine::UILabel*, EPropertyType> rows[] = {{side.phyAtk, EPropertyType::PhyAtk},
                                                               {side.hp, EPropertyType::HpMax},
                                                               {side.phyDef, EPropertyType::PhyDef},
                                                               {side.magDef, EPropertyType::MagDef}};
    for (const auto& [label, type] : rows)
        if (label) {
            // A hero without an attribute set still gets its four rows, each with the value 0.
            const auto& set = hero.HeroPD();
            label->text(Language::GetLanguageById(StrengthenSuccessView::WordAttribute,
                                                  UI::UIUtil::GetPropertyNameByType(type),
                                                  set ? static_cast<int64_t>(set->GetProperty(type)) : 0));
        }
}
}  // namespace

StrengthenSuccessView* StrengthenSuccessView::Show(std::shared_ptr<const Model::HeroInfo> old,
                                                   std::shared_ptr<Model::HeroInfo> hero) {
    UI::UIMgr* ui = UI::UIMgr::Instance();
    // Callers must expect null: it comes back without a UI manager or a hero, and also when the
    // view could not be opened.
    if (!ui || !hero)
        return nullptr;
    auto* view = ui->Open<StrengthenSuccessView>(PrefabPath);
    UI::SoundMgr::PlayEff(ui->gameObject(), Game::GameData::GetGameData().soundUIupwin);
    // Without the earlier copy, the current level stands in for the previous one.
    if (view)
        view->SetInfo(old ? old->StrengthenLevel() : hero->StrengthenLevel(), hero->StrengthenLevel(), hero,
                      old);
    return view;
}

void StrengthenSuccessView::Awake() {
    Bind();
    // The two closing steps are registered by name; CloseHandler hands the name "RealClose" to the
    // closing animation.
    RegisterMessage("CloseHandler", [this](const Engine::MessageArg&) { CloseHandler(); });
    RegisterMessage("RealClose", [this](const Engine::MessageArg&) { RealClose(); });
}

void StrengthenSuccessView::Bind() {
    if (m_bound)
        return;
    m_bound = true;
    Engine::SceneObject* root = gameObject();
    Engine::UIBinder b(root);
    // A label the layout lacks is left empty, which is why SetInfo and Fill test each one before
    // writing.
    auto label = [&](const std::string& path) { return b.TryGet<Engine::UILabel>(path); };
    core = root->Find("core");
    titleLabelT = root->Find("core/title");
    hint = label("core/hint");
    prevName = label("core/prev/prevName");
    prevFightingValue = label("core/prev/prevFightingValue");
    prevPhyAttack = label("core/prev/prevPhyAttack");
    prevHp = label("core/prev/prevHp");
    prevPhyDef = label("core/prev/prevPhyDef");
    prevMagicDef = label("core/prev/prevMagicDef");
    currName = label("core/curr/currName");
    currFightingValue = label("core/curr/currFightingValue");
    currPhyAttack = label("core/curr/currPhyAttack");
    currHp = label("core/curr/currHp");
    currPhyDef = label("core/curr/currPhyDef");
    currMagicDef = label("core/curr/currMagicDef");
    unlockSkillTitle = label("core/unlockSkillTitle");
    unlockSkill = label("core/unlockSkill");
}

void StrengthenSuccessView::SetInfo(uint32_t, uint32_t, std::shared_ptr<Model::HeroInfo> hero,
                                    std::shared_ptr<const Model::HeroInfo> old) {
    // Show fills the view right after opening it; binding here makes the labels ready even if
    // Awake has not run yet.
    Bind();
    if (!hero) {
        GameBase::MDebug::LogWarning("strengthen success view: no hero");
        return;
    }
    m_hero = hero;
    // Without an earlier copy both columns show the same power and attributes.
    if (!old)
        old = hero;
    UI::UIUtil::SetText(titleLabelT.get(), Language::GetLanguageById(WordTitle));
    if (hint)
        hint->text(Language::GetLanguageById(WordHint));
    // The earlier name is taken from the current hero, which can give its name one step lower, so
    // it is right even when there is no earlier copy.
    if (prevName)
        prevName->text(hero->FullNamePrevStrengthenLv());
    if (currName)
        currName->text(hero->FullName());
    Fill(*hero,
         {currFightingValue.get(), currPhyAttack.get(), currHp.get(), currPhyDef.get(), currMagicDef.get()});
    Fill(*old,
         {prevFightingValue.get(), prevPhyAttack.get(), prevHp.get(), prevPhyDef.get(), prevMagicDef.get()});
    if (unlockSkillTitle)
        unlockSkillTitle->text(Language::GetLanguageById(WordUnlockTitle) + ":");
    if (unlockSkill) {
        // The skill is looked up from the hero before the step. If there is none, the label is
        // emptied, so no text from an earlier fill or the layout remains.
        auto skill = Model::HeroUtil::GetUnLockSkill(old.get());
        unlockSkill->text(skill ? Language::GetLanguageById(WordUnlockSkill,
                                                            Language::GetLanguageById(skill->nameWordsId),
                                                            skill->needHeroStrengthenLv) +
                                      UI::UIUtil::BreakSkillDesc(skill.get())
                                : std::string());
    }
}

void StrengthenSuccessView::CloseHandler() {
    if (!core) {
        RealClose();
        return;
    }
    if (isClose)
        return;
    // Set before the animation starts, so that further close requests do not start it again.
    isClose = true;
    UI::UIUtil::PlayCloseViewAni(core.get(), gameObject(), "RealClose", UI::UIUtil::EViewAniType::NormalView);
}

void StrengthenSuccessView::RealClose() {
    // The path must be the one Show opened the view with.
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Close(PrefabPath);
}

}  // namespace Zel::Hero::View
