/*
 * Builds a scrolling line of achievement nodes, one per table row, and shows the details of the
 * node in the centre. Awake binds the widgets and subscribes to the centring component, the
 * resource changes and the achievement updates; Start then fills the line and centres a node.
 * Centring leads to OnCenterHandler, which records the selection and fills in the threshold, bonus
 * and button. The activate button sends the selected row's id to the controller, and
 * UpdataAchievementHandler refreshes the nodes and moves the line on. selectObject ties these
 * steps together.
 */
#include "modes/ghost/GhostAchievementView.h"

#include "engine/ui/UIBinder.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UICenterOnChild.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "game/GameProxy.h"
#include "modes/ghost/GhostAchievementTemplate.h"
#include "modes/ghost/GhostChengJiuData.h"
#include "modes/ghost/GhostCommon.h"
#include "modes/ghost/GhostController.h"
#include "modes/ghost/GhostProxy.h"
#include "ui/util/TransformUtil.h"
#include "ui/util/UIUtil.h"

namespace Zel::Ghost::View {

using GameBase::Language::Language;
using namespace Common;

namespace {
// Reads 0 while there is no game proxy or no player info, so callers can compare it with a
// threshold directly.
uint32_t DiagramValue() {
    const Game::GameProxy* game = Game::GameProxy::Instance();
    return game && game->playerInfo() ? game->GetBaseRes(Game::EBaseResType::Diagram) : 0;
}
}  // namespace

void GhostAchievementView::Awake() {
    using M = Engine::MessageArg;
    RegisterMessage("ClickActivateHandler", [this](const M&) { ClickActivateHandler(); });
    RegisterMessage("ClickPropertyAddHandler", [this](const M&) { ClickPropertyAddHandler(); });
    RegisterMessage("ClickClose", [this](const M&) { ClickClose(); });
    RegisterMessage("RealClose", [this](const M&) { RealClose(); });
    Engine::UIBinder b(gameObject());
    core = b.Object("core");
    uigrid = b.Object("core/line/grid");
    templ = b.Object("core/nodeTemplate");
    // The path's points stay where the line rests, outside its scrolling panel: the nodes scroll along it.
    guides = b.Object("core/guides");
    activateBtnGo = b.Object("core/btnActivate");
    activatedGo = b.Object("core/activated");
    centerChild = b.TryGet<Engine::UICenterOnChild>("core/line/grid");
    scrollView = b.TryGet<Engine::UIScrollView>("core/line");
    panel = b.TryGet<Engine::UIPanel>("core/line");
    titleLabel = b.TryGet<Engine::UILabel>("core/title");
    diagramValueLabel = b.TryGet<Engine::UILabel>("core/diagramValue");
    propertyBtnLabel = b.TryGet<Engine::UILabel>("core/btnProperty/Label");
    currDiagramLabel = b.TryGet<Engine::UILabel>("core/threshold");
    propertyLabel = b.TryGet<Engine::UILabel>("core/property");
    propertyHint = b.TryGet<Engine::UILabel>("core/propertyHint");
    diagramHint = b.TryGet<Engine::UILabel>("core/diagramHint");
    activateBtnLabel = b.TryGet<Engine::UILabel>("core/btnActivate/Label");
    activateLabel = b.TryGet<Engine::UILabel>("core/activated/Label");
    bg = b.TryGet<Engine::UITexture>("core/bg");
    // The prototype itself stays hidden; Start switches on each copy it makes.
    Show(templ, false);
    Text(propertyBtnLabel, Language::GetLanguageById(WordPropertyBtn));
    Text(propertyHint, Language::GetLanguageById(WordPropertyHint));
    Text(diagramHint, Language::GetLanguageById(WordDiagramHint));
    Text(activateBtnLabel, Language::GetLanguageById(WordActivate));
    Text(activateLabel, Language::GetLanguageById(WordActivated));
    Texture(bg.get(), "texture/star_bg");
    // Called by hand to show the starting value, since the handler is only subscribed below. The
    // arguments do not matter because they are ignored.
    UpdateGhostCoin(Game::EBaseResType::Diagram, 0, 0);
    if (Engine::UICenterOnChild* center = centerChild.get())
        center->onCenter.Add(this, &GhostAchievementView::OnCenterHandler);
    // Either proxy may be absent. The flags record which subscriptions were made, so OnDestroy
    // removes just those.
    if (Game::GameProxy* game = Game::GameProxy::Instance()) {
        game->setBaseResHandler.Add(this, &GhostAchievementView::UpdateGhostCoin);
        m_gameHooked = true;
    }
    if (Model::GhostProxy* proxy = Model::GhostProxy::Instance()) {
        proxy->updataAchievementHandler.Add(this, &GhostAchievementView::UpdataAchievementHandler);
        m_proxyHooked = true;
    }
}

// The instances are fetched again rather than kept, because a proxy may be gone by the time the
// screen is destroyed.
void GhostAchievementView::OnDestroy() {
    if (Engine::UICenterOnChild* center = centerChild.get())
        center->onCenter.Remove(this, &GhostAchievementView::OnCenterHandler);
    if (m_gameHooked)
        if (Game::GameProxy* game = Game::GameProxy::Instance())
            game->setBaseResHandler.Remove(this, &GhostAchievementView::UpdateGhostCoin);
    if (m_proxyHooked)
        if (Model::GhostProxy* proxy = Model::GhostProxy::Instance())
            proxy->updataAchievementHandler.Remove(this, &GhostAchievementView::UpdataAchievementHandler);
}

void GhostAchievementView::Start() {
    UI::UIUtil::PlayOpenViewAni(core.get(), UI::UIUtil::EViewAniType::NormalView);
    Text(titleLabel, Language::GetLanguageById(WordTitle));
    gatList.clear();
    // The grid is emptied before filling, so children placed there by the layout do not mix with
    // the nodes.
    UI::TransformUtil::ClearChildren(uigrid.get(), true);
    std::vector<Engine::Ref<Engine::SceneObject>> guidePoints;
    if (Engine::SceneObject* g = guides.get())
        for (const auto& child : g->children()) guidePoints.emplace_back(child.get());
    const auto& rows = Model::GhostChengJiuData::GetGhostChengJiuDataDic();
    // The index of the last row is given to each node, which uses it to leave out the line beyond
    // the end. An empty table gives -1, but then no node is built.
    const int last = static_cast<int>(rows.size()) - 1;
    int i = 0;
    Engine::SceneObject* prototype = templ.get();
    Engine::SceneObject* parent = uigrid.get();
    for (const auto& [id, row] : rows) {
        if (!prototype || !parent)
            break;
        Engine::SceneObject* copy = Engine::SceneObject::Instantiate(prototype, parent);
        copy->SetActive(true);
        copy->name(std::to_string(i));
        if (auto* node = copy->GetComponent<GhostAchievementTemplate>()) {
            // The panel must be set before Init, which reads its depth; the guides are what Place
            // follows each frame.
            node->nodeList = guidePoints;
            node->mPanel = panel;
            gatList.emplace_back(node);
            node->Init(i, last, row);
            // A negative _defaultIndex means no node is chosen yet, so the first one not activated
            // wins. With nodes 0 to 2 activated it becomes 3.
            if (_defaultIndex < 0 && !node->IsActivate())
                _defaultIndex = i;
        }
        ++i;
    }
    // The nodes get their places before the centring below, which depends on where they are.
    if (parent)
        if (auto* grid = parent->GetComponent<Engine::UIGrid>())
            grid->Reposition();
    // With each node activated, or none built, the choice falls back to index 0; CentreOnDefault
    // does nothing if that node does not exist.
    if (_defaultIndex < 0)
        _defaultIndex = 0;
    CentreOnDefault();
    // The centring component centres on the node nearest the middle when it starts, which may come after
    // this start: the line is centred on its first node that is not activated once more after that.
    if (Engine::UICenterOnChild* center = centerChild.get(); center && !center->started())
        StartCoroutine(CentreAfterStart(), "CentreAfterStart");
}

void GhostAchievementView::CentreOnDefault() {
    Engine::SceneObject* node = LineNode(_defaultIndex);
    if (!node)
        return;
    // Without a centring component the handler is called directly, so the details are still filled
    // in although the line does not move.
    if (Engine::UICenterOnChild* center = centerChild.get())
        center->CenterOn(node);
    else
        OnCenterHandler(node);
}

Engine::Task GhostAchievementView::CentreAfterStart() {
    co_await Engine::NextFrame();
    CentreOnDefault();
}

// Null for a negative index, one past the end, or a node that no longer exists, so callers need
// only test the result.
Engine::SceneObject* GhostAchievementView::LineNode(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= gatList.size())
        return nullptr;
    GhostAchievementTemplate* node = gatList[static_cast<size_t>(index)].get();
    return node ? node->gameObject() : nullptr;
}

