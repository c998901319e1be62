/*
 * Fills the band of a single combination and lets its heroes appear over time. PlayComboSkill
 * writes the title, empties the avatar row and resets the counters; Update then passes those
 * counters by reference to CutInAvatars::Step, which moves them on until the last hero is shown.
 * Until the first PlayComboSkill the hero total is 0, so Update adds no avatar.
 */
#include "battle/ComboSkillEff1_1.h"

#include "battle/ComboSkillInfo.h"
#include "battle/CutInText.h"
#include "engine/Time.h"
#include "engine/camera/Screen.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UISprite.h"
#include "ui/util/TransformUtil.h"
#include "ui/util/UIUtil.h"

namespace Zel::Battle::View {

void ComboSkillEff1_1::Awake() {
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

void ComboSkillEff1_1::PlayComboSkill(std::shared_ptr<Controller::ComboSkillInfo> comboSkillInfo) {
    // The band shares ownership of the info because Update reads its hero list again in later
    // frames.
    _csi = std::move(comboSkillInfo);
    const Hero::Model::ComboSkillData* data = _csi ? _csi->data.get() : nullptr;
    UI::UIUtil::SetText(skillNameT.get(), CutInText::ComboTitle(data));
    _currentHeroIndex = 0;
    _currentTime = 0;
    // Without data the total is 0, which stops Step at its first test.
    _heroTotalNum = data ? static_cast<int32_t>(data->heroArr.size()) : 0;
    // Avatars of an earlier play would otherwise stay in front of the new ones.
    if (Engine::UIGrid* grid = avatarParent.get())
        UI::TransformUtil::ClearChildren(grid->gameObject(), true);
    if (Engine::UISprite* bg = blackBg.get())
        bg->width(Engine::Screen::width() * 2);
}

void ComboSkillEff1_1::Update() {
    const Hero::Model::ComboSkillData* data = _csi ? _csi->data.get() : nullptr;
    CutInAvatars::Step(Engine::Time::unscaledDeltaTime(), _heroTotalNum, _currentHeroIndex, _currentTime,
                       data ? data->heroArr : std::vector<uint32_t>{}, avatarAniTemplate.get(),
                       avatarParent.get());
}

}  // namespace Zel::Battle::View
