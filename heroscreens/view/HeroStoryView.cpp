/*
 * Shows one hero's coloured name and story text and closes itself in two steps. CloseHandler
 * starts the closing animation on core and names "RealClose", the message registered in Awake,
 * whose handler removes the view from the manager.
 */
#include "heroscreens/view/HeroStoryView.h"

#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UILabel.h"
#include "framework/lang/Language.h"
#include "hero/model/HeroData.h"
#include "ui/UIMgr.h"
#include "ui/util/UIUtil.h"

namespace Zel::Hero::View {

using GameBase::Language::Language;

void HeroStoryView::Awake() {
    Engine::UIBinder b(gameObject());
    core = gameObject()->Find("core");
    labelTitle = b.TryGet<Engine::UILabel>("core/labelTitle");
    labelDes = b.TryGet<Engine::UILabel>("core/labelDes");
    RegisterMessage("CloseHandler", [this](const Engine::MessageArg&) { CloseHandler(); });
    RegisterMessage("RealClose", [this](const Engine::MessageArg&) { RealClose(); });
}

void HeroStoryView::showStoryByHeroID(uint32_t heroId) {
    auto row = Model::HeroData::GetHeroData(heroId);
    // An unknown hero id leaves both labels as they were.
    if (!row)
        return;
    if (Engine::UILabel* l = labelTitle.get())
        l->text(row->NameWithColor());
    if (Engine::UILabel* l = labelDes.get())
        l->text(Language::GetLanguageById(row->Story));
}

void HeroStoryView::CloseHandler() {
    UI::UIUtil::PlayCloseViewAni(core.get(), gameObject(), "RealClose", UI::UIUtil::EViewAniType::NormalView);
}

void HeroStoryView::RealClose() {
    // The view is closed by its prefab path, so the path must be the one it was opened with.
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Close(PrefabPath);
}

}  // namespace Zel::Hero::View
