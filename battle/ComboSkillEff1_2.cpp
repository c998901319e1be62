/*
 * Shows two combinations at once, the first in the top band and the second in the bottom one.
 * PlayComboSkill fills both through the shared helper Band, with the avatars added in one go, so
 * no Update is needed. The slide is separate from the filling: OnEnable starts it and uses the
 * references that Awake has bound.
 */
#include "battle/ComboSkillEff1_2.h"

#include "battle/ComboSkillInfo.h"
#include "battle/CutInAvatars.h"
#include "battle/CutInText.h"
#include "engine/camera/Screen.h"
#include "engine/motion/TweenPosition.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UISprite.h"
#include "ui/util/TransformUtil.h"
#include "ui/util/UIUtil.h"

namespace Zel::Battle::View {
namespace {

// Fills one band. A null info still writes the title, with an empty name, and leaves the avatar
// row empty.
void Band(const std::shared_ptr<Controller::ComboSkillInfo>& csi, Engine::SceneObject* title,
          Engine::SceneObject* avatarTemplate, Engine::UIGrid* parent) {
    const Hero::Model::ComboSkillData* data = csi ? csi->data.get() : nullptr;
    UI::UIUtil::SetText(title, CutInText::ComboTitle(data));
    if (!parent)
        return;
    UI::TransformUtil::ClearChildren(parent->gameObject(), true);
    if (data)
        for (uint32_t hero : data->heroArr) CutInAvatars::AddAvatar(avatarTemplate, parent, hero);
    // AddAvatar lays out the grid after each avatar; this call also covers a row that got none.
    parent->Reposition();
}

}  // namespace

void ComboSkillEff1_2::Awake() {
    Engine::SceneObject* root = gameObject();
    // The references are looked up without testing for earlier values, so whatever was set before
    // Awake is replaced. The paths run through topGo and bottomGo, and renaming either node in the
    // layout breaks the lookups below it.
    topGo = root->Find("topGo");
    topSkillNameT = root->Find("topGo/topSkillNameT");
    topAvatarAniTemplate = root->Find("topGo/topAvatarAniTemplate");
    topAvatarParent = Engine::UIBinder(root).TryGet<Engine::UIGrid>("topGo/topAvatarParent");
    topBlackBg = Engine::UIBinder(root).TryGet<Engine::UISprite>("topGo/topBlackBg");
    bottomGo = root->Find("bottomGo");
    bottomSkillNameT = root->Find("bottomGo/bottomSkillNameT");
    bottomAvatarAniTemplate = root->Find("bottomGo/bottomAvatarAniTemplate");
    bottomAvatarParent = Engine::UIBinder(root).TryGet<Engine::UIGrid>("bottomGo/bottomAvatarParent");
    bottomBlackBg = Engine::UIBinder(root).TryGet<Engine::UISprite>("bottomGo/bottomBlackBg");
}

void ComboSkillEff1_2::OnEnable() {
    // Only the first enable slides the bands in.
    if (_slid)
        return;
    // Set before the bands move: a second slide begun halfway would take the shifted position as
    // home.
    _slid = true;
    const float w = static_cast<float>(Engine::Screen::width());
    if (Engine::UISprite* s = topBlackBg.get())
        s->width(static_cast<int>(2 * w));
    if (Engine::UISprite* s = bottomBlackBg.get())
        s->width(static_cast<int>(2 * w));
    auto slide = [](Engine::SceneObject* band, float dx) {
        if (!band)
            return;
        // The resting place is read before the shift because it is the tween's target. On a screen
        // 1280 wide, a top band resting at x = 0 is put at -640 and a bottom band at 640, and both
        // come back to 0 in half a second.
        Engine::Vector3 home = band->localPosition();
        band->localPosition({home.x + dx, home.y, home.z});
        auto* t = Engine::TweenPosition::Begin(band, 0.5f, home);
        // The slide has to run on while the battle's time scale is 0.
        t->ignoreTimeScale = true;
    };
    slide(topGo.get(), -w / 2);
    slide(bottomGo.get(), w / 2);
}

void ComboSkillEff1_2::PlayComboSkill(const std::shared_ptr<Controller::ComboSkillInfo>& first,
                                      const std::shared_ptr<Controller::ComboSkillInfo>& second) {
    Band(first, topSkillNameT.get(), topAvatarAniTemplate.get(), topAvatarParent.get());
    Band(second, bottomSkillNameT.get(), bottomAvatarAniTemplate.get(), bottomAvatarParent.get());
}

}  // namespace Zel::Battle::View
