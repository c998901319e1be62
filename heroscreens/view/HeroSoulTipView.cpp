/*
 * Toggles one item tip from presses on a button. SetInfo resolves the hero's soul item to its
 * config row, and the listener hooked in Start passes each press to OpenCloseTip, which opens or
 * closes according to m_TipsView.
 */
#include "heroscreens/view/HeroSoulTipView.h"

#include "engine/SceneObject.h"
#include "engine/ui/UIEventListener.h"
#include "framework/log/MDebug.h"
#include "hero/model/HeroData.h"
#include "hero/model/HeroInfo.h"
#include "heroscreens/view/HeroScreenLinks.h"

namespace Zel::Hero::View {

void HeroSoulTipView::Awake() {
    if (!m_btn)
        m_btn = gameObject()->Find("btn");
    if (!m_tranTipsPos)
        m_tranTipsPos = gameObject()->Find("tipsPos");
}

void HeroSoulTipView::Start() {
    if (Engine::SceneObject* btn = m_btn.get()) {
        Engine::UIEventListener* listener = Engine::UIEventListener::Get(btn);
        listener->onPress.Clear();
        // The listener reports press and release alike; acting on the press alone keeps one tap
        // from toggling twice.
        listener->onPress.Add(this, [this](Engine::SceneObject*, bool down) {
            if (down)
                OpenCloseTip();
        });
    }
    m_TipsView = nullptr;
}

void HeroSoulTipView::OnDestroy() {
    if (Engine::SceneObject* btn = m_btn.get())
        if (auto* listener = btn->GetComponent<Engine::UIEventListener>())
            listener->onPress.Clear();
    // CloseTips takes no tip to close, so it is called here only while this widget's own tip is
    // open.
    if (m_TipsView)
        HeroScreenLinks::CloseTips();
    m_TipsView = nullptr;
}

void HeroSoulTipView::SetInfo(const std::shared_ptr<Model::HeroInfo>& hero) {
    // A null hero, or one without a config row, gives id 0, which skips the lookup and clears the
    // row.
    m_itemId = hero && hero->data ? hero->data->heroSoulID : 0;
    m_ItemData = m_itemId ? HeroScreenLinks::ItemRow(m_itemId) : nullptr;
}

void HeroSoulTipView::OpenCloseTip() {
    if (m_TipsView) {
        HeroScreenLinks::CloseTips();
        m_TipsView = nullptr;
        return;
    }
    if (!m_ItemData) {
        GameBase::MDebug::LogWarning("soul tip: no soul item row to show (item " + std::to_string(m_itemId) +
                                     ")");
        return;
    }
    m_TipsView =
        HeroScreenLinks::OpenItemTips(*m_ItemData, m_tranTipsPos ? m_tranTipsPos.get() : gameObject());
}

}  // namespace Zel::Hero::View
