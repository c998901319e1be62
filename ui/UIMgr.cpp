/*
 * Opens, stacks and closes views by path, keeping one entry per open path with its layer and
 * opening order. Opening builds the view, shifts its sorting to its layer, records it, lets Lua
 * modify it and then tells the observers. Closing drops the entry before the object is destroyed,
 * then updates what full-screen views cover and notifies. Objects can also vanish without a call
 * here, so the queries skip entries whose view is gone or being destroyed, and opening and closing
 * prune them first.
 */
#include "ui/UIMgr.h"

#include <algorithm>

#include "engine/Resources.h"
#include "engine/effects/Renderer.h"
#include "engine/ui/UIAtlas.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UILayout.h"
#include "engine/ui/UIPanel.h"
#include "framework/hub/Facade.h"
#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"
#include "framework/lua/LuaMgr.h"
#include "game/GameController.h"
#include "ui/effect/RenderChanger.h"

namespace Zel::UI {

using GameBase::MDebug;

thread_local UIMgr* UIMgr::instance = nullptr;
thread_local UIMgr::HomeVisibility UIMgr::homeVisibility;

void UIMgr::Awake() {
    Engine::ClaimSingleton(instance, this, "UIMgr must be singleton");
}

void UIMgr::Start() {
    // A camera assigned beforehand is kept; otherwise the first one under the root is used,
    // inactive ones included.
    if (!uiCamera)
        uiCamera = Root()->GetComponentInChildren<Engine::UICamera>(true);
}

void UIMgr::OnDestroy() {
    Engine::ReleaseSingleton(instance, this);
}

// Without an assigned root, or once it has been destroyed, views hang under the manager's own
// object.
Engine::SceneObject* UIMgr::Root() const {
    Engine::SceneObject* r = root.get();
    return r ? r : gameObject();
}

void UIMgr::Prune() {
    // A view destroyed behind the manager's back (a scene load, a Destroy call) is simply forgotten.
    std::erase_if(m_open, [](const OpenEntry& e) { return !e.view || e.view->destroying(); });
}

Engine::SceneObject* UIMgr::Open(const std::string& path) {
    return OpenImpl(path, std::nullopt, {});
}

Engine::SceneObject* UIMgr::Open(const std::string& path, EUILayer layer) {
    return OpenImpl(path, static_cast<int32_t>(layer), {});
}

// `except` leaves out the view being re-opened, so that it doesn't climb above itself. With panels
// at 100 and 120, re-opening the one at 120 gives 120 again, and re-opening the one at 100 gives
// 140.
int32_t UIMgr::NextPanelLayer(const Engine::SceneObject* except) const {
    // Below every panel layer, so it still reads -1 after the loop when no panel is open.
    int32_t highest = -1;
    for (const OpenEntry& e : m_open)
        if (e.view && e.view.get() != except && IsPanelLayer(e.layer))
            highest = std::max(highest, e.layer);
    if (highest < 0)
        return static_cast<int32_t>(EUILayer::PanelMin);
    // Past the last panel layer views share it rather than climbing into the tips and dialogs.
    return std::min(highest + LAYER_STEP, static_cast<int32_t>(EUILayer::PanelMax));
}

// Tries a registered template first, then a layout loaded through Language, and falls back to an
// empty object. A missing or broken layout is logged but still yields a view, so the caller never
// gets null from here.
Engine::SceneObject* UIMgr::Build(const std::string& path) const {
    Engine::SceneObject* parent = Root();
    Engine::SceneObject* view = nullptr;
    Engine::Resources& resources = Engine::Resources::Get();
    if (resources.HasTemplate(path)) {
        view = resources.Instantiate(path, parent);
    } else if (auto asset = GameBase::Language::Language::Load(path)) {
        if (asset->extension == ".xml") {
            std::string error;
            view = Engine::UILayout::Build(asset->bytes, parent, path, &error);
            if (!view)
                MDebug::LogError("UIMgr.Open " + path + ": bad layout: " + error);
        } else {
            MDebug::LogError("UIMgr.Open " + path + ": not a layout (" + asset->extension + ")");
        }
    } else {
        MDebug::LogWarning("UIMgr.Open " + path + ": no layout, opening an empty view");
    }
    if (!view)
        view = Engine::SceneObject::Create(path, parent);
    // Closing and BaseView::ViewPath rely on the object carrying its path as its name, whatever
    // the template or layout called it.
    view->name(path);
    return view;
}

Engine::SceneObject* UIMgr::OpenImpl(const std::string& path, std::optional<int32_t> layer,
                                     const Builder& build) {
    Prune();
    if (path.empty() || !Engine::Resources::IsSafePath(path)) {
        MDebug::LogError("UIMgr.Open: refused the path \"" + path + "\"");
        return nullptr;
    }
    auto it = std::find_if(m_open.begin(), m_open.end(), [&](const OpenEntry& e) { return e.path == path; });
    // A path that is already open is raised, not rebuilt: `build` and the Lua hook don't run and
    // no "open" is published.
    if (it != m_open.end()) {
        Engine::SceneObject* view = it->view.get();
        const int32_t old = it->layer;
        // Without an explicit layer a panel moves above the other panels, while a view on a fixed
        // layer such as Select stays there.
        const int32_t target = layer ? *layer : (IsPanelLayer(old) ? NextPanelLayer(view) : old);
        SetSortingOrder(view, target, old);
        it->layer = target;
        it->order = ++m_order;
        if (!view->activeSelf())
            view->SetActive(true);
        PlaceInDrawOrder();
        ApplyFullScreen();
        return view;
    }

    const int32_t target = layer ? *layer : NextPanelLayer(nullptr);
    Engine::SceneObject* view = Build(path);
    if (build)
        build(view);
    // The old layer is 0 because a fresh layout's sorting orders are relative to its view. A panel
    // authored at 3 in a view opened on 140 ends up at 143.
    SetSortingOrder(view, target, 0);
    m_open.push_back({path, target, ++m_order, Engine::Ref<Engine::SceneObject>(view)});
    PlaceInDrawOrder();
    // The country war covers the battle-mode hub it is entered from; the hub shows again when re-opened.
    if (path == SERVER_WAR_VIEW)
        if (Engine::SceneObject* hub = Get(SELECT_BATTLE_TYPE_VIEW))
            hub->SetActive(false);
    // The Lua hook gets the raw view and may destroy it, so from here on it is reached through a
    // reference that notices.
    Engine::Ref<Engine::SceneObject> alive(view);
    GameBase::Core::LuaMgr::CallFunctionModifyUI(path, view);
    if (alive) {
        ApplyFullScreen();
        Publish(path, "open", view);
    }
    // An observer of the open may have closed it again.
    return alive && !alive->destroying() ? alive.get() : nullptr;
}

void UIMgr::PlaceInDrawOrder() {
    // Views follow the manager's other children (camera, flying texts) in layer order, the latest opened last
    // among equals.
    std::vector<const OpenEntry*> sorted;
    for (const OpenEntry& e : m_open)
        if (e.view && e.view->parent() == Root())
            sorted.push_back(&e);
    // Moving each view to the end in ascending order leaves the highest one last. Views at layers
    // 100, 740 and 120 end up as 100, 120, 740.
    std::stable_sort(sorted.begin(), sorted.end(), [](const OpenEntry* a, const OpenEntry* b) {
        return a->layer != b->layer ? a->layer < b->layer : a->order < b->order;
    });
    for (const OpenEntry* e : sorted) e->view->SetAsLastSibling();
}

bool UIMgr::Remove(const std::string& path, bool immediate) {
    auto it = std::find_if(m_open.begin(), m_open.end(), [&](const OpenEntry& e) { return e.path == path; });
    if (it == m_open.end())
        return false;
    Engine::SceneObject* view = it->view.get();
    // The entry goes first, so code that runs during the destruction and asks to close the same
    // path finds nothing and can't destroy it twice.
    m_open.erase(it);
    if (view) {
        if (immediate)
            Engine::SceneObject::DestroyImmediate(view);
        else
            Engine::SceneObject::Destroy(view);
    }
    return true;
}

// Closing a path that isn't open has no effect at all: no memory release and no notification.
void UIMgr::Close(const std::string& path, bool immediate) {
    Prune();
    if (!Remove(path, immediate))
        return;
    if (Game::GameController* game = Game::GameController::Instance())
        game->ReleaseMemory(false);
    ApplyFullScreen();
    Publish(path, "close", nullptr);
}

// Panel views are recorded under many layers but closed as one group: PanelMin closes every one of
// them, at 100 as well as at 160. Other layers have to match exactly.
void UIMgr::Close(EUILayer layer) {
    const int32_t wanted = static_cast<int32_t>(layer);
    Prune();
    // The paths are copied first because Close erases from m_open, which would invalidate the loop
    // over it.
    std::vector<std::string> paths;
    for (const OpenEntry& e : m_open) {
        const int32_t recorded = IsPanelLayer(e.layer) ? static_cast<int32_t>(EUILayer::PanelMin) : e.layer;
        if (recorded == wanted)
            paths.push_back(e.path);
    }
    for (const std::string& p : paths) Close(p);
}

void UIMgr::CloseAll() {
    Prune();
    std::vector<std::string> paths = OpenViews();
    // Every view is removed before anyone is told, so an observer of the first "close" already
    // sees all the others gone. The memory release and the full-screen update run once for the
    // whole batch.
    for (const std::string& p : paths) Remove(p, false);
    if (!paths.empty())
        if (Game::GameController* game = Game::GameController::Instance())
            game->ReleaseMemory(false);
    if (!paths.empty())
        ApplyFullScreen();
    for (const std::string& p : paths) Publish(p, "close", nullptr);
}

void UIMgr::CloseAllExcept(const std::string& path) {
    Prune();
    for (const std::string& p : OpenViews()) {
        if (p == path)
            continue;
        Close(p);
        Publish(p, "close", nullptr);
    }
}

Engine::SceneObject* UIMgr::Get(const std::string& path) const {
    for (const OpenEntry& e : m_open)
        if (e.path == path && e.view && !e.view->destroying())
            return e.view.get();
    return nullptr;
}

// The highest layer wins, and among equal layers the one opened or raised last. An empty string
// means that nothing is open.
std::string UIMgr::GetTopUIPath() const {
    const OpenEntry* top = nullptr;
    for (const OpenEntry& e : m_open) {
        if (!e.view || e.view->destroying())
            continue;
        if (!top || e.layer > top->layer || (e.layer == top->layer && e.order > top->order))
            top = &e;
    }
    return top ? top->path : std::string();
}

// Only the root object of an open view is recognised, not a child inside it. The result 0 stands
// both for an unknown object and for a view on MainUI.
int32_t UIMgr::GetOriginalLayer(const Engine::SceneObject* viewRoot) const {
    if (!viewRoot)
        return 0;
    for (const OpenEntry& e : m_open)
        if (e.view.get() == viewRoot && !viewRoot->destroying())
            return e.layer;
    return 0;
}

void UIMgr::SetSortingOrder(Engine::SceneObject* target, int32_t newLayer, int32_t oldLayer) {
    if (!target)
        return;
    // Orders move by the difference, which keeps the spacing inside the view: panels at 143 and
    // 145 moved from layer 140 to 160 become 163 and 165.
    const int32_t shift = newLayer - oldLayer;
    for (Engine::UIPanel* panel : target->GetComponentsInChildren<Engine::UIPanel>(true)) {
        panel->sortingOrder(panel->sortingOrder() + shift);
        panel->depth(panel->depth() + shift);
    }
    for (Engine::Renderer* renderer : target->GetComponentsInChildren<Engine::Renderer>(true))
        renderer->sortingOrder += shift + 1;
    for (RenderChanger* keeper : target->GetComponentsInChildren<RenderChanger>(true))
        keeper->sortingOrder += shift + 1;
    // Overwrites the whole local position, so an x or y offset set on the view's root does not
    // survive opening.
    target->localPosition({0, 0, static_cast<float>(newLayer) * LAYER_DEPTH_Z});
}

std::shared_ptr<const Engine::UIAtlas> UIMgr::GetAtlas(std::string_view name) const {
    if (name.empty())
        return nullptr;
    // The config folder is searched first, so its atlas hides one of the same name in the other
    // folder.
    for (const char* folder : {ATLAS_CONFIG_FOLDER, ATLAS_FOLDER}) {
        const std::string path = std::string(folder) + std::string(name);
        if (Engine::Resources::Get().Exists(path))
            return Engine::UIAtlas::Load(path);
    }
    MDebug::LogWarning("UIMgr.GetAtlas: no atlas " + std::string(name));
    return nullptr;
}

Engine::SceneObject* UIMgr::AddEffect(Engine::SceneObject* parent, const std::string& effectName,
                                      Engine::SceneObject* viewRoot, bool showParent) {
    if (!parent || effectName.empty())
        return nullptr;
    if (showParent && !parent->activeSelf())
        parent->SetActive(true);
    // An effect already present is returned as it is, which also keeps the layer from being added
    // to its sorting a second time.
    if (Engine::SceneObject* existing = parent->FindChild(effectName))
        return existing;
    const std::string path = EFFECT_FOLDER + effectName;
    Engine::SceneObject* effect = Engine::Resources::Get().Instantiate(path, parent);
    if (!effect)
        return nullptr;
    // The lookup above searches by this name; without it the next call would add a second copy.
    effect->name(effectName);
    // The effect keeps its own depths and place; only its sorting follows the owner's layer.
    if (const int32_t layer = GetOriginalLayer(viewRoot); layer != 0) {
        for (Engine::UIPanel* panel : effect->GetComponentsInChildren<Engine::UIPanel>(true))
            panel->sortingOrder(panel->sortingOrder() + layer);
        for (Engine::Renderer* renderer : effect->GetComponentsInChildren<Engine::Renderer>(true))
            renderer->sortingOrder += layer + 1;
    }
    return effect;
}

const std::vector<std::string>& UIMgr::FullScreenViews() {
    static const std::vector<std::string> views = {
        "ui/hero/hero_view",        "ui/guild/guild_view",        "ui/server_war/server_war_view",
        "ui/server_war/jifen_view", "ui/server_war/zhengba_view", "ui/server_war/server_war_loading_view",
    };
    return views;
}

namespace {
// The views under which the town keeps its figures and effects: the main screen, the notices and the guide's
// own views (a guide pointing at a building must still see it). Any other open view hides them.
bool IsSmallView(const std::string& path) {
    static const std::vector<std::string> views = {
        UIMgr::MAIN_UI_VIEW,          "ui/alert/alert_view",     "ui/loading/waiting_view",
        "ui/home/auto_findpath_view", "ui/newhand/newhand_view", "ui/newhand/mask_view",
    };
    return std::find(views.begin(), views.end(), path) != views.end();
}
}  // namespace

void UIMgr::ApplyFullScreen() {
    const bool full = IsFullScreenViewOpen();
    // Get also finds a hidden view, which is how the main screen comes back. It is switched only
    // when its state is wrong: active under a full-screen view, or inactive without one.
    if (Engine::SceneObject* main = Get(MAIN_UI_VIEW); main && main->activeSelf() == full)
        main->SetActive(!full);
    if (homeVisibility) {
        // A copy is called, so the handler may replace homeVisibility while it runs.
        HomeVisibility apply = homeVisibility;
        const std::vector<std::string> open = OpenViews();
        // The second flag hides the town's figures. It stays false with just the main screen and
        // the alert open, turns true as soon as any view outside the small list joins them, and is
        // false when nothing is open.
        apply(full, full || !std::all_of(open.begin(), open.end(), IsSmallView));
    }
}

bool UIMgr::IsFullScreenViewOpen() const {
    const auto& full = FullScreenViews();
    for (const OpenEntry& e : m_open)
        if (e.view && !e.view->destroying() && std::find(full.begin(), full.end(), e.path) != full.end())
            return true;
    return false;
}

std::vector<std::string> UIMgr::OpenViews() const {
    std::vector<std::string> out;
    for (const OpenEntry& e : m_open)
        if (e.view && !e.view->destroying())
            out.push_back(e.path);
    return out;
}

// Counts a view that is open but hidden, since only its entry and layer are looked at.
bool UIMgr::HasChildUIDisplaying() const {
    for (const OpenEntry& e : m_open)
        if (e.view && !e.view->destroying() && e.layer > static_cast<int32_t>(EUILayer::MainUI))
            return true;
    return false;
}

// The result may have no named enumerator, such as 120 for a panel. MainUI is also the answer for
// a path that isn't open.
EUILayer UIMgr::LayerOf(const std::string& path) const {
    for (const OpenEntry& e : m_open)
        if (e.path == path && e.view && !e.view->destroying())
            return static_cast<EUILayer>(e.layer);
    return EUILayer::MainUI;
}

// Sends two notifications in a fixed order: one named after the path, for those interested in that
// view, then a general one carrying the path as its body. The first has the view as its body on
// "open" and null on "close".
void UIMgr::Publish(const std::string& path, const char* type, Engine::SceneObject* view) {
    Observers::INotifier* hub = Observers::Facade::Notifier();
    if (!hub)
        return;
    if (view)
        hub->SendNotification(path, std::make_shared<Engine::Ref<Engine::SceneObject>>(view), type);
    else
        hub->SendNotification(path, nullptr, type);
    hub->SendNotification(UIMGR_OPEN_CLOSE_ONE_VIEW, std::make_shared<std::string>(path), type);
}

}  // namespace Zel::UI
