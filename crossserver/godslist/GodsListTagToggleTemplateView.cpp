#include "crossserver/godslist/GodsListTagToggleTemplateView.h"

#include "crossserver/godslist/CompareProxy.h"
#include "crossserver/godslist/GodsListParts.h"
#include "crossserver/godslist/GodsListView.h"
#include "engine/SceneObject.h"
#include "framework/lang/Language.h"

namespace Zel::GodList::View {

using GameBase::Language::Language;
using Model::CompareProxy;

void GodsListTagToggleTemplateView::Awake() {
    tagTitle = gameObject()->Find("tagTitle");
    remind = gameObject()->Find("remind");
    RegisterMessage("OnClick", [this](const Engine::MessageArg&) {
        for (Engine::SceneObject* o = gameObject()->parent(); o; o = o->parent())
            if (auto* view = o->GetComponent<GodsListView>()) {
                view->ClickTabToggleHandler(this);
                return;
            }
    });
}

void GodsListTagToggleTemplateView::Start() {
    if (CompareProxy* p = CompareProxy::Instance())
        p->RefreshGodRankTaskListHandle.Add(this, &GodsListTagToggleTemplateView::RefreshRemind);
}

void GodsListTagToggleTemplateView::OnDestroy() {
    if (CompareProxy* p = CompareProxy::Instance())
        p->RefreshGodRankTaskListHandle.Remove(this, &GodsListTagToggleTemplateView::RefreshRemind);
}

void GodsListTagToggleTemplateView::SetInfo(const Model::CompareData::Ptr& data) {
    OriginVector3 = gameObject()->localScale();
    compareData = data;
    if (!data)
        return;
    gameObject()->name(std::to_string(data->compareId));
    Parts::Text(tagTitle, Language::GetLanguageById(data->name));
    RefreshRemind();
}

void GodsListTagToggleTemplateView::RefreshRemind(Engine::SceneObject*) {
    const CompareProxy* p = CompareProxy::Instance();
    Parts::Show(remind, p && compareData && p->GetRemind(compareData));
}

void GodsListTagToggleTemplateView::SetLocalScale(bool isFirst) {
    gameObject()->localScale(isFirst ? Engine::Vector3{1, 1, 1} : OriginVector3);
    isChoose = isFirst;
}

}  // namespace Zel::GodList::View