// Gives -1 when nothing is selected or the selected object carries no node component.
int GhostAchievementView::SelectedLineIndex() const {
    const Engine::SceneObject* selected = selectObject.get();
    auto* node = selected ? selected->GetComponent<GhostAchievementTemplate>() : nullptr;
    return node ? node->IndexCurr() : -1;
}

// The value is read afresh instead of taken from the arguments, so a change of another resource
// just writes the same text again.
void GhostAchievementView::UpdateGhostCoin(Game::EBaseResType, uint32_t, uint32_t) {
    Text(diagramValueLabel, Language::GetLanguageById(WordValue, DiagramValue()));
}

void GhostAchievementView::OnCenterHandler(Engine::SceneObject* node) {
    // Centring on the node already selected does nothing. Code that needs the details redrawn for
    // the same node has to clear selectObject first, as UpdataAchievementHandler does.
    if (!node || node == selectObject.get())
        return;
    selectObject = node;
    auto* t = node->GetComponent<GhostAchievementTemplate>();
    if (!t || !t->AchievementData())
        return;
    const auto& row = *t->AchievementData();
    Text(currDiagramLabel, Language::GetLanguageById(WordThreshold, row.zhenTuZhi));
    // Copies are taken because the subtraction below must not alter the table's row, which the
    // node shares.
    Game::PropertyData add = row.chengJiuAddProperty, percent = row.chengJiuPercentProperty;
    // The rows hold running totals, so the gain of one step is its row minus the one before: 150
    // after 100 shows 50. The first node has nothing before it and shows its row whole. The lookup
    // relies on a node's index being its place in gatList.
    if (t->IndexCurr() > 0)
        if (GhostAchievementTemplate* before = gatList[static_cast<size_t>(t->IndexCurr() - 1)].get();
            before && before->AchievementData()) {
            add = add - before->AchievementData()->chengJiuAddProperty;
            percent = percent - before->AchievementData()->chengJiuPercentProperty;
        }
    Text(propertyLabel, UI::UIUtil::GetPropertyDataDescribe(&add, &percent, false, false, {}, false, true));
    Show(activateBtnGo, !t->IsActivate());
    Show(activatedGo, t->IsActivate());
    if (!t->IsActivate()) {
        // An activated node needs no such check, as its button is hidden. Otherwise the value must
        // reach the threshold: 250 against 300 greys the button and switches its collider off,
        // while exactly 300 enables it.
        const bool reached = DiagramValue() >= row.zhenTuZhi;
        Engine::SceneObject* button = activateBtnGo.get();
        if (auto* sprite = button ? button->GetComponent<Engine::UISprite>() : nullptr)
            sprite->color(reached ? UI::UIUtil::NormalColor : UI::UIUtil::GrayColor);
        if (Engine::UILabel* label = activateBtnLabel.get())
            label->color(reached ? UI::UIUtil::NormalColor : UI::UIUtil::DarkColor);
        if (auto* collider = button ? button->GetComponent<Engine::UIBoxCollider>() : nullptr)
            collider->enabled(reached);
    }
}

