/*
 * Drives a window that has only a title and a way to close: Awake binds the nodes, Start opens it
 * and sets the title, and ClickClose leads to RealClose through the animation.
 */
#include "modes/ghost/GhostStarView.h"

#include "engine/ui/UIBinder.h"
#include "modes/ghost/GhostCommon.h"
#include "ui/util/UIUtil.h"

namespace Zel::Ghost::View {

void GhostStarView::Awake() {
    using M = Engine::MessageArg;
    RegisterMessage("ClickClose", [this](const M&) { ClickClose(); });
    // The closing animation is given this same name, so change both together.
    RegisterMessage("RealClose", [this](const M&) { RealClose(); });
    Engine::UIBinder b(gameObject());
    core = b.Object("core");
    titleLabel = b.TryGet<Engine::UILabel>("core/title");
}

void GhostStarView::Start() {
    UI::UIUtil::PlayOpenViewAni(core.get(), UI::UIUtil::EViewAniType::NormalView);
    Common::Text(titleLabel, GameBase::Language::Language::GetLanguageById(WordTitle));
}

void GhostStarView::ClickClose() {
    UI::UIUtil::PlayCloseViewAni(core.get(), gameObject(), "RealClose", UI::UIUtil::EViewAniType::NormalView);
}

void GhostStarView::RealClose() {
    Common::Close(PrefabPath);
}

}  // namespace Zel::Ghost::View
