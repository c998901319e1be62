/*
 * Runs a window with a title and a close button: Awake binds it, Start animates it in and writes
 * the title, and ClickClose animates it out before RealClose closes it.
 */
#include "modes/ghost/GhostShopView.h"

#include "engine/ui/UIBinder.h"
#include "modes/ghost/GhostCommon.h"
#include "ui/util/UIUtil.h"

namespace Zel::Ghost::View {

void GhostShopView::Awake() {
    using M = Engine::MessageArg;
    RegisterMessage("ClickClose", [this](const M&) { ClickClose(); });
    // ClickClose gives this name to the animation, so the two strings must stay equal.
    RegisterMessage("RealClose", [this](const M&) { RealClose(); });
    Engine::UIBinder b(gameObject());
    core = b.Object("core");
    titleLabel = b.TryGet<Engine::UILabel>("core/title");
}

void GhostShopView::Start() {
    UI::UIUtil::PlayOpenViewAni(core.get(), UI::UIUtil::EViewAniType::NormalView);
    Common::Text(titleLabel, GameBase::Language::Language::GetLanguageById(WordTitle));
}

void GhostShopView::ClickClose() {
    UI::UIUtil::PlayCloseViewAni(core.get(), gameObject(), "RealClose", UI::UIUtil::EViewAniType::NormalView);
}

void GhostShopView::RealClose() {
    Common::Close(PrefabPath);
}

}  // namespace Zel::Ghost::View
