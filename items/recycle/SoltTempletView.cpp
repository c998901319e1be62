/*
 * Switches a slot between its empty and filled looks. Init produces the empty state and creates
 * the icon if needed; SetInfo falls back to Init for a null entry and otherwise shows the entry
 * through that icon. Both keep resData in step with the plus and close marks.
 */
#include "items/recycle/SoltTempletView.h"

#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "ui/component/GameResBigView.h"
#include "ui/component/GameResUtil.h"

namespace Zel::Recycle::View {

void SoltTempletView::Awake() {
    Bind();
}

void SoltTempletView::Bind() {
    if (m_bound)
        return;
    m_bound = true;
    iconRoot = gameObject()->Find("iconRoot");
    Engine::UIBinder parts(gameObject());
    plus = parts.TryGet<Engine::UISprite>("plus");
    close = parts.TryGet<Engine::UISprite>("close");
}

// Serves as first setup and as reset: the icon is created once, then only hidden, so emptying a
// slot repeatedly builds nothing new.
void SoltTempletView::Init() {
    Bind();
    if (!resBigView && iconRoot)
        if (UI::GameResBigView* icon = UI::GameResUtil::GetBaseResBigView(iconRoot.get(), true)) {
            icon->isShowName = true;
            icon->Scale(80);
            resBigView = icon;
        }
    if (resBigView)
        resBigView->gameObject()->SetActive(false);
    if (close)
        close->gameObject()->SetActive(false);
    if (plus)
        plus->gameObject()->SetActive(true);
    resData = nullptr;
}

void SoltTempletView::SetInfo(std::shared_ptr<Game::RecycleResData> res) {
    if (!res) {
        Init();
        return;
    }
    // Must run before resData is assigned, because Init sets it to null.
    if (!resBigView)
        Init();
    resData = std::move(res);
    if (plus)
        plus->gameObject()->SetActive(false);
    if (close)
        close->gameObject()->SetActive(true);
    UI::GameResBigView* icon = resBigView.get();
    if (!icon)
        return;
    icon->gameObject()->SetActive(true);
    Game::GameResData shown = *resData;
    // Equipment shows the number picked for recycling, written into a copy so the entry's own
    // count is kept. Other types show their count unless it is 1.
    if (recycleType == Game::ERecycleType::EquipNew) {
        icon->isShowCount = true;
        shown.count = resData->recycleCount;
    } else {
        icon->isShowCount = resData->count != 1;
    }
    icon->GameResData(shown);
}

}  // namespace Zel::Recycle::View