// Both conditions count: the button of an activated node is hidden while its collider may still be
// enabled from an earlier selection.
bool GhostAchievementView::ActivateButtonEnabled() const {
    const Engine::SceneObject* button = activateBtnGo.get();
    const auto* collider = button ? button->GetComponent<Engine::UIBoxCollider>() : nullptr;
    return button && button->activeSelf() && collider && collider->enabled();
}

// Only passes the request on; the nodes and texts change when UpdataAchievementHandler runs.
// Nothing is sent without a selected node that has a row.
void GhostAchievementView::ClickActivateHandler() {
    const Engine::SceneObject* selected = selectObject.get();
    auto* t = selected ? selected->GetComponent<GhostAchievementTemplate>() : nullptr;
    if (t && t->AchievementData())
        if (Controller::GhostController* c = Controller::GhostController::Instance())
            c->DoDiagramAchieveActivate(t->AchievementData()->id);
}

// The id passed in is not used: each node works out its state again from the proxy. All of them
// are refreshed before the search below, which reads IsActivate and would otherwise stop at a node
// whose state is out of date.
void GhostAchievementView::UpdataAchievementHandler(uint32_t) {
    if (gatList.empty())
        return;
    for (const auto& ref : gatList)
        if (GhostAchievementTemplate* node = ref.get())
            node->SetInfo();
    // The first node still not activated becomes the new centre, and the loop ends there.
    for (const auto& ref : gatList)
        if (GhostAchievementTemplate* node = ref.get(); node && !node->IsActivate()) {
            selectObject = nullptr;  // the selection is shown again for the new state
            if (Engine::UICenterOnChild* center = centerChild.get())
                center->CenterOn(node->gameObject());
            else
                OnCenterHandler(node->gameObject());
            break;
        }
}

void GhostAchievementView::ClickPropertyAddHandler() {
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Open(PropertyViewPath);
}

void GhostAchievementView::ClickClose() {
    // The object and the message name go together: RealClose is registered on this game object in
    // Awake, and it is what closes the screen by its prefab path.
    UI::UIUtil::PlayCloseViewAni(core.get(), gameObject(), "RealClose", UI::UIUtil::EViewAniType::NormalView);
}

void GhostAchievementView::RealClose() {
    Close(PrefabPath);
}

}  // namespace Zel::Ghost::View
