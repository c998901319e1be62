/*
 * Shows the skill name at once and the hero's avatar after the shared avatar interval. It uses the
 * same stepping as the combination band, with a list of one hero: PlayDaZhaoSkill resets the
 * counters and Update advances them through CutInAvatars::Step.
 */
#include "battle/DaZhaoSkillEff1_1.h"

#include "battle/CutInText.h"
#include "engine/Time.h"
#include "engine/camera/Screen.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UISprite.h"
#include "hero/model/SkillData.h"
#include "ui/util/TransformUtil.h"
#include "ui/util/UIUtil.h"

namespace Zel::Battle::View {

void DaZhaoSkillEff1_1::Awake() {
    Engine::SceneObject* root = gameObject();
    if (!skillNameT)
        skillNameT = root->Find("skillNameT");
    if (!avatarAniTemplate)
        avatarAniTemplate = root->Find("avatarAniTemplate");
    if (!avatarParent)
        avatarParent = Engine::UIBinder(root).TryGet<Engine::UIGrid>("avatarParent");
    if (!blackBg)
        blackBg = Engine::UIBinder(root).TryGet<Engine::UISprite>("blackBg");
}

void DaZhaoSkillEff1_1::PlayDaZhaoSkill(const Hero::Model::SkillData* skillInfo, uint32_t heroID) {
    _heroID = heroID;
    // Without a skill the name is cleared, so no text of an earlier play remains.
    UI::UIUtil::SetText(skillNameT.get(), skillInfo ? CutInText::SkillName(skillInfo->id) : std::string());
    // One hero in total: after the first avatar the index reaches 1 and Step returns early from
    // then on.
    _heroTotalNum = 1;
    _currentHeroIndex = 0;
    _currentTime = 0;
    // Removes the avatar of an earlier play.
    if (Engine::UIGrid* grid = avatarParent.get())
        UI::TransformUtil::ClearChildren(grid->gameObject(), true);
    if (Engine::UISprite* bg = blackBg.get())
        bg->width(Engine::Screen::width() * 2);
}

void DaZhaoSkillEff1_1::Update() {
    // The total is 0 until PlayDaZhaoSkill has run, so the initial hero id 0 is not shown.
    CutInAvatars::Step(Engine::Time::unscaledDeltaTime(), _heroTotalNum, _currentHeroIndex, _currentTime,
                       {_heroID}, avatarAniTemplate.get(), avatarParent.get());
}

}  // namespace Zel::Battle::View
