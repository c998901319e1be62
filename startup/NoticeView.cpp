/*
 * Moves one notice at a time across the clip panel and closes when the queue is empty. ShowNext
 * pulls a text from NoticeProxy; Update shifts the label each frame and calls ShowNext again once
 * the text has left. An empty m_showing means the bar is idle, which works because the proxy
 * queues no empty text.
 */
#include "startup/NoticeView.h"

#include "engine/Time.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "startup/NoticeProxy.h"
#include "ui/UIMgr.h"

namespace Zel::Login {

void NoticeView::InitFixedObjects() {
    closeAniType = UI::UIUtil::EViewAniType::Null;
    const Engine::UIBinder binder(gameObject());
    m_bg = binder.TryGet<Engine::UISprite>("core/bg");
    m_clip = binder.TryGet<Engine::UIPanel>("core/clip");
    m_label = binder.TryGet<Engine::UILabel>("core/clip/label");
}

void NoticeView::RegisterDelegates() {
    if (NoticeProxy* proxy = NoticeProxy::Instance())
        proxy->noticeChangedHandler.Add(this, &NoticeView::OnNoticeChanged);
}

void NoticeView::UnregisterDelegates() {
    if (NoticeProxy* proxy = NoticeProxy::Instance())
        proxy->noticeChangedHandler.Remove(this, &NoticeView::OnNoticeChanged);
}

void NoticeView::OnStartProc() {
    if (!m_closed && m_showing.empty())
        ShowNext();
}

void NoticeView::OnNoticeChanged() {
    // Only a bar not yet showing anything takes it now; a scrolling one takes it when its notice has left,
    // and one that ran out is closing (the next PlayNotice opens a new one).
    if (!m_closed && m_showing.empty())
        ShowNext();
}

void NoticeView::ShowNext() {
    NoticeProxy* proxy = NoticeProxy::Instance();
    NoticeProxy::Notice next;
    Engine::UILabel* label = m_label.get();
    if (!proxy || !label || !proxy->PopNotice(next)) {
        m_showing.clear();
        if (label)
            label->text(std::string());
        // Set before RealClose, so that a notice arriving during the close stays in the queue for
        // the next bar.
        m_closed = true;
        RealClose();
        return;
    }
    m_showing = std::move(next.text);
    label->text(m_showing);
    const float half = m_clip ? m_clip->baseClipRegion().z / 2 : 0;
    Engine::Vector3 at = label->gameObject()->localPosition();
    at.x = half;
    label->gameObject()->localPosition(at);
}

void NoticeView::Update() {
    Engine::UILabel* label = m_label.get();
    if (!label || m_showing.empty())
        return;
    Engine::Vector3 at = label->gameObject()->localPosition();
    at.x -= ScrollSpeed * Engine::Time::unscaledDeltaTime();
    label->gameObject()->localPosition(at);
    const float half = m_clip ? m_clip->baseClipRegion().z / 2 : 0;
    // The position plus the printed width is the text's right end. With a clip width of 800, a
    // text 200 wide starts at 400 and is done below -600, about 8.3 seconds later at 120 units a
    // second.
    if (at.x + label->printedSize().x < -half)
        ShowNext();
}

}  // namespace Zel::Login
