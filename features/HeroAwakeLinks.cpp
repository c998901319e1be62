#include "features/HeroAwakeLinks.h"

#include "hero/heroawake/HeroAwakeProxy.h"
#include "items/rewards/GetHeroView.h"
#include "ui/UIMgr.h"

namespace Zel::Features {

void LinkHeroAwake() {
    HeroAwake::Model::HeroAwakeProxy::showObtainedHero = [](uint32_t heroId) {
        if (UI::UIMgr* ui = UI::UIMgr::Instance())
            if (auto* view = ui->Open<Item::View::GetHeroView>(Item::View::GetHeroView::m_strPrefabPath))
                view->ShowModelInterface(heroId);
    };
}

}  // namespace Zel::Features
