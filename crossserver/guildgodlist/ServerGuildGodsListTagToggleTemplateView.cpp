#include "crossserver/guildgodlist/ServerGuildGodsListTagToggleTemplateView.h"

#include "crossserver/godslist/GodsListParts.h"
#include "crossserver/guildgodlist/ServerCompareProxy.h"
#include "crossserver/guildgodlist/ServerGuildGodsListView.h"
#include "engine/SceneObject.h"
#include "framework/lang/Language.h"

namespace Zel::ServerGuildGodList::View {

using GameBase::Language::Language;
using Model::ServerCompareProxy;
namespace Parts = GodList::View::Parts;

void ServerGuildGodsListTagToggleTemplateView::Awake() {
    tagTitle = gameObject()->Find("tagTitle");
    remind = gameObject()->Find("remind");
    RegisterMessage("OnClick", [this](const Engine::MessageArg&) {
        for (Engine::SceneObject* o = gameObject()->parent(); o; o = o->parent())
            if (auto* view = o->GetComponent<ServerGuildGodsListView>()) {
                view->ClickTabToggleHandler(this);
                return;
            }
    });
}

void ServerGuildGodsListTagToggleTemplateView::Start() {
    if (ServerCompareProxy* p = ServerCompareProxy::Instance())
        p->RefreshGodRankTaskListHandle.Add(this, &ServerGuildGodsListTagToggleTemplateView::RefreshRemind);
}

void ServerGuildGodsListTagToggleTemplateView::OnDestroy() {
    if (ServerCompareProxy* p = ServerCompareProxy::Instance())
        p->RefreshGodRankTaskListHandle.Remove(this,
                                               &ServerGuildGodsListTagToggleTemplateView::RefreshRemind);
}

void ServerGuildGodsListTagToggleTemplateView::SetInfo(const Model::ServerCompareData::Ptr& data) {
    OriginVector3 = gameObject()->localScale();
    compareData = data;
    if (!data)
        return;
    gameObject()->name(std::to_string(data->compareId));
    Parts::Text(tagTitle, Language::GetLanguageById(data->name));
    RefreshRemind();
}

void ServerGuildGodsListTagToggleTemplateView::RefreshRemind(Engine::SceneObject*) {
    const ServerCompareProxy* p = ServerCompareProxy::Instance();
    Parts::Show(remind, p && compareData && p->GetRemind(compareData));
}

void ServerGuildGodsListTagToggleTemplateView::SetLocalScale(bool isFirst) {
    gameObject()->localScale(isFirst ? Engine::Vector3{1, 1, 1} : OriginVector3);
    isChoose = isFirst;
}

}  // namespace Zel::ServerGuildGodList::View
