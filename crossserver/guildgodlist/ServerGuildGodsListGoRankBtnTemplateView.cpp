/*
 * Fills one ranking button with its competition, texts, reminder mark and background. Every setter
 * binds the child objects first, so the setters may be called in any order and before Awake.
 */
#include "crossserver/guildgodlist/ServerGuildGodsListGoRankBtnTemplateView.h"

#include "crossserver/godslist/GodsListParts.h"
#include "engine/SceneObject.h"

namespace Zel::ServerGuildGodList::View {

namespace Parts = GodList::View::Parts;

void ServerGuildGodsListGoRankBtnTemplateView::Awake() {
    Bind();
}

void ServerGuildGodsListGoRankBtnTemplateView::Bind() {
    // Awake can run after a setter has already bound the parts; the flag keeps the lookups to a
    // single pass.
    if (m_bound)
        return;
    m_bound = true;
    titleLabel = gameObject()->Find("titleLabel");
    num = gameObject()->Find("num");
    remainTime = gameObject()->Find("remainTime");
    Remind = gameObject()->Find("Remind");
    bg = gameObject()->Find("bg");
}

void ServerGuildGodsListGoRankBtnTemplateView::SetInfo(const Model::ServerCompareData::Ptr& data, bool last) {
    Bind();
    // Only remembers which ranking the button stands for; the visible parts change through the
    // other setters.
    compareData = data;
    isLast = last;
}

void ServerGuildGodsListGoRankBtnTemplateView::SetTime(const std::string& remainText) {
    Bind();
    Parts::Text(remainTime, remainText);
}

void ServerGuildGodsListGoRankBtnTemplateView::SetTips(const std::string& titleText,
                                                       const std::string& text) {
    Bind();
    Parts::Text(titleLabel, titleText);
    Parts::Text(num, text);
}

void ServerGuildGodsListGoRankBtnTemplateView::ShowReminder(bool show) {
    Bind();
    Parts::Show(Remind, show);
}

void ServerGuildGodsListGoRankBtnTemplateView::SetBgTexture(const std::string& name) {
    Bind();
    // An empty name leaves the present background in place.
    if (!name.empty())
        Parts::LanguageTexture(bg, name);
}

}  // namespace Zel::ServerGuildGodList::View
