#include "ui/UIMgr.h"

#include <algorithm>

#include "framework/hub/Facade.h"
#include "framework/log/MDebug.h"

namespace Zel::UI {

thread_local UIMgr* UIMgr::instance = nullptr;

void UIMgr::Awake() {
    Engine::ClaimSingleton(instance, this, "UIMgr must be singleton");
}

void UIMgr::OnDestroy() {
    Engine::ReleaseSingleton(instance, this);
}

void UIMgr::Prune() {
    std::erase_if(m_open, [](const OpenEntry& e) { return !e.view || e.view->destroying(); });
}

Engine::SceneObject* UIMgr::OpenView(const std::string& path, EUILayer layer,
                                     const std::function<void(Engine::SceneObject*)>& build) {
    Prune();
    if (Engine::SceneObject* open = GetView(path))
        return open;
    Engine::SceneObject* view = Engine::SceneObject::Create(path, gameObject());
    if (build)
        build(view);
    m_open.push_back({path, layer, Engine::Ref<Engine::SceneObject>(view)});
    // Views of a higher layer come later among the siblings, so they draw above.
    int index = 0;
    for (const OpenEntry& e : m_open)
        if (e.view && e.view.get() != view && static_cast<int32_t>(e.layer) <= static_cast<int32_t>(layer))
            ++index;
    view->SetSiblingIndex(index);
    Publish(path, "open");
    return view;
}

void UIMgr::CloseView(const std::string& path) {
    Prune();
    auto it = std::find_if(m_open.begin(), m_open.end(), [&](const OpenEntry& e) { return e.path == path; });
    if (it == m_open.end())
        return;
    Engine::SceneObject* view = it->view.get();
    m_open.erase(it);
    Engine::SceneObject::Destroy(view);
    Publish(path, "close");
}

Engine::SceneObject* UIMgr::GetView(const std::string& path) const {
    for (const OpenEntry& e : m_open)
        if (e.path == path && e.view && !e.view->destroying())
            return e.view.get();
    return nullptr;
}

EUILayer UIMgr::LayerOf(const std::string& path) const {
    for (const OpenEntry& e : m_open)
        if (e.path == path)
            return e.layer;
    return EUILayer::Dialog;
}

std::vector<std::string> UIMgr::OpenViews() const {
    std::vector<std::string> out;
    for (const OpenEntry& e : m_open)
        if (e.view && !e.view->destroying())
            out.push_back(e.path);
    return out;
}

void UIMgr::Publish(const std::string& path, const char* type) {
    if (Observers::INotifier* hub = Observers::Facade::Notifier())
        hub->SendNotification(path, nullptr, type);
}

}  // namespace Zel::UI
