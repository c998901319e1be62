#pragma once

#include <functional>
#include <string>

#include "crossserver/godslist/GodsListParts.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/SceneObject.h"
#include "engine/Vector.h"
#include "framework/lang/Language.h"

namespace Zel::GodList::View {

// A tab of a god-list screen: one task competition of today, with its red point while a task of it can be
// claimed. The server's and the cross-server guild's tabs differ only in their model (`Proxy`, and the
// competition row `Data`); each list's tab class names them.
template <class Proxy, class Data>
class GodsListTab : public Engine::Component {
public:
    Engine::Ref<Engine::SceneObject> tagTitle, remind;
    typename Data::Ptr compareData;
    Engine::Vector3 OriginVector3{1, 1, 1};
    bool isChoose = false;

    void SetInfo(const typename Data::Ptr& data) {
        OriginVector3 = gameObject()->localScale();
        compareData = data;
        if (!data)
            return;
        gameObject()->name(std::to_string(data->compareId));
        Parts::Text(tagTitle, GameBase::Language::Language::GetLanguageById(data->name));
        RefreshRemind();
    }
    void RefreshRemind(Engine::SceneObject* = nullptr) {
        const Proxy* p = Proxy::Instance();
        Parts::Show(remind, p && compareData && p->GetRemind(compareData));
    }
    void SetLocalScale(bool isFirst) {
        gameObject()->localScale(isFirst ? Engine::Vector3{1, 1, 1} : OriginVector3);
        isChoose = isFirst;
    }

protected:
    // The tab's parts; a tap goes to the nearest `Screen` above the tab.
    template <class Screen, class Tab>
    void FindParts(Tab* self) {
        tagTitle = gameObject()->Find("tagTitle");
        remind = gameObject()->Find("remind");
        RegisterMessage("OnClick", [self](const Engine::MessageArg&) {
            for (Engine::SceneObject* o = self->gameObject()->parent(); o; o = o->parent())
                if (auto* view = o->GetComponent<Screen>()) {
                    view->ClickTabToggleHandler(self);
                    return;
                }
        });
    }
    void Start() override {
        if (Proxy* p = Proxy::Instance())
            p->RefreshGodRankTaskListHandle.Add(this, &GodsListTab::RefreshRemind);
    }
    void OnDestroy() override {
        if (Proxy* p = Proxy::Instance())
            p->RefreshGodRankTaskListHandle.Remove(this, &GodsListTab::RefreshRemind);
    }
};

}  // namespace Zel::GodList::View
