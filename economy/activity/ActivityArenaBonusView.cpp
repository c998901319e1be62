/*
 * Fills the arena bonus page and opens the arena from its button. Awake binds the parts and the
 * click message, Start sets the hero figure and button text, which don't depend on the record, and
 * SetData fills in the rest each time a record arrives.
 */
#include "economy/activity/ActivityArenaBonusView.h"

#include "economy/activity/ActivityPages.h"
#include "economy/activity/ClientData.h"
#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITexture.h"
#include "framework/lang/Language.h"
#include "game/FunctionType.h"
#include "game/GameProxy.h"
#include "protocol/proto/activity.pb.h"

namespace Zel::Activity::View {

void ActivityArenaBonusView::Awake() {
    BindBase();
    const Engine::UIBinder b(gameObject());
    btnLabel = b.TryGet<Engine::UILabel>("btnGo/btnLabel");
    titleLabel = b.TryGet<Engine::UILabel>("titleLabel");
    descLabel = b.TryGet<Engine::UILabel>("descLabel");
    tableRewards = b.TryGet<Engine::UIGrid>("tableRewards");
    heroTexture = b.TryGet<Engine::UITexture>("heroTexture");
    RegisterMessage("ClickGoArena", [this](const Engine::MessageArg&) { ClickGoArena(); });
}

void ActivityArenaBonusView::Start() {
    ActivityPages::ShowHeroFigure(heroTexture.get(), HeroId);
    if (btnLabel)
        btnLabel->text(GameBase::Language::Language::GetLanguageById(WordGo));
}

// The base goes first even without a record, because it stops the running countdown; the page's
// own texts and rewards then stay as they were.
void ActivityArenaBonusView::SetData(Model::ConstClientActivityPtr data, bool /*isResetPosition*/) {
    ActivityBaseView::SetData(data, false);
    if (!data)
        return;
    std::string joined;
    // Values 10 and 20 become "10,20", which fills the description's format as one argument.
    for (int i = 0; i < data->values_size(); ++i) joined += (i ? "," : "") + std::to_string(data->values(i));
    if (descLabel)
        descLabel->text(data->childdesc_l_size() == 0
                            ? std::string()
                            : Model::ActivityFormat(Model::ActivityText(data->childdesc_l(0)), joined));
    if (titleLabel)
        titleLabel->text(Model::ActivityText(data->name_l()));
    std::vector<Protocol::ClientSource> all;
    // The reward lists are flattened in order into a single grid, so the borders between them are
    // not shown.
    for (const Protocol::SourceList& list : data->rewards())
        all.insert(all.end(), list.source().begin(), list.source().end());
    ActivityPages::FillRewards(tableRewards.get(), all, 80);
}

// Does nothing while the arena function is closed or there is no GameProxy.
void ActivityArenaBonusView::ClickGoArena() {
    Game::GameProxy* game = Game::GameProxy::Instance();
    if (game && game->FunctionIsOpen(Game::FunctionType::Arena, false))
        game->OpenFunctionWindow(Game::FunctionType::Arena);
}

}  // namespace Zel::Activity::View
