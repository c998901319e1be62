/*
 * Hands the hero to the wings window's content panel and closes the window in two steps:
 * CloseHandler starts the closing animation, and RealClose then has UIMgr close the prefab. The
 * panel is reached through AbstractHeroWings, so the window works the same whichever panel the
 * layout holds.
 */
#include "heroscreens/view/HeroWingsView.h"

#include <string>

#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITexture.h"
#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"
#include "heroscreens/view/AbstractHeroWings.h"
#include "ui/UIMgr.h"
#include "ui/util/UIUtil.h"

namespace Zel::Hero::View {

void HeroWingsView::Awake() {
    Engine::UIBinder b(gameObject());
    core = gameObject()->Find("core");
    content = b.TryGet<AbstractHeroWings>("core/content");
    title = b.TryGet<Engine::UILabel>("core/title");
    if (Engine::UILabel* l = title.get())
        l->text(GameBase::Language::Language::GetLanguageById(WordTitle));
    bg = b.TryGet<Engine::UITexture>("bg");
    if (bg)
        UI::UIUtil::SetLanguageTexture(bg.get(), TEXTURE_BG);
    RegisterMessage("CloseHandler", [this](const Engine::MessageArg&) { CloseHandler(); });
    RegisterMessage("RealClose", [this](const Engine::MessageArg&) { RealClose(); });
}

// The hero is stored even when no panel is bound. Null is passed on too, and the panel's setter
// has to accept it.
void HeroWingsView::CurrentHeroInfo(std::shared_ptr<Model::HeroInfo> hero) {
    _currentHeroInfo = std::move(hero);
    if (AbstractHeroWings* panel = content.get())
        panel->HeroInfo(_currentHeroInfo);
}

void HeroWingsView::CloseHandler() {
    // The string must match the message name registered in Awake, or the window would never get
    // from the animation to the actual close.
    UI::UIUtil::PlayCloseViewAni(core.get(), gameObject(), "RealClose",
                                 UI::UIUtil::EViewAniType::FullScreenView);
}

void HeroWingsView::RealClose() {
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Close(PrefabPath);
}

}  // namespace Zel::Hero::View
