#include "heroscreens/view/AbstractHeroView.h"

#include "engine/SceneObject.h"
#include "ui/UIMgr.h"

namespace Zel::Hero::View {

Engine::SceneObject* AbstractHeroView::HostView() const {
    const UI::UIMgr* ui = UI::UIMgr::Instance();
    if (!ui)
        return nullptr;
    for (const std::string& path : ui->OpenViews()) {
        Engine::SceneObject* view = ui->Get(path);
        for (Engine::SceneObject* o = gameObject(); view && o; o = o->parent())
            if (o == view)
                return view;
    }
    return nullptr;
}

}  // namespace Zel::Hero::View
