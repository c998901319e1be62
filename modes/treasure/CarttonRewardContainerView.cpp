/*
 * Runs one box: it fills the prize icon, shows the box closed or opened, and turns a tap into a
 * request to TreasureController. Bind looks the scene parts up once and Icon creates the prize
 * icon on first use, so setup such as SetData works even before Awake has run. The icon hangs
 * under resRoot, which is moved between the small and big anchors or scaled to zero to hide it.
 * Once PlayOpenBoxCartton has set m_opened, further taps are ignored.
 */
#include "modes/treasure/CarttonRewardContainerView.h"

#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UISprite.h"
#include "modes/treasure/CarttonOpenBoxView.h"
#include "modes/treasure/TreasureController.h"
#include "modes/treasure/TreasureViewUtil.h"
#include "ui/Alert.h"
#include "ui/UIMgr.h"
#include "ui/component/GameResBigView.h"
#include "ui/component/GameResUtil.h"

namespace Zel::Treasure::View {

void CarttonRewardContainerView::Awake() {
    Bind();
    RegisterMessage("ClickBoxPlayCartton", [this](const Engine::MessageArg&) { ClickBoxPlayCartton(); });
}

void CarttonRewardContainerView::Bind() {
    // The flag is set before the lookups, so they run once and a part missing at that time stays
    // missing.
    if (m_bound)
        return;
    m_bound = true;
    Engine::UIBinder p(gameObject());
    resRoot = gameObject()->Find("resRoot");
    m_transfromSmall = gameObject()->Find("small");
    m_transfromBig = gameObject()->Find("big");
    effect = gameObject()->Find("effect");
    effectBg = gameObject()->Find("effectBg");
    // Picture and button sit on the same node, so hiding the picture's object hides the button
    // with it.
    m_boxSp = p.TryGet<Engine::UISprite>("box");
    m_boxBtn = p.TryGet<Engine::UIButton>("box");
}

UI::GameResBigView* CarttonRewardContainerView::Icon() {
    Bind();
    // Without resRoot there is nowhere to hang the icon and the result stays null, which callers
    // check.
    if (!m_gameResBigView && resRoot) {
        m_gameResBigView = UI::GameResUtil::GetBaseResBigView(resRoot.get(), true);
        if (UI::GameResBigView* icon = m_gameResBigView.get()) {
            icon->isShowName = true;
            icon->isShowCount = true;
            // The box takes the taps, not the prize inside it.
            icon->isEnabledCollider = false;
        }
    }
    return m_gameResBigView.get();
}

const Game::GameResData* CarttonRewardContainerView::Prize() const {
    const UI::GameResBigView* icon = m_gameResBigView.get();
    return icon ? &icon->GameResData() : nullptr;
}

void CarttonRewardContainerView::SetData(const Game::GameResData& prize) {
    UI::GameResBigView* icon = Icon();
    // Icon has already run Bind, so the parts are resolved here.
    Show(effect, false);
    Show(effectBg, false);
    if (m_boxSp)
        Show(m_boxSp->gameObject(), true);
    if (icon) {
        icon->GameResData(prize);
        icon->isShowName = true;
    }
}

void CarttonRewardContainerView::OpenBox(bool open) {
    Bind();
    const std::string name = open ? OPEN_BOX_ICON_NAME : CLOSE_BOX_ICON_NAME;
    if (Engine::UISprite* box = m_boxSp.get()) {
        if (UI::UIMgr* ui = UI::UIMgr::Instance())
            box->atlas(ui->GetAtlas(
                UI::GameResUtil::GetGameResAtlas(Game::GameResData(Game::EGameResType::RES, 0, 0))));
        box->spriteName(name);
    }
    // The button swaps sprites by state, so all four names are changed together; otherwise a hover
    // or press could bring the former picture back.
    if (Engine::UIButton* btn = m_boxBtn.get()) {
        btn->normalSprite(name);
        btn->hoverSprite = name;
        btn->pressedSprite = name;
        btn->disabledSprite = name;
    }
}

void CarttonRewardContainerView::SetBoxEnabled(bool enabled) {
    Bind();
    if (Engine::UIButton* btn = m_boxBtn.get())
        btn->isEnabled(enabled);
}

void CarttonRewardContainerView::Place(Engine::SceneObject* anchor) {
    if (!resRoot || !anchor)
        return;
    resRoot->localPosition(anchor->localPosition());
    resRoot->localScale(anchor->localScale());
    resRoot->localRotation(anchor->localRotation());
}

void CarttonRewardContainerView::StartAddRewardToBox() {
    Bind();
    Place(m_transfromSmall.get());
}

void CarttonRewardContainerView::PlayOpenBoxCartton(const Game::GameResData& prize) {
    if (UI::GameResBigView* icon = Icon())
        icon->GameResData(prize);
    m_opened = true;
    if (UI::UIMgr* ui = UI::UIMgr::Instance()) {
        Engine::SceneObject* screen = gameObject();
        // Climbs to the nearest ancestor that holds the box screen and gives it to the effects; if
        // there is none, the box itself serves.
        for (Engine::SceneObject* o = screen; o; o = o->parent())
            if (o->GetComponent<CarttonOpenBoxView>()) {
                screen = o;
                break;
            }
        if (effect)
            ui->AddEffect(effect.get(), "ui_duobaokaixiang", screen, true);
        if (effectBg)
            ui->AddEffect(effectBg.get(), "ui_duobao_effect", screen, true);
    }
    Show(effect, true);
    Show(effectBg, true);
    if (m_boxSp)
        Show(m_boxSp->gameObject(), false);
    Place(m_transfromBig.get());
}

void CarttonRewardContainerView::ShowOtherReward(const Game::GameResData& prize) {
    if (UI::GameResBigView* icon = Icon())
        icon->GameResData(prize);
    // Undoes the zero scale of HideOtherReward; the position stays as Place last left it.
    if (resRoot)
        resRoot->localScale({1, 1, 1});
}

void CarttonRewardContainerView::HideOtherReward() {
    Bind();
    if (resRoot)
        resRoot->localScale({0, 0, 0});
}

void CarttonRewardContainerView::ClickBoxPlayCartton() {
    if (m_opened)
        return;
    // The mask goes up before the request. With no controller nothing would follow to take it
    // down, so it is lowered at once.
    UI::Alert::ShowMaskView();
    if (Controller::TreasureController* c = Controller::TreasureController::Instance())
        c->RequestOpenBox(boxIndex);
    else
        UI::Alert::HideMaskView();
}

bool CarttonRewardContainerView::BoxShown() const {
    return m_boxSp && m_boxSp->gameObject()->activeSelf();
}

}  // namespace Zel::Treasure::View
