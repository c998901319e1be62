#include "battle/DaZhaoSkillEff1_1.h"

#include "engine/Time.h"
#include "engine/camera/Screen.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UISprite.h"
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
        avatarParent = root->Find("avatarParent");
    if (!blackBg)
        blackBg = Engine::UIBinder(root).TryGet<Engine::UISprite>("blackBg");
}

void DaZhaoSkillEff1_1::PlayDaZhaoSkill(const std::string& skillName, uint32_t heroID) {
    _heroID = heroID;
    UI::UIUtil::SetText(skillNameT.get(), skillName);
    avatars.Reset({heroID});
    UI::TransformUtil::ClearChildren(avatarParent.get(), true);
    if (Engine::UISprite* bg = blackBg.get())
        bg->width(Engine::Screen::width() * 2);
}

void DaZhaoSkillEff1_1::Update() {
    avatars.Step(Engine::Time::unscaledDeltaTime(), avatarAniTemplate.get(), avatarParent.get());
}

}  // namespace Zel::Battle::View
