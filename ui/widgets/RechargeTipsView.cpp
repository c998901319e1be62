/*
 * Shows a message with a button that leads to the recharge window. Open creates the view through
 * UIMgr and writes the message, while Awake finds the parts and Start fills in the picture, the
 * opening animation and the button caption. Confirming closes the view directly, but the close
 * button goes through an animation that ends in RealClose.
 */
#include "ui/widgets/RechargeTipsView.h"

#include <string_view>

#include "engine/ui/UIBinder.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITexture.h"
#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"
#include "game/FunctionType.h"
#include "game/GameProxy.h"
#include "ui/UIMgr.h"
#include "ui/util/UIUtil.h"

namespace Zel::Tips::View {

using GameBase::MDebug;
using GameBase::Language::Language;

RechargeTipsView* RechargeTipsView::Open(const std::string& text) {
    UI::UIMgr* ui = UI::UIMgr::Instance();
    RechargeTipsView* view = ui ? ui->Open<RechargeTipsView>(PrefabPath) : nullptr;
    // content writes only to a bound contentLabel, so the message appears only if Awake has run by
    // the time ui->Open returns.
    if (view)
        view->content(text);
    return view;
}

void RechargeTipsView::Awake() {
    Engine::UIBinder parts(gameObject());
    if (Engine::SceneObject* o = gameObject()->FindChild("core"))
        core = o;
    confirmBtn = parts.TryGet<Engine::UIButton>("core/confirmBtn");
    closeBtn = parts.TryGet<Engine::UIButton>("core/closeBtn");
    cofirmLabel = parts.TryGet<Engine::UILabel>("core/confirmBtn/Label");
    contentLabel = parts.TryGet<Engine::UILabel>("core/content");
    cryGirl = parts.TryGet<Engine::UITexture>("core/cryGirl");
    RegisterMessage("ClickConfirmBtn", [this](const Engine::MessageArg&) { ClickConfirmBtn(); });
    RegisterMessage("ClickCloseBtn", [this](const Engine::MessageArg&) { ClickCloseBtn(); });
    // This name must match the string ClickCloseBtn passes to PlayCloseViewAni, or the view would
    // stay open after its animation.
    RegisterMessage("RealClose", [this](const Engine::MessageArg&) { RealClose(); });
}

void RechargeTipsView::Start() {
    // Stops the build if the path and the bare name drift apart: "texture/tanchukuang_head" must
    // end with "tanchukuang_head".
    static_assert(std::string_view(CRY_GIRL_TEXTURE).ends_with(CRY_GIRL));
    UI::UIUtil::SetLanguageTexture(cryGirl.get(), CRY_GIRL_TEXTURE);
    UI::UIUtil::PlayOpenViewAni(core ? core.get() : gameObject(), UI::UIUtil::EViewAniType::NormalView);
    if (cofirmLabel)
        cofirmLabel->text(Language::GetLanguageById(WordConfirm));
}

void RechargeTipsView::content(const std::string& text) {
    if (contentLabel)
        contentLabel->text(text);
}

void RechargeTipsView::ClickConfirmBtn() {
    if (Game::GameProxy* game = Game::GameProxy::Instance())
        game->OpenFunctionWindow(Game::FunctionType::Recharge, 0);
    else
        MDebug::LogError("RechargeTipsView.ClickConfirmBtn: no player state");
    // Runs in both branches, so the prompt closes even without a GameProxy.
    RealClose();
}

void RechargeTipsView::ClickCloseBtn() {
    UI::UIUtil::PlayCloseViewAni(core ? core.get() : gameObject(), gameObject(), "RealClose",
                                 UI::UIUtil::EViewAniType::NormalView);
}

void RechargeTipsView::RealClose() {
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Close(PrefabPath);
}

}  // namespace Zel::Tips::View
