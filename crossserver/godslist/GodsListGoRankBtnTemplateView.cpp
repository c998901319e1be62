/*
 * Fills the parts of a button that leads to a ranked competition. Each setter calls Bind() first,
 * so it works whether or not Awake() has run yet, and the order of the setters does not matter.
 */
#include "crossserver/godslist/GodsListGoRankBtnTemplateView.h"

#include "crossserver/godslist/GodsListParts.h"
#include "engine/SceneObject.h"
#include "framework/lang/Language.h"

namespace Zel::GodList::View {

void GodsListGoRankBtnTemplateView::Awake() {
    Bind();
}

void GodsListGoRankBtnTemplateView::Bind() {
    // Makes repeated calls cheap: the parts are looked up once and kept from then on.
    if (m_bound)
        return;
    m_bound = true;
    titleLabel = gameObject()->Find("titleLabel");
    num = gameObject()->Find("num");
    remainTime = gameObject()->Find("remainTime");
    Remind = gameObject()->Find("Remind");
    bg = gameObject()->Find("bg");
}

void GodsListGoRankBtnTemplateView::SetInfo(const Model::CompareData::Ptr& data, bool last) {
    Bind();
    // Null data is stored as well, but the title then keeps the text it had.
    compareData = data;
    isLast = last;
    if (data)
        Parts::Text(titleLabel, GameBase::Language::Language::GetLanguageById(data->name));
}

void GodsListGoRankBtnTemplateView::SetTime(const std::string& numText, const std::string& remainText) {
    Bind();
    Parts::Text(num, numText);
    Parts::Text(remainTime, remainText);
}

void GodsListGoRankBtnTemplateView::ShowReminder(bool show) {
    Bind();
    Parts::Show(Remind, show);
}

void GodsListGoRankBtnTemplateView::SetBgTexture(const std::string& name) {
    Bind();
    // A rank kind without a picture keeps the layout's.
    if (!name.empty())
        Parts::LanguageTexture(bg, name);
}

}  // namespace Zel::GodList::View
