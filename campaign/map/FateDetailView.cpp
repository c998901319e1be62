/*
 * Frames a fate preview that the layout supplies: waking binds the preview and sets the title, and
 * the two show calls are passed on to it. Waking has to come first, since a show call without a
 * bound preview only logs a warning.
 */
#include "campaign/map/FateDetailView.h"

#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UILabel.h"
#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"
#include "ui/UIMgr.h"

namespace Zel::Map::View {

void FateDetailView::Awake() {
    Engine::UIBinder parts(gameObject());
    label_current_formation_fate = parts.TryGet<Engine::UILabel>("label_current_formation_fate");
    if (Engine::UILabel* label = label_current_formation_fate.get())
        label->text(GameBase::Language::Language::GetLanguageById(WordCurrentFormationFate));
    // The preview is recognised by the interface it implements, not by its class; the first such
    // component on the holder wins.
    if (Engine::SceneObject* holder = gameObject()->Find("chemistryPreviewView"))
        for (const auto& c : holder->components())
            if (dynamic_cast<IFatePreview*>(c.get())) {
                chemistryPreviewView = c.get();
                break;
            }
    RegisterMessage("OnClickClose", [this](const Engine::MessageArg&) { OnClickClose(); });
}

// The reference is kept as a plain Component, so each call casts it back to the interface; null
// when nothing was bound.
IFatePreview* FateDetailView::Preview() const {
    return dynamic_cast<IFatePreview*>(chemistryPreviewView.get());
}

void FateDetailView::SetFateDetail(std::shared_ptr<Hero::Model::HeroInfo> hero) {
    if (IFatePreview* preview = Preview())
        preview->HeroInfo(std::move(hero));
    else
        GameBase::MDebug::LogWarning("FateDetailView: the layout holds no fate preview; nothing to show");
}

void FateDetailView::ShowAllFate() {
    if (IFatePreview* preview = Preview())
        preview->ShowAllFate();
    else
        GameBase::MDebug::LogWarning("FateDetailView: the layout holds no fate preview; nothing to show");
}

void FateDetailView::OnClickClose() {
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Close(PrefabPath);
}

}  // namespace Zel::Map::View
